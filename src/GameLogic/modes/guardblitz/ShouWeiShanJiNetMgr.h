#pragma once

// The guard-blitz mode's two pushes, copied into ShouWeiShanJiDataMgr; a logout empties those copies.

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/GuardBlitz.h"

namespace LumoGame {

class ShouWeiShanJiNetMgr : public DataCenterModule<ShouWeiShanJiNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void OnRoleLogout() override;

 private:
  void OnGuardBlitzCfg(const net::CSNotifyGuardBlitzCfg& cfg);
  void OnGuardBlitzData(const net::CSNotifyGuardBlitzData& data);
};

}  // namespace LumoGame
