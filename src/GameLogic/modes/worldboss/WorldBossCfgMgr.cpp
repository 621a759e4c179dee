/*
 * Initialises the three world boss tables at construction and keys the boss library by MonsterID
 * for the lookups of GetBossCfg.
 */
#include "GameLogic/modes/worldboss/WorldBossCfgMgr.h"

namespace LumoGame {

WorldBossCfgMgr::WorldBossCfgMgr() {
  m_rankBooty.Init();
  m_stageBooty.Init();
  m_bossLib.Init([](const ResDef::WorldBossRandLibConfig& row) { return row.MonsterID; });
}

const ResDef::WorldBossRandLibConfig* WorldBossCfgMgr::GetBossCfg(uint32_t monsterId) {
  return m_bossLib.Find(static_cast<int32_t>(monsterId));
}

}  // namespace LumoGame
