#pragma once

// The layered wheel's link to the game server: the prize, data and round-box pushes, handed to YongPanDataMgr,
// and the draw and round-box requests. A successful draw starts the wheel's presentation; a refused one gives
// the wheel window its close button back.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ActivityPeakDraw.h"

namespace LumoGame {

class YongPanNetMgr : public DataCenterModule<YongPanNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void PeakActDrawReq(uint32_t drawCnt);
  void TakeRoundsAwardReq(int32_t round);

 private:
  void NotifyYongPanCfg(const net::CSNotifyPeakActCfg& cfg);
  void NotifyYongPanData(const net::CSNotifyPeakActData& data);
  void NotifyYongPanRoundsAwardCfg(const net::CSNotifyPeakActRoundsCfg& cfg);
  void PeakActDrawRes(const net::CSPeakActDrawRes& res);
  void PeakActDrawRefused();
  void TakeRoundsAwardRes(const net::CSPeakActRoundsRes& res);
};

}  // namespace LumoGame
