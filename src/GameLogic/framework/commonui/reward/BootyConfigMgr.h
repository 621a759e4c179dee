#pragma once

// The reward-group tables: the rows of a booty id, and the offers of a mysterious-lady appearance.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Booty.h"
#include "GameLogic/framework/tables/RandomSkillPvp.h"

namespace BattleCore {
struct CollectBootyEntry;
}

namespace LumoGame {

class BootyConfigMgr : public Singleton<BootyConfigMgr> {
 public:
  BootyConfigMgr();
  // The rows of a booty id in table order, or null.
  const std::vector<const ResDef::BootyConfig*>* GetBootyConfigByBootyID(uint32_t bootyId);
  const ResDef::MysteriousLadyBossConfig* GetMysteriousLadyBossConfig(int32_t eventId);
  // The rows of a booty id that are shown at a level, in table order.
  std::vector<const ResDef::BootyConfig*> GetBootyRowsForLevel(uint32_t bootyId, int32_t level);
  // A row is shown for a level within its band, and at every level when its band is a single level.
  static bool FitsLevel(const ResDef::BootyConfig& row, int32_t level) {
    return row.MinLevel == row.MaxLevel || (row.MinLevel <= level && level <= row.MaxLevel);
  }

 private:
  ResDictionaryList<uint32_t, ResDef::BootyConfig> m_dictBootyConfig;
  ResDictionary<int32_t, ResDef::MysteriousLadyBossConfig> m_dictMysteriousLadyBossConfig;
};

// A collectible's drop rule as a booty row, so that it shows like any other reward row.
class CollectBootyEntryHelp {
 public:
  static ResDef::BootyConfig GenBooty(const BattleCore::CollectBootyEntry& entry);
};

}  // namespace LumoGame
