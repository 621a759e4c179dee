#pragma once

// The awards of the team-boss levels: each level's first-pass booty and its personal booty.

#include <cstdint>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/WorldBoss.h"

namespace LumoGame {

class ExperiencHellConfigMgr : public Singleton<ExperiencHellConfigMgr> {
 public:
  ExperiencHellConfigMgr();

  const ResDef::TeamBossAwardConfig* GetTeamBossAward(int32_t levelId) { return m_teamBossAward.Find(levelId); }

 private:
  ResDictionary<int32_t, ResDef::TeamBossAwardConfig> m_teamBossAward;
};

}  // namespace LumoGame
