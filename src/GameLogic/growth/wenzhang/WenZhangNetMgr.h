#pragma once

// The seal push and the five requests: level up, stage up, activate a talent, awaken, activate a resonance. A
// reply only reports a refusal; every change comes back by the push.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Seal.h"

namespace LumoGame {

class WenZhangNetMgr : public DataCenterModule<WenZhangNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void SealUpLevelReq(int32_t sealId);
  void SealUpStageReq(int32_t sealId);
  void SealActiveTalentReq(int32_t sealId, int32_t talentId);
  void SealAwakeReq(int32_t sealId);
  void SealActiveResonanceReq(int32_t resonanceId);

 private:
  void NotifyWenZhangData(const net::CSNotifySealData& push);
};

}  // namespace LumoGame
