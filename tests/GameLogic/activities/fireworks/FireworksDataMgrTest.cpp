// The fireworks lottery's state as the pushes leave it, the checks behind its buttons, the draw's steps and the
// progress bar's fill.

#include <gtest/gtest.h>

#include "../../commerce/welfare/WelfareSamples.h"
#include "../holiday/HolidaySamples.h"
#include "GameLogic/activities/fireworks/FireworksDataMgr.h"
#include "GameLogic/activities/fireworks/FireworksUI.h"
#include "GameLogic/framework/core/GameEvent.h"

namespace LumoGame {
namespace {

using testing::kFirework;

// Checks the fireworks lottery's state and arithmetic without opening a window. The fixture fills
// the shared FireworksDataMgr with samples before each test and clears them after it, so a test
// reads the samples as they are or lays further pushes over them and reads the answers back. The
// step and progress tests need no fixture, because the FireworksUI functions they call take all
// their input as arguments.
class FireworksDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Another test in the same process may have set up the events already, so this is done only
    // while there are no entries.
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
    testing::FillFireworksSamples();
  }
  void TearDown() override { testing::ClearHolidaySamples(); }

  FireworksDataMgr& data = FireworksDataMgr::Instance();
};

TEST_F(FireworksDataMgrTest, TheMultiDrawTakesFiveUntilTheConfigurationSaysOtherwise) {
  // Logging out drops the sample configuration, so the 5 below is the fallback used when there is
  // none.
  data.OnRoleLogout();
  EXPECT_EQ(data.MultiDrawCount(), 5u);
  data.UpdateFireworksActCfg({.YanHuaActParamCfg = {.YanHuaItemID = kFirework, .ChouJiangMulCnt = 3}});
  EXPECT_EQ(data.MultiDrawCount(), 3u);
  EXPECT_EQ(data.GetHasFireworkdCnt(), 3);
  // Three fireworks held against a draw of three: an equal count is enough. Raising the draw to
  // four makes the same three too few, while a single draw still passes.
  EXPECT_TRUE(data.CheckCanChouJiang(true));
  data.UpdateFireworksActCfg({.YanHuaActParamCfg = {.YanHuaItemID = kFirework, .ChouJiangMulCnt = 4}});
  EXPECT_FALSE(data.CheckCanChouJiang(true));
  EXPECT_TRUE(data.CheckCanChouJiang(false));
}

TEST_F(FireworksDataMgrTest, StagesReadTakenReachedOrNotReached) {
  EXPECT_EQ(data.GetStageRewardState(1), FireworksRewardState::HasGet);
  EXPECT_EQ(data.GetStageRewardState(2), FireworksRewardState::NotGet) << "1200 of 1000 and 12 of 10";
  EXPECT_EQ(data.GetStageRewardState(3), FireworksRewardState::NotReached);
  // An id with no stage behind it answers NotReached instead of failing.
  EXPECT_EQ(data.GetStageRewardState(0), FireworksRewardState::NotReached);
  EXPECT_EQ(data.GetStageRewardState(9), FireworksRewardState::NotReached);
  data.UpdatePlayerBootyRecord({.StageList = {9, 1}});
  EXPECT_EQ(data.GetStageRewardState(9), FireworksRewardState::HasGet) << "a claim stands without its stage";
  EXPECT_EQ(data.RecordStageList(), (std::vector<uint32_t>{1, 9})) << "a repeated stage is kept once";
  // A push without stages empties the record, whereas the one above, which carried stages, was
  // added to it.
  data.UpdatePlayerBootyRecord({});
  EXPECT_TRUE(data.RecordStageList().empty());
  EXPECT_TRUE(data.CheckCanGetReward());
}

TEST_F(FireworksDataMgrTest, ATaskPushChangesOnlyTheKindsItCarries) {
  data.UpdateFireworksItemConData({.YanHuaGetItemList = {{1, 1}, {2, 2}, {3, 3}}});
  data.UpdateFireworksItemConData({.YanHuaGetItemList = {{1, 4}, {2, 5}}});
  EXPECT_EQ(data.GetItemHasFinishCnt(3), 3u);
  EXPECT_EQ(data.GetItemRewardState(2, 5), FireworksRewardState::NotGet) << "progress equal to its target";
  EXPECT_EQ(data.GetItemRewardState(1, 5), FireworksRewardState::NotReached);
  // An empty push resets every kind, so kind 1 falls from 4 to 0; a push that names some kinds
  // leaves the others, as kind 3 showed.
  data.UpdateFireworksItemConData({});
  EXPECT_EQ(data.GetItemHasFinishCnt(1), 0u);
  EXPECT_FALSE(data.CheckCanGetItem());
}

TEST_F(FireworksDataMgrTest, TheAwardCellIsTheLastRewardOfTheDrawAndGoesWithTheRole) {
  // -1 means that no draw has been answered yet, which keeps it apart from the reward id 0 used
  // below.
  EXPECT_EQ(data.GetAwardCellId(), -1);
  data.UpdateBootyAward(
      {.AwardItem = {{.AwardItemType = 2, .AwardItemID = 0}, {.AwardItemType = 1, .AwardItemID = 7301}}});
  EXPECT_EQ(data.GetAwardCellId(), 7301);
  EXPECT_FALSE(data.IsAwardUpdate());
  data.OnRoleLogout();
  EXPECT_EQ(data.GetAwardCellId(), -1);
  EXPECT_EQ(data.GetCsNotifyYanHuaActCfg(), nullptr) << "the configuration goes too";
  EXPECT_EQ(data.GetSvrTotalItemCnt(), 0u);
}

TEST_F(FireworksDataMgrTest, ClosedLotteryAnswersNoToEveryButton) {
  // The samples stay loaded, so the refusals come from the lottery being closed and not from
  // missing data.
  testing::OpenWelfareActivities({34});
  EXPECT_FALSE(data.CheckCanGetItem());
  EXPECT_FALSE(data.CheckCanChouJiang(false));
  EXPECT_FALSE(data.CheckCanChouJiang(true));
}

// Keeps only the order of the eggs, so the whole path can be compared at once; the waiting times
// are checked separately.
std::vector<int32_t> Eggs(const std::vector<FireworksUI::StepData>& steps) {
  std::vector<int32_t> eggs;
  for (const auto& step : steps) eggs.push_back(step.index);
  return eggs;
}

TEST(FireworksStepsTest, TwoFastPassesThenASlowingLapThenFourBeatsOnTheTarget) {
  const auto steps = FireworksUI::BuildSteps(3, 5);
  std::vector<int32_t> expected{3, 4, 5, 6, 7, 8, 0, 1, 2, 3, 4, 5, 6, 7, 8,  // fast
                                0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2, 3, 4, 5,  // slow
                                5, 5, 5, 5};
  ASSERT_EQ(Eggs(steps), expected);
  EXPECT_FLOAT_EQ(steps[14].waitTime, 0.02f);
  EXPECT_FLOAT_EQ(steps[15].waitTime, 0.01f) << "the second pass over egg 0 starts the slow phase";
  // In the slow phase each step waits 0.01 longer than the last: step 15 waits 0.01, step 24 waits
  // 0.10 and step 29, the arrival on the target, 0.15.
  EXPECT_FLOAT_EQ(steps[24].waitTime, 0.10f);
  EXPECT_FLOAT_EQ(steps[29].waitTime, 0.15f);
  EXPECT_FLOAT_EQ(steps.back().waitTime, 0.12f);
}

TEST(FireworksStepsTest, StartingOnEggZeroCountsAsAPassAndABadTargetMakesNoSteps) {
  const auto steps = FireworksUI::BuildSteps(0, 0);
  // Egg 0, a fast lap back to it (the second pass, now slow), a slow lap back to it (the first lap), four beats.
  EXPECT_EQ(steps.size(), 1u + 8 + 1 + 8 + 1 + 4);
  // The eggs are numbered 0 to 8, so -1 and 9 are the nearest targets outside the range on either
  // side.
  EXPECT_TRUE(FireworksUI::BuildSteps(2, -1).empty());
  EXPECT_TRUE(FireworksUI::BuildSteps(2, 9).empty());
}

TEST(FireworksProgressTest, TheFillReachesABoxsCentreWithItsTarget) {
  // Two boxes share the target 300, so the span between them is zero. A total of 300 must land on
  // the later centre, 240, without dividing by that span.
  const std::vector<uint32_t> targets{100, 300, 300, 1000};
  // Boxes 80 wide, 20 apart, on a bar of 400: centres at 40, 140, 240, 340.
  struct Case {
    uint32_t total;
    float value;
  };
  // Between two centres the fill follows the share of the way to the next target: 200 is halfway
  // from 100 to 300, giving 40 + 50 = 90, and 650 is halfway from 300 to 1000, giving 240 + 50 =
  // 290. At the last target the bar is full, not at 340, and it stays full beyond that.
  for (Case c : {Case{0, 0}, Case{50, 20.f / 400}, Case{100, 40.f / 400}, Case{200, 90.f / 400}, Case{300, 240.f / 400},
                 Case{650, 290.f / 400}, Case{1000, 1}, Case{5000, 1}}) {
    EXPECT_FLOAT_EQ(FireworksUI::ProgressValue(c.total, targets, 80, 20, 400), c.value) << c.total;
  }
  // A first target of 0 is reached from the start, so the fill begins at the first centre: 40 +
  // 100 * 10 / 50 = 60 of 400.
  EXPECT_FLOAT_EQ(FireworksUI::ProgressValue(10, {0, 50}, 80, 20, 400), 40.f / 400 + 100.f * 10 / 50 / 400);
  EXPECT_FLOAT_EQ(FireworksUI::ProgressValue(10, {}, 80, 20, 400), 0);
}

}  // namespace
}  // namespace LumoGame
