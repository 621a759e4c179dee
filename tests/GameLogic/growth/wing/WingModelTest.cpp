// The wing against the sample wing tables (levels 0 to 30 in three stages of ten; stage 2 needs a role of level
// 12): its gates, its skin and what a logout leaves.

#include <gtest/gtest.h>

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/wing/WingDataMgr.h"

namespace LumoGame {
namespace {

constexpr uint32_t kFeather = 6301;
constexpr uint32_t kPlume = 6302;

class WingModelTest : public ::testing::Test {
 protected:
  void SetUp() override { Role(30); }
  void TearDown() override {
    wing.OnRoleLogout();
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
  // Sets up the player, the materials and the opened functions but no wing, which a test pushes
  // itself through Wing. A test may call it again to go on with a role of another level.
  static void Role(uint16_t level) {
    PlayerData& player = CreateCurPlayerData();
    player.UpdateRoleBaseData({.Level = level, .Gold = 100000}, false);
    player.UpdateBagItemData(
        net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, kFeather, 40), lumo::test::Goods(2, kPlume, 4)}});
    FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {217, 218, 219, 231}});
  }
  void Wing(uint32_t stage, uint32_t level, uint32_t awake = 0) {
    wing.HandWingData({.Stage = stage, .Level = level, .FightVal = 50, .AwakeLevel = awake});
  }

  WingDataMgr& wing = WingDataMgr::Instance();
};

TEST_F(WingModelTest, TheGatesFollowTheStageAndTheRolesLevel) {
  // Level 10 is the last of stage 1, so levelling stops and only the stage-up is open. At level 9
  // it is the other way round.
  Wing(1, 10);
  EXPECT_TRUE(wing.IsStageLimitLvUp());
  EXPECT_FALSE(wing.IsCanLvUp());
  EXPECT_TRUE(wing.IsCanStageUp());
  Wing(1, 9);
  EXPECT_FALSE(wing.IsCanStageUp());
  EXPECT_TRUE(wing.IsCanLvUp());
  // Level 30 ends the third and last stage: nothing is left to raise, so the page shows no red
  // point.
  Wing(3, 30);
  EXPECT_FALSE(wing.IsCanStageUp());
  EXPECT_FALSE(wing.CheckBaseInfoPageRedPoint());

  // Level 12 is below stage 2's cap of 20, so it is the role, one level short at 11, that blocks
  // the level-up.
  Role(11);
  Wing(2, 12);
  EXPECT_TRUE(wing.IsLvLimit(true));  // stage 2 wants level 12
  EXPECT_FALSE(wing.IsCanLvUp());
}

TEST_F(WingModelTest, TheSkinIsTheWornCostumeElseTheStagesAndIsKeptInThePlayer) {
  // No worn costume is pushed, so the skin comes from stage 2.
  Wing(2, 12);
  EXPECT_EQ(wing.CurWingFashionId(), 822u);
  EXPECT_EQ(CurPlayerData()->WingFashionID(), 822u);
}

TEST_F(WingModelTest, ALogoutResetsTheWingToLevelZeroOfStageOne) {
  // Stage, level, awakening, fight value and the worn flag all differ from their reset values, so
  // each check after the logout proves a change.
  Wing(2, 12, 1);
  wing.HandWingIsEquip({.IsEquip = 1});
  EXPECT_TRUE(wing.IsWearWing());
  wing.OnRoleLogout();
  EXPECT_EQ(wing.CurWingLevel(), 0u);
  EXPECT_EQ(wing.CurWingStage(), 1u);
  EXPECT_EQ(wing.CurWingWakeUpLv(), 0u);
  EXPECT_EQ(wing.CurWingFight(), 0);
  EXPECT_FALSE(wing.IsWearWing());
}

TEST_F(WingModelTest, NoRedPointWhileTheWingIsClosed) {
  // SetUp has opened the wing's functions, so they are cleared and an empty list is sent before
  // the wing arrives.
  FuncOpenMgr::Instance().OnRoleLogout();
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{});
  Wing(1, 5);
  EXPECT_FALSE(wing.CheckAllPageRed());
}

}  // namespace
}  // namespace LumoGame
