#pragma once

// The two form pushes (the forms, the fight slots) and the six requests that change them. A reply only reports a
// refusal, or on success tells the windows; every change comes back by a push.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Transform.h"

namespace LumoGame {

class BianShenNetMgr : public DataCenterModule<BianShenNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void ActivateBianShenReq(uint32_t bianShenType);
  // `slotIndex` is the slot's place from 0.
  void WearBianShenReq(uint32_t bianShenType, uint32_t slotIndex);
  void UnWearBianShenReq(uint32_t bianShenType);
  void BianShenUpLvReq(uint32_t bianShenType);
  void BianShenSkillUpLvReq(uint32_t bianShenType, uint32_t skillPos);
  // `itemId` names which of the two star-up items the server takes.
  void BianShenUpStarLvReq(uint32_t bianShenType, uint32_t itemId);

 private:
  void NotifyBianShenData(const net::CSNotifyBianShenData& push);
  void NotifyBianShenFightData(const net::CSNotifyBianShenFightData& push);
  template <class Res>
  void OnDone(const Res&);
  void OnActivated(const net::CSActivateBianShenRes&);
};

}  // namespace LumoGame
