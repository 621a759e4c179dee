/*
 * Keeps the review reward's state as the server pushes it and runs the window that offers it.
 * OnConfig and OnData store a push and then raise RefreshPingLunActUI, which makes an open window
 * redraw from the manager. A click asks for the store dialog and starts a timer, which sends the
 * claim through the manager.
 */
#include "GameLogic/commerce/welfare/review/PingLunActUI.h"

#include "Engine/scene/Node.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IPingLunActUI.h"
#include "GameLogic/framework/platform/ZZavLib.h"

namespace LumoGame {

// ---- data ----

void PingLunActNetMgr::Init() {
  OnPush<net::CSNotifyPingLunActCfg>(&PingLunActNetMgr::OnConfig);
  OnPush<net::CSNotifyPingLunActData>(&PingLunActNetMgr::OnData);
}

// Returns all four fields to their initial values, so the next role does not start with the
// previous one's reward or award time.
void PingLunActNetMgr::OnRoleLogout() {
  m_pinglunActAwardList.clear();
  m_openLv = 0;
  m_isPingLunActOpen = false;
  m_getAwardTime = 0;
}

void PingLunActNetMgr::OnConfig(const net::CSNotifyPingLunActCfg& cfg) {
  m_pinglunActAwardList = cfg.BootyLists.AwardItem;
  m_openLv = cfg.OpenLv;
  // Only the value 1 counts as open.
  m_isPingLunActOpen = cfg.IsOpen == 1;
  GameEvent::Get<IPingLunActUI>()->RefreshPingLunActUI();
}

void PingLunActNetMgr::OnData(const net::CSNotifyPingLunActData& data) {
  m_getAwardTime = data.AwardTime;
  GameEvent::Get<IPingLunActUI>()->RefreshPingLunActUI();
}

// The reply shows the rewards it carries and raises a refresh. It does not set the award time
// itself; that value changes in OnData.
void PingLunActNetMgr::ReqGetPingLunActAward() {
  Request<net::CSGetPingLunActAwardRes>(net::CSGetPingLunActAwardReq{},
                                        {this, [](const auto& res) {
                                           GameEvent::Get<ICommUI>()->ShowGetRewardUI(res.BootyAwardList, false, false,
                                                                                      AdType::AD_TYPE_SIGN);
                                           GameEvent::Get<IPingLunActUI>()->RefreshPingLunActUI();
                                         }});
}

// ---- window ----

void PingLunActUI::ScriptGenerator() {
  Bind(m_tfContent, "CenterPanel/ScrollView/Viewport/m_tfContent");
  Bind(m_goRewardItem, "CenterPanel/ScrollView/Viewport/m_tfContent/m_goRewardItem");
  m_goRewardItem->SetActive(false);
  OnClick("TopRight/Image/m_btnClose", &PingLunActUI::Close);
  OnClick("CenterPanel/ButtonNode/m_btnToReivew", &PingLunActUI::OnClickToReview);
}

void PingLunActUI::RegisterEvent() { AddUIEvent(IPingLunActUI_Event::RefreshPingLunActUI, &PingLunActUI::Refresh); }

void PingLunActUI::Refresh() {
  const auto& awards = PingLunActNetMgr::Instance().PingLunActAwardList();
  FillList(m_awardItem, awards.size(), &m_tfContent->GetTransform(), m_goRewardItem,
           [&](PingLunActUIItem& item, size_t i) { item.SetValue(awards[i]); });
  // A positive award time means the reward was taken. OnCreate also calls Refresh, so a window
  // opened after that closes again at once.
  if (PingLunActNetMgr::Instance().GetAwardTime() > 0) Close();
}

// The claim is the game's own timer, not the window's: it is sent even when the window has closed meanwhile.
void PingLunActUI::OnClickToReview() {
  ZZavLib::RequestStoreReivew();
  GameTimerMgr::Instance().CreateOnceTimer(
      "StartGetAward", kClaimDelay,
      {&PingLunActNetMgr::Instance(), [] { PingLunActNetMgr::Instance().ReqGetPingLunActAward(); }});
}

}  // namespace LumoGame
