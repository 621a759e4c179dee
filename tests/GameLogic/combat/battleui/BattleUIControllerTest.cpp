// Which result window a finished level gets: by its chapter's type, none for the skill editor,
// and the common one for a level or chapter the tables do not know, so that the battle can still be left.

#include <gtest/gtest.h>

#include <string>

#include "../../FeatureTables.h"
#include "../../framework/config/TableFixture.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battleui/BattleUIController.h"

namespace LumoGame {
namespace {

std::string Window(const char* name) { return name == nullptr ? "none" : name; }

TEST(BattleUIControllerTest, ChoosesTheResultWindowByChapterType) {
  lumo::test::SourceScope tables;
  std::vector<ResDef::LevelBaseConfig> levels;
  std::vector<ResDef::ChapterConfig> chapters;
  for (int32_t type : {1, 2, 3, 4, 5, 6, 7, 8, 99}) {
    levels.push_back({.LevelID = static_cast<uint32_t>(9000 + type), .ChapterID = 900 + type});
    chapters.push_back({.ChapterID = 900 + type, .Difficult = 1, .ChapterType = type});
  }
  levels.push_back({.LevelID = 9500, .ChapterID = 950});  // its chapter has no row
  tables.Put(levels);
  tables.Put(chapters);
  LevelCfgMgr::Instance() = LevelCfgMgr();

  struct Case {
    uint32_t level;
    std::string window;
  };
  for (const Case& c :
       {Case{9001, "BattleResultUI"}, Case{9002, "BattleResultEndlessUI"}, Case{9003, "WorldBossResultUI"},
        Case{9004, "BattleResultUI"}, Case{9005, "WuGuanBattleResultUI"}, Case{9006, "BattleResultUI"},
        Case{9007, "BattleResultUI"}, Case{9008, "BattleResultUI"}, Case{9099, "none"}, Case{9500, "BattleResultUI"},
        Case{4242, "BattleResultUI"}}) {
    EXPECT_EQ(Window(BattleUIController::ResultWindowOfLevel(c.level)), c.window) << "level " << c.level;
  }
  test::LoadBuiltLevelTables();  // the later tests read the built level tables, as they find them alone
}

}  // namespace
}  // namespace LumoGame
