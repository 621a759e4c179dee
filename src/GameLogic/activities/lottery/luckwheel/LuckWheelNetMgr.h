#pragma once

// The lucky wheels' protocol: the seven pushes of parameters, cells, boxes, turns, claims, charge tiers and
// diamonds bought, the turn and the box claim.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ActivityTurntable.h"

namespace LumoGame {

class LuckWheelNetMgr : public DataCenterModule<LuckWheelNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void SendTurntableTurnReq(uint32_t type, uint32_t turnCount);
  void SendTableBoxAwardReq(uint32_t type, uint32_t NeedTurnCnt);

 private:
  void NotifyTurnTableParamCfg(const net::CSNotifyTurnTableParamCfg& cfg);
  void NotifyTurnTableCellCfg(const net::CSNotifyTurnTableCellCfg& cfg);
  void NotifyTurnTableBoxCfg(const net::CSNotifyTurnTableBoxCfg& cfg);
  void NotifyTurnTableTurnData(const net::CSNotifyTurnTableTurnData& data);
  void NotifyTurnTableAwardData(const net::CSNotifyTurnTableAwardData& data);
  void GetNotifyChargeTurnTableCfg(const net::CSGetNotifyChargeTurnTableCfg& cfg);
  void NotifyTurnTableBuyDiamond(const net::CSNotifyTurnTableBuyDiamond& data);
  void HandTurntableTurnRes(const net::CSTurntableTurnRes& res);
};

}  // namespace LumoGame
