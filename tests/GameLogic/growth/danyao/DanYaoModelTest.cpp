// Pills against the sample pill tables (Qi pill: steps at 5 and 10 eaten, 5 to eat up to level 20; Tiger pill:
// one step at 5, cooks 60 s a pill): the same-pill steps, the attribute sums, the eat checks and the cooking watch.

#include <gtest/gtest.h>

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/danyao/DanYaoConfigMgr.h"
#include "GameLogic/growth/danyao/DanYaoDataMgr.h"
#include "GameLogic/growth/danyao/HuntDanYaoPage.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

constexpr uint32_t kQiPill = 6401;
constexpr uint32_t kTigerPill = 6402;

class DanYaoModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data.OnRoleLogout();  // whatever an earlier test of another suite left
    data.OnInit();
    Role(10, {lumo::test::Goods(1, kQiPill, 2)});
  }
  void TearDown() override {
    data.OnRoleLogout();
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
  static void Role(uint16_t level, std::vector<net::CSItemData> items, std::vector<uint32_t> open = {211}) {
    PlayerData& player = CreateCurPlayerData();
    player.UpdateRoleBaseData({.Level = level}, false);
    player.UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = std::move(items)});
    FuncOpenMgr::Instance().OnRoleLogout();
    FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = std::move(open)});
  }
  void Eaten(std::vector<net::CSDanYaoUseEntry> entries) {
    data.UpdateUseData({.Total = 1, .DanYaoUseList = std::move(entries)});
  }

  DanYaoDataMgr& data = DanYaoDataMgr::Instance();
};

TEST_F(DanYaoModelTest, TheSameDanYaoStepIsTheLastOneReached) {
  DanYaoConfigMgr& cfg = DanYaoConfigMgr::Instance();
  struct Case {
    uint32_t pill, eaten;
    int32_t step;  // the step's UseCnt, 0 for none
  };
  for (const Case& c : {Case{kQiPill, 0, 0}, Case{kQiPill, 4, 0}, Case{kQiPill, 5, 5}, Case{kQiPill, 9, 5},
                        Case{kQiPill, 10, 10}, Case{kQiPill, 40, 10}, Case{kTigerPill, 3, 0}, Case{kTigerPill, 5, 5}}) {
    const auto* step = cfg.GetSameDanYaoAttrAddCfg(c.pill, c.eaten);
    EXPECT_EQ(step == nullptr ? 0 : static_cast<int32_t>(step->UseCnt), c.step) << c.pill << " eaten " << c.eaten;
  }
  EXPECT_FLOAT_EQ(HuntDanYaoItem::SameDanYaoRate(kQiPill, 7), 0.1f);
  EXPECT_FLOAT_EQ(HuntDanYaoItem::SameDanYaoRate(kTigerPill, 3), 0.0f);
}

TEST_F(DanYaoModelTest, TheSumsApplyTheRateOfTheStepReached) {
  Eaten({{.DanYaoItemID = kQiPill, .UseCnt = 6}, {.DanYaoItemID = kTigerPill, .UseCnt = 2}});
  const auto sums = data.GetAttrDict();
  ASSERT_NE(sums.Find(1), nullptr);
  EXPECT_FLOAT_EQ(sums.Find(1)->Value, 66 + 10);  // 6 Qi pills at +10% and 2 Tiger pills of 5
  ASSERT_NE(sums.Find(2), nullptr);
  EXPECT_FLOAT_EQ(sums.Find(2)->Value, 6);
}

TEST_F(DanYaoModelTest, APillCanBeEatenWithinItsLimitWhileTheFunctionIsOpen) {
  EXPECT_TRUE(data.CheckCanEatingById(kQiPill));
  EXPECT_TRUE(data.CheckCanEating());
  Eaten({{.DanYaoItemID = kQiPill, .UseCnt = 5}});
  EXPECT_FALSE(data.CheckCanEatingById(kQiPill));  // 5 of 5 at level 10
  Role(3, {lumo::test::Goods(1, kTigerPill, 2)});
  EXPECT_FALSE(data.CheckCanEatingById(kTigerPill));  // no band holds level 3
  Role(10, {lumo::test::Goods(1, kQiPill, 2)}, {});
  EXPECT_FALSE(data.CheckCanEating());
}

TEST_F(DanYaoModelTest, ACookingBatchIsWatchedUntilItsEnd) {
  const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
  data.UpdateComposeData(
      {.Total = 1, .DanYaoComposeList = {{.DanYaoItemID = kTigerPill, .ItemCnt = 3, .StartComposeTime = now}}});
  EXPECT_EQ(data.GetCookingState(kTigerPill), DanYaoCookingState::CookingNotFinish);
  EXPECT_TRUE(data.TimerRunning());
  data.UpdateComposeData(
      {.Total = 1, .DanYaoComposeList = {{.DanYaoItemID = kTigerPill, .ItemCnt = 3, .StartComposeTime = now - 180}}});
  EXPECT_EQ(data.GetCookingState(kTigerPill), DanYaoCookingState::CookingHasFinished);
  data.OnTimer();
  EXPECT_TRUE(data.CookingIds().empty());
  // No server takes the finish here: the finished batch waits to be collected, and the watch goes on for it.
  EXPECT_TRUE(data.FinishingIds().empty());
  EXPECT_TRUE(data.TimerRunning());
  EXPECT_EQ(data.GetCookingState(kQiPill), DanYaoCookingState::NotCookingNoTime);
  // A merge push that ends an entry drops it, and the watch ends at its next tick.
  data.UpdateComposeData({.Total = 0, .DelDanYaoComposeList = {kTigerPill}});
  EXPECT_EQ(data.GetComposeEntry(kTigerPill), nullptr);
  EXPECT_EQ(data.GetCookingState(kTigerPill), DanYaoCookingState::NotCookingHasTime);
  data.OnTimer();
  EXPECT_FALSE(data.TimerRunning());
}

}  // namespace
}  // namespace LumoGame
