/*
 * Turns page and tab types into names and factory functions, so that the non-template half of
 * `SwitchPageMgr` can work with ids and strings. `BindChildPage` hands `BindPage` a class name and
 * a maker, and `GetChildPage` later asks by that same class name and checks the type with a cast.
 * Tab items are made by the window under the tab grid, through a maker passed to `CreateTabs`.
 * Manager and pages exchange values through one `ChildPageSharData` block, held by shared pointer.
 */
#pragma once

// Tabs and the pages under them. A window keeps a `SwitchPageMgr`, binds page classes to tab ids, and the
// manager makes one tab item per id, makes each page the first time its tab is selected, shows the pages of the
// selected tab, hides the others and tells listeners about every switch.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameMemPool.h"
#include "GameLogic/framework/ui/UIEventItem.h"

namespace engine::ui {
class Image;
}

namespace LumoGame {

// A page of a tabbed window; all pages of one manager share three parameters.
class ChildPageBase : public UIWindowWidget {
 public:
  ChildPageBase();
  ~ChildPageBase() override;
  virtual void OnPageShowed(int32_t oldShowType, int32_t newShowType) {}
  virtual void RefreshCurrentChildPage() {}
  void InitData(std::shared_ptr<ChildPageSharData> shareData) { m_shareObjData = std::move(shareData); }
  // Null when no shared block has been given through `InitData`, so check the pointer before
  // reading the value. It points into the shared block, not at a copy.
  const std::any* ShareData1() const { return m_shareObjData ? &m_shareObjData->Param1() : nullptr; }
  const std::any* ShareData2() const { return m_shareObjData ? &m_shareObjData->Param2() : nullptr; }
  // `SetParam` counts from 0 while the getters count from 1, so index 1 is what `ShareData2`
  // reads. Without a shared block the value is dropped silently.
  void SetShareData2(std::any value) {
    if (m_shareObjData) m_shareObjData->SetParam(1, std::move(value));
  }

 protected:
  std::shared_ptr<ChildPageSharData> m_shareObjData;
};

// A tab: a selected and an unselected look, each with a label and a background, and an optional red dot.
class SwitchTabItem : public UIEventItem<SwitchTabItem> {
 public:
  // The click plays the tab-switch sound after the given callback.
  void BindClickEvent(ClickAction action, std::any p1 = {}, std::any p2 = {}, std::any p3 = {});
  void UpdateTabName(const std::string& name, bool sizeToText);
  void SetTabBg(const std::string& selectSprite, const std::string& noSelectSprite);
  virtual void SetTabImage(int32_t initChildID) {}
  virtual void SetState(bool select);
  void SetRedNote(bool show);
  void SetITabTextFontSize(int32_t size);
  void CreateDefaultRedNote();
  bool IsSelect() const { return m_isSelect; }

 protected:
  // Runs as the second step of `RunCreateHooks`, before `RegisterEvent` and `OnCreate`; the
  // pointers below start as null.
  void BindMemberProperty() override;
  void OnDestroy() override;

  engine::Node* m_selectNode = nullptr;
  engine::Node* m_noSelectNode = nullptr;
  engine::ui::Text* m_selectText = nullptr;
  engine::ui::Text* m_noSelectText = nullptr;
  engine::ui::Image* m_selectBg = nullptr;
  engine::ui::Image* m_noSelectBg = nullptr;
  engine::ui::Image* m_tabImg = nullptr;
  engine::ui::Image* m_selectImg = nullptr;
  engine::Node* m_goRedNote = nullptr;
  UIEffectGo* m_goRedEffect = nullptr;
  static constexpr uint32_t kRedNoteEffectId = 8;
  bool m_isSelect = false;
};

class SwitchPageMgr {
 public:
  using SwitchAction = std::function<void(int32_t, int32_t)>;
  // The starting value of `m_currentChildID`: `GetCurShowType` gives -100 while no tab has been
  // selected, so no real tab may use this id.
  static constexpr int32_t kNoTab = -100;

  SwitchPageMgr(engine::Transform* tabGrid, engine::Transform* childPageParent, UIWindowBase* window);
  // The manager owns its pages; any still standing leave their window here.
  virtual ~SwitchPageMgr();
  SwitchPageMgr(const SwitchPageMgr&) = delete;
  SwitchPageMgr& operator=(const SwitchPageMgr&) = delete;

  template <class T>
  void BindChildPage(int32_t tabId, const std::string& label) {
    // Passing a maker instead of a page means that binding builds nothing. `T` must derive from
    // `ChildPageBase` and have a default constructor.
    BindPage(tabId, label, UIClassName<T>(), [] { return std::make_unique<T>(); });
  }
  template <class T>
  void BindChildPage(int32_t tabId, ResDef::TextDefine label) {
    // The text id is resolved at binding time; `BindPage` receives only the finished string.
    BindChildPage<T>(tabId, TextConfigMgr::Instance().GetText(label));
  }

  template <class T>
  void CreatTabByType(int32_t initTab, bool sizeToText, std::function<void(int32_t, SwitchTabItem&)> onTab = {}) {
    // `T` must convert to `SwitchTabItem`, since the maker returns that pointer type.
    CreateTabs(initTab, sizeToText, onTab, [this] { return m_uiWindow->CreateWidgetByType<T>(m_tabGrid, true); });
  }
  template <class T>
  void CreatTabByPrefab(int32_t initTab, const engine::Node* prefab, bool sizeToText) {
    // Without a prefab no tab is made: the class name is reported and the return comes before the
    // lambda that dereferences `prefab`.
    if (prefab == nullptr) {
      ZLoggerEditorFatalNoPrefab(UIClassName<T>());
      return;
    }
    CreateTabs(initTab, sizeToText, {},
               [this, prefab] { return m_uiWindow->CreateWidgetByPrefab<T>(*prefab, m_tabGrid, true); });
  }

  virtual void SwichPage(int32_t id);
  void AddSwitchAction(SwitchAction action) { m_switchTabAction.push_back(std::move(action)); }
  void RefreshCurrentChildPage() { RefreshCurrentChildPage(m_currentChildID); }
  void RefreshCurrentChildPage(int32_t tabId);

  template <class T>
  T* GetChildPage() const {
    // The cast passes a null on and also gives null when the page found under the name is of
    // another class.
    return dynamic_cast<T*>(GetChildPageByName(UIClassName<T>()));
  }
  template <class T>
  bool TryGetChildPage(T*& page) const {
    // `page` is overwritten on failure too, with null.
    page = GetChildPage<T>();
    return page != nullptr;
  }
  ChildPageBase* GetChildPageByName(const std::string& name) const;
  SwitchTabItem* GetSwitchTabItem(int32_t tabId) const;
  SwitchTabItem* GetSwitchTabItemByIndex(int32_t index) const;
  // Counts the tab items that exist, not the ids in `m_idList`.
  int32_t TabCount() const { return static_cast<int32_t>(m_tabDic.size()); }
  int32_t GetCurShowType() const { return m_currentChildID; }
  void SetShareParam(int32_t index, std::any value) { m_shareData->SetParam(index, std::move(value)); }
  const std::any& ShareData2() const { return m_shareData->Param2(); }
  void SetTabRedNode(int32_t tabId, bool show);
  void SetActiveAllSwitchTabItem(bool active);
  void SetTabFontSize(int32_t size);
  void SetTabBg(const std::string& selectSprite, const std::string& noSelectSprite);
  void SetTabImag();

 private:
  void BindPage(int32_t tabId, const std::string& label, const std::string& pageName,
                std::function<std::unique_ptr<ChildPageBase>()> make);
  void CreateTabs(int32_t initTab, bool sizeToText, const std::function<void(int32_t, SwitchTabItem&)>& onTab,
                  const std::function<SwitchTabItem*()>& make);
  void TabOnClick(SwitchTabItem& tab);
  void CreatePage(const std::string& pageName);
  static void ZLoggerEditorFatalNoPrefab(const std::string& name);

  UIWindowBase* m_uiWindow;
  engine::Transform* m_tabGrid;
  engine::Transform* m_childPageParent;
  // A vector keeps the order of insertion, which the maps below, sorted by id, can't give.
  std::vector<int32_t> m_idList;
  std::map<int32_t, std::string> m_tabName;
  // One tab id can hold several page names, so one tab can show several pages together.
  std::map<int32_t, std::vector<std::string>> m_switchPageDic;
  std::vector<std::string> m_childPageNames;
  // Sole owner of the pages; with the name as key there is at most one page per name.
  std::map<std::string, std::unique_ptr<ChildPageBase>> m_childPageDic;
  // Plain pointers without ownership: the items are widgets made through the window.
  std::map<int32_t, SwitchTabItem*> m_tabDic;
  int32_t m_currentChildID = kNoTab;
  // Made together with the manager, which is why `SetShareParam` and `ShareData2` use it without a
  // null check.
  std::shared_ptr<ChildPageSharData> m_shareData = std::make_shared<ChildPageSharData>();
  std::vector<SwitchAction> m_switchTabAction;
};

}  // namespace LumoGame
