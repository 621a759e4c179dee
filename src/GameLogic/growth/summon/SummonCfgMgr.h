#pragma once

// The summon tables: base rows, levels, awakenings, skills, the furnace with its collect bands, and the fight
// slots. Each file is read on its first lookup.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/SpiritSummon.h"

namespace LumoGame {

class SummonCfgMgr : public Singleton<SummonCfgMgr> {
 public:
  SummonCfgMgr();

  const ResDef::SummonBaseConfig* GetSummonBaseConfig(uint32_t summonID) { return m_summonBaseConfig.Find(summonID); }
  // Every base row in file order: the order of the summon list.
  std::vector<const ResDef::SummonBaseConfig*> GetSummonBaseConfigList();
  const ResDef::SummonLevelConfig* GetSummonLevelConfig(uint32_t summonId, uint32_t level);
  const ResDef::SummonAwakeConfig* GetSummonAwakeConfig(uint32_t summonID, uint32_t awakeUpType, uint32_t awakeUpLevel);
  // The awake rows of the summon at that level, in file order; level 0 gives one row per awake type.
  std::vector<const ResDef::SummonAwakeConfig*> GetSummonAwakeAll(uint32_t summonID, uint32_t level);
  const ResDef::SummonSkillConfig* GetSummonSkillConfig(uint32_t summonID, uint32_t skillType, uint32_t skillLv);
  // The skill rows of the summon at that skill level, in file order; level 1 gives one row per skill type.
  std::vector<const ResDef::SummonSkillConfig*> GetSummonSkillConfig(uint32_t summonID, uint32_t skillLv);
  const ResDef::SummonStoveConfig* GetSummonStoveConfig(uint32_t stoveLv) { return m_summonStoveConfig.Find(stoveLv); }
  // The first band, in file order, with MinFightVal <= fightVal < MaxFightVal; null when none holds it.
  const ResDef::StoveCollectConfig* GetStoveCollectConfig(uint32_t fightVal);
  // The band after that one; null when it is the last or none holds the value.
  const ResDef::StoveCollectConfig* GetNextStoveCollectConfig(uint32_t fightVal);
  const ResDef::SummonFightConfig* GetSummonFightConfig(uint32_t index) { return m_summonFightConfig.Find(index); }

 private:
  int32_t StoveCollectIndex(uint32_t fightVal);

  ResDictionary<uint32_t, ResDef::SummonBaseConfig> m_summonBaseConfig;
  ResDictionary<uint64_t, ResDef::SummonLevelConfig> m_summonLevelConfig;
  ResDictionary<std::string, ResDef::SummonAwakeConfig> m_summonAwakeConfig;
  ResDictionary<std::string, ResDef::SummonSkillConfig> m_summonSkillConfig;
  ResDictionary<uint32_t, ResDef::SummonStoveConfig> m_summonStoveConfig;
  ResList<ResDef::StoveCollectConfig> m_stoveCollectConfig;
  ResDictionary<uint32_t, ResDef::SummonFightConfig> m_summonFightConfig;
};

}  // namespace LumoGame
