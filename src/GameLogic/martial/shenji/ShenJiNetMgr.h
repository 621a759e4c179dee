#pragma once

// The ShenJi push (9160) and the seven requests that change the collection. A reply only reports a refusal, save
// that an accepted activation shows the activation window; every change comes back by the push.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ShenJi.h"

namespace LumoGame {

class ShenJiNetMgr : public DataCenterModule<ShenJiNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void ShenJiUpLvReq(uint32_t shenJiId);
  void ShenJiUpStarReq(uint32_t shenJiId);
  void ShenJiActiveRefitReq(uint32_t refitId);
  void ShenJiWearRefitReq(uint32_t shenJiId, uint32_t refitId);
  void ShenJiUnwearRefitReq(uint32_t shenJiId);
  void ShenJiRefitUpStarReq(uint32_t refitId);
  void ShenJiFetterUpLvReq(uint32_t fetterId);

  // Public for the tests that feed a push.
  void HandleShenJiData(const net::CSNotifyShenJiData& push);
};

}  // namespace LumoGame
