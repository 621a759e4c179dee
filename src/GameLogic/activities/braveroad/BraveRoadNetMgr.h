#pragma once

// The brave road pass's link to the game server: its seven pushes, each copied into BraveRoadDataMgr. The pass's
// buy and award requests are not sent by this client.

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventBraveRoad.h"
#include "GameProto/net/Task.h"

namespace LumoGame {

class BraveRoadNetMgr : public DataCenterModule<BraveRoadNetMgr>, public NetMgrBase {
 public:
  void Init() override;

 private:
  void OnActiveAwardCfg(const net::CSBraveRoadActiveAwardCfg& data);
  void OnTaskConfig(const net::CSTaskConfigData& data);
  void OnTaskData(const net::CSNotifyTaskData& data);
  void OnParamCfg(const net::CSBraveRoadParamCfg& data);
  void OnModelConfig(const net::CSBraveRoadModelConfig& data);
  void OnTokenConfig(const net::CSBraveRoadRewardOrderCfgData& data);
  void OnBraveRoadData(const net::CSBraveRoadData& data);
};

}  // namespace LumoGame
