/*
 * Builds the official-welfare window's tabs from the activities that are open and keeps their red
 * points current. The controller opens the window on request and calls Init once it is there. Init
 * creates the switch, picks a page that is really bound, and then sets padding and red points.
 * m_welfareTypes lists the bound pages in tab order, and both the fallback page and the tab layout
 * depend on it.
 */
#include "GameLogic/commerce/welfare/official/OfficialWelfareUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/welfare/official/OfficialWelfareDataMgr.h"
#include "GameLogic/commerce/welfare/official/SVIPDataMgr.h"
#include "GameLogic/commerce/welfare/official/SVIPUI.h"
#include "GameLogic/commerce/welfare/official/WechatOffcialAccountUI.h"
#include "GameLogic/framework/events/IOfficialWelfareUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

int32_t Tab(OfficialWelfareType type) { return static_cast<int32_t>(type); }

}  // namespace

void OfficialWelfareUI::RegisterEvent() {
  AddUIEvent(IOfficialWelfareUI_Event::RefreshGongZhongHaoRed, &OfficialWelfareUI::RefreshGongZhongHaoRed);
  AddUIEvent(IOfficialWelfareUI_Event::RefreshSVIPRed, &OfficialWelfareUI::RefreshSVIPRed);
}

template <class Page>
void OfficialWelfareUI::BindTab(OfficialWelfareType type, TextDefine title) {
  // Keeps a type from being bound twice, which would also make m_welfareTypes count one tab too
  // many for the padding.
  if (std::find(m_welfareTypes.begin(), m_welfareTypes.end(), type) != m_welfareTypes.end()) return;
  m_switchPageMgr->BindChildPage<Page>(Tab(type), title);
  m_welfareTypes.push_back(type);
}

// The order of binding matters: the first bound type is the one Init falls back to. The activities
// are checked only here, so one that opens later gets no tab while this switch exists.
void OfficialWelfareUI::CreateSwitch() {
  MakeSwitch();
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
  // Init may be called again on a window that is already built; the switch and its tabs are then
  // kept and only the page changes.
  if (!m_switchPageMgr) CreateSwitch();
  if (!m_welfareTypes.empty()) {
    if (std::find(m_welfareTypes.begin(), m_welfareTypes.end(), type) == m_welfareTypes.end()) {
      // If only the VIP page is bound and the official-account page is asked for, the VIP page
      // opens.
      type = m_welfareTypes.front();
    }
    if (m_switchPageMgr->TabCount() == 0) m_switchPageMgr->CreatTabByType<OfficialWelfareTabItem>(Tab(type), true);
    m_switchPageMgr->SwichPage(Tab(type));
    // The cast gives null when there is no first tab or it is of another class, and the line is
    // then left alone.
    if (auto* first = dynamic_cast<OfficialWelfareTabItem*>(m_switchPageMgr->GetSwitchTabItemByIndex(0))) {
      first->SetLineActive(false);
    }
  }
  FitTabPadding(m_welfareTypes.size());
  // A single page needs no tab to choose it, so the tab items are hidden.
  if (m_welfareTypes.size() <= 1) m_switchPageMgr->SetActiveAllSwitchTabItem(false);
  RefreshGongZhongHaoRed();
  RefreshSVIPRed();
}

void OfficialWelfareUI::SwitchPage(OfficialWelfareType type) {
  if (m_switchPageMgr) m_switchPageMgr->SwichPage(Tab(type));
}

// The red events can arrive before Init has made the switch, hence the check. Init calls both
// refreshes itself, so nothing is lost by returning early.
void OfficialWelfareUI::RefreshGongZhongHaoRed() {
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
  // The window arrives later, so the type is captured by value; a reference would outlive this
  // call's argument. A null window means there is nothing to set up.
  UISys::Mgr().ShowWindowAsync<OfficialWelfareUI>({[type](OfficialWelfareUI* window) {
    if (window != nullptr) window->Init(type);
  }});
}

}  // namespace LumoGame
