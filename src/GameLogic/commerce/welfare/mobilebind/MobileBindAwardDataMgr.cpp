/*
 * Keeps the phone-binding state that the server pushes and runs the countdown between two code
 * requests. MobileBindAwardNetMgr receives the pushes and hands them to MobileBindAwardDataMgr,
 * which stores them and tells open windows through IMobileBindAwardUI events. For the countdown,
 * the caller sets RecoverTime first and then calls StartTimer; UpdateTime counts it down and ends
 * it.
 */
#include "GameLogic/commerce/welfare/mobilebind/MobileBindAwardDataMgr.h"

#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IMobileBindAwardUI.h"

namespace LumoGame {

// The cool-down belongs to the device's last send, not to the role, so it keeps running across a logout.
void MobileBindAwardDataMgr::OnRoleLogout() {
  MobileBindCfg = {};
  m_hasCfg = false;
  BindTime = 0;
  IsReceivedReward = false;
  IsShowRedDot = false;
  IsShowThis = false;
}

void MobileBindAwardDataMgr::UpdateMobileBindCfg(const net::CSMobileBindCfg& cfg) {
  MobileBindCfg = cfg;
  m_hasCfg = true;
}

// The two flags read in opposite senses: IsDraw 1 means the reward is taken, while RedDot 0 means
// the dot is to be shown. The fields are set before the event, so listeners read the new state.
void MobileBindAwardDataMgr::UpdateMobileBindData(const net::CSMobileBindData& data) {
  IsReceivedReward = data.IsDraw == 1;
  BindTime = data.BindTime;
  IsShowThis = true;
  IsShowRedDot = data.RedDot == 0;
  GameEvent::Get<IMobileBindAwardUI>()->UpdateMobileBindData();
}

void MobileBindAwardDataMgr::StartTimer() {
  // A second call while a timer exists must not create another, or the countdown would lose more
  // than one per second.
  if (m_gameTimer) return;
  GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "MobileBindAwardDataMgr", 1,
                                           {this, &MobileBindAwardDataMgr::UpdateTime});
  m_inited = true;
  IsRecovering = true;
}

void MobileBindAwardDataMgr::UpdateTime() {
  if (!m_inited) {
    StopTimer();
    return;
  }
  // With RecoverTime at 60, the first tick sends 59; the sixtieth reaches 0, sends 0 and stops the
  // timer.
  --RecoverTime;
  if (RecoverTime > 0) {
    GameEvent::Get<IMobileBindAwardUI>()->UpdateCountDown(RecoverTime);
    return;
  }
  RecoverTime = 0;
  GameEvent::Get<IMobileBindAwardUI>()->UpdateCountDown(0);
  StopTimer();
}

void MobileBindAwardDataMgr::StopTimer() {
  if (!m_gameTimer) return;
  GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
  IsRecovering = false;
}

void MobileBindAwardNetMgr::Init() {
  OnPush<net::CSMobileBindCfg>(&MobileBindAwardNetMgr::OnCfg);
  OnPush<net::CSMobileBindData>(&MobileBindAwardNetMgr::OnData);
}

void MobileBindAwardNetMgr::CSMobileBindAwardReq() {
  Request<net::CSMobileBindAwardRes>(net::CSMobileBindAwardReq{}, {this, [](const auto& res) {
                                                                     GameEvent::Get<ICommUI>()->ShowGetRewardUI(
                                                                         res.Award, false, false, AdType::AD_TYPE_SIGN);
                                                                   }});
}

// The next state push carries the new red-dot value.
void MobileBindAwardNetMgr::CSMobileBindClickReq() { Request<net::CSMobileBindClickRes>(net::CSMobileBindClickReq{}); }

}  // namespace LumoGame
