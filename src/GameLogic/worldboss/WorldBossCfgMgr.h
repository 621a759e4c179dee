#pragma once

// The world boss's tables: the rewards by rank and by stage, and the library of bosses by monster id.

#include <cstdint>
#include <span>

#include "GameLogic/config/ResTables.h"
#include "GameLogic/core/Singleton.h"
#include "GameProto/res/WorldBoss.h"

namespace LumoGame {

// This manager's tables, instantiated once in its source.
extern template class ResDataBase<ResDef::WorldBossRankBootyConfig>;
extern template class ResDataBase<ResDef::WorldBossStageBootyConfig>;
extern template class ResDataBase<ResDef::WorldBossRandLibConfig>;
extern template class ResList<ResDef::WorldBossRankBootyConfig>;
extern template class ResList<ResDef::WorldBossStageBootyConfig>;
extern template class ResDictionary<int32_t, ResDef::WorldBossRandLibConfig>;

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
