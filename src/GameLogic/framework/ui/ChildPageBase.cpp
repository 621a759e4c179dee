/*
 * Links the tabs of a window to its child pages and shows the pages of the chosen tab. `BindPage`
 * must run first to register ids, labels and page objects; `CreateTabs` then makes the tab items
 * and opens the initial tab. Each later click goes through `TabOnClick` to `SwichPage`, which
 * creates pages when they are first needed, shows or hides them, and tells the listeners. The
 * manager owns the pages, while it only points at the tabs.
 */
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"

#include <algorithm>

#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIRes.h"

namespace LumoGame {

ChildPageBase::ChildPageBase() = default;
ChildPageBase::~ChildPageBase() = default;

namespace {
void PlaySwitchSound() { AudioSys::GameMgr().PlayUISoundEffect(SysSoundSwitchTab); }
}  // namespace

// ---- SwitchTabItem ----

void SwitchTabItem::BindMemberProperty() {
  BindOptional(m_selectNode, "SelectNode");
  BindOptional(m_noSelectNode, "NoSelectNode");
  BindOptional(m_selectText, "SelectNode/SelectText");
  BindOptional(m_noSelectText, "NoSelectNode/NoSelectText");
  // The paths of the two state nodes are bound a second time as backgrounds: `SetState` switches
  // the nodes on and off, `SetTabBg` changes their sprites.
  BindOptional(m_selectBg, "SelectNode");
  BindOptional(m_noSelectBg, "NoSelectNode");
  if (BindOptional(m_goRedNote, "m_goRedNote")) {
    // A tab that carries its own red-dot effect keeps it; the others get the default one.
    if (engine::Node* own = Lookup("eff_RedPoint")) {
      m_goRedEffect = UIEffectHelper::CreateUIEffectGo(*own);
      AddUIEffect(m_goRedEffect);
    }
    CreateDefaultRedNote();
  }
}

void SwitchTabItem::OnDestroy() {
  if (m_goRedEffect != nullptr) {
    DestroyUIEffect(m_goRedEffect);
    // Clearing the pointer keeps a second call from destroying the effect again.
    m_goRedEffect = nullptr;
  }
}

void SwitchTabItem::BindClickEvent(ClickAction action, std::any p1, std::any p2, std::any p3) {
  UIEventItem<SwitchTabItem>::BindClickEvent(
      [action = std::move(action)](SwitchTabItem& tab) {
        if (action) action(tab);
        PlaySwitchSound();
      },
      std::move(p1), std::move(p2), std::move(p3));
}

void SwitchTabItem::UpdateTabName(const std::string& name, bool sizeToText) {
  for (engine::ui::Text* label : {m_selectText, m_noSelectText}) {
    if (label == nullptr) continue;
    // The text is set before the width is read, because the preferred width depends on it. Both
    // labels are changed so that the name stays the same when the tab's state switches.
    label->SetText(name);
    if (sizeToText) {
      if (auto* rect = label->GetNode().GetComponent<engine::ui::RectTransform>()) {
        rect->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, label->PreferredWidth());
      }
    }
  }
}

// An empty sprite name leaves that background as it is, so one side can be changed alone.
void SwitchTabItem::SetTabBg(const std::string& selectSprite, const std::string& noSelectSprite) {
  if (!selectSprite.empty() && m_selectBg != nullptr) UICommonCfg::SetSprite(*m_selectBg, selectSprite);
  if (!noSelectSprite.empty() && m_noSelectBg != nullptr) UICommonCfg::SetSprite(*m_noSelectBg, noSelectSprite);
}

void SwitchTabItem::SetState(bool select) {
  m_isSelect = select;
  if (m_selectNode != nullptr) m_selectNode->SetActive(select);
  if (m_noSelectNode != nullptr) m_noSelectNode->SetActive(!select);
}

void SwitchTabItem::SetRedNote(bool show) {
  if (m_goRedNote != nullptr) m_goRedNote->SetActive(show);
}

void SwitchTabItem::SetITabTextFontSize(int32_t size) {
  if (m_selectText != nullptr) m_selectText->SetFontSize(size);
  if (m_noSelectText != nullptr) m_noSelectText->SetFontSize(size);
}

void SwitchTabItem::CreateDefaultRedNote() {
  // A tab whose own effect is alive stops here, which is how it avoids getting the default one on
  // top.
  if (m_goRedNote == nullptr || UIEffectHelper::IsAlive(m_goRedEffect)) return;
  m_goRedEffect = UIEffectHelper::CreateUIEffectGoById(kRedNoteEffectId, &m_goRedNote->GetTransform());
  if (UIEffectHelper::IsAlive(m_goRedEffect)) AddUIEffect(m_goRedEffect);
}

// ---- SwitchPageMgr ----

SwitchPageMgr::SwitchPageMgr(engine::Transform* tabGrid, engine::Transform* childPageParent, UIWindowBase* window)
    : m_uiWindow(window), m_tabGrid(tabGrid), m_childPageParent(childPageParent) {}

SwitchPageMgr::~SwitchPageMgr() {
  // Only the pages are destroyed here; the tab items in `m_tabDic` are left to their owner.
  for (auto& [name, page] : m_childPageDic) {
    page->Destroy();
  }
}

void SwitchPageMgr::ZLoggerEditorFatalNoPrefab(const std::string& name) {
  ZLogger::EditorFatal("CreatTabByPrefab failed, prefab is null: {0}", name);
}

// Can be called repeatedly for one tab or one page. Binding page P to tabs 1 and 2 calls `make`
// once and shows the same object under both, while binding P to tab 1 twice lists it once. The
// label of the last call wins, but a tab item already made keeps its text.
void SwitchPageMgr::BindPage(int32_t tabId, const std::string& label, const std::string& pageName,
                             std::function<std::unique_ptr<ChildPageBase>()> make) {
  if (std::find(m_idList.begin(), m_idList.end(), tabId) == m_idList.end()) {
    m_idList.push_back(tabId);
  }
  if (m_childPageDic.find(pageName) == m_childPageDic.end()) {
    m_childPageDic[pageName] = make();
    m_childPageNames.push_back(pageName);
  }
  auto& pages = m_switchPageDic[tabId];
  if (std::find(pages.begin(), pages.end(), pageName) == pages.end()) {
    pages.push_back(pageName);
  }
  m_tabName[tabId] = label;
}

void SwitchPageMgr::CreateTabs(int32_t initTab, bool sizeToText,
                               const std::function<void(int32_t, SwitchTabItem&)>& onTab,
                               const std::function<SwitchTabItem*()>& make) {
  for (size_t i = 0; i < m_idList.size(); ++i) {
    int32_t tabId = m_idList[i];
    // Tabs already made are skipped, so the method can run again after further `BindPage` calls to
    // add only the new ones.
    if (m_tabDic.count(tabId) != 0) {
      continue;
    }
    SwitchTabItem* tab = make();
    if (tab == nullptr) {
      // The tab's template is missing: that tab is left out.
      ZLogger::Warning("tab {0} could not be made", tabId);
      continue;
    }
    tab->UpdateTabName(m_tabName[tabId], sizeToText);
    // The click handler holds `this`, so the manager must outlive any click on its tabs. The id
    // travels as an `int32_t` parameter, the exact type `TabOnClick` casts to.
    tab->BindClickEvent([this](SwitchTabItem& clicked) { TabOnClick(clicked); }, tabId);
    m_tabDic[tabId] = tab;
    if (onTab) {
      // The index is the position in `m_idList`, not a count of tabs made: for ids 3, 7, 9 with 3
      // already made, 7 gets index 1.
      onTab(static_cast<int32_t>(i), *tab);
    }
  }
  SwichPage(initTab);
}

void SwitchPageMgr::TabOnClick(SwitchTabItem& tab) {
  // The pointer form of `any_cast` gives null for a missing or differently typed parameter instead
  // of throwing.
  const int32_t* id = std::any_cast<int32_t>(&tab.EventParam1());
  if (id == nullptr) {
    return;
  }
  PlaySwitchSound();
  SwichPage(*id);
}

void SwitchPageMgr::CreatePage(const std::string& pageName) {
  ChildPageBase* page = m_childPageDic[pageName].get();
  // `SwichPage` calls this at each change of tab, so a page that already has its node, or was
  // freed, is left alone.
  if (page == nullptr || page->gameObject() != nullptr || page->IsFreed()) {
    return;
  }
  if (!page->CreateByPath("UI/" + pageName, m_uiWindow, m_childPageParent, true)) {
    // A page whose template is missing stays uncreated; its tab shows the others.
    ZLogger::Warning("child page {0} could not be made", pageName);
    return;
  }
  // The shared data is handed over once, after the page has been created from its template.
  page->InitData(m_shareData);
}

// An unbound id changes nothing. For the tab already open, the page and tab work is skipped but
// the listeners are still called, with `previous` equal to `id`.
void SwitchPageMgr::SwichPage(int32_t id) {
  auto pages = m_switchPageDic.find(id);
  if (pages == m_switchPageDic.end()) {
    return;
  }
  int32_t previous = id;
  if (id != m_currentChildID) {
    previous = m_currentChildID;
    // A copy, because code run while a page is created or shown may bind more pages and so change
    // the original list.
    const std::vector<std::string> names = pages->second;
    for (const std::string& name : names) {
      CreatePage(name);
    }
    // Goes through all bound pages in binding order, so the pages of the old tab are hidden in the
    // same pass that shows the new ones. A page shared by both tabs stays shown.
    for (const std::string& name : m_childPageNames) {
      ChildPageBase* page = m_childPageDic[name].get();
      bool shown = std::find(names.begin(), names.end(), name) != names.end();
      if (page->IsCreated()) {
        page->Show(shown);
      }
      if (shown) {
        page->OnPageShowed(previous, id);
      }
    }
    for (int32_t tabId : m_idList) {
      if (SwitchTabItem* tab = GetSwitchTabItem(tabId)) {
        tab->SetState(tabId == id);
      }
    }
  }
  // Set only after the pages were told, so during `OnPageShowed` the member still holds the
  // previous tab; listeners already see the new one.
  m_currentChildID = id;
  // The listeners are copied so that one may add or remove listeners during its call without
  // upsetting the loop.
  auto listeners = m_switchTabAction;
  for (auto& listener : listeners) {
    listener(previous, id);
  }
}

// Refreshes the pages of the given tab, whether or not it is the open one; pages not yet created
// are skipped.
void SwitchPageMgr::RefreshCurrentChildPage(int32_t tabId) {
  auto pages = m_switchPageDic.find(tabId);
  if (pages == m_switchPageDic.end()) {
    return;
  }
  for (const std::string& name : pages->second) {
    ChildPageBase* page = m_childPageDic[name].get();
    if (page != nullptr && page->IsCreated()) {
      page->RefreshCurrentChildPage();
    }
  }
}

ChildPageBase* SwitchPageMgr::GetChildPageByName(const std::string& name) const {
  auto found = m_childPageDic.find(name);
  return found == m_childPageDic.end() ? nullptr : found->second.get();
}

SwitchTabItem* SwitchPageMgr::GetSwitchTabItem(int32_t tabId) const {
  auto found = m_tabDic.find(tabId);
  return found == m_tabDic.end() ? nullptr : found->second;
}

SwitchTabItem* SwitchPageMgr::GetSwitchTabItemByIndex(int32_t) const {
  return m_idList.empty() ? nullptr : GetSwitchTabItem(m_idList.front());
}

void SwitchPageMgr::SetTabRedNode(int32_t tabId, bool show) {
  if (SwitchTabItem* tab = GetSwitchTabItem(tabId)) tab->SetRedNote(show);
}

void SwitchPageMgr::SetActiveAllSwitchTabItem(bool active) {
  // Reaches only tabs that have been made; a tab added later by `CreateTabs` does not take over
  // this setting.
  for (auto& [id, tab] : m_tabDic) {
    if (engine::Node* node = tab->gameObject()) node->SetActive(active);
  }
}

void SwitchPageMgr::SetTabFontSize(int32_t size) {
  for (int32_t tabId : m_idList) {
    if (SwitchTabItem* tab = GetSwitchTabItem(tabId)) tab->SetITabTextFontSize(size);
  }
}

void SwitchPageMgr::SetTabBg(const std::string& selectSprite, const std::string& noSelectSprite) {
  for (auto& [id, tab] : m_tabDic) tab->SetTabBg(selectSprite, noSelectSprite);
}

void SwitchPageMgr::SetTabImag() {
  for (auto& [id, tab] : m_tabDic) tab->SetTabImage(id);
}

}  // namespace LumoGame
