/*
 * Indexes the reward tables by id and answers lookups from them. Booty rows are grouped, since one
 * booty id can have several, while a lady-boss event id leads to a single row. GenBooty stands
 * apart from the tables and converts a battle-side drop row into the same row type.
 */
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"

#include "BattleCore/levels/booty/LevelBootyHelper.h"

namespace LumoGame {

BootyConfigMgr::BootyConfigMgr() {
  m_dictBootyConfig.Init([](const ResDef::BootyConfig& row) { return row.BootyID; });
  m_dictMysteriousLadyBossConfig.Init([](const ResDef::MysteriousLadyBossConfig& row) { return row.LadyBossEventID; });
}

const std::vector<const ResDef::BootyConfig*>* BootyConfigMgr::GetBootyConfigByBootyID(uint32_t bootyId) {
  return m_dictBootyConfig.Find(bootyId);
}

// An unknown id gives an empty vector, where GetBootyConfigByBootyID gives null. The vector is new
// on each call, but its pointers refer to the table's own rows. With a band of 10 to 20, level 20
// keeps the row and level 21 drops it.
std::vector<const ResDef::BootyConfig*> BootyConfigMgr::GetBootyRowsForLevel(uint32_t bootyId, int32_t level) {
  std::vector<const ResDef::BootyConfig*> shown;
  if (const auto* rows = GetBootyConfigByBootyID(bootyId)) {
    for (const ResDef::BootyConfig* row : *rows) {
      if (FitsLevel(*row, level)) shown.push_back(row);
    }
  }
  return shown;
}

const ResDef::MysteriousLadyBossConfig* BootyConfigMgr::GetMysteriousLadyBossConfig(int32_t eventId) {
  return m_dictMysteriousLadyBossConfig.Find(eventId);
}

// Copies field by field because the two row types are distinct; a field added to both needs a line
// here too, or it is lost. The result is a value of its own, not a table row.
ResDef::BootyConfig CollectBootyEntryHelp::GenBooty(const BattleCore::CollectBootyEntry& entry) {
  const BattleCore::BootyConfig& row = entry.Row;
  ResDef::BootyConfig booty;
  booty.BootyID = row.BootyID;
  booty.BootyType = row.BootyType;
  booty.AwardCnt = row.AwardCnt;
  booty.RandParam = row.RandParam;
  booty.MinLevel = row.MinLevel;
  booty.MaxLevel = row.MaxLevel;
  booty.ItemType = row.ItemType;
  booty.ItemID = row.ItemID;
  booty.ItemCnt = row.ItemCnt;
  booty.ItemParam = row.ItemParam;
  booty.BootyQuality = row.BootyQuality;
  return booty;
}

}  // namespace LumoGame
