/*
 * Builds the server messages a logged-in role would receive about its welfare offers and feeds
 * them to the data managers through their own update calls, so tests read state the managers made
 * themselves. Each fill sets up the role, opens its activities, then sends configuration before
 * the role's progress; those selling shop goods also load the goods list. Times are offsets from
 * kWelfareNow, so results depend on the test's server clock standing near it. The managers are
 * singletons and keep all this until ClearWelfareCardSamples logs the role out.
 */
#include "WelfareCardSamples.h"

#include <string>

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/carnival/SevenDayHappyDataMgr.h"
#include "GameLogic/commerce/welfare/monthcard/SuperMonthCardDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "WelfareSamples.h"

namespace LumoGame::testing {

namespace {

// Holds exactly one item, as CardJade does, so a test can read the amount from AwardItem.front().
net::CSBootyAwardList CardGold(int32_t gold) { return {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = gold}}}; }
net::CSBootyAwardList CardJade(int32_t jade) { return {.AwardItem = {{.AwardItemType = 3, .AwardItemCnt = jade}}}; }

// The level must stay equal to the CurrRoleLevel of 45 that FillSignInSamples sends with the
// growth fund. The bag arrives as a complete but empty list.
void Role() {
  PlayerData& player = CreateCurPlayerData();
  player.roleName = "Swift Crane";
  player.UpdateRoleBaseData({.Level = 45, .Diamond = 800, .Gold = 50000}, false);
  player.UpdateBagItemData(net::CSBagData{.IsAll = 1});
}

// The shown price is made from the numeric one, so a price of 30 reads "$30" and the two cannot
// drift apart.
net::CSGoodsInfoEntry Goods(uint32_t id, const std::string& name, int32_t price) {
  return {.GoodsID = id, .Name = name, .Price = price, .GoodType = 6, .ShowPrice1 = "$" + std::to_string(price)};
}

// Covers every goods id that the fund and card configurations below refer to. The carnival and the
// diamond gifts carry their prices in their own configuration and do without it.
void ShopGoods() {
  ShopDataMgr::Instance().OnQueryGoodsInfoRes(
      {.GoodsList = {Goods(kSuperFundGoods, "Value fund", 30), Goods(kGrowFundGoods, "Growth fund", 68),
                     Goods(kWeekCardGoods, "Lucky week card", 30), Goods(kValueMonthCardGoods, "Value card", 30),
                     Goods(kDeluxeMonthCardGoods, "Deluxe card", 98)}});
}

// Serves both the daily entries and the milestones, which share one message type. The awards are
// taken by value and moved in, so a temporary list is not copied.
net::CSSignActAwardDataEntry SignEntry(int16_t day, uint8_t state, net::CSBootyAwardList awards) {
  return {.Day = day, .State = state, .BootyAwardList = std::move(awards)};
}

}  // namespace

// The totals in both fund headers are worked out from the loops below and from the prices in
// ShopGoods, so a change to either needs new totals here.
void FillSignInSamples() {
  Role();
  OpenWelfareActivities({3, 59, 60});
  ShopGoods();
  auto& data = WelfareDataMgr::Instance();
  net::CSGetDailySignActDataRes sign{
      .ActivityID = 5003, .SignDay = 10, .RefreshTime = static_cast<int32_t>(kWelfareNow + 3600)};
  // Every fifth day pays jade, 20 for each five days, and the others pay gold by the day: day 15
  // gives 60 jade, day 11 gives 11000 gold.
  for (int16_t day = 1; day <= 30; ++day) {
    // State 1 is signed, 2 can be claimed now and 3 has not come yet. The split at day 10 must
    // agree with SignDay above.
    const uint8_t state = day <= 10 ? 1 : day == 11 ? 2 : 3;
    sign.SignAwardBootyList.push_back(
        SignEntry(day, state, day % 5 == 0 ? CardJade(20 * (day / 5)) : CardGold(1000 * day)));
  }
  // Milestones 3 and 7 lie within the ten signed days, so they get the claimable state; 15, 22 and
  // 30 are still ahead. Each pays ten jade per day, such as 70 for day 7.
  for (int16_t day : {3, 7, 15, 22, 30})
    sign.TotalSignAwardBootyList.push_back(SignEntry(day, day <= 7 ? 2 : 3, CardJade(day * 10)));
  data.UpdateSignInData(sign);
  // AllDiamonCnt is the sum of the seven rewards below, 60 * (1 + 2 + ... + 7) = 1680. Against the
  // 300 received at once that is 5.6 times, hence the ratio of 560.
  net::CSNotifySuperValueFundCfg fund{
      .SuperFundParam = {
          .ReturnRatio = 560, .AllDiamonCnt = 1680, .ReceiveDiamonCnt = 300, .GoodsID = kSuperFundGoods}};
  net::CSNotifySuperValueFundData fundData{.IsTotal = 1, .IsBuySuperValueFund = 1, .CurrDayCnt = 3};
  // One loop fills both messages, so each configured day has a matching state: 1 for days 1 and 2,
  // 2 for day 3, 3 from day 4 on, in step with CurrDayCnt.
  for (int32_t day = 1; day <= 7; ++day) {
    fund.SuperValueFundCfg.push_back({.LoginDay = day, .BootyAwardList = CardJade(60 * day)});
    fundData.SuperValueFundData.push_back({.LoginDay = day,
                                           .State = static_cast<uint8_t>(day <= 2   ? 1
                                                                         : day == 3 ? 2
                                                                                    : 3)});
  }
  data.UpdateSuperValueFundCfg(fund);
  data.UpdateSuperValueFundData(fundData);
  // The five rewards add up to 34 * (10 + 20 + 30 + 40 + 50) = 5100, which is 7.5 times the 680
  // received at once, hence 750.
  net::CSNotifyGrowFundCfg grow{
      .GrowFundParam = {.ReturnRatio = 750, .AllDiamonCnt = 5100, .ReceiveDiamonCnt = 680, .GoodsID = kGrowFundGoods}};
  net::CSNotifyGrowFundData growData{.IsTotal = 1, .CurrRoleLevel = 45};
  // All levels stay in state 3, even 10 to 40, which the role's level of 45 has passed.
  for (int32_t level = 10; level <= 50; level += 10) {
    grow.GrowFundCfg.push_back({.RoleLevel = level, .BootyAwardList = CardJade(level * 34)});
    growData.GrowFundData.push_back({.RoleLevel = level, .State = 3});
  }
  data.UpdateGrowFundCfg(grow);
  data.UpdateGrowFundData(growData);
}

// The two flags are independent, so a card can have picks without being bought. The day counts
// only for a bought card; otherwise NowDay is sent as 0.
void FillLuckyCardSamples(bool picked, bool bought, int32_t day) {
  Role();
  OpenWelfareActivities({3});
  ShopGoods();
  auto& data = WelfareDataMgr::Instance();
  net::CSNotifyLuckyWeekCardCfg cfg{.GoodID = kWeekCardGoods, .RebateValue = 800, .RemainDay = 7};
  for (int32_t d = 1; d <= 7; ++d) {
    net::CSLuckyWeekCardCfgEntry entry{.Day = d, .IsOptional = static_cast<uint8_t>(d == 2 || d == 5)};
    if (entry.IsOptional != 0) {
      // A box id is the day times ten plus the box number, so day 2 has 21, 22 and 23 with 100,
      // 200 and 300 jade. A fixed day has a single box with a plain multiple of ten, which keeps
      // ids unique across the week.
      for (uint32_t box = 1; box <= 3; ++box) {
        entry.BootyData.push_back(
            {.BootyID = static_cast<uint32_t>(d) * 10 + box, .BootyList = CardJade(100 * static_cast<int32_t>(box))});
      }
    } else {
      entry.BootyData.push_back({.BootyID = static_cast<uint32_t>(d) * 10, .BootyList = CardGold(5000 * d)});
    }
    cfg.CardList.push_back(std::move(entry));
  }
  data.UpdateLuckyWeekCardCfg(cfg);
  net::CSNotifyLuckyWeekCardData state{.ActEndTime = static_cast<int32_t>(kWelfareNow + 5 * 86400),
                                       .NowDay = bought ? day : 0,
                                       .IsBuyWeekCard = static_cast<uint8_t>(bought),
                                       .IsClick = 1};
  // Box 22 holds 200 jade and box 51 holds 100. Both ids must exist in the configuration built
  // above.
  if (picked) state.OptBoxData = {{.Day = 2, .BootyID = 22}, {.Day = 5, .BootyID = 51}};
  data.UpdateLuckyWeekCardData(state);
}

// The three flags touch separate fields of the value card's entry. The deluxe card is configured
// but never gets an entry, so it always stands as not bought.
void FillMonthCardSamples(bool pickedOptional, bool bought, bool claimed) {
  Role();
  OpenWelfareActivities({78});
  ShopGoods();
  auto& card = SuperMonthCardDataMgr::Instance();
  // An optional slot offers three choices with consecutive ids, a fixed one just the first. Only
  // the second choice is gold: from 121 on, the slot holds 60 jade, 20000 gold and 180 jade.
  auto slot = [](uint32_t type, uint32_t kind, uint32_t field, bool optional, uint32_t firstId) {
    net::CSSuperMonthCardBootyCfg s{
        .CardType = type, .BootyType = kind, .Field = field, .IsOptional = static_cast<uint8_t>(optional)};
    const int32_t choices = optional ? 3 : 1;
    for (int32_t i = 0; i < choices; ++i) {
      s.BootyIDList.push_back({.BootyID = firstId + static_cast<uint32_t>(i),
                               .BootyList = i == 1 ? CardGold(20000) : CardJade(60 * (i + 1))});
    }
    return s;
  };
  // Slot arguments are card, booty type, field, optional and first id. Only card 1 has an optional
  // slot, which leaves card 2 with nothing to pick.
  card.UpdateSuperCardCfg(
      {.CardList = {{.CardType = 1, .GoodsID = kValueMonthCardGoods, .ContinueDays = 30},
                    {.CardType = 2, .GoodsID = kDeluxeMonthCardGoods, .ContinueDays = 30, .PrivilegeType = 1}},
       .CardBootyList = {slot(1, 1, 1, false, 101), slot(1, 2, 1, false, 111), slot(1, 2, 2, true, 121),
                         slot(2, 1, 1, false, 201), slot(2, 2, 1, false, 221)}});
  // The purchase two days ago and the 28 days left add up to the configured 30. Without a purchase
  // the time stays 0.
  net::CSSuperMonthCardDataEntry value{.MonthCardType = 1, .LastDays = bought ? 28 : 0};
  if (bought) value.BuyMonthCardTime = kWelfareNow - 2 * 86400;
  // This counts as claimed today only while kWelfareNow is at least a minute past the 16:00 UTC
  // turn of the game day.
  if (claimed) value.RecvDailyAwardTimestamp = kWelfareNow - 60;
  if (pickedOptional) value.DailyBootyFieldList = {{.Field = 2, .BootyID = 122}};
  // The end 40 days ahead is what the entrance test steps over by moving the clock 41 days.
  card.UpdateSuperCardData({.MonthCardList = {value}, .IsClick = 1, .ActEndTime = kWelfareNow + 40 * 86400});
}

// Task ids are the day times ten plus a number, giving 11, then 21 to 23, then 31. The argument
// only sets the current day; the tasks and their progress are the same for any value.
void FillCarnivalSamples(uint32_t curDay) {
  Role();
  OpenWelfareActivities({33});
  auto& data = SevenDayHappyDataMgr::Instance();
  net::CSNotifyCarnivalTaskCfg tasks;
  for (int32_t day = 1; day <= 3; ++day) {
    const int32_t count = day == 2 ? 3 : 1;
    for (int32_t t = 1; t <= count; ++t) {
      tasks.CfgList.push_back(
          {.TaskID = day * 10 + t, .TaskTitle = "Task " + std::to_string(day) + "." + std::to_string(t), .Days = day});
    }
  }
  data.UpdateTaskCfg(tasks);
  net::CSNotifyCarnivalSubTaskCfg subs;
  // Each task gets the same four sub-tasks: one in progress, one login task, one free gift and one
  // priced gift. Gift ids add the sub-task number to the task id times ten, so task 11 has gifts
  // 113 and 114.
  for (const auto& task : tasks.CfgList) {
    const auto id = static_cast<uint32_t>(task.TaskID);
    subs.CfgList.push_back({.TaskID = id,
                            .TaskSubID = 1,
                            .TaskDesc = "Win battles",
                            .MaxProgress = 20000,
                            .TaskBootyList = CardGold(5000)});
    subs.CfgList.push_back({.TaskID = id, .TaskSubID = 2, .TaskDesc = "Log in", .TaskBootyList = CardJade(20)});
    subs.CfgList.push_back({.TaskID = id,
                            .TaskSubID = 3,
                            .TaskDesc = "Free gift",
                            .GiftBootyList = CardGold(3000),
                            .OriPrice = 30,
                            .SalePrice = 0,
                            .LimitCnt = 1,
                            .MoneyType = 3,
                            .GiftID = id * 10 + 3});
    subs.CfgList.push_back({.TaskID = id,
                            .TaskSubID = 4,
                            .TaskDesc = "Jade chest",
                            .GiftBootyList = CardJade(300),
                            .OriPrice = 300,
                            .SalePrice = 60,
                            .LimitCnt = 2,
                            .MoneyType = 3,
                            .GiftID = id * 10 + 4});
  }
  data.UpdateSubTaskCfg(subs);
  net::CSNotifyCarnivalTaskCntAwardCfg awards;
  for (int32_t count : {5, 10, 15}) awards.CfgList.push_back({.TaskCnt = count, .BootyList = CardJade(count * 10)});
  data.UpdateTaskAwardCfg(awards);
  // A full list replaces the progress of an earlier fill. Ten completed tasks reach the awards at
  // 5 and 10, and as only the first is recorded as drawn below, the second is left to claim.
  net::CSNotifyCarnivalTaskData state{.FullList = 1,
                                      .TaskProgressCnt = 10,
                                      .ActDayIdx = curDay,
                                      .ActOpenTime = kWelfareNow - 86400,
                                      .ActEndTime = kWelfareNow + 6 * 86400};
  // Sub-task 1 stands at 5000 of 20000. Sub-task 2 is complete on every day, even one that has not
  // come, but its reward is drawn on day 1 alone.
  for (const auto& task : tasks.CfgList) {
    const auto id = static_cast<uint32_t>(task.TaskID);
    state.TaskList.push_back({.TaskID = id, .TaskSubID = 1, .Progress = 5000});
    state.TaskList.push_back({.TaskID = id,
                              .TaskSubID = 2,
                              .Progress = 1,
                              .CompleteTime = kWelfareNow - 10,
                              .HaveDrawn = static_cast<uint8_t>(task.Days == 1)});
  }
  // Gift 114 is the jade chest of task 11, and two purchases use up its limit of two.
  state.GiftRecord = {{.GiftID = 114, .BuyCnt = 2}};
  state.AwardRecord = {{.TaskCnt = 5, .CompleteTime = kWelfareNow - 100, .HaveDrawn = 1}};
  data.UpdateTaskData(state);
}

void FillDiySamples() {
  Role();
  OpenWelfareActivities({39});
  // Two choices with consecutive ids, gold first and jade second, so pool(22) offers gold as 22
  // and jade as 23.
  auto pool = [](uint32_t first) {
    return std::vector<net::CSDiamondItemContentEntry>{{.BootyID = first, .BootyList = CardGold(10000)},
                                                       {.BootyID = first + 1, .BootyList = CardJade(20)}};
  };
  net::CSNotifyDiamondDiyConfig cfg;
  // With no CurrencyCnt the price stays at zero, which makes this the free one.
  cfg.BagData.push_back({.BagID = 1,
                         .GoodName = "Daily free gift",
                         .CurrencyType = 3,
                         .LimitBuyCnt = 1,
                         .ItemBoxList = {{.ItemBoxID = 1, .ItemBoxType = 1, .BootyData = pool(11)}}});
  cfg.BagData.push_back({.BagID = 2,
                         .GoodName = "Jade chest",
                         .CurrencyType = 3,
                         .CurrencyCnt = 60,
                         .LimitBuyCnt = 3,
                         .ItemBoxList = {{.ItemBoxID = 1, .BootyData = {{.BootyID = 21, .BootyList = CardGold(50000)}}},
                                         {.ItemBoxID = 2, .ItemBoxType = 1, .BootyData = pool(22)}}});
  cfg.BagData.push_back(
      {.BagID = 3,
       .GoodName = "Gold sack",
       .CurrencyType = 3,
       .CurrencyCnt = 30,
       .LimitBuyCnt = 2,
       .ItemBoxList = {{.ItemBoxID = 1, .BootyData = {{.BootyID = 31, .BootyList = CardGold(30000)}}}}});
  cfg.BagData.push_back(cfg.BagData.front());  // a second bag of an id is dropped
  auto& data = WelfareDataMgr::Instance();
  data.HandleDiamondGiftsCfg(cfg);
  // Bag 2 has picked the jade, id 23, in its optional box. Bag 3 has reached its limit of two. Bag
  // 9 is not in the configuration, so the manager also meets a purchase it cannot match, and bag 1
  // has no record.
  data.HandleDiamondData({.BuyBagData = {{.BagID = 2, .OptBoxData = {{.ItemID = 23, .ItemBoxID = 2, .ItemBoxType = 1}}},
                                         {.BagID = 3, .BuyCnt = 2},
                                         {.BagID = 9, .BuyCnt = 1}}});
}

// The data lives in singletons that outlast a test, so each manager filled here is logged out, and
// the shared welfare samples are cleared last.
void ClearWelfareCardSamples() {
  WelfareDataMgr::Instance().OnRoleLogout();
  SevenDayHappyDataMgr::Instance().OnRoleLogout();
  SuperMonthCardDataMgr::Instance().OnRoleLogout();
  ShopDataMgr::Instance().OnRoleLogout();
  ClearWelfareSamples();
}

}  // namespace LumoGame::testing
