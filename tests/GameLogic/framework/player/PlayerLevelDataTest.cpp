/*
 * Feeds chapter unlock blocks, chapter rows and player state into the game's player classes, then
 * checks the progress, frontier and limit values they give back. Blocks made by the two helpers go
 * in through InitData or UpdataLevelData, and the same object is then queried. The chapter,
 * experience and privilege managers are shared by the whole process. A test that swaps a table,
 * creates the current player or pushes privileges therefore puts things back before it ends.
 */
#include "GameLogic/framework/player/PlayerLevelData.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../FeatureTables.h"
#include "../config/TableFixture.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/commerce/privilege/PrivilegeDataMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerExpConfigMgr.h"

using LumoGame::PlayerLevelData;

namespace {

// An entry is a level id followed by its finish count, so {101, 2} means level 101 finished twice.
net::CSUnLockChapterInfo Chapter(int32_t id, std::vector<net::CSUnlockLevelEntry> levels) {
  return {.ChapterID = id, .UnlockLevelList = std::move(levels)};
}

net::CSLevelData Block(std::vector<net::CSUnLockChapterInfo> chapters, int32_t booty) {
  return {.UnlockList = std::move(chapters), .LeadStudentBootyCount = booty};
}

}  // namespace

TEST(PlayerLevelDataTest, ProgressCountsFinishedLevelsInFirstListedOrder) {
  PlayerLevelData data;
  data.InitData(Block({Chapter(901, {{101, 2}, {102, 0}, {103, 1}}), Chapter(904, {{401, 1}})}, 6));
  const auto* chapter = data.GetChapterGroupInfo(901);
  ASSERT_NE(chapter, nullptr);
  // The run of finished levels ends at 102, whose count is 0. Level 103 is finished but comes
  // after the gap, so the result is 1 and not 2, while the unlocked count takes in all three
  // entries.
  EXPECT_EQ(chapter->GetFinMaxLevelCount(), 1);
  EXPECT_EQ(chapter->GetUnlockMaxLevelCount(), 3);
  EXPECT_FALSE(data.GetChapterIsUnlock(904));  // the closed chapter is left out
  EXPECT_EQ(data.LeadStudentBootyCount(), 6);

  // A later block without level 103 leaves its entry, zeroed.
  data.InitData(Block({Chapter(901, {{101, 3}, {102, 1}})}, 2));
  // `chapter` was fetched before the second InitData and is still used here, so this relies on a
  // new block updating the chapter object in place.
  ASSERT_NE(chapter->GetLevelInfo(103), nullptr);
  EXPECT_EQ(chapter->GetLevelInfo(103)->FinLevelCnt, 0);
  EXPECT_EQ(chapter->GetFinMaxLevelCount(), 2);

  // No accepted chapter: the reward count stays 0.
  data.InitData(Block({Chapter(904, {}), Chapter(999, {})}, 9));
  EXPECT_EQ(data.LeadStudentBootyCount(), 0);
  // Chapter 901 is missing from the last block yet stays unlocked: a block refreshes the chapters
  // it lists and does not replace the set.
  EXPECT_TRUE(data.GetChapterIsUnlock(901));
}

// Elite chapters listed out of their number order: the frontier follows the numbers, not the listing.
class ChaptersListedOutOfOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    lumo::test::SourceScope tables;
    tables.Put(
        std::vector<ResDef::ChapterConfig>{{.ChapterID = 903, .Difficult = 2, .ChapterType = 1, .ChapterNum = 3},
                                           {.ChapterID = 901, .Difficult = 2, .ChapterType = 1, .ChapterNum = 1},
                                           {.ChapterID = 902, .Difficult = 2, .ChapterType = 1, .ChapterNum = 2}});
    // The fresh manager drops rows read earlier. The two lookups after it have to run inside
    // SetUp, while `tables` is alive, so that the rows come from it.
    LumoGame::LevelCfgMgr::Instance() = LumoGame::LevelCfgMgr();
    LumoGame::LevelCfgMgr::Instance().GetChapterCfg(0);
    LumoGame::LevelCfgMgr::Instance().GetDiffcultAllChapterCfgs(2, 1);
  }
  void TearDown() override { LumoGame::test::LoadBuiltLevelTables(); }
};

TEST_F(ChaptersListedOutOfOrder, CurrentMaxChapterFollowsChapterNumbers) {
  PlayerLevelData data;
  EXPECT_EQ(data.GetCurrentMaxChapterId(2, 1, false), 0);
  // With nothing unlocked the last argument decides between 0 and the first chapter, which is 901
  // with number 1 although 903 is listed first.
  EXPECT_EQ(data.GetCurrentMaxChapterId(2, 1, true), 901);
  EXPECT_EQ(data.GetCurrentMaxChapterId(4, 1, true), 0);  // no chapters of that difficulty
  data.InitData(Block({Chapter(902, {}), Chapter(901, {})}, 0));
  // 902 has number 2 and 901 has number 1, so 902 is the furthest, whichever of them the block
  // lists first.
  EXPECT_EQ(data.GetCurrentMaxChapterId(2, 1, false), 902);
  EXPECT_EQ(data.GetCurrentMaxChapterId(1, 1, false), 0);
}

TEST(PlayerLevelDataTest, PlayerQueriesOfChapters) {
  LumoGame::PlayerData player;
  player.UpdataLevelData(Block({Chapter(901, {{101, 1}, {102, 1}})}, 0));
  EXPECT_EQ(player.GetMaxPassStage(3, 901), 2u);
  EXPECT_EQ(player.GetMaxPassStage(1, 902), 0u);
  EXPECT_TRUE(player.CheckChapterUnlock(901, 2));
  EXPECT_FALSE(player.CheckChapterUnlock(902, 2));
  EXPECT_FALSE(player.CheckChapterUnlock(12345, 2));
}

TEST(PlayerExpConfigTest, SafeLookupFallsBackToTheHighestLowerLevel) {
  auto& cfg = LumoGame::PlayerExpConfigMgr::Instance();
  // The sample rows run without a gap from level 1 to 50.
  EXPECT_EQ(cfg.GetPlayerExpConfig(3)->Level, 3u);
  EXPECT_EQ(cfg.GetPlayerExpConfig(51), nullptr);
  // The lookup steps down to the nearest row, so 51 and 105 both end at 50. Nothing lies below 0,
  // so that result is null and callers still have to check it.
  EXPECT_EQ(cfg.GetPlayerExpConfigSafely(51)->Level, 50u);
  EXPECT_EQ(cfg.GetPlayerExpConfigSafely(105)->Level, 50u);
  EXPECT_EQ(cfg.GetPlayerExpConfigSafely(0), nullptr);

  EXPECT_FALSE(cfg.IsHeroStmaMax());  // no role
  auto& player = LumoGame::CreateCurPlayerData();
  player.SetLevel(5);
  player.Stma = 119;
  EXPECT_FALSE(cfg.IsHeroStmaMax());
  // The limit at level 5 is 120: 119 is one short, and reaching the limit exactly counts as full.
  player.Stma = 120;
  EXPECT_TRUE(cfg.IsHeroStmaMax());
  EXPECT_EQ(player.EquipData().GetDailyDecomposeQiHun(), 800u);
  auto& privileges = LumoGame::PrivilegeDataMgr::Instance();
  privileges.HandleNotifyPrivilegeData({.PrivilegeList = {{.PrivilegeType = 9, .Val = 1000000}}});
  EXPECT_EQ(player.EquipData().GetDailyDecomposeQiHun(), 900u);
  privileges.OnRoleLogout();
  LumoGame::DropCurPlayerData();
}
