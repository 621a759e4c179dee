/*
 * Initialises the world boss tables on construction and looks up bosses by monster id.
 */
#include "GameLogic/worldboss/WorldBossCfgMgr.h"

namespace LumoGame {

// These match the extern declarations in the header. A new table type needs both, or its template
// code is missing at link time.
template class ResDataBase<ResDef::WorldBossRankBootyConfig>;
template class ResDataBase<ResDef::WorldBossStageBootyConfig>;
template class ResDataBase<ResDef::WorldBossRandLibConfig>;
template class ResList<ResDef::WorldBossRankBootyConfig>;
template class ResList<ResDef::WorldBossStageBootyConfig>;
template class ResDictionary<int32_t, ResDef::WorldBossRandLibConfig>;

WorldBossCfgMgr::WorldBossCfgMgr() {
  m_rankBooty.Init();
  m_stageBooty.Init();
  m_bossLib.Init([](const ResDef::WorldBossRandLibConfig& row) { return row.MonsterID; });
}

const ResDef::WorldBossRandLibConfig* WorldBossCfgMgr::GetBossCfg(uint32_t monsterId) {
  return m_bossLib.Find(static_cast<int32_t>(monsterId));
}

}  // namespace LumoGame
