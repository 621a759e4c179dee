#pragma once

// The beginner tasks' pushes and requests: definitions and state come as pushes, the reward claim and the daily
// first click as requests.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ActivityVipService.h"

namespace LumoGame {

class BeginnerGuideNetMgr : public DataCenterModule<BeginnerGuideNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void NewGuideTaskRewardReq(int32_t taskId);
  void NewGuideTaskClickReq(uint8_t reserve = 1);

 private:
  void OnTaskCfg(const net::CSNotifyNewGuidTaskCfg& cfg);
  void OnTaskData(const net::CSNotifyNewGuidTaskData& data);
  void OnRewardRes(const net::CSRecvNewGuideTaskAwardRes& res);
  void OnClickRes(int32_t result, net::CSPkg* msg);
};

}  // namespace LumoGame
