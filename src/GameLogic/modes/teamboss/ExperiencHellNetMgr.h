#pragma once

// The team-boss pushes (the role's claims, the world's pass state, a first pass, the team size) and the claim of a
// level's award.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/TeamBoss.h"

namespace LumoGame {

class ExperiencHellNetMgr : public DataCenterModule<ExperiencHellNetMgr>, public NetMgrBase {
 public:
  // Award types of the claim request.
  static constexpr int32_t kClaimFirstPass = 1;
  static constexpr int32_t kClaimPersonal = 2;

  void Init() override;
  void TeamBossPassLevelAwardReq(int32_t levelId, int32_t awardType);

 private:
  void NotifyTeamBossData(const net::CSNotifyTeamBossData& push);
  void NotifyGlobalTeamBossData(const net::CSNotifyGlobalTeamBossData& push);
  void NotifyTeamBossLevelFirstPass(const net::CSNotifyTeamBossLevelFirstPass& push);
  void NotifyTeamBossCfg(const net::CSNotifyTeamBossCfg& push);
  void TeamBossPassLevelAwardRes(const net::CSTeamBossPassLevelAwardRes& res);
};

}  // namespace LumoGame
