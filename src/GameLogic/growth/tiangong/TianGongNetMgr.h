#pragma once

// The TianGong push and the six requests: activate, wear, take off, level up, advance, and activate a linked
// bonus. A reply only reports a refusal; every change comes back by the push, whose state it keeps for the role.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/TianGong.h"

namespace LumoGame {

class TianGongNetMgr : public DataCenterModule<TianGongNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void ActivateTianGongReq(uint32_t tianGongType);
  void WearTianGongReq(uint32_t tianGongType);
  void UnWearTianGongReq(uint32_t tianGongType);
  void TianGongUpLvReq(uint32_t tianGongType);
  void TianGongUpStarLvReq(uint32_t tianGongType);
  void LianXieActivateReq(uint32_t lianXieID);

 private:
  template <class Res>
  void OnDone(const Res&);
  // Kept by the role's model, which goes at logout.
  void NotifyTianGongData(const net::CSNotifyTianGongData& push);
};

}  // namespace LumoGame
