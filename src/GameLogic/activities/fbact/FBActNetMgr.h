#pragma once

// The social-network task protocol: the configuration and progress pushes, the start of a task and the claim
// of its reward.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventStoreReview.h"

namespace LumoGame {

class FBActNetMgr : public DataCenterModule<FBActNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void ReqFBActStatus(uint32_t opType);
  void ReqFBActGetAward(uint32_t taskID);

  void HandleFBActListCfg(const net::CSFbActCfg& cfg);
  void HandleFBActData(const net::CSFbActData& data);
  void HandleFBActStatusRes(const net::CSFbActOpRes& res);
  void HandleFBActGetAwardRes(const net::CSFbActGetAwardRes& res);
};

}  // namespace LumoGame
