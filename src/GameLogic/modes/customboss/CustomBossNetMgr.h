#pragma once

// The custom-boss pushes (the bosses' weakened state, today's best and claims, the defeat record) and the three
// requests: fight a boss with chosen buffs, claim rewards, and fetch the record.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/CustomBoss.h"

namespace LumoGame {

class CustomBossNetMgr : public DataCenterModule<CustomBossNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  // The fight itself begins with the server's level-start push.
  void CustomBossCustomReq(int32_t bossId, const std::vector<int32_t>& buffId);
  // isAll 1 claims every reached threshold (hardPoint 0); the claimed list changes with the next push.
  void CustomBossAwardReq(uint8_t isAll, uint32_t hardPoint);
  // Answered through the record handler registered at Init.
  void GetCustomBossRecordReq();

 private:
  void NotifyBossData(const net::CSNotifyCustomBossData& push);
  void NotifyPlayerData(const net::CSNotifyCustomBossPlayerData& push);
  void OnRecord(const net::CSGetCustomBossRecordRes& res);
  void OnAward(const net::CSCustomBossAwardRes& res);
};

}  // namespace LumoGame
