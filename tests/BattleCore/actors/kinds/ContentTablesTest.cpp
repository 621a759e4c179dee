// The actors' sample tables of the game's content, as the content build compiled them: every row decodes, the AI
// trees of the sample actors reach every task kind and name only rows that exist, and every level's camera shows
// the hero whole at each of its walls.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "BattleCore/ContentTables.h"
#include "BattleCore/actors/ai/AIBaseTask.h"
#include "GameProto/battle/AITask.h"
#include "GameProto/battle/Companion.h"
#include "GameProto/battle/FuncParam.h"
#include "GameProto/battle/Growth.h"
#include "GameProto/battle/Level.h"
#include "GameProto/battle/Monster.h"

namespace BattleCore::test {
namespace {

TEST_F(ContentTablesTest, TheSampleActorsReachEveryAiTask) {
  std::map<uint32_t, AITaskConfig> tasks;
  for (const auto& row : Rows<AITaskConfig>()) tasks[row.ID] = row;
  std::vector<uint32_t> roots;
  for (const auto& monster : Rows<MonsterCfg>())
    if (monster.AITaskID != 0) roots.push_back(monster.AITaskID);  // 0: a monster without AI stands still
  for (const auto& row : Rows<MonsterTransformConfig>()) roots.push_back(row.MonsterAI);
  for (const auto& pet : Rows<PetBaseConfig>()) roots.push_back(pet.AITaskID);
  for (const auto& summon : Rows<SummonBaseConfig>())
    for (uint32_t ai : summon.SummonAI) roots.push_back(ai);
  for (const auto& shenJi : Rows<ShenJiBaseConfig>()) roots.push_back(shenJi.AITaskID);
  for (const auto& star : Rows<ShenJiRefitUpStarConfig>()) roots.push_back(star.AITaskID);
  for (const auto& param : Rows<FuncParamConfig>())
    if (param.FuncID == 50 || param.FuncID == 219) roots.push_back(static_cast<uint32_t>(param.FuncVal.AsInt()));
  // The two standing HP-band trees (the battle's end check, a cast with no target) are no sample boss's: a boss that
  // never walks back at her is thrown across the field by her blows. The tree tests keep them.
  for (uint32_t standing : {330u, 331u}) roots.push_back(standing);

  std::set<uint32_t> types, seen;
  std::vector<uint32_t> open = roots;
  while (!open.empty()) {
    const uint32_t id = open.back();
    open.pop_back();
    if (!seen.insert(id).second) continue;
    auto it = tasks.find(id);
    ASSERT_NE(it, tasks.end()) << "AI row " << id << " is named but missing";
    types.insert(it->second.Type);
    for (uint32_t child : it->second.SubAIList)
      if (child != 0) open.push_back(child);
  }
  std::set<uint32_t> all{101, 102};
  for (uint32_t type = 1; type <= 19; ++type) all.insert(type);
  // No sample actor charges: a charge runs on past the player to the wall and stands there.
  all.erase(static_cast<uint32_t>(AITaskType::ChargeToPlayerAI));
  EXPECT_EQ(types, all);
  EXPECT_EQ(seen.size(), tasks.size());  // no row is left unreached
}

// The camera stops at the view border; the hero stops at the map border. The margin between them is the part of
// the screen that the battle HUD covers, so that at a wall the hero stands whole in the playable part: two units at
// the sides, four below (the skill bar) and four above (the top strip, and the hero stands up from its feet).
TEST_F(ContentTablesTest, EveryLevelsViewShowsTheHeroWholeAtItsWallsClearOfTheHud) {
  const std::vector<LevelBaseConfig> levels = Rows<LevelBaseConfig>();
  ASSERT_FALSE(levels.empty());
  for (const LevelBaseConfig& level : levels) {
    const auto& map = level.MapBorderParam;  // left, right, up, down
    const auto& view = level.ViewBorderParam;
    EXPECT_EQ(map[0] - view[0], FP(2)) << "left of level " << level.LevelID;
    EXPECT_EQ(view[1] - map[1], FP(2)) << "right of level " << level.LevelID;
    EXPECT_EQ(view[2] - map[2], FP(4)) << "top of level " << level.LevelID;
    EXPECT_EQ(map[3] - view[3], FP(4)) << "bottom of level " << level.LevelID;
  }
}

}  // namespace
}  // namespace BattleCore::test
