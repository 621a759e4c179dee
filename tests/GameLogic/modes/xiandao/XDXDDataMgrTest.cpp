// The rotating levels' data against the sample tables: the rotation's two levels from the push, the shop stage
// that follows the running level's waves, and what a level start and a logout forget.

#include <gtest/gtest.h>

#include "GameLogic/modes/xiandao/XDXDDataMgr.h"
#include "GameLogic/modes/xiandao/XianDaoConfigMgr.h"

namespace LumoGame {
namespace {

constexpr uint32_t kNormalLevel = 8901;  // stage 1: waves 1 and 2, stage 2: wave 3
constexpr uint32_t kPlainLevel = 6001;   // a level whose waves have no shop

net::CSNotifyXianDaoData Push(int32_t rotation, int32_t left, int32_t bought) {
  return {.RotateID = rotation, .TodayCanChallengeCnt = left, .TodayPurchasedCnt = bought};
}

class XDXDDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { data.OnRoleLogout(); }
  void TearDown() override { data.OnRoleLogout(); }
  XDXDDataMgr& data = XDXDDataMgr::Instance();
};

TEST_F(XDXDDataMgrTest, ThePushNamesTheRotationsLevelsAndAnUnknownRotationKeepsThem) {
  EXPECT_EQ(data.RotateID(), 0);
  EXPECT_EQ(data.TodayCanChallengeCnt(), 0);
  EXPECT_EQ(data.TodayPurchasedCnt(), 0);
  EXPECT_EQ(data.LevelNormalEntry(), nullptr);
  EXPECT_EQ(data.LevelAdventureEntry(), nullptr);

  data.UpdateNotifyXianDanData(Push(1, 3, 1));
  ASSERT_NE(data.LevelNormalEntry(), nullptr);
  ASSERT_NE(data.LevelAdventureEntry(), nullptr);
  EXPECT_EQ(data.LevelNormalEntry()->LevelID, 8901);
  EXPECT_EQ(data.LevelAdventureEntry()->LevelID, 8902);
  EXPECT_EQ(data.TodayCanChallengeCnt(), 3);
  EXPECT_EQ(data.TodayPurchasedCnt(), 1);

  data.UpdateNotifyXianDanData(Push(99, 2, 1));
  EXPECT_EQ(data.RotateID(), 99);
  EXPECT_EQ(data.TodayCanChallengeCnt(), 2);
  ASSERT_NE(data.LevelNormalEntry(), nullptr);
  EXPECT_EQ(data.LevelNormalEntry()->LevelID, 8901);
}

TEST_F(XDXDDataMgrTest, TheShopStageFollowsTheWavesAndNeverGoesBack) {
  data.SetWave(1, kNormalLevel);
  EXPECT_EQ(data.CurXianDaoStageId(), 1u);
  EXPECT_EQ(data.CalculateLeftTime(), 40);  // 40.9 seconds, the fraction dropped
  data.SetWave(3, kNormalLevel);
  EXPECT_EQ(data.CurXianDaoStageId(), 2u);
  EXPECT_EQ(data.CalculateLeftTime(), 80);
  data.SetWave(2, kNormalLevel);  // a wave of stage 1 after stage 2
  EXPECT_EQ(data.Wave(), 2);
  EXPECT_EQ(data.CurXianDaoStageId(), 2u);
  data.SetWave(9, kNormalLevel);  // no such wave: nothing moves
  EXPECT_EQ(data.CurXianDaoStageId(), 2u);
}

TEST_F(XDXDDataMgrTest, AStageWithoutAShopClearsTheHeldRow) {
  data.SetWave(3, kNormalLevel);
  data.OnXianDaoLevelStart();
  data.SetWave(1, kPlainLevel);
  EXPECT_EQ(data.CurXianDaoStageId(), 0u);
  EXPECT_EQ(data.CalculateLeftTime(), 0);
}

// A later run starts from the first stage, not from the one an earlier run reached.
TEST_F(XDXDDataMgrTest, ALevelStartForgetsTheStageAndWaveOfTheRunBefore) {
  data.SetWave(3, kNormalLevel);
  data.OnXianDaoLevelStart();
  EXPECT_EQ(data.CurXianDaoStageId(), 0u);
  EXPECT_EQ(data.Wave(), 1);
  data.SetWave(1, kNormalLevel);
  EXPECT_EQ(data.CurXianDaoStageId(), 1u);
}

TEST_F(XDXDDataMgrTest, LogoutForgetsTheRoleAndTheRun) {
  data.UpdateNotifyXianDanData(Push(1, 3, 0));
  data.SetWave(3, kNormalLevel);
  data.SetMineKuangShiNum(70);
  data.SetXianDaoLevelType(2);
  data.OnRoleLogout();
  EXPECT_EQ(data.XianDaoLevelType(), 1);
  EXPECT_EQ(data.Wave(), 1);
  EXPECT_EQ(data.MineKuangShiNum(), 0);
  EXPECT_FALSE(data.HasData());
  EXPECT_EQ(data.LevelNormalEntry(), nullptr);
  EXPECT_EQ(data.LevelAdventureEntry(), nullptr);
  EXPECT_EQ(data.CurXianDaoShopConfig(), nullptr);
}

TEST(XianDaoConfigMgrTest, AGoodIsTheFirstRowOfItsSkillAtTheLevel) {
  XianDaoConfigMgr& cfg = XianDaoConfigMgr::Instance();
  const auto* good = cfg.GetXianDaoSkillGoodsConfigs(10, 2);
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->BaseBuyPrice, 40u);
  EXPECT_EQ(cfg.GetXianDaoSkillGoodsConfigs(10, 4), nullptr);
  EXPECT_EQ(cfg.GetXianDaoSkillGoodsConfigs(99, 1), nullptr);
  EXPECT_EQ(cfg.GetXianDaoShopConfig(8901, 3), nullptr);
  EXPECT_EQ(cfg.GetParamConfig(XianDaoParam::DailyPurchases)->FuncParam, 3u);
}

}  // namespace
}  // namespace LumoGame
