/*
 * Sends the PvP requests as empty messages through Request and returns its bool to the caller.
 * Only leaving passes a handler: OnPvpBattleLeaveRes sets the level's exit status, then leaves the
 * battle, then closes the battle windows.
 */
#include "GameLogic/battle/pvp/PvpNetMsgMgr.h"

#include "GameLogic/battle/core/BattleSys.h"
#include "GameLogic/events/IBattleUI.h"

namespace LumoGame {

bool PvpNetMsgMgr::PvpConfirmMatchReq() { return Request<net::CSPvpConfirmMatchRes>(net::CSPvpConfirmMatchReq{}); }

bool PvpNetMsgMgr::PvpCancelMatchReq() { return Request<net::CSPvpCancelMatchRes>(net::CSPvpCancelMatchReq{}); }

bool PvpNetMsgMgr::PvpBattleLeaveReq() {
  return Request<net::CSPvpBattleLeaveRes>(net::CSPvpBattleLeaveReq{}, {this, &PvpNetMsgMgr::OnPvpBattleLeaveRes});
}

bool PvpNetMsgMgr::ContinuePvpBattleReq() {
  return Request<net::CSContinuePvpBattleRes>(net::CSContinuePvpBattleReq{});
}

// The answer's fields are not read; its arrival alone triggers the exit.
void PvpNetMsgMgr::OnPvpBattleLeaveRes(const net::CSPvpBattleLeaveRes&) {
  BattleSys& battle = BattleSys::Instance();
  battle.GetLevelMgr().SetStatus(LevelStatus::StatusWaitExitHome);
  battle.LeaveBattle(true);
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->CloseAllBattleUI(false);
}

}  // namespace LumoGame
