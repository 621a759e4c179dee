// The main road's progress and experience on the sample tables: chapter 101 holds 1011, 1012, 1013 and 1031,
// chapter 102 holds 1021 and 1022, chapter 103 holds 1032, and elite chapter 901, the road played in a team, holds
// 9011 and 9012 and opens once 1022 is won, followed by 902 (9021) and 903 (9031); role levels 1 and 2 fill at 100 and
// 250, and level 2 is the last one whose next level has a row.

#include "devserver/rules/StageProgress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using devserver::StoredRole;
constexpr uint32_t kIronOre = 2001;  // the first level-ups' reward, with 500 gold
namespace fs = std::filesystem;

// The progress as (chapter, level, wins) rows, in the order the push lists them.
using Row = std::tuple<int32_t, int32_t, int32_t>;
// Flattens the pushed unlock list and keeps its order, so the tests can check with back() or the
// tail what comes last. A chapter listed without levels would leave no row.
std::vector<Row> Rows(const StoredRole& role) {
  std::vector<Row> rows;
  for (const auto& chapter : devserver::LevelDataOf(role).UnlockList) {
    for (const auto& level : chapter.UnlockLevelList)
      rows.emplace_back(chapter.ChapterID, level.LevelID, level.FinLevelCnt);
  }
  return rows;
}

TEST(StageProgressTest, EachWinOpensTheNextStageAndAChaptersLastOpensTheNextChapter) {
  StoredRole role;
  // A role with no wins still has the first stage listed, with a count of 0: open but unwon.
  EXPECT_EQ(Rows(role), (std::vector<Row>{{101, 1011, 0}}));
  devserver::WinStage(role, 1011);
  // The second win only raises the count to 2; 1012 is still listed once, with 0 wins.
  devserver::WinStage(role, 1011);
  EXPECT_EQ(Rows(role), (std::vector<Row>{{101, 1011, 2}, {101, 1012, 0}}));
  // 1031 closes chapter 101 although its number does not follow 1013, so the next stage comes from
  // the tables and not from adding one to the id.
  for (uint32_t level : {1012u, 1013u, 1031u}) devserver::WinStage(role, level);
  EXPECT_EQ(Rows(role),
            (std::vector<Row>{{101, 1011, 2}, {101, 1012, 1}, {101, 1013, 1}, {101, 1031, 1}, {102, 1021, 0}}));
}

TEST(StageProgressTest, TheEliteChaptersOpenAfterTheSecondChapterAndTheConsoleOpensThemToo) {
  StoredRole role;
  for (uint32_t level : {1011u, 1012u, 1013u, 1031u, 1021u}) devserver::WinStage(role, level);
  EXPECT_FALSE(devserver::StageReached(role, 9011));
  devserver::WinStage(role, 1022);
  // Chapter 103 has opened by now too, but the elite rows come after the main road's, so back() is
  // the elite stage.
  EXPECT_EQ(Rows(role).back(), (Row{901, 9011, 0}));
  EXPECT_TRUE(devserver::StageReached(role, 9011));
  EXPECT_FALSE(devserver::StageReached(role, 9012));

  StoredRole opened;
  devserver::OpenAllStages(opened);
  const std::vector<Row> rows = Rows(opened);
  // Opening everything records one win per stage, so even the last stage, 9031, shows 1 rather
  // than 0.
  EXPECT_EQ(std::vector<Row>(rows.end() - 4, rows.end()),
            (std::vector<Row>{{901, 9011, 1}, {901, 9012, 1}, {902, 9021, 1}, {903, 9031, 1}}));
}

TEST(StageProgressTest, AChapterCountsAsClearedOnceEveryStageIsWonAndTheNextChapterOpens) {
  StoredRole role;
  for (uint32_t level : {1011u, 1012u, 1013u}) devserver::WinStage(role, level);
  EXPECT_FALSE(devserver::ChapterCleared(role, 101));
  EXPECT_EQ(devserver::ClearedChapterCount(role), 0u);
  devserver::WinStage(role, 1031);
  EXPECT_TRUE(devserver::ChapterCleared(role, 101));
  for (uint32_t level : {1021u, 1022u}) devserver::WinStage(role, level);
  // Chapters 101 and 102 count; 103 and 901 are open but unwon and add nothing.
  EXPECT_EQ(devserver::ClearedChapterCount(role), 2u);
  EXPECT_EQ(Rows(role).back(), (Row{901, 9011, 0})) << "the elite road opens after River town";
  EXPECT_TRUE(devserver::StageReached(role, 1032)) << "so does the chapter after it, which marks it cleared";
  EXPECT_FALSE(devserver::ChapterCleared(role, 999)) << "a chapter without stages";
}

TEST(StageProgressTest, TheWinThatClearsAChapterPaysTheChaptersRewardsOnce) {
  StoredRole role;
  for (uint32_t level : {1011u, 1012u, 1013u}) {
    devserver::WinStage(role, level);
    EXPECT_TRUE(devserver::PayChapterClear(role, level).AwardItem.empty()) << level;
  }
  // Level-ups pay gold and iron ore as well, so the exact sums below hold only while the win of
  // 1031 crosses no paying level. This repeated win adds its experience before the two baselines
  // are read.
  devserver::WinStage(role, 1013);
  const uint32_t gold = role.gold;
  const uint32_t ore = devserver::ItemCount(role, kIronOre);
  devserver::WinStage(role, 1031);
  EXPECT_EQ(devserver::PayChapterClear(role, 1031).AwardItem.size(), 2u);
  EXPECT_EQ(role.gold, gold + 2000) << "the Bamboo road's rewards, as its chapter card lists them";
  EXPECT_EQ(devserver::ItemCount(role, kIronOre), ore + 10);
  // This raises 1031 to two wins. The chapter is still fully won, so the payment has to depend on
  // the win being the one that cleared it, not on the cleared state alone.
  devserver::WinStage(role, 1031);
  EXPECT_TRUE(devserver::PayChapterClear(role, 1031).AwardItem.empty()) << "a chapter is cleared once";
  EXPECT_EQ(role.gold, gold + 2000);

  StoredRole elite;
  devserver::OpenAllStages(elite);
  // OpenAllStages has already recorded a win here; without erasing it the next win would be a
  // repeat and pay nothing. 9031 is the only stage of chapter 903, so that single win clears it.
  elite.stageWins.erase(9031);
  devserver::WinStage(elite, 9031);
  EXPECT_EQ(devserver::PayChapterClear(elite, 9031).AwardItem.size(), 1u) << "the elite road's third chapter";
  EXPECT_EQ(elite.diamond, 50u);
  EXPECT_TRUE(devserver::PayChapterClear(elite, 4001).AwardItem.empty()) << "a level of a mode";
}

TEST(StageProgressTest, TheRoadsStagesAndTheTeamBossLevelsCostStamina) {
  EXPECT_EQ(devserver::StageStaminaCost(1011), 0u) << "every new role's first battle is free";
  EXPECT_EQ(devserver::StageStaminaCost(1012), 5u);
  EXPECT_EQ(devserver::StageStaminaCost(9011), 8u);
  EXPECT_EQ(devserver::StageStaminaCost(4043), 6u) << "the team boss's fight button shows it";
  EXPECT_EQ(devserver::StageStaminaCost(2001), 0u) << "a mode's level";
  EXPECT_EQ(devserver::StageStaminaCost(999999), 0u);
}

TEST(StageProgressTest, AStageWonOutOfTurnStaysListedBehindTheNextOpenOne) {
  StoredRole role;
  devserver::WinStage(role, 1013);
  // 1011 is the first unwon stage and therefore the open one; 1012 is neither won nor next, so it
  // is missing between the two rows.
  EXPECT_EQ(Rows(role), (std::vector<Row>{{101, 1011, 0}, {101, 1013, 1}}));
}

TEST(StageProgressTest, TheFirstClearPaysItsExtraAndExperienceRaisesTheLevel) {
  StoredRole role;
  EXPECT_EQ(devserver::WinStage(role, 1011), 120u);  // 80 and the first clear's 40
  EXPECT_EQ(role.level, 2u);
  // 120 gained less the 100 that fill level 1 leaves 20 toward level 2.
  EXPECT_EQ(role.exp, 20u);
  EXPECT_EQ(role.gold, 500u) << "level 1's row pays what the level-up window lists";
  EXPECT_EQ(devserver::ItemCount(role, kIronOre), 5u);
  // Without the first clear's 40 the bar goes from 20 to 100, short of level 2's 250, so the level
  // stays.
  EXPECT_EQ(devserver::WinStage(role, 1011), 80u);
  EXPECT_EQ(role.exp, 100u);
  EXPECT_EQ(devserver::WinStage(role, 4001), 0u) << "a stage of no experience";
  EXPECT_EQ(devserver::WinStage(role, 999999), 0u) << "a level without a row";
  EXPECT_EQ(role.exp, 100u);
}

TEST(StageProgressTest, EveryLevelLeftPaysItsRowsRewardsOnce) {
  StoredRole role;
  devserver::AddExp(role, 100 + 250 + 450);  // levels 1, 2 and 3 filled at once
  // The 800 points are used up exactly, 100 + 250 + 450, which shows that a bar filled to the brim
  // already raises the level.
  EXPECT_EQ(role.level, 4u);
  EXPECT_EQ(role.gold, 1000u) << "levels 1 and 2 pay 500 gold each, level 3 has no reward";
  EXPECT_EQ(devserver::ItemCount(role, kIronOre), 10u);
  devserver::AddExp(role, 10);
  EXPECT_EQ(role.gold, 1000u) << "experience within a level pays nothing";
}

TEST(StageProgressTest, ExperienceStopsAtTheTopLevelsFullBarAndAnUnknownLevelKeepsIt) {
  StoredRole role;
  role.level = 49;  // the sample rows end at level 50, whose bar takes 147600
  devserver::AddExp(role, 10'000'000);
  EXPECT_EQ(role.level, 50u);
  // The surplus is dropped: experience rests at the full bar instead of running past it.
  EXPECT_EQ(role.exp, 147600u);
  StoredRole odd;
  // Level 60 has no row, hence no bar to fill; the 100 points are discarded and the 7 stay.
  odd.level = 60;
  odd.exp = 7;
  devserver::AddExp(odd, 100);
  EXPECT_EQ(odd.level, 60u);
  EXPECT_EQ(odd.exp, 7u);
}

TEST(StageProgressTest, TheProgressSurvivesARestartOfTheStore) {
  // The clock's ticks in the name keep a run from opening a store left behind by an earlier one.
  const fs::path folder =
      fs::temp_directory_path() /
      ("lumo-progress-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  uint32_t uin = 0;
  {
    // The inner scope destroys this store before the second one opens, so what the second reads
    // has to come from the folder.
    devserver::AccountStore store(folder, "vet");
    uin = store.Authenticate("walker", "walk-on")->uin;
    StoredRole role = *store.CreateRole(uin, 1, "Walker", 1);
    devserver::WinStage(role, 1011);
    // The role is a local copy, so the win reaches the store only through this call.
    store.UpdateRole(uin, role);
  }
  devserver::AccountStore restarted(folder, "vet");
  const StoredRole role = *restarted.RoleOf(uin, 1);
  EXPECT_EQ(Rows(role), (std::vector<Row>{{101, 1011, 1}, {101, 1012, 0}}));
  EXPECT_EQ(role.level, 2u);
  EXPECT_EQ(role.exp, 20u);
  // The checks above are EXPECTs, which let the test run on, so the folder is removed even when
  // one of them fails.
  fs::remove_all(folder);
}

}  // namespace
