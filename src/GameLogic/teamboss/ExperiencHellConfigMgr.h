#pragma once

// The awards of the team-boss levels: each level's first-pass booty and its personal booty.

#include <cstdint>

#include "GameLogic/config/ResTables.h"
#include "GameLogic/core/Singleton.h"
#include "GameProto/res/WorldBoss.h"

namespace LumoGame {

// This manager's tables, instantiated once in its source.
extern template class ResDataBase<ResDef::TeamBossAwardConfig>;
extern template class ResDictionary<int32_t, ResDef::TeamBossAwardConfig>;

class ExperiencHellConfigMgr : public Singleton<ExperiencHellConfigMgr> {
 public:
  ExperiencHellConfigMgr();

  const ResDef::TeamBossAwardConfig* GetTeamBossAward(int32_t levelId) { return m_teamBossAward.Find(levelId); }

 private:
  ResDictionary<int32_t, ResDef::TeamBossAwardConfig> m_teamBossAward;
};

}  // namespace LumoGame
