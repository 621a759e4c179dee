/*
 * Registers a handler for each of the three pushes and passes every payload on unchanged; storing
 * it and telling the windows is left to MiJingDataMgr.
 */
#include "GameLogic/modes/mijing/MiJingNetMgr.h"

#include "GameLogic/modes/mijing/MiJingDataMgr.h"

namespace LumoGame {

void MiJingNetMgr::Init() {
  // The message type given to OnPush picks the push, so it has to match the handler's parameter.
  // Pushes reach MiJingDataMgr only after Init has run.
  OnPush<net::CSNotifyPlayerMiJingData>(&MiJingNetMgr::OnNotifyPlayerMiJingData);
  OnPush<net::CSMiJingRankAwardConfigNotify>(&MiJingNetMgr::OnRankAwardConfig);
  OnPush<net::CSMiJingScoreAwardConfigNotify>(&MiJingNetMgr::OnScoreAwardConfig);
}

void MiJingNetMgr::OnNotifyPlayerMiJingData(const net::CSNotifyPlayerMiJingData& push) {
  MiJingDataMgr::Instance().UpdateMiJingData(push);
}

void MiJingNetMgr::OnRankAwardConfig(const net::CSMiJingRankAwardConfigNotify& push) {
  MiJingDataMgr::Instance().UpdateMiJingRankAwardData(push);
}

void MiJingNetMgr::OnScoreAwardConfig(const net::CSMiJingScoreAwardConfigNotify& push) {
  MiJingDataMgr::Instance().UpdateMiJinScoreAwardData(push);
}

void MiJingNetMgr::MiJingReportBattle(const net::MiJingBattleResult& result) {
  [[maybe_unused]] const net::CSPkg package = ProtoUtil::BuildCSMsg(net::CSMiJingReportBattle{.BattleResult = result});
}

void MiJingNetMgr::MiJingBattleFinReq(const net::MiJingBattleResult& result) {
  // Nothing here acts on the answer; the call only delivers the result.
  Request<net::CSMiJingBattleFinRes>(net::CSMiJingBattleFinReq{.BattleResult = result}, {}, false);
}

}  // namespace LumoGame
