#pragma once

// The secret realm's link to the game server: its three pushes, handed to MiJingDataMgr, and the data request,
// answered by the push 5700.

#include "GameLogic/model/DataCenterModule.h"
#include "GameLogic/session/NetMgrBase.h"
#include "GameProto/net/SecretRealm.h"

namespace LumoGame {

class MiJingNetMgr : public DataCenterModule<MiJingNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void PlayerMiJingDataReq() { Send(net::CSPlayerMiJingDataReq{}); }
  // The battle report is built and not sent: the server scores the battle from its own re-run.
  static void MiJingReportBattle(const net::MiJingBattleResult& result);

 private:
  void OnNotifyPlayerMiJingData(const net::CSNotifyPlayerMiJingData& push);
  void OnRankAwardConfig(const net::CSMiJingRankAwardConfigNotify& push);
  void OnScoreAwardConfig(const net::CSMiJingScoreAwardConfigNotify& push);
};

}  // namespace LumoGame
