/*
 * Builds one fixed welfare state in memory by handing literal net messages to the data managers'
 * update methods. FillWelfareSamples makes the player, opens the activities, which also sets the
 * clock, and then fills WelfareDataMgr feature by feature, ending with the offers. Where a feature
 * has both a config and a player's progress, the config goes in first and the progress refers to
 * its tiers or days. Times are offsets from kWelfareNow, so the state doesn't depend on the day it
 * runs. ClearWelfareSamples is the counterpart that logs the managers out and drops the player.
 */
#include "WelfareSamples.h"

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Account.h"

namespace LumoGame::testing {

namespace {

// Award type 2 is gold and type 3 below is diamonds; neither carries an item ID, while the type 1
// entries further down name theirs in AwardItemID.
net::CSBootyAwardList Gold(int32_t gold) { return {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = gold}}}; }

// Gold comes first, and a zero amount still makes an entry: GoldAndJade(0, 60) lists two awards,
// the first with a count of 0.
net::CSBootyAwardList GoldAndJade(int32_t gold, int32_t diamonds) {
  return {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = gold}, {.AwardItemType = 3, .AwardItemCnt = diamonds}}};
}

}  // namespace

// The clock is set first, so that each activity is running by it: open since one day ago, with
// seven days left. An empty list still sets the clock and sends a config with no activities.
void OpenWelfareActivities(std::initializer_list<int32_t> types) {
  TimeUtil::SetServerTime(kWelfareNow, 0);
  net::CSNotifyActivityOpenConfig list;
  for (int32_t type : types) {
    // The ID is derived from the type, so distinct types get distinct IDs: type 53 becomes
    // activity 5053.
    list.ActivityList.push_back({.ActivityID = 5000 + type,
                                 .ActivityType = type,
                                 .OpenTime = kWelfareNow - 86400,
                                 .EndTime = kWelfareNow + 7 * 86400});
  }
  ActivityDataMgr::Instance().OnActivityOpenConfig(list);
}

void FillWelfareSamples() {
  PlayerData& player = CreateCurPlayerData();
  player.roleName = "Swift Crane";
  player.UpdateRoleBaseData({.Level = 12, .Diamond = 800, .Gold = 50000}, false);
  // The message lists no items, so it gives the player none of the items 7301 and 7302 that the
  // exchanges below consume.
  player.UpdateBagItemData(net::CSBagData{.IsAll = 1});
  // A sample for a further activity type needs that type in this list too, as the updates below
  // pass only the features' own data.
  OpenWelfareActivities({2, 7, 8, 9, 10, 15, 19, 53, 57, 58});
  auto& data = WelfareDataMgr::Instance();
  data.UpdateLimitChargeData(
      {.EndTime = static_cast<int32_t>(kWelfareNow + 3 * 86400),
       .CumuConsumeActEntries = {
           {.CumuMoneyLevel = 1, .CumuMoneyType = 3, .CumuMoneyNum = 100, .BootyAwardList = GoldAndJade(5000, 20)},
           {.CumuMoneyLevel = 2, .CumuMoneyType = 3, .CumuMoneyNum = 500, .BootyAwardList = GoldAndJade(20000, 80)},
           {.CumuMoneyLevel = 3, .CumuMoneyType = 3, .CumuMoneyNum = 1000, .BootyAwardList = Gold(90000)}}});
  // 600 spent passes the tiers of 100 and 500 but not 1000. Only level 1 has an award record,
  // which leaves one tier taken, one reached without a record and one out of reach.
  data.UpdateCumuConsumeData(
      {.CumuConsumeActAwardRecord = {{.CumuMoneyLevel = 1, .CumuMoneyType = 3, .CumuMoney = 100}},
       .CumuConsumeMoneyRecord = {{.CumuMoneyType = 3, .CumuMoney = 600}}});
  net::CSNotifyLianXuChargeActCfg lianXu{.OpenTime = static_cast<int32_t>(kWelfareNow - 86400),
                                         .EndTime = static_cast<int32_t>(kWelfareNow + 5 * 86400)};
  // Gives eight entries, the four days of tier 60 and then those of tier 300. Day 3 alone carries
  // a second award in DaysBootyAwardList: 3000 gold and 30 diamonds for tier 60, 15000 and 30 for
  // tier 300. The other days pass an empty list.
  for (int32_t tier : {60, 300}) {
    for (int32_t day = 1; day <= 4; ++day) {
      lianXu.LianXuChargeActCfgList.push_back(
          {.Diamond = tier,
           .DayIdx = day,
           .DangweiDesc = "Day " + std::to_string(day),
           .BootyAwardList = Gold(tier * 10),
           .DaysBootyAwardList = day == 3 ? GoldAndJade(tier * 50, 30) : net::CSBootyAwardList{}});
    }
  }
  data.UpdataLianXuChargeCfg(lianXu);
  data.UpdataLianXuChargeData({.DailyChargeRecordList = {{.Day = 1, .Diamond = 300}, {.Day = 2, .Diamond = 80}}});
  // Day 1's 300 meets both tiers, yet only tier 60 has its award recorded; day 2's 80 meets tier
  // 60 alone, without a record; days 3 and 4 have no top-up.
  data.UpdataLianXuChargeAwardData({.DailyChargeAwardRecordList = {{.Day = 1, .Diamond = 60}}});
  data.UpdataLevelLimitGiftRes({.GiftDataList = {{.DangWei = 1,
                                                  .CurrencyType = 3,
                                                  .CurrencyCnt = 0,
                                                  .BootyAwardList = Gold(3000),
                                                  .MaxBuyCnt = 1,
                                                  .Title = "Free gift"},
                                                 {.DangWei = 2,
                                                  .CurrencyType = 3,
                                                  .CurrencyCnt = 60,
                                                  .BootyAwardList = Gold(30000),
                                                  .MaxBuyCnt = 2,
                                                  .Title = "Gold chest",
                                                  .Discount = 5},
                                                 {.DangWei = 3,
                                                  .CurrencyType = 2,
                                                  .CurrencyCnt = 20000,
                                                  .BootyAwardList = GoldAndJade(0, 60),
                                                  .MaxBuyCnt = 1,
                                                  .Title = "Jade chest",
                                                  .Discount = 8}}});
  // Tier 3 is bought once out of a MaxBuyCnt of 1, so it is used up. Tier 1, which costs 0, and
  // tier 2 have no purchase entry.
  data.HandLevelLimitGiftData({.LevelLimitGiftList = {{.DangWei = 3, .BuyCnt = 1}}});
  net::CSNotifyFestivalSignActCfg sign;
  for (uint32_t day : {1u, 2u, 3u, 5u, 7u}) {
    sign.ConfigList.push_back({.Days = day,
                               .BootyAwardList = Gold(static_cast<int32_t>(day) * 1000),
                               .Title = "Log in " + std::to_string(day) + (day == 1 ? " day" : " days")});
  }
  data.UpdtaFestivalSignActCfg(sign);
  // Day 7 is in the config but has no state here, so the samples also cover a configured day that
  // the progress doesn't mention.
  data.UpdtaFestivalSignActData(
      {.FestivalSignActGiftList = {
           {.Days = 1, .State = 1}, {.Days = 2, .State = 1}, {.Days = 3, .State = 2}, {.Days = 5, .State = 3}}});
  data.UpdataFestivalExchangeCfg(
      {.ConfigList = {{.DangWei = 1,
                       .BootyAwardList = Gold(10000),
                       .ExchangeCnt = 5,
                       .ConsumeList = {{.ItemID = 7301, .ItemCnt = 1}}},
                      {.DangWei = 2,
                       .BootyAwardList = GoldAndJade(0, 50),
                       .ExchangeCnt = 1,
                       .ConsumeList = {{.ItemID = 7301, .ItemCnt = 2}, {.ItemID = 7302, .ItemCnt = 1}}}},
       .Name = "welfare_banner"});
  // Tier 2 has used its single exchange, while tier 1 has no entry against its limit of 5.
  data.UpdataFestivalExchangeData({.GiftList = {{.DangWei = 2, .ExchangeCnt = 1}}});
  data.UpdataCumuChargeActEntry(
      {.CumuChargeActEntries = {{.CumuMoneyNum = 60, .BootyAwardList = Gold(10000)},
                                {.CumuMoneyNum = 300, .BootyAwardList = GoldAndJade(30000, 100)},
                                {.CumuMoneyNum = 980, .BootyAwardList = GoldAndJade(0, 300)}}});
  // A total of 500 passes 60 and 300 and is 480 short of 980; only the 60 tier has its award
  // recorded.
  data.UpdataCumuChargeActData({.CumuMoneyNum = 500, .CumuChargeActAwardRecord = {{.CumuMoney = 60}}});
  net::CSNotifyIslandGiftCfg island{.LadderPriceID = 7};
  for (uint32_t cell = 1; cell <= 10; ++cell) {
    // Cell 1 is grade 1, cells 2 to 4 are grade 2 and cells 5 to 10 are grade 3.
    const uint32_t grade = cell == 1 ? 1 : cell <= 4 ? 2 : 3;
    island.CellCfgList.push_back({.CellID = cell,
                                  .DangWei = grade,
                                  .Title = grade == 1 ? "Grand prize" : "Prizes",
                                  .BootyList = GoldAndJade(static_cast<int32_t>(cell) * 1000, 10)});
  }
  data.UpdataIslandGiftCfg(island);
  // TotalDrawCnt matches the three cells listed, so change both together. The draws took one grade
  // 2 cell and two of grade 3; the grand prize in cell 1 is still there.
  data.UpdataIslandGiftData({.TotalDrawCnt = 3, .AwardList = {{.CellID = 2}, {.CellID = 6}, {.CellID = 9}}});
  net::CSFuDaiActCfg merge{.UnlockMoneyType = 3, .UnlockMoney = 300};
  for (uint32_t day = 1; day <= 4; ++day) {
    merge.CfgList.push_back({.Day = day, .NormalBooty = Gold(5000), .FuDaiBooty = GoldAndJade(8000, 50)});
  }
  data.UpdateMergeServerActCfg(merge);
  // The current day is 2 of the 4 configured, and only days 1 and 2 have a state; days 3 and 4 lie
  // ahead without an entry.
  data.UpdateMergeServerData({.Day = 2, .ActData = {{.Day = 1, .State = 3}, {.Day = 2, .State = 1}}});
  data.UpdataNewLianXuChargeCfg({.BootyCfgList = {{.Day = 1, .BootyAwardList = Gold(10000)},
                                                  {.Day = 2, .BootyAwardList = Gold(20000)},
                                                  {.Day = 3, .BootyAwardList = Gold(30000)},
                                                  {.Day = 4, .BootyAwardList = GoldAndJade(40000, 80)}},
                                 .ParamCfgList = {{.FuncID = 101, .FuncValue = 600}}});
  // Two of the four configured days are counted, with the next round five days away.
  data.UpdataNewLianXuChargeData({.ChargeDays = 2, .NextRoundTime = kWelfareNow + 5 * 86400});
  data.UpdateQQGroupString("Group 618 233 009");
  data.UpdateJoinQQGroupRed(true);
  // The paid box includes one each of 7301 and 7302, the items the exchange tiers above consume.
  data.UpdateDailySuperValueGiftCfg(
      {.GoodID = 0,
       .DailyLimitBuyCnt = 3,
       .FreeBootyAwardList = Gold(2000),
       .ChargeBootyAwardList = {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 20000},
                                              {.AwardItemType = 3, .AwardItemCnt = 60},
                                              {.AwardItemType = 1, .AwardItemID = 7301, .AwardItemCnt = 1},
                                              {.AwardItemType = 1, .AwardItemID = 7302, .AwardItemCnt = 1}}}});
  // One of the three daily purchases is used, which leaves two.
  data.UpdateDailySuperValueGiftData({.TodayBuyNum = 1});
  FillWelfareOfferSamples();
}

// Touches only WelfareDataMgr: a caller that uses it without FillWelfareSamples has to set up the
// clock, the player and the activities itself if it needs them.
void FillWelfareOfferSamples() {
  auto& data = WelfareDataMgr::Instance();
  data.UpdataFirstChargeData({.AwardTime = kWelfareNow - 86400, .LastChargeTime = kWelfareNow - 86400});
  data.UpdateSecondChargeCfg(
      {.BootyList = {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 80000},
                                   {.AwardItemType = 3, .AwardItemCnt = 500},
                                   {.AwardItemType = 1, .AwardItemID = 7301, .AwardItemCnt = 2}}},
       .Title = "Top up 300 more diamonds",
       .TitleNum = "300",
       .MinTitle = "and take this bundle",
       .ShowText = "Worth 2,000 diamonds",
       .RequiredRmb = 300,
       .TitleEffectID = 72});
  // 120 of the required 300 leaves 180 to go. The 300 is written separately in Title, TitleNum and
  // RequiredRmb above, so a new threshold means changing all three.
  data.UpdateSecondChargeData({.ChargeRmb = 120});
  data.UpdateSpecialSaleData({.ActivitySubID = 6801,
                              .ModelScale = 1,
                              .ModelPath = "icon_chest",
                              .ModelShowType = 1,
                              .BootyAwardList = GoldAndJade(120000, 600),
                              .CurrencyID = 3,
                              .CurrencyNum = 300,
                              .Discount = 2.5f,
                              .EndTime = kWelfareNow + 2 * 86400});
}

// Both managers are singletons that outlive a test, so their state has to be reset explicitly.
// Don't keep a reference to the player made by FillWelfareSamples beyond this call.
void ClearWelfareSamples() {
  WelfareDataMgr::Instance().OnRoleLogout();
  ActivityDataMgr::Instance().OnRoleLogout();
  DropCurPlayerData();
}

}  // namespace LumoGame::testing
