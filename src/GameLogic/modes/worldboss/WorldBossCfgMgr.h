#pragma once

// The world boss's tables: the rewards by rank and by stage, and the library of bosses by monster id.

#include <cstdint>
#include <span>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/WorldBoss.h"

namespace LumoGame {

class WorldBossCfgMgr : public Singleton<WorldBossCfgMgr> {
 public:
  WorldBossCfgMgr();

  std::span<const ResDef::WorldBossRankBootyConfig> WorldBossRankList() { return m_rankBooty.RawList(); }
  std::span<const ResDef::WorldBossStageBootyConfig> WorldBossStageBootyList() { return m_stageBooty.RawList(); }
  // The library row of a boss by its monster id, or null.
  const ResDef::WorldBossRandLibConfig* GetBossCfg(uint32_t monsterId);

 private:
  ResList<ResDef::WorldBossRankBootyConfig> m_rankBooty;
  ResList<ResDef::WorldBossStageBootyConfig> m_stageBooty;
  ResDictionary<int32_t, ResDef::WorldBossRandLibConfig> m_bossLib;
};

}  // namespace LumoGame
