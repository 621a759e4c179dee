#pragma once

// The phone-binding reward: the pushed configuration and bind state, the send-code cool-down that runs on while
// the bind window is closed, and the two requests (the claim and the red-dot report).

#include <cstdint>
#include <string>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventShare.h"
#include "Support/Ref.h"

namespace LumoGame {

class MobileBindAwardDataMgr : public BaseLogicSys<MobileBindAwardDataMgr>, public lumo::Tracked {
 public:
  static constexpr int32_t kSendCodeCoolDown = 60;

  std::string SystemName() const override { return "MobileBindAwardDataMgr"; }
  void OnRoleLogout() override;

  void UpdateMobileBindCfg(const net::CSMobileBindCfg& cfg);
  void UpdateMobileBindData(const net::CSMobileBindData& data);
  bool HasCfg() const { return m_hasCfg; }
  void StartTimer();
  void StopTimer();
  void UpdateTime();

  net::CSMobileBindCfg MobileBindCfg;
  uint32_t BindTime = 0;
  bool IsReceivedReward = false;
  bool IsShowRedDot = false;
  bool IsShowThis = false;
  int32_t RecoverTime = 0;
  bool IsRecovering = false;

 private:
  bool m_hasCfg = false;
  bool m_inited = false;
  GameTimerPtr m_gameTimer;
};

class MobileBindAwardNetMgr : public DataCenterModule<MobileBindAwardNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void CSMobileBindAwardReq();
  void CSMobileBindClickReq();

 private:
  void OnCfg(const net::CSMobileBindCfg& push) { MobileBindAwardDataMgr::Instance().UpdateMobileBindCfg(push); }
  void OnData(const net::CSMobileBindData& push) { MobileBindAwardDataMgr::Instance().UpdateMobileBindData(push); }
};

}  // namespace LumoGame
