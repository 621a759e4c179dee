// The chapter choice: the frontier of a chapter, the choice restored at login and kept at the frontier.

#include <gtest/gtest.h>

#include "ChapterTables.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

// Sets the whole progress of chapter 101, not an addition to it. The first call in a test creates
// the role and later ones update the same role, which matters because the manager treats the first
// change differently from those after it. The manager is not called here; it reacts to the update
// of the level data.
void SetProgress(std::vector<net::CSUnlockLevelEntry> levels) {
  PlayerData& player = CurPlayerData() ? *CurPlayerData() : CreateCurPlayerData();
  player.UpdataLevelData({.UnlockList = {{.ChapterID = 101, .UnlockLevelList = std::move(levels)}}});
}

// The manager, the saved data and the current player are shared by the whole process, so each test
// resets them. The tables are only read, so one load serves the suite.
class SelectChapterTest : public testing::UITest {
 protected:
  static void SetUpTestSuite() { test::LoadChapterTables(); }
  static void TearDownTestSuite() { test::DropChapterTables(); }

  void SetUp() override {
    testing::UITest::SetUp();
    DropCurPlayerData();
    // The role id is set before the save data is fetched, so the values below are written for this
    // role.
    ClientSaveData::Instance().SetRoleId(4242);
    auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    save.LastSelectLevelID = -1;
    save.LastSelectDifficult = 1;
    save.Save();
    mgr_.Init();
    // Puts the manager back to its default choice and makes the next change of progress count as
    // the first after a login again.
    mgr_.OnRoleLogout();
  }
  void TearDown() override {
    mgr_.OnRoleLogout();  // the next test finds the default choice, not this one's
    DropCurPlayerData();
    testing::UITest::TearDown();
  }
  SelectChapterDataMgr& mgr_ = SelectChapterDataMgr::Instance();
};

// Each pair is a level and its count of finishes. In the third case 1012 is unfinished although
// 1013 after it is done, and the first gap wins. In the last case nothing is unfinished, so the
// answer is the chapter's last level, 1031; a count of 2 is as good as 1.
TEST_F(SelectChapterTest, TheFrontierIsTheFirstUnfinishedLevelOrTheLastOne) {
  struct Case {
    std::vector<net::CSUnlockLevelEntry> levels;
    uint32_t frontier;
  };
  for (const Case& c :
       {Case{{{1011, 0}}, 1011}, Case{{{1011, 1}, {1012, 0}}, 1012}, Case{{{1011, 1}, {1012, 0}, {1013, 1}}, 1012},
        Case{{{1011, 1}, {1012, 2}, {1013, 1}, {1031, 1}}, 1031}}) {
    SetProgress(c.levels);
    EXPECT_EQ(SelectChapterDataMgr::GetFrontierLevel(101), c.frontier);
  }
  EXPECT_EQ(SelectChapterDataMgr::GetFrontierLevel(102), std::nullopt);  // no progress there
}

TEST_F(SelectChapterTest, ASavedChoiceIsRestoredAndLaterProgressMovesItToTheFrontier) {
  auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  // The saved level is deliberately behind the frontier, which is 1012 with the progress below.
  // Only a real restore can therefore give 1011.
  save.LastSelectLevelID = 1011;
  save.LastSelectDifficult = 1;
  SetProgress({{1011, 1}, {1012, 0}});  // the first change restores the saved choice
  EXPECT_EQ(mgr_.CurSelectLevelId, 1011u);
  EXPECT_EQ(mgr_.GetSelectLevel(), 1011u);

  SetProgress({{1011, 1}, {1012, 1}, {1013, 0}});  // later ones follow the frontier
  EXPECT_EQ(mgr_.CurSelectLevelId, 1013u);
  // The move to the frontier is written to the save data too, so the next login starts from 1013
  // and not from 1011.
  EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastSelectLevelID, 1013);

  mgr_.OnRoleLogout();
  EXPECT_EQ(mgr_.CurSelectLevelId, SelectChapterDataMgr::kDefaultLevelId);
}

TEST_F(SelectChapterTest, ASavedHellChoiceIsNotRestored) {
  auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  save.LastSelectLevelID = 1011;
  // Everything but the difficulty is as in the restoring test. With 3 the saved 1011 is passed
  // over, and the choice becomes the frontier 1012 on difficulty 1.
  save.LastSelectDifficult = 3;
  SetProgress({{1011, 1}, {1012, 0}});
  EXPECT_EQ(mgr_.CurSelectLevelId, 1012u);
  EXPECT_EQ(mgr_.CurSelectDiffcult, 1);
}

// Both roads have progress here, with the normal one standing at 1012 throughout. A manager that
// looked at that road alone would jump from 2011 to 1012 on the repeated push.
TEST_F(SelectChapterTest, LaterProgressKeepsAnEliteChoiceOnTheEliteRoad) {
  const auto progress = [](std::vector<net::CSUnlockLevelEntry> elite) {
    PlayerData& player = CurPlayerData() ? *CurPlayerData() : CreateCurPlayerData();
    player.UpdataLevelData({.UnlockList = {{.ChapterID = 101, .UnlockLevelList = {{1011, 1}, {1012, 0}}},
                                           {.ChapterID = 201, .UnlockLevelList = std::move(elite)}}});
  };
  progress({{2011, 0}});
  mgr_.ChangeSelectLevel(2011, 1);  // the elite chapters' page
  progress({{2011, 0}});            // any push of the role's data, the road unchanged
  EXPECT_EQ(mgr_.GetSelectLevel(), 2011u) << "not the normal road's frontier";
  progress({{2011, 1}, {2012, 0}});
  EXPECT_EQ(mgr_.GetSelectLevel(), 2012u);
}

TEST_F(SelectChapterTest, AnEliteBattleInAnEarlierChapterKeepsTheChoiceInTheChapterPlayed) {
  PlayerData& player = CurPlayerData() ? *CurPlayerData() : CreateCurPlayerData();
  // Only chapter 201 varies between the pushes; 101 and 202 are sent unchanged each time, since a
  // push carries the full list.
  const auto progress = [&player](std::vector<net::CSUnlockLevelEntry> first) {
    player.UpdataLevelData({.UnlockList = {{.ChapterID = 101, .UnlockLevelList = {{1011, 1}, {1012, 0}}},
                                           {.ChapterID = 201, .UnlockLevelList = std::move(first)},
                                           {.ChapterID = 202, .UnlockLevelList = {{2021, 0}}}}});
  };
  progress({{2011, 1}, {2012, 0}});
  // Without a newer elite chapter open, staying in 201 would prove nothing, so the test stops here
  // if 202 is not the newest.
  ASSERT_EQ(ActorHelper::GetCurUnlockChapterID(2, 1), 202) << "the newest elite chapter is the second";
  mgr_.ChangeSelectLevel(2012, 1);
  // With both levels of 201 finished its frontier is its last level, 2012, whereas the newest
  // chapter's would be 2021.
  progress({{2011, 1}, {2012, 1}});  // 2012 won: the first chapter is cleared
  EXPECT_EQ(mgr_.GetSelectLevel(), 2012u) << "home shows the chapter played, not the newest elite chapter";
  EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastSelectLevelID, 2012);
}

TEST_F(SelectChapterTest, AConfirmedChoiceIsAppliedAndSavedAndAnUnknownLevelIgnored) {
  SetProgress({{1011, 1}, {1012, 0}});
  // 1013 is in the tables but not in the role's progress, and the choice is still taken. 999999 is
  // in no table row, so the call below leaves the choice at 1013.
  mgr_.ChangeSelectLevel(1013, 1);
  EXPECT_EQ(mgr_.CurSelectLevelId, 1013u);
  EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastSelectLevelID, 1013);
  mgr_.ChangeSelectLevel(999999, 1);
  EXPECT_EQ(mgr_.CurSelectLevelId, 1013u);
}

}  // namespace
}  // namespace LumoGame
