// The brave road's and the guard blitz's pushed data: how each push files its entries, what a partial push keeps,
// and a logout that leaves nothing of the role.

#include <gtest/gtest.h>

#include "GameLogic/activities/braveroad/BraveRoadDataMgr.h"
#include "GameLogic/modes/guardblitz/ShouWeiShanJiDataMgr.h"
#include "GameLogic/modes/guardblitz/ShouWeiShanJiNetMgr.h"

namespace LumoGame {
namespace {

// The description marks which of several entries with the same id was kept.
net::CSTaskConfigEntry TaskCfg(int32_t type, int32_t id, const std::string& desc) {
  return net::CSTaskConfigEntry{.TaskType = type, .TaskID = id, .Desc = desc};
}

net::CSTaskEntry Task(int32_t type, uint32_t id, uint32_t progress) {
  return net::CSTaskEntry{.TaskID = id, .TaskType = type, .CurProgress = progress};
}

class BraveRoadDataTest : public ::testing::Test {
 protected:
  // The manager is one instance shared by all tests of the process, so each test starts from a
  // logout. The logout test below checks that this really empties it.
  void SetUp() override { data.OnRoleLogout(); }
  BraveRoadDataMgr& data = BraveRoadDataMgr::Instance();
};

TEST_F(BraveRoadDataTest, AFullTaskPushKeepsTheFirstOfAnIdAndAPartialOneTheLast) {
  // Type 1 goes to the active tasks and type 2 to the trials, each keyed by task id, while type 3
  // is dropped. Of the two entries with id 7 the full push keeps "first".
  data.UpdateTaskConfig(net::CSTaskConfigData{
      .IsAll = 1,
      .TaskList = {TaskCfg(1, 7, "first"), TaskCfg(1, 7, "second"), TaskCfg(2, 8, "trial"), TaskCfg(3, 9, "other")}});
  ASSERT_EQ(data.ActiveTaskConfigs().size(), 1u);
  EXPECT_EQ(data.ActiveTaskConfigs().at(7).Desc, "first");
  ASSERT_EQ(data.RoadTrialConfigs().size(), 1u);

  // In a partial push each entry overwrites the one before, so id 7 goes from "first" through
  // "third" to "fourth".
  data.UpdateTaskConfig(
      net::CSTaskConfigData{.IsAll = 0, .TaskList = {TaskCfg(1, 7, "third"), TaskCfg(1, 7, "fourth")}});
  EXPECT_EQ(data.ActiveTaskConfigs().at(7).Desc, "fourth");
  EXPECT_EQ(data.RoadTrialConfigs().size(), 1u) << "a partial push keeps what it does not name";

  // This push names no active task, so that map ends empty, and trial 8 gives way to trial 10.
  data.UpdateTaskConfig(net::CSTaskConfigData{.IsAll = 1, .TaskList = {TaskCfg(2, 10, "new")}});
  EXPECT_TRUE(data.ActiveTaskConfigs().empty()) << "a full push replaces both maps";
  EXPECT_EQ(data.RoadTrialConfigs().count(8), 0u);
}

TEST_F(BraveRoadDataTest, TaskProgressIsFiledByTypeAndOtherTypesAreIgnored) {
  data.UpdateTaskEntry(net::CSNotifyTaskData{.IsAll = 1, .TaskData = {Task(1, 3, 5), Task(2, 4, 1), Task(5, 6, 2)}});
  // Only task 3 is named, so its progress goes from 5 to 9 while task 4 keeps its 1.
  data.UpdateTaskEntry(net::CSNotifyTaskData{.IsAll = 0, .TaskData = {Task(1, 3, 9)}});
  EXPECT_EQ(data.ActiveTaskEntries().at(3).CurProgress, 9u);
  EXPECT_EQ(data.RoadTrialEntries().at(4).CurProgress, 1u);
  // The task of type 5 is in neither map, which leaves one entry in each.
  EXPECT_EQ(data.ActiveTaskEntries().size() + data.RoadTrialEntries().size(), 2u);
}

// The flag chooses the parts: 0 and 1 take everything, 2 takes the token order alone, and any
// other value, shown here by 3, takes nothing.
TEST_F(BraveRoadDataTest, ThePassDataPushTakesThePartsItsFlagNames) {
  net::CSBraveRoadData all{.IsAll = 0, .ActivityStartTime = 100, .ActivityEndTime = 200};
  all.BraveRoadActiveData.ActiveScore = 30;
  all.RewardOrderData.RewardOrderBuyTime = 50;
  data.UpdateBraveRoadData(all);

  // Every field differs from the first push, so a part taken by mistake would show.
  net::CSBraveRoadData tokens{.IsAll = 2, .ActivityStartTime = 1, .ActivityEndTime = 2};
  tokens.BraveRoadActiveData.ActiveScore = 99;
  tokens.RewardOrderData.RewardOrderBuyTime = 77;
  data.UpdateBraveRoadData(tokens);
  EXPECT_EQ(data.TokenOrderData().RewardOrderBuyTime, 77u);
  EXPECT_EQ(data.ActiveData().ActiveScore, 30) << "flag 2 takes the token data only";
  EXPECT_EQ(data.ActivityStartTime(), 100u);
  EXPECT_EQ(data.ActivityEndTime(), 200u);

  // The same record under flag 1 now brings in the score of 99 that flag 2 had left out.
  tokens.IsAll = 1;
  data.UpdateBraveRoadData(tokens);
  EXPECT_EQ(data.ActiveData().ActiveScore, 99);
  tokens.IsAll = 3;
  tokens.BraveRoadActiveData.ActiveScore = 5;
  data.UpdateBraveRoadData(tokens);
  EXPECT_EQ(data.ActiveData().ActiveScore, 99) << "other flags take nothing";
}

TEST_F(BraveRoadDataTest, AwardLevelsAccumulateAndTokenGiftsAreReplacedWhole) {
  data.UpdateActiveScoreRewardConfig(
      net::CSBraveRoadActiveAwardCfg{.CfgList = {{.AwardLevel = 1, .ActiveScore = 10}, {.AwardLevel = 2}}});
  // Level 1 is overwritten, from 10 to 15, and level 2 stays although this push does not name it.
  // The empty push that follows removes nothing either.
  data.UpdateActiveScoreRewardConfig(net::CSBraveRoadActiveAwardCfg{.CfgList = {{.AwardLevel = 1, .ActiveScore = 15}}});
  data.UpdateActiveScoreRewardConfig(net::CSBraveRoadActiveAwardCfg{});
  ASSERT_EQ(data.ActiveRewardConfigs().size(), 2u) << "no push removes a level";
  EXPECT_EQ(data.ActiveRewardConfigs().at(1).ActiveScore, 15);

  // Token gifts are keyed by gift id and not by day. The second push drops gifts 4 and 5, and its
  // two entries for gift 6 leave one, with 3 days.
  data.UpdateTokenConfig(net::CSBraveRoadRewardOrderCfgData{.CfgList = {{.Days = 1, .GiftID = 4}, {.GiftID = 5}}});
  data.UpdateTokenConfig(
      net::CSBraveRoadRewardOrderCfgData{.CfgList = {{.Days = 2, .GiftID = 6}, {.Days = 3, .GiftID = 6}}});
  ASSERT_EQ(data.TokenConfigs().size(), 1u);
  EXPECT_EQ(data.TokenConfigs().at(6).Days, 3) << "a later duplicate replaces an earlier one";
}

// Each record is first filled with something other than its default, so a record that the logout
// missed would be seen.
TEST_F(BraveRoadDataTest, ALogoutForgetsEveryRecordAndTime) {
  data.UpdateTaskConfig(net::CSTaskConfigData{.IsAll = 1, .TaskList = {TaskCfg(1, 1, "a"), TaskCfg(2, 2, "b")}});
  data.UpdateTaskEntry(net::CSNotifyTaskData{.IsAll = 1, .TaskData = {Task(1, 1, 1), Task(2, 2, 2)}});
  data.UpdateTokenConfig(net::CSBraveRoadRewardOrderCfgData{.CfgList = {{.GiftID = 4}}});
  data.UpdateActiveScoreRewardConfig(net::CSBraveRoadActiveAwardCfg{.CfgList = {{.AwardLevel = 1}}});
  data.UpdateBraveRoadData(net::CSBraveRoadData{.IsAll = 0, .ActivityStartTime = 1, .ActivityEndTime = 2});
  data.UpdateParamConfig(net::CSBraveRoadParamCfg{.RewardOrderPrice = 30});
  data.UpdateModelConfig(net::CSBraveRoadModelConfig{.ItemID = 9});

  data.OnRoleLogout();
  EXPECT_TRUE(data.ActiveTaskConfigs().empty() && data.RoadTrialConfigs().empty());
  EXPECT_TRUE(data.ActiveTaskEntries().empty() && data.RoadTrialEntries().empty());
  EXPECT_TRUE(data.TokenConfigs().empty() && data.ActiveRewardConfigs().empty());
  EXPECT_EQ(data.ActivityStartTime() + data.ActivityEndTime(), 0u);
  EXPECT_EQ(data.ParamConfig().RewardOrderPrice, 0);
  EXPECT_EQ(data.ModelConfig().ItemID, 0u);
}

TEST(GuardBlitzDataTest, ADataPushAloneLeavesTheConfigEmptyAndALogoutForgetsBoth) {
  // This test has no fixture, so it clears the shared data itself. The logout goes through the net
  // manager, which must pass it on to the data manager.
  ShouWeiShanJiNetMgr::Instance().OnRoleLogout();
  ShouWeiShanJiDataMgr& data = ShouWeiShanJiDataMgr::Instance();
  // Data and config arrive in separate pushes, and either may be there without the other. Readers
  // must expect an empty difficulty list beside a score of 420.
  data.UpdtaShouWeiShanJiData(net::CSNotifyGuardBlitzData{.MaxScore = 420, .ScoreAwardList = {1, 2}});
  EXPECT_EQ(data.Data().MaxScore, 420u);
  EXPECT_TRUE(data.Config().DifficultList.empty());

  data.UpdtaShouWeiShanJiCfg(net::CSNotifyGuardBlitzCfg{.DifficultList = {{.Difficult = 1, .NeedMaxScore = 10}}});
  // Both halves are filled by now, so this logout has to clear the data and the config alike.
  ShouWeiShanJiNetMgr::Instance().OnRoleLogout();
  EXPECT_EQ(data.Data().MaxScore, 0u) << "the next role does not see this role's copies";
  EXPECT_TRUE(data.Data().ScoreAwardList.empty());
  EXPECT_TRUE(data.Config().DifficultList.empty());
}

}  // namespace
}  // namespace LumoGame
