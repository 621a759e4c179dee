/*
 * Builds the window's tabs on demand and keeps their red dots current. The controller turns the
 * show event into an asynchronous window open and calls Init once the window is there. The first
 * Init creates the page manager and binds a page for each activity open at that moment; Init then
 * makes the tabs, switches page, sets the padding and refreshes both dots. The list of bound
 * types, kept in binding order, drives the fallback page, the padding and whether the tabs show.
 * Until Init has run, page switches and red-dot events do nothing.
 */
#include "GameLogic/welfare/official/OfficialWelfareUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "GameLogic/activity/ActivityDataMgr.h"
#include "GameLogic/core/ZavPlatform.h"
#include "GameLogic/events/IOfficialWelfareUI.h"
#include "GameLogic/welfare/official/OfficialWelfareDataMgr.h"
#include "GameLogic/welfare/official/SVIPDataMgr.h"
#include "GameLogic/welfare/official/SVIPUI.h"
#include "GameLogic/welfare/official/WechatOffcialAccountUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kNotchOffset = 50;
constexpr size_t kFewTabs = 4;
constexpr int32_t kFewTabsPadding = 36;

int32_t Tab(OfficialWelfareType type) { return static_cast<int32_t>(type); }

}  // namespace

void OfficialWelfareUI::ScriptGenerator() {
  Bind(m_tfActivityPanel, "m_rectContainer/m_tfActivityPanel");
  Bind(m_tfTabNode, "m_rectContainer/tabScrollView/Viewport/m_tfTabNode");
  Bind(m_btnClose, "m_rectContainer/m_btnClose");
  OnClick("m_rectContainer/m_btnClose", &OfficialWelfareUI::Close);
}

void OfficialWelfareUI::BindMemberProperty() {
  // The mini-game test comes first, so a mini-game screen uses its own offset even when it also
  // has a notch. On a plain notch screen a close button at y 100 moves down to y 50.
  const int32_t offset = ZavPlatform::IsMiniGameScreen() ? UISys::MiniGameScreenOffset()
                         : ZavPlatform::IsNotchScreen()  ? kNotchOffset
                                                         : 0;
  if (offset != 0) {
    auto& close = m_btnClose->GetTransform();
    const engine::Vec3 at = close.LocalPosition();
    close.SetLocalPosition({at.x, at.y - static_cast<float>(offset), 0});
  }
  // This may come back null, so Init and TabPaddingLeft test it before use.
  m_hlgTabNode = m_tfTabNode->GetComponent<engine::ui::HorizontalOrVerticalLayoutGroup>();
}

void OfficialWelfareUI::RegisterEvent() {
  AddUIEvent(IOfficialWelfareUI_Event::RefreshGongZhongHaoRed, &OfficialWelfareUI::RefreshGongZhongHaoRed);
  AddUIEvent(IOfficialWelfareUI_Event::RefreshSVIPRed, &OfficialWelfareUI::RefreshSVIPRed);
}

template <class Page>
void OfficialWelfareUI::BindTab(OfficialWelfareType type, TextDefine title) {
  // Each type may be listed once only: a duplicate would raise the count that Init uses for the
  // padding and for hiding a lone tab.
  if (std::find(m_welfareTypes.begin(), m_welfareTypes.end(), type) != m_welfareTypes.end()) return;
  m_switchPageMgr->BindChildPage<Page>(Tab(type), title);
  m_welfareTypes.push_back(type);
}

void OfficialWelfareUI::CreateSwitch() {
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfActivityPanel->GetTransform(), this);
  const auto& activities = ActivityDataMgr::Instance();
  if (activities.IsActivtyOpen(OfficialWelfareDataMgr::kActivityType)) {
    BindTab<WechatOffcialAccountUI>(OfficialWelfareType::Welfare_GZGZH,
                                    TextDefine::ID_LABEL_OFFICIAL_WELFARE_GZGZH_TAB);
  }
  if (activities.IsActivtyOpen(SVIPDataMgr::kActivityType) && SVIPDataMgr::Instance().IsOpen()) {
    BindTab<SVIPUI>(OfficialWelfareType::Welfare_SVIP, TextDefine::ID_LABEL_OFFICIAL_WELFARE_SVIP);
  }
}

// A type whose page is not bound opens the first bound page instead.
void OfficialWelfareUI::Init(OfficialWelfareType type) {
  // Pages are bound on the first call only. A later Init reuses them, even if an activity has
  // opened or closed in between.
  if (!m_switchPageMgr) CreateSwitch();
  if (!m_welfareTypes.empty()) {
    // For example, with only the SVIP page bound, a request for Welfare_GZGZH ends on the SVIP
    // page.
    if (std::find(m_welfareTypes.begin(), m_welfareTypes.end(), type) == m_welfareTypes.end()) {
      type = m_welfareTypes.front();
    }
    // Tabs are made only while there are none, so calling Init again just switches the page.
    if (m_switchPageMgr->TabCount() == 0) m_switchPageMgr->CreatTabByType<OfficialWelfareTabItem>(Tab(type), true);
    m_switchPageMgr->SwichPage(Tab(type));
    // The cast gives null when index 0 holds no tab of this class, and the line is then left
    // alone.
    if (auto* first = dynamic_cast<OfficialWelfareTabItem*>(m_switchPageMgr->GetSwitchTabItemByIndex(0))) {
      first->SetLineActive(false);
    }
  }
  if (m_hlgTabNode != nullptr) {
    engine::ui::RectOffset padding = m_hlgTabNode->Padding();
    // Two bound pages give a left padding of 36, four or more give 0. The other sides keep their
    // values because the whole padding is read, changed and written back.
    padding.left = m_welfareTypes.size() < kFewTabs ? kFewTabsPadding : 0;
    m_hlgTabNode->SetPadding(padding);
  }
  // With a single page there is nothing to choose between, so the tabs are hidden. The manager
  // exists here even when no page was bound.
  if (m_welfareTypes.size() <= 1) m_switchPageMgr->SetActiveAllSwitchTabItem(false);
  RefreshGongZhongHaoRed();
  RefreshSVIPRed();
}

int32_t OfficialWelfareUI::TabPaddingLeft() const { return m_hlgTabNode != nullptr ? m_hlgTabNode->Padding().left : 0; }

void OfficialWelfareUI::SwitchPage(OfficialWelfareType type) {
  if (m_switchPageMgr) m_switchPageMgr->SwichPage(Tab(type));
}

void OfficialWelfareUI::RefreshGongZhongHaoRed() {
  // An event that comes before the manager exists is not lost, since Init ends by calling this
  // refresh itself.
  if (!m_switchPageMgr) return;
  m_switchPageMgr->SetTabRedNode(Tab(OfficialWelfareType::Welfare_GZGZH),
                                 OfficialWelfareDataMgr::Instance().CheckGongZhongHaoRedPoint());
}

void OfficialWelfareUI::RefreshSVIPRed() {
  if (!m_switchPageMgr) return;
  m_switchPageMgr->SetTabRedNode(Tab(OfficialWelfareType::Welfare_SVIP), SVIPDataMgr::Instance().CheckSVIPRedPoint());
}

// ---- controller

void OfficialWelfareUIController::RegUIMessage() {
  AddEventListener(IOfficialWelfareUI_Event::ShowOfficialWelfareUI, this,
                   &OfficialWelfareUIController::ShowOfficialWelfareUI);
}

void OfficialWelfareUIController::ShowOfficialWelfareUI(OfficialWelfareType type) {
  // The type is captured by value because the callback can run after this method has returned.
  UISys::Mgr().ShowWindowAsync<OfficialWelfareUI>({[type](OfficialWelfareUI* window) {
    if (window != nullptr) window->Init(type);
  }});
}

}  // namespace LumoGame
