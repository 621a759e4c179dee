// The festival's state as the pushes leave it, and the red points of its strands.

#include <gtest/gtest.h>

#include "../../commerce/welfare/WelfareSamples.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/holiday/HolidayActDataMgr.h"
#include "GameLogic/activities/holiday/HolidayActNetMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"

namespace LumoGame {
namespace {

using testing::OpenWelfareActivities;

// The manager is one instance for the whole process, so what one test pushes would still be there
// for the next. Logging the role out before and after each test gives every case an empty manager,
// whatever ran earlier. TearDown also clears the activity list and the current player, because
// some cases open activity types or fill a bag.
class HolidayActDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Init runs only while no entry is registered, so later tests in the same process do not
    // repeat it.
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
    data.OnRoleLogout();
  }
  void TearDown() override {
    data.OnRoleLogout();
    ActivityDataMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
  // Creates the current player before pushing the items, so a test needs no role of its own.
  // TearDown drops that player again.
  static void Bag(std::vector<net::CSItemData> items) {
    CreateCurPlayerData().UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = std::move(items)});
  }
  // Sends the tiers and the end in one push. The end defaults to 0 for the cases that look only at
  // tiers.
  void ConsumeTiers(std::vector<net::CSFestCumuConsumeActEntry> tiers, int32_t end = 0) {
    data.UpdateLimitChargeData({.EndTime = end, .FestCumuConsumeActEntries = std::move(tiers)});
  }

  HolidayActDataMgr& data = HolidayActDataMgr::Instance();
};

// Six names are the pushed stem plus a fixed suffix, so "lantern" gives "lantern_bg". The two
// banners are taken whole, as "top" and "foot" show, and get no suffix.
TEST_F(HolidayActDataMgrTest, TheThemeNamesTheWindowsSpritesFromItsStem) {
  EXPECT_TRUE(data.ImgBgStr().empty()) << "no names before the first theme";
  data.UpdateFestActCfg({.BottomFrame = "lantern", .Banner = "top", .BottomBanner = "foot"});
  EXPECT_EQ(data.ImgBgStr(), "lantern_bg");
  EXPECT_EQ(data.ImgLowBgStr(), "lantern_board_zs");
  EXPECT_EQ(data.ImgTabSelectStr(), "lantern_yeqian_01");
  EXPECT_EQ(data.ImgTabNoSelectStr(), "lantern_yeqian_02");
  EXPECT_EQ(data.ItemBgStr(), "lantern_board_xx");
  EXPECT_EQ(data.ImgCloseStr(), "lantern_gb");
  EXPECT_EQ(data.ImgBannerStr(), "top");
  EXPECT_EQ(data.ImgBannerBottomStr(), "foot");
}

TEST_F(HolidayActDataMgrTest, AConsumptionTierIsDrawnOnlyByARecordOfItsOwnCurrencyAndAmount) {
  ConsumeTiers({{.CumuMoneyLevel = 1, .CumuMoneyType = 3, .CumuMoneyNum = 100},
                {.CumuMoneyLevel = 2, .CumuMoneyType = 3, .CumuMoneyNum = 200}});
  // The first record agrees with tier 1 in level and amount but has currency 2 instead of 3, so it
  // must not mark the tier. The second agrees with tier 2 in all three. Currency 3 is reported
  // twice, and 120 has to replace 500, not add up to 620.
  data.UpdateCumuConsumeData(
      {.FestCumuConsumeActAwardRecord = {{.CumuMoneyLevel = 1, .CumuMoneyType = 2, .CumuMoney = 100},
                                         {.CumuMoneyLevel = 2, .CumuMoneyType = 3, .CumuMoney = 200}},
       .FestCumuConsumeMoneyRecord = {{.CumuMoneyType = 3, .CumuMoney = 500}, {.CumuMoneyType = 3, .CumuMoney = 120}}});
  const auto& tiers = data.LimitChargeList();
  EXPECT_FALSE(tiers[0].HaveDrawn()) << "the record names another currency";
  EXPECT_TRUE(tiers[1].HaveDrawn());
  EXPECT_EQ(data.GetCostNumByCurrencyType(3), 120) << "the later record of a currency counts";
  // With 120 spent, tier 1 (100) is done and tier 2 (200) is not, although tier 2 is drawn: the
  // two flags are judged apart. Tier 1, done and undrawn, is what makes the last check true.
  EXPECT_TRUE(tiers[0].IsDone());
  EXPECT_FALSE(tiers[1].IsDone());
  EXPECT_TRUE(data.IsHavaDoneActive());
}

TEST_F(HolidayActDataMgrTest, ConsumptionTiersSortUndrawnThenDoneThenInPushOrder) {
  ConsumeTiers({{.CumuMoneyLevel = 1, .CumuMoneyType = 3, .CumuMoneyNum = 50},
                {.CumuMoneyLevel = 2, .CumuMoneyType = 3, .CumuMoneyNum = 900},
                {.CumuMoneyLevel = 3, .CumuMoneyType = 3, .CumuMoneyNum = 100},
                {.CumuMoneyLevel = 4, .CumuMoneyType = 3, .CumuMoneyNum = 800}});
  data.UpdateCumuConsumeData(
      {.FestCumuConsumeActAwardRecord = {{.CumuMoneyLevel = 1, .CumuMoneyType = 3, .CumuMoney = 50}},
       .FestCumuConsumeMoneyRecord = {{.CumuMoneyType = 3, .CumuMoney = 150}}});
  auto list = data.LimitChargeList();
  // The list is a copy, so the manager's own order stays as pushed. With 150 spent, tier 3 (100)
  // is done and undrawn, 2 and 4 are unreached, and 1 is drawn, which gives 3, 2, 4, 1. The stable
  // sort keeps tiers that rank equal in push order, and 900 staying ahead of 800 shows that the
  // amount does not decide.
  std::stable_sort(list.begin(), list.end(), &HolidayLimitConsumeEntry::Before);
  std::vector<int32_t> order;
  for (const auto& tier : list) order.push_back(tier.Entry().CumuMoneyLevel);
  EXPECT_EQ(order, (std::vector<int32_t>{3, 2, 4, 1}));
}

// The end is kept in whole seconds, so a claim a second before it is still in time.
TEST_F(HolidayActDataMgrTest, TheConsumptionEndKeepsEverySecond) {
  // A 32-bit float holds only multiples of 128 at this size, so the final 1 would be lost if the
  // end ever passed through one. The empty tier list also shows that the end is kept without any
  // tier.
  ConsumeTiers({}, 1'800'000'001);
  EXPECT_EQ(data.CurCostActiveTime(), 1'800'000'001);
}

TEST_F(HolidayActDataMgrTest, AReachedChargeTierIsClaimableOnlyWhileTheChargeStrandIsOpen) {
  data.UpdataCumuChargeActEntry({.FestCumuChargeActEntries = {{.CumuMoneyNum = 60}, {.CumuMoneyNum = 300}}});
  data.UpdataCumuChargeActData({.CumuMoneyNum = 100, .FestCumuChargeActAwardRecord = {{.CumuMoney = 60}}});
  OpenWelfareActivities({34});
  EXPECT_FALSE(data.CheckIsCanGetChargeEntry()) << "60 is claimed and 300 not reached";
  // This push carries no claim records, and the 60 tier becomes claimable again: a push replaces
  // the earlier claims and does not add to them.
  data.UpdataCumuChargeActData({.CumuMoneyNum = 100});
  EXPECT_TRUE(data.CheckIsCanGetChargeEntry());
  // The charge data is unchanged here. Only the open type moves from 34 to 35, and that alone
  // turns the answer to false.
  OpenWelfareActivities({35});
  EXPECT_FALSE(data.CheckIsCanGetChargeEntry());
}

TEST_F(HolidayActDataMgrTest, TheConsecutiveChargeWaitsForTheClaimsPushAndCountsDaysApart) {
  data.UpdataLianXuChargeCfg(
      {.LianXuChargeCfgList = {
           {.Diamond = 60, .DayIdx = 1},
           {.Diamond = 120, .DayIdx = 2, .DaysBootyAwardList = {.AwardItem = {{.AwardItemType = 3}}}},
       }});
  data.UpdataLianXuChargeData({.DailyChargeRecordList = {{.Day = 1, .Diamond = 60}}});
  EXPECT_FALSE(data.CheckLianXuRedNode()) << "no claims pushed yet";
  // An empty push still counts as the claims having arrived. From here the 60 reached on day 1 can
  // be claimed, while 120 is still out of reach.
  data.UpdataLianXuChargeAwardData({});
  EXPECT_TRUE(data.CheckCanAwardByDiamond(60));
  EXPECT_FALSE(data.CheckCanAwardByDiamond(120));
  // Days 1 (150) and 4 (130) both reach 120, which makes the two days that the second entry asks
  // for. The gap between them does not reset the count.
  data.UpdataLianXuChargeData({.DailyChargeRecordList = {{.Day = 1, .Diamond = 150}, {.Day = 4, .Diamond = 130}}});
  EXPECT_TRUE(data.CheckCanGetTotalAward(120, 2)) << "two days of 120 or more, not adjacent";
  data.UpdataLianXuChargeAwardData({.DailyChargeAwardRecordList = {{.Day = 1, .Diamond = 60}},
                                    .TotalChargeAwardRecordList = {{.Day = 2, .Diamond = 120}}});
  EXPECT_FALSE(data.CheckLianXuRedNode());
}

TEST_F(HolidayActDataMgrTest, OnlyGiftsThatCostNothingLightTheRedPoint) {
  // Gift 1 has a count of 60 but no currency type, so its own point treats it as free. Gift 2
  // costs 60 of currency 3, and gift 3 has buy type 2, which is not free even with no currency
  // set. The home point looks at the count instead, so the 60 on gift 1 keeps it dark.
  data.UpdataLevelLimitGiftRes(
      {.GiftDataList = {{.DangWei = 1, .BuyType = 1, .CurrencyType = 0, .CurrencyCnt = 60, .MaxBuyCnt = 1},
                        {.DangWei = 2, .BuyType = 1, .CurrencyType = 3, .CurrencyCnt = 60, .MaxBuyCnt = 1},
                        {.DangWei = 3, .BuyType = 2, .MaxBuyCnt = 1}}});
  const auto& gifts = data.LevelLimitGiftCfgs();
  EXPECT_TRUE(data.CheckLevelLimitRedPoint(gifts[0])) << "no currency: free";
  EXPECT_FALSE(data.CheckLevelLimitRedPoint(gifts[1]));
  EXPECT_FALSE(data.CheckLevelLimitRedPoint(gifts[2]));
  EXPECT_FALSE(data.IsNeedLevelLimitGiftRed()) << "the home point counts only a count of 0";
  data.UpdataLevelLimitGiftRes({.GiftDataList = {{.DangWei = 4, .BuyType = 0, .MaxBuyCnt = 2}}});
  EXPECT_TRUE(data.IsNeedLevelLimitGiftRed());
  // Two bought of a maximum of two leaves nothing to take, so even a free gift stops lighting the
  // point.
  data.HandLevelLimitGiftData({.LevelLimitGiftList = {{.DangWei = 4, .BuyCnt = 2}}});
  EXPECT_FALSE(data.IsNeedLevelLimitGiftRed()) << "bought up";
}

TEST_F(HolidayActDataMgrTest, AnExchangeLightsItsPointOnlyWithEveryItemHeldAndExchangesLeft) {
  OpenWelfareActivities({38});
  Bag({{.ItemGID = 1, .ItemID = 7301, .StackCnt = 5, .ItemType = 1}});
  data.UpdataFestivalExchangeCfg(
      {.ConfigList = {{.DangWei = 1, .ExchangeCnt = 3},
                      {.DangWei = 2, .ExchangeCnt = 1, .ConsumeList = {{7301, 2}}},
                      {.DangWei = 3, .ExchangeCnt = 1, .ConsumeList = {{7301, 1}, {7302, 1}}}}});
  data.UpdataFestivalExchangeData({.GiftList = {{.DangWei = 2, .ExchangeCnt = 1}}});
  EXPECT_FALSE(data.CheckCanGetFestivalExchange()) << "1 has no items, 2 is at its limit, 3 lacks a word";
  // With the record gone, exchange 2 has its one exchange left and needs 2 of the 5 held, so it
  // alone lights the point. Exchange 1 still has no items to give, and exchange 3 still lacks
  // 7302.
  data.UpdataFestivalExchangeData({});
  EXPECT_TRUE(data.CheckCanGetFestivalExchange());
}

TEST_F(HolidayActDataMgrTest, LoggingOutLeavesNothingOfTheRoleForTheNext) {
  data.UpdateFestActCfg({.BottomFrame = "lantern"});
  data.UpdataCumuChargeActData({.CumuMoneyNum = 300});
  data.HandLevelLimitGiftData({.LevelLimitGiftList = {{.DangWei = 1, .BuyCnt = 1}}});
  // The logout goes through the net manager, not the data manager, so this also checks that it is
  // passed on to the data. The checks below cover the theme, the charge total and the gift counts.
  HolidayActNetMgr::Instance().OnRoleLogout();
  EXPECT_FALSE(data.FestActCfg().has_value());
  EXPECT_TRUE(data.ImgBgStr().empty());
  EXPECT_EQ(data.CurCumuMoneyNum(), 0);
  EXPECT_EQ(data.GetBuyCntByDangwei(1), 0u);
}

}  // namespace
}  // namespace LumoGame
