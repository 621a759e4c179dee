// The choose-your-pool lottery's state: the free draw and the red point, grids by type and in board order, the
// pushes that replace or add, the stage the bar runs towards, the choices sent, and the logout.

#include <gtest/gtest.h>

#include <vector>

#include "../../framework/core/CoreTestSupport.h"
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"

namespace LumoGame {
namespace {

// Checks the lottery's state manager by handing it the configuration, state and winner pushes as
// plain structs and reading its answers back. All tests work on one shared TimeLuckDataMgr
// instance, so the fixture logs the role out on both sides of a test to start from an empty state.
// Configuration fixes the grids, their board order and the stages; state pushes and local picks
// are then laid over it. Answers that depend on time read the server clock, which the fixture
// holds still so that a test can stand exactly on a boundary second.
net::CSTimeLuckActBaseCfgEntry Grid(uint32_t id, uint32_t type, uint32_t pool = 1) {
  return {.GridID = id, .AwardType = type, .AwardPoolID = pool};
}

class TimeLuckDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { data.OnRoleLogout(); }
  void TearDown() override { data.OnRoleLogout(); }

  // The stages at 10, 30 and 60 draws come with every configuration pushed through here, which is
  // why the stage tests name those counts without setting them up.
  void Grids(std::vector<net::CSTimeLuckActBaseCfgEntry> grids, uint32_t interval = 0) {
    data.UpdateTimeLuckActCfg({.FreeTimeInerval = interval,
                               .BaseCfgList = std::move(grids),
                               .ProgressAwardCfgList = {{.LotteryCnt = 10}, {.LotteryCnt = 30}, {.LotteryCnt = 60}}});
  }
  // Keeps the order of the grids given, so comparing the result checks the sorting as well as
  // which grids came back.
  static std::vector<uint32_t> Ids(const std::vector<net::CSTimeLuckActBaseCfgEntry>& grids) {
    std::vector<uint32_t> ids;
    for (const auto& grid : grids) ids.push_back(grid.GridID);
    return ids;
  }

  TimeLuckDataMgr& data = TimeLuckDataMgr::Instance();
  testing::HeldServerClock clock;  // a boundary second reads as the second it is
};

TEST_F(TimeLuckDataMgrTest, TheSingleDrawIsFreeOnceTheIntervalHasPassed) {
  Grids({Grid(1, 1)}, 300);
  // The next free draw falls due at 1000 + 300 = 1300, so second 1299 still has 1 to wait and 1300
  // itself already counts as free.
  data.UpdateTimeLuckActData({.LastFreeTime = 1000});
  TimeUtil::SetServerTime(1299, 0);
  EXPECT_FALSE(data.CheckIsFreeTime());
  // No stage entry has been pushed, so the free draw is the one thing here that could light the
  // red point.
  EXPECT_FALSE(data.CheckHaveAwardCanGet());
  EXPECT_EQ(data.FreeTimeLeft(), 1);
  TimeUtil::SetServerTime(1300, 0);
  EXPECT_TRUE(data.CheckIsFreeTime());
  EXPECT_TRUE(data.CheckHaveAwardCanGet()) << "a free draw lights the home icon";
  TimeUtil::SetServerTime(5000, 0);
  EXPECT_EQ(data.FreeTimeLeft(), 0) << "the countdown never goes below 0";
}

TEST_F(TimeLuckDataMgrTest, StagesGoFromNotReachedToClaimableToClaimedAndTheBarRunsToTheNextOne) {
  // An interval of 2^30 seconds against a server time of 10 keeps the free draw out of reach; the
  // red point checked below can then come only from a stage.
  Grids({Grid(1, 1)}, 1u << 30);
  TimeUtil::SetServerTime(10, 0);
  EXPECT_EQ(data.GetCurProgressAward()->LotteryCnt, 10u) << "no entry yet: the first stage";
  data.UpdateTimeLuckActData({.IsTotal = 1,
                              .ProgressAwardDataList = {{.LotteryCnt = 10, .CompleteTime = 5, .HaveReceive = 1},
                                                        {.LotteryCnt = 30, .CompleteTime = 9, .HaveReceive = 0}}});
  // An entry with a completion time is claimed or claimable by its HaveReceive; a stage without an
  // entry, such as 60, is not reached.
  EXPECT_EQ(data.GetProgressAwardStateByCnt(10), TimeLuckDataMgr::kStageClaimed);
  EXPECT_EQ(data.GetProgressAwardStateByCnt(30), TimeLuckDataMgr::kStageClaimable);
  EXPECT_EQ(data.GetProgressAwardStateByCnt(60), TimeLuckDataMgr::kStageNotReached);
  // Two entries lead on to the third stage, even though the reward at 30 is still waiting to be
  // claimed.
  EXPECT_EQ(data.GetCurProgressAward()->LotteryCnt, 60u);
  EXPECT_TRUE(data.CheckHaveAwardCanGet()) << "a claimable stage lights the home icon";
  // Without IsTotal this entry joins the two already held. Its completion time of 0 means that
  // having an entry does not by itself make a stage reached.
  data.UpdateTimeLuckActData({.ProgressAwardDataList = {{.LotteryCnt = 60, .CompleteTime = 0}}});
  EXPECT_EQ(data.GetCurProgressAward()->LotteryCnt, 60u) << "three entries stay on the last stage";
  EXPECT_EQ(data.GetProgressAwardStateByCnt(60), TimeLuckDataMgr::kStageNotReached) << "no completion time";
}

TEST_F(TimeLuckDataMgrTest, GridsOfATypeComeByIdAndTheGridAfterTheLastIsTheFirst) {
  // With no configuration the grid lookups answer 0 for "none", and the check that all grids are
  // chosen passes because there is no grid left to fail it.
  EXPECT_EQ(data.GetNextGridIdByCurGridId(1), 0u) << "no grids";
  EXPECT_EQ(data.GetCurGridIdByAwardType(1), 0u);
  EXPECT_TRUE(data.CheckAllOptionalAwardIsSelected());
  // Pushed out of id order and with a type 2 grid in between, so that board order (5, 4, 2, 9) and
  // the sorted ids of type 1 (2, 5, 9) cannot be mistaken for each other.
  Grids({Grid(5, 1), Grid(4, 2), Grid(2, 1), Grid(9, 1)});
  EXPECT_EQ(Ids(data.GetBaseCfgEntryByAwardType(1)), (std::vector<uint32_t>{2, 5, 9}));
  EXPECT_EQ(data.GetCurGridIdByAwardType(1), 2u);
  EXPECT_EQ(data.GetCurGridIdByAwardType(3), 0u);
  EXPECT_EQ(data.GetNextGridIdByCurGridId(5), 4u) << "push order, not id order";
  // Grid 9 was pushed last, so the step wraps round to the first pushed grid, 5, not to the lowest
  // id, 2.
  EXPECT_EQ(data.GetNextGridIdByCurGridId(9), 5u);
  EXPECT_EQ(data.GetNextGridIdByCurGridId(77), 5u) << "an id that is no grid";
  EXPECT_EQ(data.TryGetCurAwardTypeByGridId(4), 2u);
  // The type lookup returns an empty optional for an unknown id, unlike the next-grid lookup,
  // which falls back to the first grid.
  EXPECT_FALSE(data.TryGetCurAwardTypeByGridId(77).has_value());
}

TEST_F(TimeLuckDataMgrTest, ATotalPushReplacesTheChoicesAndAnyOtherAddsToThem) {
  Grids({Grid(1, 1), Grid(2, 1), Grid(3, 2)});
  data.UpdateTimeLuckActData({.IsTotal = 1,
                              .BaseDataList = {{.GridID = 1, .BootyID = 11, .BootyAwardList = {{{1, 84001, 2}}}},
                                               {.GridID = 2, .BootyID = 12}},
                              .IsClick = 0});
  EXPECT_TRUE(data.IsFirstOpen());
  // A local pick that no push has confirmed; grid 3 has no choice from the server.
  data.AddSelectAwardInDic(3, 31);
  // IsTotal is left at 0, so only grid 2 changes, from 12 to 13.
  data.UpdateTimeLuckActData({.BaseDataList = {{.GridID = 2, .BootyID = 13}}, .IsClick = 1});
  EXPECT_FALSE(data.IsFirstOpen());
  EXPECT_EQ(data.GetBaseSelectAwardByGridId(1), 11u) << "an adding push removes nothing";
  EXPECT_EQ(data.GetBaseSelectAwardByGridId(2), 13u);
  EXPECT_EQ(data.GetBaseSelectAwardByGridId(3), 31u) << "the unsent pick stays";
  EXPECT_TRUE(data.CheckOptionalAwawrdIsSelected(31));
  EXPECT_TRUE(data.CheckAllOptionalAwardIsSelected());
  // The items of choice 11 came with the first push and must outlive the second, which did not
  // mention grid 1.
  ASSERT_NE(data.GetBootyConfigAward(11), nullptr);
  EXPECT_EQ(data.GetBootyConfigAward(31), nullptr) << "only the server's choices carry items";
  data.UpdateTimeLuckActData({.IsTotal = 1, .BaseDataList = {{.GridID = 1, .BootyID = 11}}});
  EXPECT_EQ(data.GetBaseSelectAwardByGridId(3), 0u) << "a total push drops the unsent pick";
  // Only grid 1 was in the total push, so grids 2 and 3 are both without a choice again.
  EXPECT_FALSE(data.CheckAllOptionalAwardIsSelected());
}

TEST_F(TimeLuckDataMgrTest, OnlyTheBoardsGridsAreSentInGridOrder) {
  std::vector<net::CSTimeLuckActBaseCfgEntry> grids;
  // Pushed from 20 down to 1, while the picks below are added from 1 up: the order sent can then
  // only be that of the board. The unsigned counter ends the loop at 0, before it could wrap.
  for (uint32_t id = 20; id >= 1; --id) grids.push_back(Grid(id, 3));
  Grids(grids);
  for (uint32_t id = 1; id <= 20; ++id) data.AddSelectAwardInDic(id, 100 + id);
  // Grid 99 is not configured, so its pick must stay out of the request.
  data.AddSelectAwardInDic(99, 1);
  const auto sent = data.GetSelectedAwardArray();
  // Stops the test on a wrong size, since front() and back() on an empty list would be undefined.
  ASSERT_EQ(sent.size(), TimeLuckDataMgr::kBoardGridCount) << "the request holds 15 at most: the board's 13";
  EXPECT_EQ(sent.front().GridID, 20u);
  EXPECT_EQ(sent.front().BootyID, 120u);
  // The first 13 of the grids 20, 19, 18 and so on end at 20 - 12 = 8; the picks for 7 to 1 are
  // held but not sent.
  EXPECT_EQ(sent.back().GridID, 8u);
}

TEST_F(TimeLuckDataMgrTest, ALogoutLeavesNothingOfTheRoleForTheNext) {
  Grids({Grid(1, 1)}, 300);
  // The values pushed differ from what an empty manager answers, so a field that the logout forgot
  // would show. IsClick 0, for one, makes IsFirstOpen true until then.
  data.UpdateTimeLuckActData({.IsTotal = 1,
                              .AllLotteryCnt = 7,
                              .LuckValue = 70,
                              .BaseDataList = {{.GridID = 1, .BootyID = 11}},
                              .ProgressAwardDataList = {{.LotteryCnt = 10, .CompleteTime = 5}},
                              .IsClick = 0});
  data.UpdateTimeLuckActGlobalData({.GlobalDataList = {{.Name = "Mei"}}});
  data.AddSelectAwardInDic(1, 12);
  data.RefreshGetAwardList({.AwardItem = {{1, 84001, 1}}}, 1);
  data.SetJumpAnimation(true);
  data.OnRoleLogout();
  EXPECT_TRUE(data.dicSelectedAward().Empty()) << "the next role's selection would send the old picks";
  EXPECT_TRUE(data.winnerAwardDataList().empty());
  EXPECT_TRUE(data.GetAwardList().empty());
  EXPECT_EQ(data.ProgressEntryCount(), 0u);
  EXPECT_EQ(data.AllLotteryCnt(), 0u);
  EXPECT_EQ(data.LuckValue(), 0u);
  EXPECT_FALSE(data.IsFirstOpen());
  EXPECT_FALSE(data.JumpAnimation());
  EXPECT_TRUE(data.baseCfgEntryList().empty());
}

TEST_F(TimeLuckDataMgrTest, TheDrawKindOfACountIsTheLastMatch) {
  data.UpdateTimeLuckActCfg({.LotteryTypeCfgList = {{.LotteryCnt = 1, .MoneyType = 3, .MoneyCnt = 60},
                                                    {.LotteryCnt = 10, .MoneyType = 3, .MoneyCnt = 540}}});
  EXPECT_EQ(data.LotteryKindOf(10)->MoneyCnt, 540);
  // A count without a kind of its own gives null, not the nearest kind, so callers must test the
  // pointer.
  EXPECT_EQ(data.LotteryKindOf(2), nullptr);
  // Two items from one draw: the second argument, 1, is what must be remembered as the draw count.
  // Counting the items would give 2, which has no kind.
  data.RefreshGetAwardList({.AwardItem = {{1, 84001, 1}, {2, 0, 500}}}, 1);
  ASSERT_NE(data.LotteryKindOf(data.LastLotteryCnt()), nullptr) << "a single draw paying 2 items is drawn again once";
  EXPECT_EQ(data.LotteryKindOf(data.LastLotteryCnt())->MoneyCnt, 60);
}

}  // namespace
}  // namespace LumoGame
