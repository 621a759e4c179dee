// The checks behind the sign-in bar, the fund lists, the super month card's game day, entrance and red point, and
// the carnival's merges, orders and red points; and that a logout leaves nothing of the role behind.

#include <gtest/gtest.h>

#include <vector>

#include "../../framework/core/CoreTestSupport.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/carnival/SevenDayHappyDataMgr.h"
#include "GameLogic/commerce/welfare/carnival/SevenDayHappyUI.h"
#include "GameLogic/commerce/welfare/monthcard/SuperMonthCardDataMgr.h"
#include "GameLogic/commerce/welfare/signin/SignInFundPages.h"
#include "GameLogic/commerce/welfare/signin/SignInUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "WelfareCardSamples.h"
#include "WelfareSamples.h"

namespace LumoGame {
namespace {

// Runs the data managers and the static helpers of the windows without opening a window. The
// managers are shared by all tests in the process, so each test fills what it needs and TearDown
// logs the role out again. The held clock is a member and so outlives TearDown, which means the
// logout still runs on it.
class WelfareCardsDataTest : public ::testing::Test {
 protected:
  // The event table is set up only while it is empty, so it is not initialised a second time when
  // an earlier test has already done so.
  void SetUp() override {
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
  }
  void TearDown() override { testing::ClearWelfareCardSamples(); }
  testing::HeldServerClock clock;  // a boundary second reads as the second it is
};

// Only the day is set, which is all these progress checks supply; states and awards stay at their
// defaults.
std::vector<net::CSSignActAwardDataEntry> Milestones(std::vector<int16_t> days) {
  std::vector<net::CSSignActAwardDataEntry> list;
  for (int16_t day : days) list.push_back({.Day = day});
  return list;
}

// The first and last segments are an eighth of the bar each. Five signed days are halfway from 3
// to 7, which adds half of the second segment, 0.125, to the first 0.125. Day 29 is seven of the
// eight days from 22 to 30, so it adds 7/8 of the last eighth to 0.875.
TEST_F(WelfareCardsDataTest, TheMilestoneBarFillsBySegmentsAndIsFullFromTheLastMilestoneOn) {
  const auto five = Milestones({3, 7, 15, 22, 30});
  struct Case {
    int32_t signedDays;
    float value;
  };
  for (Case c :
       {Case{0, 0}, Case{3, 0.125F}, Case{5, 0.25F}, Case{29, 0.875F + 0.125F * 7 / 8}, Case{30, 1}, Case{31, 1}}) {
    EXPECT_FLOAT_EQ(SignInWelfarePageUI::ProgressValue(c.signedDays, five), c.value) << c.signedDays;
  }
  // Without milestones there is no last one to measure against, and the bar must stay empty.
  EXPECT_FLOAT_EQ(SignInWelfarePageUI::ProgressValue(5, {}), 0);
  // A sixth milestone has no segment of its own: the bar holds at the five segments' end, then fills at the last.
  const auto six = Milestones({3, 7, 15, 22, 30, 40});
  EXPECT_FLOAT_EQ(SignInWelfarePageUI::ProgressValue(35, six), 1);
  EXPECT_FLOAT_EQ(SignInWelfarePageUI::ProgressValue(40, six), 1);
}

// The expected rows, counted from 0, fit five days to a row. With ten signed, the next day is 11,
// the first of row 2, while the last signed day, 10, still ends row 1. With none signed there is
// no last day, and the row must stay at 0 and not go below it.
TEST_F(WelfareCardsDataTest, TheDayGridScrollsToTheNextDayOrBackToTheLastSignedRow) {
  EXPECT_EQ(SignInWelfarePageUI::ScrollRow(10, true), 2);
  EXPECT_EQ(SignInWelfarePageUI::ScrollRow(10, false), 1);
  EXPECT_EQ(SignInWelfarePageUI::ScrollRow(12, false), 2);
  EXPECT_EQ(SignInWelfarePageUI::ScrollRow(0, false), 0);
}

// The sort gets only configuration entries, so the samples must be loaded first for it to know
// which days are claimed. The list is a copy, and sorting it leaves the manager's own order alone.
TEST_F(WelfareCardsDataTest, FundRewardsListClaimedOnesLastThenByDay) {
  testing::FillSignInSamples();
  auto list = WelfareDataMgr::Instance().SuperValueFundCfgList();
  SuperValueFundPageUI::SortList(list);
  std::vector<int32_t> days;
  for (const auto& e : list) days.push_back(e.LoginDay);
  EXPECT_EQ(days, (std::vector<int32_t>{3, 4, 5, 6, 7, 1, 2}));
}

// The cases sit on the edges of a game day: a claim one second before the turn belongs to the day
// before, while one at the turn still counts 86399 seconds later, in the day's last second. A
// claim time of 0 means never claimed.
TEST_F(WelfareCardsDataTest, TheMonthCardsGameDayTurnsAtSixteenHundredUtc) {
  // The integer division drops the part of a day, which takes 1800000000 down to 1799971200.
  const uint32_t day = 1'800'000'000 / 86400 * 86400;  // a 00:00 UTC
  // 57600 seconds are sixteen hours.
  const uint32_t turn = day + 57600;
  struct Case {
    uint32_t claimed;
    uint32_t now;
    bool today;
  };
  // A claim on a later day than now is one the server's clock was set back from: today is claimed too.
  for (Case c : {Case{turn - 1, turn, false}, Case{turn, turn + 86399, true}, Case{0, turn, false},
                 Case{turn + 10, turn + 20, true}, Case{turn + 86400, turn + 10, true}}) {
    TimeUtil::SetServerTime(c.now, 0);
    EXPECT_EQ(SuperMonthCardDataMgr::ClaimedToday(c.claimed), c.today) << c.claimed << " at " << c.now;
  }
}

// The client offers the daily reward as the server pays it: once a game day, and none before the purchase's day.
TEST_F(WelfareCardsDataTest, TheMonthCardsDailyRewardIsOfferedOnceADayFromItsPurchase) {
  // The same turn of the game day as in the test above, 1800028800. The cases are written as
  // offsets from it, so a step of 86400 is exactly one game day.
  const uint32_t turn = 1'800'000'000 / 86400 * 86400 + 57600;
  struct Case {
    const char* what;
    uint32_t bought;
    uint32_t claimed;
    uint32_t now;
    bool offered;
  };
  // Time passed does not matter, only the game day: a claim at turn - 10 is just twenty seconds
  // old at turn + 10 and yet is yesterday's. On the day of purchase the reward is due at once.
  const Case cases[] = {
      {"not bought", 0, 0, turn, false},
      {"bought today", turn + 5, 0, turn + 10, true},
      {"bought a day later, the clock set back since", turn + 86400, 0, turn + 10, false},
      {"claimed yesterday", turn - 86400, turn - 10, turn + 10, true},
      {"claimed today", turn - 86400, turn + 5, turn + 10, false},
      {"claimed a day later, the clock set back since", turn - 86400, turn + 86400, turn + 10, false}};
  // The clock has to be set before the check, because the card holds only its own times and the
  // current one is read from TimeUtil.
  for (const Case& c : cases) {
    TimeUtil::SetServerTime(c.now, 0);
    const net::CSSuperMonthCardDataEntry card{
        .MonthCardType = 1, .BuyMonthCardTime = c.bought, .RecvDailyAwardTimestamp = c.claimed};
    EXPECT_EQ(SuperMonthCardDataMgr::DailyClaimable(card), c.offered) << c.what;
  }
}

// Each fill replaces the value card's state, so the three stages run one after another without a
// logout between them.
TEST_F(WelfareCardsDataTest, TheMonthCardsEntranceRedPointAndReadinessFollowItsCards) {
  auto& card = SuperMonthCardDataMgr::Instance();
  testing::FillMonthCardSamples(false, false, false);
  EXPECT_FALSE(card.CheckCardIsSelectbyType(1)) << "the optional daily slot has no pick";
  EXPECT_TRUE(card.CheckCardIsSelectbyType(2)) << "fixed slots only";
  // The samples mark the card as clicked, so this shows that nothing else lights it before a
  // purchase.
  EXPECT_FALSE(card.CheckRedPoint()) << "clicked, nothing bought";
  testing::FillMonthCardSamples(true, true, false);
  EXPECT_TRUE(card.CheckCardIsSelectbyType(1));
  EXPECT_TRUE(card.CheckRedPoint()) << "bought and not claimed today";
  EXPECT_TRUE(card.CheckEntranceOpen());
  // The result is a pointer, so it is asserted before the next line reads through it. Choice 122
  // is the second of the optional slot, the one that holds gold.
  ASSERT_NE(card.GetSuperMonthCardBootyAwardList(1, 2, 2, 122), nullptr);
  EXPECT_EQ(card.GetSuperMonthCardBootyAwardList(1, 2, 2, 122)->AwardItem.front().AwardItemCnt, 20000);
  testing::FillMonthCardSamples(true, true, true);
  EXPECT_FALSE(card.CheckRedPoint());
  // An owner's entrance ends with the activity, whatever the function and the activity say.
  TimeUtil::SetServerTime(testing::kWelfareNow + 41 * 86400, 0);
  // The samples end the activity 40 days after kWelfareNow, so the clock now stands one day past
  // the end although the card is still owned.
  EXPECT_FALSE(card.CheckEntranceOpen());
}

// Slots are replaced card by card: card 2 goes from two slots to the one sent here, and card 1
// keeps its three.
TEST_F(WelfareCardsDataTest, AMonthCardConfigurationKeepsTheSlotsOfCardsItDoesNotName) {
  auto& card = SuperMonthCardDataMgr::Instance();
  testing::FillMonthCardSamples(false, false, false);
  card.UpdateSuperCardCfg(
      {.CardList = {{.CardType = 2, .GoodsID = 88005}},
       .CardBootyList = {{.CardType = 2, .BootyType = 1, .Field = 1, .BootyIDList = {{.BootyID = 9}}}}});
  ASSERT_TRUE(card.GetSuperMonthCardBootyCfgById(1, 0).has_value());
  // The second argument of 0 takes in every booty type, since card 1 has one slot of type 1 and
  // two of type 2.
  EXPECT_EQ(card.GetSuperMonthCardBootyCfgById(1, 0)->size(), 3u);
  EXPECT_EQ(card.GetSuperMonthCardBootyCfgById(2, 0)->size(), 1u);
}

TEST_F(WelfareCardsDataTest, ALogoutClosesTheMonthCardAndForgetsItsSlotsAndGoodsQuery) {
  auto& card = SuperMonthCardDataMgr::Instance();
  testing::FillMonthCardSamples(true, true, false);
  // No goods query runs in this test, so both flags are set by hand to give the logout something
  // to reset.
  card.IsQueryGoodsFinish = true;
  card.IsStartQueryGood = true;
  card.OnRoleLogout();
  EXPECT_FALSE(card.CheckEntranceOpen());
  EXPECT_FALSE(card.CheckRedPoint());
  EXPECT_FALSE(card.IsQueryGoodsFinish) << "the next role's window must wait for its own goods list";
  EXPECT_FALSE(card.IsStartQueryGood);
  // After a logout the lookup gives no value at all, which is not the same as an empty list of
  // slots.
  EXPECT_FALSE(card.GetSuperMonthCardBootyCfgById(1, 0).has_value());
}

// Progress is kept by task and sub-task id together, so a change to sub-task 2 must leave sub-task
// 1 of the same task in place.
TEST_F(WelfareCardsDataTest, CarnivalTaskDataMergesUnlessFullAndTaskIdsSortByDay) {
  auto& data = SevenDayHappyDataMgr::Instance();
  // The ids are sent out of order on purpose; they must come back ascending, and a day without
  // tasks gives an empty list.
  data.UpdateTaskCfg({.CfgList = {{.TaskID = 7, .Days = 2}, {.TaskID = 3, .Days = 2}, {.TaskID = 5, .Days = 2}}});
  EXPECT_EQ(data.GetTaskIDListByDay(2), (std::vector<int32_t>{3, 5, 7}));
  EXPECT_TRUE(data.GetTaskIDListByDay(4).empty());
  data.UpdateTaskData({.FullList = 1,
                       .TaskList = {{.TaskID = 3, .TaskSubID = 1, .Progress = 1}},
                       .GiftRecord = {{.GiftID = 9, .BuyCnt = 1}}});
  // This change names no gifts either, so the gift count checked below has to survive from the
  // full list.
  data.UpdateTaskData({.FullList = 0, .TaskList = {{.TaskID = 3, .TaskSubID = 2, .Progress = 4}}});
  EXPECT_NE(data.GetTaskDataEntry(3, 1), nullptr) << "a change keeps what it does not name";
  EXPECT_EQ(data.GetGiftBuyNum(9), 1u);
  // A full list with nothing in it clears both tasks and gifts. A missing task reads as null and a
  // missing gift as a count of 0.
  data.UpdateTaskData({.FullList = 1});
  EXPECT_EQ(data.GetTaskDataEntry(3, 1), nullptr);
  EXPECT_EQ(data.GetGiftBuyNum(9), 0u);
}

// Task ids start with their day, so 11, 21 and 31 are the first tasks of days 1, 2 and 3, and the
// current day is 2.
TEST_F(WelfareCardsDataTest, CarnivalRedPointsWaitForTheTasksDayAndPricedGiftsNeverLight) {
  auto& data = SevenDayHappyDataMgr::Instance();
  testing::FillCarnivalSamples(2);
  // Day 1's login task is taken; day 2's are complete; day 3's is complete but its day has not come.
  EXPECT_FALSE(data.CheckSubTaskHasRed(11, 2));
  EXPECT_TRUE(data.CheckSubTaskHasRed(21, 2));
  EXPECT_FALSE(data.CheckSubTaskHasRed(31, 2));
  EXPECT_FALSE(data.CheckDayTaskRed(3)) << "a day after the current one";
  EXPECT_TRUE(data.CheckSubTaskHasRed(11, 3)) << "a free gift not yet had";
  EXPECT_FALSE(data.CheckSubTaskHasRed(11, 4)) << "a priced gift";
  // Gift 113 is the free gift of task 11. Its limit is one, so a single purchase uses it up and
  // its red point must go out.
  data.UpdateTaskData(
      {.FullList = 0, .TaskProgressCnt = 10, .ActDayIdx = 2, .GiftRecord = {{.GiftID = 113, .BuyCnt = 1}}});
  EXPECT_FALSE(data.CheckSubTaskHasRed(11, 3)) << "the free gift was had";
  // Day 2 still has completed login tasks to collect, so the carnival as a whole stays lit.
  EXPECT_TRUE(data.ShowRed());
}

// No tasks are configured, so only the count awards can light the red point. With ten completed, 5
// is drawn, 10 is open and 15 is out of reach.
TEST_F(WelfareCardsDataTest, AnUntakenCountAwardWithinReachLightsTheCarnival) {
  auto& data = SevenDayHappyDataMgr::Instance();
  data.UpdateTaskAwardCfg({.CfgList = {{.TaskCnt = 5}, {.TaskCnt = 10}, {.TaskCnt = 15}}});
  data.UpdateTaskData(
      {.FullList = 1, .TaskProgressCnt = 10, .ActDayIdx = 1, .AwardRecord = {{.TaskCnt = 5, .HaveDrawn = 1}}});
  EXPECT_TRUE(data.ShowRed()) << "the 10-award";
  // The record for 5 is not sent again. The red point goes out only if the change is merged and
  // both records count as drawn.
  data.UpdateTaskData(
      {.FullList = 0, .TaskProgressCnt = 10, .ActDayIdx = 1, .AwardRecord = {{.TaskCnt = 10, .HaveDrawn = 1}}});
  EXPECT_FALSE(data.ShowRed());
}

// Both ends are excluded: at 1000 and at 2000 the carnival is closed, one second inside either it
// is open.
TEST_F(WelfareCardsDataTest, TheCarnivalIsOpenStrictlyBetweenItsTimesAndItsLogoutForgetsTheRole) {
  auto& data = SevenDayHappyDataMgr::Instance();
  data.UpdateTaskData({.FullList = 1,
                       .TaskProgressCnt = 4,
                       .ActDayIdx = 3,
                       .ActOpenTime = 1000,
                       .ActEndTime = 2000,
                       .GiftRecord = {{.GiftID = 9, .BuyCnt = 1}}});
  for (auto [now, open] :
       {std::pair{1000, false}, std::pair{1001, true}, std::pair{1999, true}, std::pair{2000, false}}) {
    TimeUtil::SetServerTime(static_cast<uint32_t>(now), 0);
    EXPECT_EQ(data.CheckActivityIsOpen(), open) << now;
  }
  TimeUtil::SetServerTime(2500, 0);
  // 500 seconds past the end the remaining time must read 0, not a negative number.
  EXPECT_EQ(data.GetLastTime(), 0);
  data.OnRoleLogout();
  EXPECT_EQ(data.TaskCompleteCnt(), 0);
  EXPECT_EQ(data.CurDay(), 0u);
  EXPECT_EQ(data.GetGiftBuyNum(9), 0u);
  EXPECT_FALSE(data.ShowRed());
}

// Chests start at 100 and stand 150 apart when there are four, so the last is at 100 + 3 * 150 =
// 550. A single chest keeps the first position.
TEST_F(WelfareCardsDataTest, CarnivalChestsAndBarFollowTheirCounts) {
  EXPECT_FLOAT_EQ(SevenDayHappyUI::ChestX(0, 4), 100);
  EXPECT_FLOAT_EQ(SevenDayHappyUI::ChestX(3, 4), 550);
  EXPECT_FLOAT_EQ(SevenDayHappyUI::ChestX(0, 1), 100);
  const std::vector<int32_t> four{5, 10, 20, 30};
  // Fifteen is past 5 and 10 and halfway to 20, so the bar holds the first stretch of 110, a whole
  // one of 120 and half of another: 290 of 470.
  EXPECT_FLOAT_EQ(SevenDayHappyUI::BarValue(15, four, 470), 110.0F / 470 + 120.0F / 470 + 120.0F / 470 * 5 / 10);
  const std::vector<int32_t> one{10};
  EXPECT_FLOAT_EQ(SevenDayHappyUI::BarValue(5, one, 470), 110.0F / 470 * 5 / 10);
  // With a single award the bar stops at its stretch of 110 when the count is just reached, and
  // jumps to full only beyond it.
  EXPECT_FLOAT_EQ(SevenDayHappyUI::BarValue(10, one, 470), 110.0F / 470);
  EXPECT_FLOAT_EQ(SevenDayHappyUI::BarValue(11, one, 470), 1);
}

// The rows hold configuration only, so the sort depends on the progress that FillCarnivalSamples
// put in the manager. In task 11 nothing is complete and untaken, so 1, 3 and 4 stay in id order
// ahead of the taken 2.
TEST_F(WelfareCardsDataTest, CarnivalRowsPutTakenLastAndCompleteFirst) {
  testing::FillCarnivalSamples(2);
  auto& data = SevenDayHappyDataMgr::Instance();
  std::vector<net::CSCarnivalSubTaskCfgEntry> rows;
  for (const auto& [id, cfg] : data.GetSubTaskCfgDic(11)) rows.push_back(cfg);
  SevenDayHappyUI::SortSubTasks(rows);
  std::vector<uint32_t> order;
  for (const auto& r : rows) order.push_back(r.TaskSubID);
  EXPECT_EQ(order, (std::vector<uint32_t>{1, 3, 4, 2})) << "sub-task 2 of day 1 is taken";
  rows.clear();
  for (const auto& [id, cfg] : data.GetSubTaskCfgDic(21)) rows.push_back(cfg);
  SevenDayHappyUI::SortSubTasks(rows);
  // The same sub-task that came last for task 11 leads here, because on day 2 its reward has not
  // been drawn.
  EXPECT_EQ(rows.front().TaskSubID, 2u) << "the complete one first";
}

// The samples pick box 22 on day 2, worth 200 jade. Day 3 is fixed and has no pick, so its booty
// id is 0, yet a fixed day still has an award to show, as day 1 proves.
TEST_F(WelfareCardsDataTest, LuckyCardBoxesAndTipsComeFromThePicks) {
  testing::FillLuckyCardSamples(true, true, 3);
  auto& data = WelfareDataMgr::Instance();
  EXPECT_EQ(data.GetLuckyWeekCardDayBootyID(2), 22u);
  EXPECT_EQ(data.GetLuckyWeekCardDayBootyID(3), 0u);
  ASSERT_NE(data.GetLuckyWeekCardAwardItem(2), nullptr);
  EXPECT_EQ(data.GetLuckyWeekCardAwardItem(2)->AwardItemCnt, 200);
  ASSERT_NE(data.GetLuckyWeekCardAwardItem(1), nullptr);
  // The lookup takes no argument and reads the day from this field, so it must be set before each
  // call.
  data.LuckyWeekCardChangeDay = 5;
  ASSERT_NE(data.GetIsOptionalWeekCardCfgEntry(), nullptr);
  EXPECT_EQ(data.GetIsOptionalWeekCardCfgEntry()->Day, 5);
  data.LuckyWeekCardChangeDay = 4;
  EXPECT_EQ(data.GetIsOptionalWeekCardCfgEntry(), nullptr) << "a fixed day";
}

}  // namespace
}  // namespace LumoGame
