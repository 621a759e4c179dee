// The welfare state as the pushes leave it: what a logout resets, the charge-hiding switch, and the checks behind
// the hub's tabs, its pages' rows and the home icons.

#include <gtest/gtest.h>

#include "../../framework/core/CoreTestSupport.h"
#include "../../framework/platform/RecordingNativeHost.h"
#include "../../framework/player/PlayerTables.h"
#include "Engine/platform/Platform.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/activity/ActivitySaveData.h"
#include "GameLogic/commerce/welfare/NewActivityRedSaveData.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/platform/SDKLib.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/platform/ZavLibNative.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/homeroad/home/icons/MainLvPageWelfareBtns.h"
#include "GameProto/net/Account.h"
#include "WelfareSamples.h"

namespace LumoGame {
namespace {

using testing::kWelfareNow;

// Pushes net records straight into the process-wide WelfareDataMgr and asserts on the queries that
// read them back, with no server running. That manager, the activity list and the client save data
// outlive a test, so the samples are cleared both before and after each one, and every test starts
// with no welfare activity open. A test whose check depends on an activity opens its id first,
// then pushes configuration and player records, then asks. The held clock fixes the server time,
// so end times and seconds left can be compared exactly.
class WelfareDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The event table is shared by the whole test process, so it is set up only when no suite
    // before this one has filled it.
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
    testing::ClearWelfareSamples();  // whatever an earlier test of another suite left
    testing::OpenWelfareActivities({});
  }
  void TearDown() override { testing::ClearWelfareSamples(); }
  WelfareDataMgr& data = WelfareDataMgr::Instance();
  // As a fixture member it is built before SetUp and destroyed after TearDown, so both run under
  // the held clock too.
  testing::HeldServerClock clock;  // a count-down reads the seconds the test set
};

// The tier goes into Diamond and the day into DayIdx. Every entry carries a daily award, while
// only one built with total set also carries the award for the run of days.
net::CSLianXuChargeActCfgEntry Day(int32_t tier, int32_t day, bool total = false) {
  net::CSLianXuChargeActCfgEntry entry{.Diamond = tier, .DayIdx = day};
  entry.BootyAwardList.AwardItem.push_back({.AwardItemType = 2, .AwardItemCnt = 100});
  if (total) entry.DaysBootyAwardList.AwardItem.push_back({.AwardItemType = 3, .AwardItemCnt = 10});
  return entry;
}

// Each kind of state first gets a value that differs from its reset one, so that the checks after
// the logout can fail if a reset is dropped.
TEST_F(WelfareDataMgrTest, ALogoutLeavesTheNextRoleNothingOfTheLastOne) {
  data.UpdataLianXuChargeCfg({.LianXuChargeActCfgList = {Day(60, 1)}});
  data.UpdataFirstChargeData({.AwardTime = 5, .LastChargeTime = 5});
  data.UpdateSecondChargeCfg({.RequiredRmb = 300});
  data.UpdataLevelLimitGiftRes({.GiftDataList = {{.DangWei = 1, .MaxBuyCnt = 1}}});
  data.UpdataIslandGiftData({.TotalDrawCnt = 4, .AwardList = {{.CellID = 3}}});
  data.UpdateMergeServerData({.IsUnLock = 1, .Day = 3});
  data.UpdateTargetGiftData({.TargetGiftList = {{.Type = 4, .GoodID = 1, .ReachTime = 10, .DelayTime = 99}}});
  data.UpdateQQGroupString("group");
  data.UpdateJoinQQGroupRed(true);
  data.UpdateDailySuperValueGiftData({.TodayBuyNum = 2, .IsAwardFreeBooty = 1});
  data.UpdateLuckyWeekCardData({.IsClick = 1});
  data.Astrology().UpdateActData({.MoneyCnt = 9, .DrawnTimes = 4});
  // The type 4 offer pushed above raised this flag. Without this check the EXPECT_FALSE after the
  // logout would also pass if the flag had never risen.
  ASSERT_TRUE(data.NewbieFashion);

  // With no activity open, only the charge tiers can hold the icon up. The logout is then the one
  // change between the two ShowCondition calls.
  testing::OpenWelfareActivities({});
  EXPECT_TRUE(MainLvPageActivityBtn::ShowCondition()) << "the tiers alone show the hub icon";
  data.OnRoleLogout();
  EXPECT_FALSE(MainLvPageActivityBtn::ShowCondition()) << "nor does the next role's hub get tab 1";
  EXPECT_TRUE(data.GetLianXuChargeCfgDic().empty());
  EXPECT_FALSE(data.HaveDrawFirCharge());
  EXPECT_FALSE(data.CheckIsHaveCharge());
  EXPECT_EQ(data.SecondChargeRequiredRmb(), 0u);
  EXPECT_TRUE(data.LevelLimitGiftCfgs().empty());
  EXPECT_EQ(data.GetIslandGiftTotalDrawCnt(), 0u);
  EXPECT_TRUE(data.GetIslandGiftAwardList().empty());
  EXPECT_EQ(data.MergeServerActData().IsUnLock, 0);
  EXPECT_FALSE(data.NewbieFashion);
  // This flag resets to true, unlike its neighbours, which go back to false, zero or empty.
  EXPECT_TRUE(data.m_isFirstEnterGame);
  EXPECT_EQ(data.JoinQQGroupString, "");
  EXPECT_FALSE(data.ShowJoinQQGroupRed);
  EXPECT_EQ(data.LuckyWeekCardDailyClick, 0);
  EXPECT_EQ(data.Astrology().OwnMoneyCnt, 0);
  // The daily deal reads empty records, never none, until its next push.
  EXPECT_EQ(data.DailySuperValueGiftData().TodayBuyNum, 0);
  EXPECT_FALSE(data.CheckDailySuperValueGiftRed());
}

TEST_F(WelfareDataMgrTest, ChargesAreHiddenOnlyWithTheSdkSettingOneAndActivity28Open) {
  struct Case {
    const char* setting;
    bool open;
    bool hidden;
  };
  // Against the first case, the second changes only the activity and the third and fourth only the
  // setting, so each condition is shown to be needed by itself.
  for (Case c : {Case{"1", true, true}, Case{"1", false, false}, Case{"", true, false}, Case{"2", true, false}}) {
    engine::platform::SetFlags({.sdk = true});
    auto host = testing::InstallNativeHost();
    host->WithLibrary();
    host->WithSdk();
    // The host looks up its scripted answers by class name, a dot and the method name.
    host->answers[std::string(SDKLib::kSdkClass) + ".GetZavSdkCfg"] = std::string(c.setting);
    ZZavLib::RegistImp(std::make_shared<ZavLibNative>());
    testing::OpenWelfareActivities(c.open ? std::initializer_list<int32_t>{28} : std::initializer_list<int32_t>{});
    // This must stay an EXPECT: an ASSERT would return from the test before the library, the host
    // and the flags below are put back, and later tests would inherit them.
    EXPECT_EQ(WelfareDataMgr::IsShieldCharge(), c.hidden) << c.setting << " " << c.open;
    ZZavLib::RegistImp(nullptr);
    testing::RemoveNativeHost();
    engine::platform::ResetFlags();
  }
}

TEST_F(WelfareDataMgrTest, ContinuousChargeDaysOpenQualifyAndAreMissedByTheirRecords) {
  data.UpdataLianXuChargeCfg(
      {.LianXuChargeActCfgList = {Day(60, 1), Day(60, 2), Day(60, 3, true), Day(60, 4), Day(300, 1), Day(300, 2)}});
  // Day 1 charged 300, day 2 charged 80 and day 3 nothing. The records reach day 3, so day 3 is
  // open and day 4 stays shut until a push sets IsOpenNextCharge.
  data.UpdataLianXuChargeData({.IsOpenNextCharge = 0, .DailyChargeRecordList = {{1, 300}, {2, 80}, {3, 0}}});
  data.UpdataLianXuChargeAwardData({.DailyChargeAwardRecordList = {{1, 300}}});
  ASSERT_EQ(data.GetLianXuChargeCfgDic().size(), 2u);
  EXPECT_EQ(data.GetLianXuChargeCfgDic().front().first, 60);
  EXPECT_TRUE(data.CheckDayIsOpen(Day(60, 3)));
  EXPECT_FALSE(data.CheckDayIsOpen(Day(60, 4)));
  // A reward record of another tier for the same day does not mark this tier's day taken.
  EXPECT_TRUE(data.CheckDayCanAward(Day(60, 1)));
  // Day 2's 80 covers the 60 tier and no reward is recorded for it. Day 1 of the 300 tier is
  // covered as well but already taken, so the next check is false.
  EXPECT_TRUE(data.CheckDayCanAward(Day(60, 2)));
  EXPECT_FALSE(data.CheckDayCanAward(Day(300, 1)));
  // Day 2's 80 falls short of 300 and a later day is already on record, so it is missed. The same
  // 80 meets the 60 tier, so that day is not.
  EXPECT_TRUE(data.CheckDayIsDied(Day(300, 2)));
  EXPECT_FALSE(data.CheckDayIsDied(Day(60, 2)));
  // Days 1 and 2 reach 60 with 300 and 80, and day 3's 0 does not. Two days are short of the three
  // that the total award on day 3 asks for.
  EXPECT_EQ(data.CheckDaysByDiamond(60), 2);
  EXPECT_FALSE(data.CheckCanGetTotalAward(60, 3));
  EXPECT_TRUE(data.CheckLianXuRedNode());
  data.UpdataLianXuChargeData({.IsOpenNextCharge = 1, .DailyChargeRecordList = {{1, 300}, {2, 80}, {3, 0}}});
  EXPECT_TRUE(data.CheckDayIsOpen(Day(60, 4)));
}

TEST_F(WelfareDataMgrTest, TheSuccessiveDayIsTheNextUntilTodaysTargetIsMet) {
  testing::OpenWelfareActivities({53});
  data.UpdataNewLianXuChargeCfg(
      {.BootyCfgList = {{.Day = 1}, {.Day = 2}, {.Day = 3}},
       .ParamCfgList = {{.FuncID = 101, .FuncValue = 500}, {.FuncID = 101, .FuncValue = 600}}});
  // Two days are complete and today's is not, so the current day is 2 + 1 = 3. A completed day
  // reads as the full target of 600, today as the 200 charged so far, and a later day as 0.
  data.UpdataNewLianXuChargeData({.IsCharge = 0, .ChargeRMB = 200, .ChargeDays = 2, .AwardList = {1}});
  EXPECT_EQ(data.CurRoundDayChargeTarget(), 600u);
  EXPECT_EQ(data.CurDay(), 3);
  EXPECT_EQ(data.GetDayCharged(2), 600u);
  EXPECT_EQ(data.GetDayCharged(3), 200u);
  EXPECT_EQ(data.GetDayCharged(4), 0u);
  EXPECT_TRUE(data.IsDayRewarded(1));
  // Day 2 is complete but absent from AwardList, which is enough to light the dot.
  EXPECT_TRUE(data.CheckSuccessiveChargeDayRed());
  data.UpdataNewLianXuChargeData({.IsCharge = 1, .ChargeRMB = 600, .ChargeDays = 3, .AwardList = {1, 2, 3}});
  // Today is now counted in ChargeDays, so the current day stays at 3 and does not move on to 4.
  EXPECT_EQ(data.CurDay(), 3);
  EXPECT_FALSE(data.CheckSuccessiveChargeDayRed());
}

TEST_F(WelfareDataMgrTest, WonIslandCellsMergeAndTheDotWaitsForTheNextServerDay) {
  testing::OpenWelfareActivities({15});
  data.UpdataIslandGiftData({.TotalDrawCnt = 1, .AwardList = {{.CellID = 4}}});
  // The second push repeats cell 4. Appending it blindly would give three entries, while merging
  // by cell gives two.
  data.UpdataIslandGiftData({.TotalDrawCnt = 2, .AwardList = {{.CellID = 4}, {.CellID = 7}}});
  EXPECT_EQ(data.GetIslandGiftAwardList().size(), 2u);
  auto& save = ClientSaveData::Instance().GetSaveData<ActivitySaveData>();
  save.m_activityType = 110;
  save.m_lastClickTime = 0;
  EXPECT_TRUE(data.CheckCanOperateIslandGift());
  save.m_activityType = 15;
  save.m_lastClickTime = TimeUtil::GetSvrLocalSec();
  EXPECT_FALSE(data.CheckCanOperateIslandGift());
  // Going back a full 86400 seconds lands on the previous server day whatever the hour, so the
  // test does not depend on the time the clock is held at.
  save.m_lastClickTime -= 86400;
  EXPECT_TRUE(data.CheckCanOperateIslandGift());
  save.m_activityType = 9;  // another page was viewed last
  EXPECT_FALSE(data.CheckCanOperateIslandGift());
  save.m_activityType = 15;
  // The page is 15 again and the click still a day old, the state that passed above, so only the
  // ten draws can turn the check off.
  data.UpdataIslandGiftData({.TotalDrawCnt = 10});
  EXPECT_FALSE(data.CheckCanOperateIslandGift());
}

TEST_F(WelfareDataMgrTest, TargetGiftFlagsRiseOnlyForNewOffersAndOffersEndOnTheirLastSecond) {
  // The offer ends at now - 100 + 100, which is now itself. The end is exclusive, so it already
  // counts as closed.
  const net::CSTargetGiftEntry level{
      .Type = 1, .GoodID = 7, .ReachTime = kWelfareNow - 100, .DelayTime = 100, .GiftID = 1};
  data.UpdateTargetGiftData({.IsLogIn = 1, .TargetGiftList = {level}, .IsTodayFirst = 0});
  EXPECT_FALSE(data.m_breakLevel) << "a login push sets no flag";
  EXPECT_FALSE(data.CheckTargetGiftOpen(1)) << "ReachTime + DelayTime equals now";
  data.m_breakLevel = false;
  net::CSTargetGiftEntry later = level;
  later.GiftID = 2;
  later.DelayTime = 3600;
  // This push is not a login one and its offer differs from the stored one, so the flag rises. The
  // offer ends at now - 100 + 3600, which gives the 3500 seconds checked below.
  data.UpdateTargetGiftData({.IsLogIn = 0, .TargetGiftList = {later}});
  EXPECT_TRUE(data.m_breakLevel);
  data.m_breakLevel = false;
  data.UpdateTargetGiftData({.IsLogIn = 0, .TargetGiftList = {later}});
  EXPECT_FALSE(data.m_breakLevel) << "the same offer again is not new";
  EXPECT_EQ(data.TargetGiftLeftSeconds(1), 3500);
  // A purchase time takes the offer away even though 3500 seconds remain: the lookup then gives
  // null and the time left reads 0.
  later.BuyTime = kWelfareNow;
  data.UpdateTargetGiftData({.IsLogIn = 0, .TargetGiftList = {later}});
  EXPECT_EQ(data.GetTargetGiftEntry(1), nullptr);
  EXPECT_EQ(data.TargetGiftLeftSeconds(1), 0);
}

TEST_F(WelfareDataMgrTest, AFundLightsUntilSeenInThisRunThenFollowsItsClaims) {
  testing::OpenWelfareActivities({59});
  CreateCurPlayerData().roleid = 42;
  data.UpdateSuperValueFundData(
      {.IsTotal = 1, .SuperValueFundData = {{.LoginDay = 1, .State = 1}, {.LoginDay = 2, .State = 3}}});
  auto& seen = ClientSaveData::Instance().GetSaveData<NewActivityRedSaveData>();
  // A mark left in the save data would make the fund count as seen already, and the first check
  // would fail.
  seen.m_recordDic.clear();
  EXPECT_TRUE(data.CheckCanOperateSuperValueFund());
  seen.MarkSeen(59);
  EXPECT_EQ(seen.m_recordDic.begin()->first, WelfareDataMgr::FundSeenKey(59));
  // The key ends with role id 42 followed by activity 59, so roles sharing a device do not share a
  // mark.
  EXPECT_TRUE(WelfareDataMgr::FundSeenKey(59).ends_with("4259"));
  EXPECT_FALSE(data.CheckCanOperateSuperValueFund());
  // With IsTotal 0 the push changes day 2 alone and keeps day 1. State 2 lights the fund again
  // although it has been seen.
  data.UpdateSuperValueFundData({.IsTotal = 0, .SuperValueFundData = {{.LoginDay = 2, .State = 2}}});
  EXPECT_TRUE(data.CheckCanOperateSuperValueFund());
  // With IsTotal 1 the list replaces what was held, so an empty one leaves no days.
  data.UpdateSuperValueFundData({.IsTotal = 1, .SuperValueFundData = {}});
  EXPECT_TRUE(data.IsSuperValueFundSignEnd()) << "no days counts as all claimed";
  EXPECT_FALSE(data.CheckCanOperateSuperValueFund());
}

TEST_F(WelfareDataMgrTest, ConsumptionTiersSortDoneFirstAndDrawnLast) {
  data.UpdateLimitChargeData(
      {.CumuConsumeActEntries = {{.CumuMoneyLevel = 1, .CumuMoneyType = 3, .CumuMoneyNum = 100},
                                 {.CumuMoneyLevel = 2, .CumuMoneyType = 3, .CumuMoneyNum = 500},
                                 {.CumuMoneyLevel = 3, .CumuMoneyType = 3, .CumuMoneyNum = 1000},
                                 {.CumuMoneyLevel = 4, .CumuMoneyType = 2, .CumuMoneyNum = 10}}});
  // A record for level 3 of another amount does not count as drawn.
  data.UpdateCumuConsumeData(
      {.CumuConsumeActAwardRecord = {{.CumuMoneyLevel = 1, .CumuMoneyType = 3, .CumuMoney = 100},
                                     {.CumuMoneyLevel = 3, .CumuMoneyType = 3, .CumuMoney = 900}},
       .CumuConsumeMoneyRecord = {{3, 100}, {3, 600}}});
  // Type 3 spending has passed 500 but not 1000, so level 2 is done and level 3 is not. Level 4
  // has no type 2 spending, and level 1 is already drawn and goes last.
  auto list = data.LimitChargeList();
  std::stable_sort(list.begin(), list.end(), &LimitChargeEntry::Before);
  std::vector<int32_t> order;
  for (const auto& e : list) order.push_back(e.CSCumuConsumeActEntry()->CumuMoneyLevel);
  EXPECT_EQ(order, (std::vector<int32_t>{2, 3, 4, 1}));
  EXPECT_TRUE(data.IsHavaDoneActive());
}

TEST_F(WelfareDataMgrTest, ExchangesCountOwnedItemsOnlyUpToTheNeed) {
  testing::OpenWelfareActivities({9});
  PlayerData& player = CreateCurPlayerData();
  // The player owns 9 of item 7301 and 1 of 7302, against needs of 5 and 2. A plain sum of 10
  // would cover the 7 needed, but counting each item up to its need gives 5 + 1 = 6, so the spare
  // 7301 cannot stand in for the missing 7302.
  player.UpdateBagItemData(
      net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 7301, 9), lumo::test::Goods(2, 7302, 1)}});
  data.UpdataFestivalExchangeCfg(
      {.ConfigList = {{.DangWei = 1, .ExchangeCnt = 1, .ConsumeList = {{7301, 5}, {7302, 2}}}}});
  EXPECT_FALSE(data.CheckCanGetFestivalExchange());
  data.UpdataFestivalExchangeCfg({.ConfigList = {{.DangWei = 1, .ExchangeCnt = 1, .ConsumeList = {{7301, 5}}}}});
  EXPECT_TRUE(data.CheckCanGetFestivalExchange());
  // One exchange of tier 1 is now recorded against a limit of 1, while the bag still holds enough.
  data.UpdataFestivalExchangeData({.GiftList = {{1, 1}}});
  EXPECT_FALSE(data.CheckCanGetFestivalExchange()) << "used up";
}

TEST_F(WelfareDataMgrTest, UnlockingTheLuckyBagListsEachItemOnceUpToToday) {
  const net::CSBootyAwardList gold{.AwardItem = {{.AwardItemType = 2, .AwardItemID = 2, .AwardItemCnt = 10}}};
  data.UpdateMergeServerActCfg({.CfgList = {{.Day = 1, .NormalBooty = gold, .FuDaiBooty = gold},
                                            {.Day = 2, .NormalBooty = gold, .FuDaiBooty = gold},
                                            {.Day = 3, .NormalBooty = gold, .FuDaiBooty = gold}}});
  // Day 1's normal reward is taken and day 3 has not come, which leaves three awards of 10 of the
  // same item, joined into one entry of 30.
  data.UpdateMergeServerData({.Day = 2, .ActData = {{.Day = 1, .State = 2}}});
  const auto list = data.GetUnlockFuDaiAwardList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].AwardItemCnt, 30) << "day 1's bag, day 2's normal reward and bag";
  data.UpdateMergeServerData({.IsUnLock = 1, .Day = 2});
  EXPECT_TRUE(data.GetUnlockFuDaiAwardList().empty());
}

TEST_F(WelfareDataMgrTest, AstrologyKeepsTheLastChestAsTheMostDrawsAndMergesTasks) {
  auto& astrology = data.Astrology();
  astrology.UpdateActCfg({.BoxCfgList = {{.DrawTimes = 10}, {.DrawTimes = 30}, {.DrawTimes = 50}}});
  // A configuration push without chests must not wipe the maximum taken from the last one.
  astrology.UpdateActCfg({});
  EXPECT_EQ(astrology.MaxDrawTimes, 50u);
  astrology.UpdateActData({.IsTotal = 1, .TaskList = {{.TaskID = 1, .Progress = 1}}});
  // This push is not a total one, so the task is matched by TaskID and its progress overwritten
  // instead of a second entry being added.
  astrology.UpdateActData({.RewardedChargeList = {2}, .TaskList = {{.TaskID = 1, .Progress = 5}}});
  astrology.UpdateActData({.RewardedChargeList = {2}});
  ASSERT_EQ(astrology.m_taskDataList.size(), 1u);
  EXPECT_EQ(astrology.m_taskDataList[0].Progress, 5);
  // Both partial pushes carried 2 and each was appended, so this list, unlike the tasks, keeps
  // duplicates.
  EXPECT_EQ(astrology.m_rewardedChargeList.size(), 2u);
}

}  // namespace
}  // namespace LumoGame
