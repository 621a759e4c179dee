// The sample content's waves and drops, every mode's, as the battle places and ends them. Every spawn and every drop
// names an area of the born pools: a drop whose row names none takes the place the drop placer was prepared for last,
// the field's origin before any preparation, however far from where its monster fell. A boss that shares its monster
// list with guards spawns alone in its pass, since a monster made later in the same pass cancels a boss still waiting
// to land; and its wave ends when the boss falls, since the list comes round again while fewer than its count live,
// so a count of kills is met by guards felled as they come while the boss stands, or outlasts the boss's fall.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "BattleCore/ContentTables.h"
#include "GameProto/battle/Born.h"
#include "GameProto/battle/Collect.h"
#include "GameProto/battle/Level.h"
#include "GameProto/battle/Monster.h"

namespace BattleCore::test {
namespace {

constexpr uint8_t kBossFalls = 3;  // the wave's end type: the latest death was the monster its parameter names

class ContentWavesTest : public ContentTablesTest {
 protected:
  void SetUp() override {
    for (const auto& row : Rows<BornPoolConfig>()) m_bornPools.insert(row.PoolID);
    for (const auto& row : Rows<WavePoolConfig>()) m_wavePools[row.WavePoolID] = row;
    for (const auto& row : Rows<WaveMonsterConfig>()) m_monsterLists[row.PoolID].push_back(row);
    for (const auto& row : Rows<MonsterCfg>()) m_monsters[row.MonsterID] = row;
    ASSERT_FALSE(m_bornPools.empty());
    ASSERT_FALSE(m_wavePools.empty());
  }
  bool IsBornPool(uint32_t id) const { return m_bornPools.count(id) != 0; }
  bool IsBoss(uint32_t monsterId) const {
    auto it = m_monsters.find(monsterId);
    return it != m_monsters.end() && it->second.IsBoss == 1;
  }
  // The waves that spawn: a rest wave names no pool.
  std::vector<LevelWaveConfig> SpawningWaves() {
    std::vector<LevelWaveConfig> waves;
    for (const auto& row : Rows<LevelWaveConfig>())
      if (row.WavePoolID != 0) waves.push_back(row);
    return waves;
  }
  static std::string Wave(const LevelWaveConfig& row) {
    return " level " + std::to_string(row.LevelID) + " wave " + std::to_string(row.WaveID);
  }

  std::set<uint32_t> m_bornPools;
  std::map<uint32_t, WavePoolConfig> m_wavePools;
  std::map<uint32_t, std::vector<WaveMonsterConfig>> m_monsterLists;
  std::map<uint32_t, MonsterCfg> m_monsters;
};

// A level without waves has nothing to fight: its clock stands still and only leaving ends it.
TEST_F(ContentWavesTest, EveryLevelHasWaves) {
  std::set<uint32_t> waved;
  for (const auto& row : Rows<LevelWaveConfig>()) waved.insert(row.LevelID);
  std::string empty;
  for (const auto& level : Rows<LevelBaseConfig>())
    if (waved.count(level.LevelID) == 0) empty += " " + std::to_string(level.LevelID);
  EXPECT_EQ(empty, "");
}

TEST_F(ContentWavesTest, EverySpawnAndEveryDropNamesAnAreaOfTheBornPools) {
  std::string unplaced;
  for (const LevelWaveConfig& wave : SpawningWaves()) {
    auto pool = m_wavePools.find(wave.WavePoolID);
    if (pool == m_wavePools.end()) {
      unplaced += Wave(wave) + " names no wave pool " + std::to_string(wave.WavePoolID) + ";";
      continue;
    }
    for (uint32_t born : {pool->second.BornPosID, pool->second.TeamBornPosID})
      if (!IsBornPool(born))
        unplaced += " wave pool " + std::to_string(pool->first) + " born pool " + std::to_string(born) + ";";
  }
  int32_t drops = 0;
  for (const auto& row : Rows<CollectItemPoolConfig>()) {
    ++drops;
    const auto born = static_cast<uint32_t>(row.BronID.AsInt());
    if (!IsBornPool(born))
      unplaced += " drop pool " + std::to_string(row.PoolID) + " item " + std::to_string(row.ItemID) + " born pool " +
                  std::to_string(born) + ";";
  }
  for (const auto& row : Rows<CollectItemWaveConfig>())
    if (!IsBornPool(row.BornID))
      unplaced += " level " + std::to_string(row.LevelID) + " timed drop " + std::to_string(row.WaveID) +
                  " born pool " + std::to_string(row.BornID) + ";";
  EXPECT_GT(drops, 0);
  EXPECT_EQ(unplaced, "");
}

TEST_F(ContentWavesTest, ABossWithGuardsSpawnsAloneInItsPassAndItsWaveEndsWhenItFalls) {
  std::string wrong;
  int32_t bossWaves = 0;
  for (const LevelWaveConfig& wave : SpawningWaves()) {
    auto pool = m_wavePools.find(wave.WavePoolID);
    if (pool == m_wavePools.end()) continue;
    const std::vector<WaveMonsterConfig>& list = m_monsterLists[pool->second.MonsterPoolID];
    std::set<uint32_t> bosses;
    for (const auto& entry : list)
      if (IsBoss(entry.MonsterID)) bosses.insert(entry.MonsterID);
    if (bosses.empty() || list.size() < 2) continue;
    ++bossWaves;
    if (pool->second.SingleNum != 1)
      wrong += " wave pool " + std::to_string(pool->first) + " spawns " + std::to_string(pool->second.SingleNum) +
               " a pass;";
    const bool endsAsItFalls =
        bosses.size() == 1 && wave.EndType == kBossFalls && wave.EndParam == static_cast<int32_t>(*bosses.begin());
    if (!endsAsItFalls)
      wrong += Wave(wave) + " ends by end type " + std::to_string(wave.EndType) + " (" + std::to_string(wave.EndParam) +
               ");";
  }
  EXPECT_GT(bossWaves, 0);
  EXPECT_EQ(wrong, "");
}

}  // namespace
}  // namespace BattleCore::test
