// The spring festival's state: the cumulative gift on offer, the limited gifts the shop has sent, the week card's
// days and the red points, and what a logout leaves.

#include <gtest/gtest.h>

#include "../../commerce/welfare/WelfareSamples.h"
#include "GameLogic/activities/spring/SpringActivityDataMgr.h"
#include "SpringSamples.h"

namespace LumoGame {
namespace {

class SpringActivityDataMgrTest : public ::testing::Test {
 protected:
  // The manager lives for the process: the test starts from none of an earlier test's state, and leaves none.
  void SetUp() override { testing::ClearBoardEventSamples(); }
  void TearDown() override { testing::ClearBoardEventSamples(); }
  // The same instance the testing fill functions write to, so a test may fill through them and
  // read the result here without passing anything along.
  SpringActivityDataMgr& data = SpringActivityDataMgr::Instance();
};

TEST_F(SpringActivityDataMgrTest, BeforeAnyPushNothingIsOfferedOrRed) {
  EXPECT_EQ(data.GetCurCumuDay(), 0);
  EXPECT_EQ(data.GetCurWishGiftCfg(0), nullptr);
  // A day with no entry reads as state 3, the value the samples give days still to come, and not
  // as 0.
  EXPECT_EQ(data.GetFestivalSignStateByDay(1), 3u);
  EXPECT_EQ(data.GetSignActGoodId(), 0u);
  EXPECT_FALSE(data.CheckNeedReceive());
  EXPECT_FALSE(data.IsNeedFestivalSignRed());
  EXPECT_FALSE(data.CheckCanGetFestivalExchange());
}

TEST_F(SpringActivityDataMgrTest, TheCumulativeGiftOnOfferFollowsTheLastBought) {
  // The days are pushed as 5, 1, 3, so the right answers below need the next higher day, not the
  // next entry in the list.
  data.UpdtaFestivalWishGiftCfg({.CumuGiftCfg = {{.Day = 5}, {.Day = 1}, {.Day = 3}}});
  struct Case {
    int32_t lastBought;
    int32_t offered;
  };
  // Last bought 1 offers 3; the highest day, 5, stays on offer once bought; 4 is no listed day and
  // offers 0.
  for (const Case c : {Case{0, 1}, Case{1, 3}, Case{3, 5}, Case{5, 5}, Case{4, 0}}) {
    data.UpdtaFestivalWishData({.LastBuyCumuDay = c.lastBought});
    EXPECT_EQ(data.GetCurCumuDay(), c.offered) << "last bought " << c.lastBought;
  }
}

TEST_F(SpringActivityDataMgrTest, LimitedGiftsAreTheListedOnesTheShopSentBySortValue) {
  testing::FillSpringSamples();
  const auto gifts = data.GetChaozhiGiftData();
  ASSERT_EQ(gifts.size(), 2u) << "goods 83099 never came from the shop";
  // 83012 has sort value 1 and 83011 has 2, the reverse of their order by number and in the pushed
  // list.
  EXPECT_EQ(gifts[0].GoodsID, 83012u);
  EXPECT_EQ(gifts[1].GoodsID, 83011u);
}

TEST_F(SpringActivityDataMgrTest, WeekCardDaysAreReplacedWholeAndRedOnlyWhileTheCardRuns) {
  testing::FillSpringSamples();
  EXPECT_EQ(data.GetFestivalSignStateByDay(3), 2u);
  EXPECT_TRUE(data.IsNeedFestivalSignRed());
  EXPECT_TRUE(data.CheckHasBuySignCard());
  // Only day 1 is listed now, so day 3 falls from state 2 to the state of an unlisted day.
  data.UpdtaFestivalSignActData({.NowDay = 1, .XinChunWeekCardList = {{1, 2}}});
  EXPECT_EQ(data.GetFestivalSignStateByDay(3), 3u) << "a second push drops the days it no longer lists";
  testing::OpenWelfareActivities({41, 42, 45});
  EXPECT_FALSE(data.IsNeedFestivalSignRed()) << "the week card's activity has ended";
}

TEST_F(SpringActivityDataMgrTest, TheWordRedPointNeedsATierWithCostsAllHeld) {
  testing::FillSpringSamples();
  EXPECT_TRUE(data.CheckCanGetFestivalExchange()) << "tier 1 needs one word of spring, three are held";
  // With no costs there is nothing the role lacks, so a check that only looks for a missing item
  // would wrongly light the point.
  data.UpdataFestivalExchangeCfg({.ConfigList = {{.DangWei = 9, .ExchangeCnt = 3}}});
  EXPECT_FALSE(data.CheckCanGetFestivalExchange()) << "a tier without costs never lights it";
}

TEST_F(SpringActivityDataMgrTest, LogoutForgetsTheWishesAndEverythingElse) {
  testing::FillSpringSamples();
  // Proves a wish was due before the logout; otherwise the checks below could pass on state that
  // was never filled.
  ASSERT_TRUE(data.CheckNeedReceive());
  data.OnRoleLogout();
  EXPECT_FALSE(data.CheckNeedReceive());
  EXPECT_EQ(data.GetWishAwardDataEntry(1), nullptr);
  EXPECT_EQ(data.GetWishGiftCfgCount(), 0u);
  EXPECT_TRUE(data.GetWishCfg().AwardList.empty());
  EXPECT_EQ(data.GetGetXinChunWeekCardData(), nullptr);
  EXPECT_TRUE(data.GetChaozhiGiftData().empty());
}

}  // namespace
}  // namespace LumoGame
