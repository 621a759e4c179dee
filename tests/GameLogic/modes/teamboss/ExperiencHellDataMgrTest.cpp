// The team-boss award state against the sample chapters: the pushes, the rank-based first-pass check and the red
// points of a level, of the mode and of the chapter window's arrows.

#include <gtest/gtest.h>

#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/modes/teamboss/ExperiencHellDataMgr.h"
#include "TeamBossSamples.h"

namespace LumoGame {
namespace {

using namespace testing;

class ExperiencHellDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data.OnRoleLogout();
    CreateCurPlayerData();
    FillTeamBossProgress(2, true);  // the first two chapters open; the abbot's chapter locked
  }
  void TearDown() override {
    data.OnRoleLogout();
    DropCurPlayerData();
  }

  ExperiencHellDataMgr& data = ExperiencHellDataMgr::Instance();
};

TEST_F(ExperiencHellDataMgrTest, ALevelIsRedForAnUnclaimedAwardOfAnOpenChapterOnly) {
  struct Case {
    net::CSTeamBossLevelEntry own;
    std::optional<net::CSGlobalTeamBossLevelEntry> world;
    bool red;
  };
  const Case cases[] = {
      {Claims(kWarlordsFirst, false, false), WorldPass(kWarlordsFirst, false), true},  // personal award waits
      {Claims(kWarlordsFirst, false, true), WorldPass(kWarlordsFirst, false), false},  // personal taken, not first
      {Claims(kWarlordsFirst, false, true), WorldPass(kWarlordsFirst, true), true},    // first team, first-pass waits
      {Claims(kWarlordsFirst, true, true), WorldPass(kWarlordsFirst, true), false},    // both taken
      {Claims(kWarlordsFirst, false, false), std::nullopt, false},                     // nobody passed
      {Claims(kAbbotLevel, false, false), WorldPass(kAbbotLevel, true), false},        // chapter locked
  };
  for (const Case& c : cases) {
    FillTeamBossAwards({c.own}, c.world ? std::vector{*c.world} : std::vector<net::CSGlobalTeamBossLevelEntry>{});
    EXPECT_EQ(data.IsLevelFirstPassAwardRed(c.own.LevelID), c.red) << c.own.LevelID;
    EXPECT_EQ(data.IsFirstPassAwardRed(), c.red) << c.own.LevelID;
  }
}

TEST_F(ExperiencHellDataMgrTest, ArrowsFollowThePushOrderAndAPartialPushAppendsNewLevels) {
  // The river demon waits; the warlords' level is taken. A partial push brings the abbot's level last.
  FillTeamBossAwards({Claims(kRiverDemonLevel, false, false), Claims(kWarlordsFirst, true, true)},
                     {WorldPass(kRiverDemonLevel, false), WorldPass(kWarlordsFirst, true)});
  EXPECT_TRUE(data.IsLeftOrRightFirstPassAwardRed(kWarlordsFirst, true));
  EXPECT_FALSE(data.IsLeftOrRightFirstPassAwardRed(kWarlordsFirst, false));
  EXPECT_FALSE(data.IsLeftOrRightFirstPassAwardRed(kRiverDemonLevel, true));
  EXPECT_FALSE(data.IsLeftOrRightFirstPassAwardRed(kRiverDemonLevel, false));  // its own entry counts for no side

  // A level first met in a partial push comes after every level pushed before it.
  data.UpdateNotifyTeamBossData({.IsAll = 0, .LevelList = {Claims(kWarlordsFirst + 1, false, false)}});
  data.UpdateNotifyTeamBossLevelFirstPass(kWarlordsFirst + 1);
  EXPECT_TRUE(data.IsLeftOrRightFirstPassAwardRed(kWarlordsFirst, false));
}

TEST_F(ExperiencHellDataMgrTest, AFirstPassPushNeedsAWorldEntryButTheRankCheckMakesOne) {
  data.UpdateNotifyTeamBossLevelFirstPass(net::CSNotifyTeamBossLevelFirstPass{.LevelID = kRiverDemonLevel});
  EXPECT_EQ(data.GetGlobalComposeEntry(kRiverDemonLevel), nullptr);

  // The rank answers of two levels reach the one callback in turn; each marks the level of its own board.
  data.OnFirstPassRankAnswer(FirstPassBoard(158, {{900001, 500}}, 500));
  data.OnFirstPassRankAnswer(FirstPassBoard(kWarlordsBoard, {{900002, 400}}, 620));
  const auto* river = data.GetGlobalComposeEntry(kRiverDemonLevel);
  ASSERT_NE(river, nullptr);
  EXPECT_EQ(river->IsFirstPassPlayer, 1);
  EXPECT_EQ(data.GetGlobalComposeEntry(kWarlordsFirst), nullptr);  // another team was first there

  // An answer without the player's own values changes nothing.
  data.OnFirstPassRankAnswer(FirstPassBoard(kWarlordsBoard, {{900002, 400}}));
  EXPECT_EQ(data.GetGlobalComposeEntry(kWarlordsFirst), nullptr);
}

TEST_F(ExperiencHellDataMgrTest, AwardsComeFromTheLevelsRowAndLogoutKeepsOnlyTheTeamSize) {
  EXPECT_FALSE(data.DataGetTemBoosAward(kWarlordsFirst, TemBoosAwardType::FirstPass).empty());
  EXPECT_FALSE(data.DataGetTemBoosAward(kWarlordsFirst, TemBoosAwardType::Normal).empty());
  EXPECT_TRUE(data.DataGetTemBoosAward(kWarlordsFirst + 1, TemBoosAwardType::Normal).empty());  // no award row

  FillTeamBossAwards({Claims(kWarlordsFirst, false, false)}, {WorldPass(kWarlordsFirst, false)});
  data.SetTeamBossPlayerNum(2);
  data.OnRoleLogout();
  EXPECT_EQ(data.GetComposeEntry(kWarlordsFirst), nullptr);
  EXPECT_EQ(data.GetGlobalComposeEntry(kWarlordsFirst), nullptr);
  EXPECT_EQ(data.GetTeamBossPlayerNum(), 2);
  data.SetTeamBossPlayerNum(1);
}

}  // namespace
}  // namespace LumoGame
