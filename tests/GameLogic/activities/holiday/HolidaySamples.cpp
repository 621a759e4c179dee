/*
 * Fills the activity, player, festival and fireworks managers with one fixed state by calling
 * their update methods directly, so windows can be tested without a server. Each filler opens the
 * activity types first, then gives the role its items, then loads configuration and progress. The
 * managers are shared instances that keep this state until the clearing function logs them out.
 * Amounts, held items and progress are tuned to one another, and the window tests expect exact
 * texts and row orders from them, so a changed number here usually changes a result there.
 */
#include "HolidaySamples.h"

#include "../../commerce/welfare/WelfareSamples.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/fireworks/FireworksDataMgr.h"
#include "GameLogic/activities/holiday/HolidayActDataMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/EventSamples.h"

namespace LumoGame::testing {

namespace {

// The first two awards are told apart by type and count alone, while the third also needs an item
// ID. That ID, 7301, is one the role holds and the exchanges consume.
constexpr net::CSBootyAwardItem kGold{.AwardItemType = 2, .AwardItemCnt = 20000};
constexpr net::CSBootyAwardItem kDiamonds{.AwardItemType = 3, .AwardItemCnt = 50};
constexpr net::CSBootyAwardItem kWord{.AwardItemType = 1, .AwardItemID = 7301, .AwardItemCnt = 2};

// The held counts decide the exchange rows: three of 7301, one of 7302 and none of 7303. The
// single 7302 is what limits the first exchange to one.
void FillRole() {
  FillEventRole({{.ItemGID = 8601, .ItemID = 7301, .StackCnt = 3, .ItemType = 1},
                 {.ItemGID = 8602, .ItemID = 7302, .StackCnt = 1, .ItemType = 1},
                 {.ItemGID = 8603, .ItemID = kFirework, .StackCnt = 3, .ItemType = 1}});
}

// Each strand gets its configuration and then the role's progress. Nothing is pushed for the
// consecutive charge, so a test of that strand has to supply its own data.
void FillHolidayState() {
  auto& data = HolidayActDataMgr::Instance();
  data.UpdateFestActCfg({.EntranceName = "Lantern Festival",
                         .EntranceIcon = "holiday/icon_lantern_fest",
                         .BottomFrame = "lantern",
                         .Banner = "lantern_banner",
                         .BottomBanner = "lantern_banner_bottom"});
  // The end lies three days (259,200 seconds) after the samples' fixed clock, so the strand is
  // still running whatever the real date is. The cast is needed because a braced initializer
  // refuses a narrowing conversion.
  data.UpdateLimitChargeData({.EndTime = static_cast<int32_t>(kWelfareNow + 3 * 86400),
                              .FestCumuConsumeActEntries = {{.CumuMoneyLevel = 1,
                                                             .CumuMoneyType = 3,
                                                             .CumuMoneyNum = 100,
                                                             .BootyAwardList = BootyOf({kGold}),
                                                             .ShowText = "Spend 100 diamonds"},
                                                            {.CumuMoneyLevel = 2,
                                                             .CumuMoneyType = 3,
                                                             .CumuMoneyNum = 500,
                                                             .BootyAwardList = BootyOf({kWord, kGold}),
                                                             .ShowText = "Spend 500 diamonds"},
                                                            {.CumuMoneyLevel = 3,
                                                             .CumuMoneyType = 3,
                                                             .CumuMoneyNum = 50,
                                                             .BootyAwardList = BootyOf({kDiamonds}),
                                                             .ShowText = "Spend 50 diamonds"}}});
  // 150 spent puts the three tiers in three different states: tier 1 (100) is done and undrawn,
  // tier 2 (500) is unreached, and tier 3 (50) is already drawn.
  data.UpdateCumuConsumeData(
      {.FestCumuConsumeActAwardRecord = {{.CumuMoneyLevel = 3, .CumuMoneyType = 3, .CumuMoney = 50}},
       .FestCumuConsumeMoneyRecord = {{.CumuMoneyType = 3, .CumuMoney = 150}}});
  // The tiers are pushed as 300, 60, 1280, so a page showing them smallest first must have sorted
  // them. The 120 charged below reaches only the 60 tier.
  data.UpdataCumuChargeActEntry(
      {.FestCumuChargeActEntries = {
           {.CumuMoneyNum = 300, .BootyAwardList = BootyOf({kWord}), .ShowText = "Top up 300"},
           {.CumuMoneyNum = 60, .BootyAwardList = BootyOf({kGold}), .ShowText = "Top up 60"},
           {.CumuMoneyNum = 1280, .BootyAwardList = BootyOf({kDiamonds}), .ShowText = "Top up 1,280"}}});
  data.UpdataCumuChargeActData({.CumuMoneyNum = 120});
  // The gifts cover three ways to pay: nothing, 60 of currency 3, and a shop goods found by its ID
  // 32, whose price is not part of this push.
  data.UpdataLevelLimitGiftRes({.GiftDataList = {{.DangWei = 1,
                                                  .BuyType = 0,
                                                  .BootyAwardList = BootyOf({kGold, kWord}),
                                                  .MaxBuyCnt = 1,
                                                  .Title = "Festival greeting"},
                                                 {.DangWei = 2,
                                                  .BuyType = 1,
                                                  .CurrencyType = 3,
                                                  .CurrencyCnt = 60,
                                                  .BootyAwardList = BootyOf({kWord}),
                                                  .MaxBuyCnt = 3,
                                                  .Title = "Lantern bundle",
                                                  .Discount = 50},
                                                 {.DangWei = 3,
                                                  .BuyType = 2,
                                                  .GoodsID = 32,
                                                  .BootyAwardList = BootyOf({kDiamonds}),
                                                  .MaxBuyCnt = 1,
                                                  .Title = "Jade bundle",
                                                  .Discount = 35}}});
  // The free gift is bought once of once, so it is sold out and shows no red point, although it
  // costs nothing.
  data.HandLevelLimitGiftData({.LevelLimitGiftList = {{.DangWei = 1, .BuyCnt = 1}}});
  // Exchange 1 needs one each of 7301 and 7302, which the role has. Exchange 2 has enough 7301 (3
  // held for 2) but is short of 7302 (1 for 2) and has no 7303, so it cannot be made.
  data.UpdataFestivalExchangeCfg(
      {.ConfigList = {
           {.DangWei = 1, .BootyAwardList = BootyOf({kGold}), .ExchangeCnt = 5, .ConsumeList = {{7301, 1}, {7302, 1}}},
           {.DangWei = 2,
            .BootyAwardList = BootyOf({kDiamonds}),
            .ExchangeCnt = 1,
            .ConsumeList = {{7301, 2}, {7302, 2}, {7303, 1}}}}});
  data.UpdataFestivalExchangeData({.GiftList = {{.DangWei = 1, .ExchangeCnt = 2}}});
}

}  // namespace

// The types decide only which strands are open; the state is filled for all of them alike. A test
// can therefore narrow the tabs without touching the data behind them.
void FillHolidaySamples(std::initializer_list<int32_t> types) {
  OpenWelfareActivities(types);
  FillRole();
  FillHolidayState();
}

void FillFireworksSamples() {
  OpenWelfareActivities({17});
  FillRole();
  net::CSNotifyYanHuaActCfg cfg;
  cfg.YanHuaActParamCfg = {.YanHuaItemID = kFirework, .ChouJiangMulCnt = 5};
  // Each pair is the server's target and the player's own. The totals set below, 1200 and 12, pass
  // 500/5 and 1000/10 and fall short of 2000/20 on both sides.
  const uint32_t stages[][2] = {{500, 5}, {1000, 10}, {2000, 20}, {4000, 40}};
  for (const auto& stage : stages) {
    cfg.StageBootyCfgList.push_back(
        {.SvrTarget = stage[0], .PersonalTarget = stage[1], .BootyList = BootyOf({kGold, kDiamonds})});
  }
  const net::CSBootyAwardItem cells[] = {kDiamonds, kGold, kWord};
  // Cell IDs start at 1 while the index starts at 0. The remainder repeats the three prizes in
  // turn, so cells 1, 4 and 7 hold diamonds, 2, 5 and 8 gold, and 3, 6 and 9 the word.
  for (uint32_t i = 0; i < 9; ++i) {
    cfg.YanHuaActCellList.push_back({.CellID = i + 1, .BootyList = BootyOf({cells[i % 3]}), .ShowRate = "11%"});
  }
  cfg.GetItemCfgList = {{.GetType = 1, .Param = 3, .ItemCnt = 2, .Desc = "Clear {0}/3 stamina stages"},
                        {.GetType = 2, .Param = 5, .ItemCnt = 3, .Desc = "Defeat {0}/5 bosses"}};
  // Ten bought together cost 180, where ten single ones would cost 200.
  cfg.BuyItemCfgList = {{.BuyCnt = 1, .MoneyType = 3, .MoneyCnt = 20}, {.BuyCnt = 10, .MoneyType = 3, .MoneyCnt = 180}};
  auto& data = FireworksDataMgr::Instance();
  data.UpdateFireworksActCfg(cfg);
  data.UpdateTotalItemCnt(1200);
  data.UpdatePlayerItemCnt(12);
  data.UpdatePlayerBootyRecord({.StageList = {1}});
  data.UpdateFireworksItemConData({.YanHuaGetItemList = {{1, 3}, {2, 1}}});
}

// Undoes either filler, since it logs out both the festival and the fireworks data. Shop data is
// not touched, so a test that loads goods has to clear them itself.
void ClearHolidaySamples() {
  HolidayActDataMgr::Instance().OnRoleLogout();
  FireworksDataMgr::Instance().OnRoleLogout();
  ActivityDataMgr::Instance().OnRoleLogout();
  DropCurPlayerData();
}

}  // namespace LumoGame::testing
