// The carnival's state as its pushes build it: the login days and their states, the gifts, milestones and tasks
// merged by partial pushes, the exchange score, the red points, the parameters and the logout.

#include <gtest/gtest.h>

#include <vector>

#include "GameLogic/activities/lottery/carnival/TribalCarnivalDataMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalLotteryPage.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalTaskUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame {
namespace {

// Feeds configuration and state pushes to the one shared TribalCarnivalDataMgr and checks what it
// derives from them: login states, merged lists, scores and red points. Configuration goes in
// before the state wherever login days matter, because entries are listed only for configured
// days. A push with bIsAll set carries the whole state, while one without it is merged by id into
// what is held. The fixture logs out before and after a test, as the instance outlives it. The
// task order and the box tip's position are checked through static functions of the UI classes,
// without opening a window.
constexpr int32_t kMissed = 0;
constexpr int32_t kReady = 1;
constexpr int32_t kClaimed = 2;

net::CSTCLoginCfg Days(std::vector<int32_t> days) {
  net::CSTCLoginCfg cfg;
  for (int32_t day : days) cfg.LoginDayList.push_back({.LoginDays = day});
  return cfg;
}

net::CSTCLoginData Signs(std::vector<std::pair<int32_t, uint8_t>> signs) {
  net::CSTCLoginData data;
  for (auto [day, status] : signs) data.LoginSignList.push_back({.LoginDay = day, .Status = status});
  return data;
}

class TribalCarnivalDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { data.OnRoleLogout(); }
  // Also drops the player that the score test creates, so that no later test finds one left over.
  void TearDown() override {
    data.OnRoleLogout();
    DropCurPlayerData();
  }

  void State(net::CSNotifyTribalCarnivalData state) { data.UpdateTribalCarnivalData(state); }

  TribalCarnivalDataMgr& data = TribalCarnivalDataMgr::Instance();
};

TEST_F(TribalCarnivalDataMgrTest, LoginStatesComeFromTheEntriesOrTheDayAgainstTheCurrentOne) {
  data.UpdateTribalCarnivalCfg({.LoginCfg = Days({1, 2, 3, 4, 5, 6, 7})});
  // Day 4 has no entry and day 9 has one without being configured, which covers both ways in which
  // entries and configuration can differ.
  State({.bIsAll = 1, .LoginData = Signs({{1, kClaimed}, {2, kMissed}, {3, kReady}, {5, kReady}, {9, kReady}})});
  EXPECT_EQ(data.ActLoginCurrentDay(), 5u) << "the last configured day with an entry; day 9 is not configured";
  EXPECT_EQ(data.GetLoginStateByDay(4), kMissed) << "an earlier day without an entry reads as missed";
  // Day 6 lies after the current day, 5, so its missing entry reads as still to come, where that
  // of day 4 reads as missed.
  EXPECT_EQ(data.GetLoginStateByDay(6), TribalCarnivalDataMgr::kLaterDay);
  EXPECT_EQ(data.GetLoginStateByDay(1), kClaimed);
  EXPECT_EQ(data.GetCurrentGotLoginDay(), 5) << "days 1 to 5, missed ones included";
  // The lookup by day still finds the entry of day 9, but the login list leaves it out: it holds
  // days 1, 2, 3 and 5, hence 4.
  EXPECT_NE(data.GetLoginDataByDay(9), nullptr);
  EXPECT_EQ(data.LoginList().size(), 4u);
  EXPECT_TRUE(data.CheckSevenLoginRedPoint());
}

TEST_F(TribalCarnivalDataMgrTest, AStateBeforeAnyConfigurationKeepsTheEntriesButListsNoDay) {
  // Day 1 is ready to claim, yet the tab stays dark, because the red point needs a configured day
  // too.
  State({.bIsAll = 1, .LoginData = Signs({{1, kReady}})});
  EXPECT_TRUE(data.LoginList().empty());
  EXPECT_EQ(data.ActLoginCurrentDay(), 0u);
  EXPECT_FALSE(data.CheckSevenLoginRedPoint());
  data.UpdateTribalCarnivalCfg({.LoginCfg = Days({1})});
  // The day is configured by now, so its status decides: the push moves it from ready to claimed.
  State({.bIsAll = 0, .LoginData = Signs({{1, kClaimed}})});
  EXPECT_FALSE(data.CheckSevenLoginRedPoint()) << "a claimed day does not light the tab";
}

TEST_F(TribalCarnivalDataMgrTest, PartialPushesMergeGiftsMilestonesAndTasks) {
  net::CSTCLotteryData lottery{.LotteryTicket = 2,
                               .MilestoneList = {{.Milestone = 5, .HaveReceive = 0}},
                               .TaskList = {{.TaskID = 1, .Progress = 1, .MaxProgress = 5}}};
  State({.bIsAll = 1, .GiftData = {.GiftList = {{.GiftID = 1, .BuyCnt = 0}}}, .LotteryData = lottery});
  // Entries are matched by GiftID, Milestone and TaskID: known ones are updated in place and new
  // ones appended. The ticket count is simply replaced, here from 2 to 0.
  State({.bIsAll = 0,
         .GiftData = {.GiftList = {{.GiftID = 1, .BuyCnt = 2}, {.GiftID = 4, .BuyCnt = 1}}},
         .LotteryData = {.LotteryTicket = 0,
                         .MilestoneList = {{.Milestone = 5, .HaveReceive = 1}, {.Milestone = 10}},
                         .TaskList = {{.TaskID = 1, .Progress = 5, .CompleteTime = 100, .MaxProgress = 99}}}});
  EXPECT_EQ(data.GetGiftEntry(1)->BuyCnt, 2);
  ASSERT_NE(data.GetGiftEntry(4), nullptr) << "an unknown gift is appended";
  EXPECT_TRUE(data.IsMilestoneAwardGotten(5));
  // Milestone 10 is new in the second push and came without HaveReceive, so it is held but not
  // claimed.
  EXPECT_FALSE(data.IsMilestoneAwardGotten(10));
  const net::CSTCTaskEntry task = data.GetTaskDataByTaskId(1);
  EXPECT_EQ(task.Progress, 5);
  // Progress went from 1 to 5, but the 99 pushed as maximum is ignored for a task already held.
  EXPECT_EQ(task.MaxProgress, 5) << "a kept task keeps its maximum";
  // Tasks come back by value, so an unknown id shows as TaskID 0, whereas the gift lookup answers
  // with a null pointer.
  EXPECT_EQ(data.GetTaskDataByTaskId(77).TaskID, 0) << "an unknown task reads as all zero";
  EXPECT_TRUE(data.CheckTaskRedPoint());
  EXPECT_TRUE(data.HaveLotteryRed()) << "no tickets, but a complete task not yet claimed";
}

// The pushed package is reused by the session, so the page must read a copy of its lottery state.
TEST_F(TribalCarnivalDataMgrTest, TheLotteryStateIsACopyAndReadsZeroBeforeTheFirstPush) {
  // These reads must work with no lottery state at all, as a page may ask before the first push.
  EXPECT_FALSE(data.HaveLotteryRed());
  EXPECT_EQ(data.LotteryTicket(), 0);
  EXPECT_EQ(data.AllLotteryCnt(), 0);
  net::CSNotifyTribalCarnivalData push{.bIsAll = 1, .LotteryData = {.LotteryTicket = 3, .AllLotteryCnt = 7}};
  State(push);
  push.LotteryData.LotteryTicket = 0;
  EXPECT_EQ(data.LotteryTicket(), 3);
  EXPECT_TRUE(data.HaveLotteryRed());
}

TEST_F(TribalCarnivalDataMgrTest, TheScoreReachesThePlayerOnlyWithAWholeState) {
  // The player has to exist before the first push, since the whole state copies its score there.
  CreateCurPlayerData();
  data.UpdateTribalCarnivalCfg(
      {.ExchangeBootyCfg = {.AwardList = {{.BootyID = 1, .NeedScore = 50, .ExchangeCnt = 2}}}});
  State({.bIsAll = 1,
         .ExchangeBootyData = {.ExchangeScore = 60, .ExchangeBootyList = {{.BootyID = 1, .ExchangeCnt = 1}}}});
  // The manager's own score moves to 80 while the player keeps the 60 of the whole state. The push
  // names no exchanges, and the count of 1 for reward 1 stays.
  State({.bIsAll = 0, .ExchangeBootyData = {.ExchangeScore = 80}});
  EXPECT_EQ(data.ExchangeScore(), 80);
  EXPECT_EQ(CurPlayerData()->TribalScore, 60u);
  EXPECT_EQ(data.GetTCExchangeCntByRwardID(1), 1);
  // The score of 80 covers the 50 needed, and 1 of the 2 exchanges is still left.
  EXPECT_TRUE(data.HaveExchangeReward());
  // The score stays at 80, so only the count reaching 2 of 2 can turn the red point off.
  State({.bIsAll = 0,
         .ExchangeBootyData = {.ExchangeScore = 80, .ExchangeBootyList = {{.BootyID = 1, .ExchangeCnt = 2}}}});
  EXPECT_FALSE(data.HaveExchangeReward()) << "the limit is reached";
}

TEST_F(TribalCarnivalDataMgrTest, AParameterTheServerDidNotSendReadsAsTheLargestNumber) {
  data.UpdateTribalCarnivalCfg({.ParamList = {{.FuncID = 100, .FuncValue = 50}}});
  // RESIGN_DIAMOND_NUM looks up the FuncID 100 pushed above.
  EXPECT_EQ(data.GetParamCfgByFundID(net::TribalCarnivalParam::RESIGN_DIAMOND_NUM), 50);
  // The answer is the largest int32_t, not 0, so a caller that multiplies it or adds to it in 32
  // bits would overflow.
  EXPECT_EQ(data.GetParamCfgByFundID(net::TribalCarnivalParam::DIAMOND_TO_SCORE), 2147483647);
}

TEST_F(TribalCarnivalDataMgrTest, TasksSortUnclaimedFirstThenCompleteByTheLargerId) {
  // The state must be in place before sorting: the configuration entries sorted below hold nothing
  // but ids, and SortTasks takes completion and claims from the manager.
  State({.bIsAll = 1,
         .LotteryData = {.TaskList = {{.TaskID = 1, .CompleteTime = 5, .HaveReceive = 1},
                                      {.TaskID = 2, .CompleteTime = 0},
                                      {.TaskID = 3, .CompleteTime = 9},
                                      {.TaskID = 4, .CompleteTime = 3}}}});
  std::vector<net::CSTCTaskCfgEntry> tasks{{.TaskID = 1}, {.TaskID = 2}, {.TaskID = 3}, {.TaskID = 4}};
  TribalCarnivalTaskUI::SortTasks(tasks);
  std::vector<int32_t> ids;
  for (const auto& t : tasks) ids.push_back(t.TaskID);
  // Tasks 4 and 3 are complete and unclaimed, with 4 first by its id although 3 was completed
  // later (9 against 3). Task 2 is unfinished, and task 1, already claimed, goes last.
  EXPECT_EQ(ids, (std::vector<int32_t>{4, 3, 2, 1}));
}

// A role's carnival is its own: logging out empties every container.
// The box tip stands over its box; from the fifth box on it keeps 60 units more to the left, and never past 320.
TEST(TribalCarnivalLotteryBoxTipTest, TheTipsOfTheLaterBoxesShiftLeftOfTheirBoxes) {
  // The index counts from 0 and a box adds 100 units: box 4 stands at -160 + 3 * 100 = 140.
  EXPECT_FLOAT_EQ(TribalCarnivalLotteryBoxTip::PanelX(0), -160);
  EXPECT_FLOAT_EQ(TribalCarnivalLotteryBoxTip::PanelX(3), 140);
  // -160 + 400 = 240, less the 60 of the later boxes, gives 180.
  EXPECT_FLOAT_EQ(TribalCarnivalLotteryBoxTip::PanelX(4), 180) << "box 5";
  EXPECT_FLOAT_EQ(TribalCarnivalLotteryBoxTip::PanelX(5), 280) << "box 6";
  // -160 + 900 - 60 = 680 is past the limit, so it is cut to 320.
  EXPECT_FLOAT_EQ(TribalCarnivalLotteryBoxTip::PanelX(9), 320);
}

TEST_F(TribalCarnivalDataMgrTest, LogoutEmptiesTheCarnival) {
  data.UpdateTribalCarnivalCfg({.LoginCfg = Days({1, 2})});
  State({.bIsAll = 1, .bGfitRed = 1, .LoginData = Signs({{2, kReady}}), .LotteryData = {.LotteryTicket = 4}});
  // Shows that the pushes took effect; otherwise the checks after the logout would pass on a
  // manager that was never filled.
  ASSERT_EQ(data.ActLoginCurrentDay(), 2u);
  data.OnRoleLogout();
  EXPECT_EQ(data.ActLoginCurrentDay(), 0u);
  EXPECT_FALSE(data.HasGiftRedPoint());
  // The lottery state goes back to absent, not to a state full of zeros.
  EXPECT_FALSE(data.LotteryData().has_value());
  EXPECT_TRUE(data.LoginCfg().LoginDayList.empty());
  // The entries themselves must go as well as the list built from them, since this lookup does not
  // depend on the configuration.
  EXPECT_EQ(data.GetLoginDataByDay(2), nullptr);
}

}  // namespace
}  // namespace LumoGame
