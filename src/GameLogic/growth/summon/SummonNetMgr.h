#pragma once

// The summon pushes (summons, fight list, furnace) and the nine requests that change them. A reply only reports a
// refusal; every change comes back by a push.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Summon.h"

namespace LumoGame {

class SummonNetMgr : public DataCenterModule<SummonNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void ActivateSummonReq(uint32_t summonId);
  void WearSummonReq(uint32_t summonId, int32_t idx);
  void UnWearSummonReq(int32_t summonId);
  void SummonUpLvReq(uint32_t summonId);
  void SummonAwakeUpLvReq(uint32_t summonId, uint32_t awakeType);
  void WearSummonAwakeReq(uint32_t summonId, uint32_t awakeType);
  void UnWearSummonAwakeReq(uint32_t summonId, uint32_t awakeType);
  void SummonSkillUpLvReq(uint32_t summonId, uint32_t skillType);
  void SummonStoveUpLvReq();

 private:
  void NotifySummonData(const net::CSNotifySummonData& push);
  void NotifySummonFightData(const net::CSNotifySummonFightData& push);
  void NotifySummonStoveData(const net::CSNotifySummonStoveData& push);
};

}  // namespace LumoGame
