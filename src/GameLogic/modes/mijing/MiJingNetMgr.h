#pragma once

// The secret realm's link to the game server: its three pushes, handed to MiJingDataMgr, the data request,
// answered by the push 5700, and the finish of a battle with the score the battle screen counted.

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/SecretRealm.h"

namespace LumoGame {

class MiJingNetMgr : public DataCenterModule<MiJingNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void PlayerMiJingDataReq() { Send(net::CSPlayerMiJingDataReq{}); }
  // The report of every tenth wave is built and not sent: the finish carries the battle's result.
  static void MiJingReportBattle(const net::MiJingBattleResult& result);
  // Sent just before the level's finish report: the server scores its re-run and records the battle only when
  // this score agrees.
  void MiJingBattleFinReq(const net::MiJingBattleResult& result);

 private:
  void OnNotifyPlayerMiJingData(const net::CSNotifyPlayerMiJingData& push);
  void OnRankAwardConfig(const net::CSMiJingRankAwardConfigNotify& push);
  void OnScoreAwardConfig(const net::CSMiJingScoreAwardConfigNotify& push);
};

}  // namespace LumoGame
