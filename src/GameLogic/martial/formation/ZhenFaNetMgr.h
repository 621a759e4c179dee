#pragma once

// The formation pushes (formations, volumes, chips) and the seven requests that change them. A reply shows its
// success tip or its refusal; every change comes back by a push.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Formation.h"

namespace LumoGame {

class ZhenFaNetMgr : public DataCenterModule<ZhenFaNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void ZhenFaActivateReq(uint32_t zhenFaId);
  void ZhenFaInsetReq(uint32_t zhenFaId, int32_t slot);
  void ZhenFaEnhanceReq(uint32_t zhenFaId);
  void ZhenFaAutoInsetReq(uint32_t zhenFaId);
  void ZhenFaWakeUpReq(uint32_t zhenFaId);
  void ZhenFaComposeReq(uint32_t zhenFaId, int32_t slot, uint32_t volumeId);
  // The caller keeps to 50 kinds; more are not sent.
  void ZhenFaDecomposeReq(const std::vector<net::CSDecomposeEntry>& entries);

 private:
  void NotifyZhenFaData(const net::CSNotifyZhenFaData& push);
  void NotifyZhenFaVolumeData(const net::CSNotifyVolumeData& push);
  void NotifyZhenFaVolumeChipData(const net::CSNotifyVolumeChipData& push);
  template <class Res, class Req>
  void RequestWithTip(Req request, int32_t successTip);
};

}  // namespace LumoGame
