#pragma once

// The PvP requests: confirming and cancelling a found match, and continuing or leaving a battle left unfinished.
// The answers of the confirm and cancel requests come as the matching pushes that the PvP system follows.

#include "GameLogic/model/DataCenterModule.h"
#include "GameLogic/session/NetMgrBase.h"
#include "GameProto/net/Pvp.h"

namespace LumoGame {

class PvpNetMsgMgr : public DataCenterModule<PvpNetMsgMgr>, public NetMgrBase {
 public:
  bool PvpConfirmMatchReq();
  bool PvpCancelMatchReq();
  bool PvpBattleLeaveReq();
  bool ContinuePvpBattleReq();

 private:
  void OnPvpBattleLeaveRes(const net::CSPvpBattleLeaveRes& res);
};

}  // namespace LumoGame
