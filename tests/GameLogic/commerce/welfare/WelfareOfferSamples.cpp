/*
 * Puts the welfare singletons into known states by handing their managers the same message types
 * the server sends, so windows can be tested without a session. Each offer filler except the store
 * review's first sets up the role, and those for timed activities also open their activity.
 * Configuration goes in before the player's progress, because the progress refers to ids that the
 * configuration defines. The fillers write to process-wide managers, so a test can call one again
 * while a window is open to act as a later push, and must end with the clearing function.
 */
#include "WelfareOfferSamples.h"

#include <string>

#include "../shop/ShopSamples.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/booty/TimeLimitBootyDataMgr.h"
#include "GameLogic/commerce/welfare/review/PingLunActUI.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "WelfareSamples.h"

namespace LumoGame::testing {

namespace {

net::CSBootyAwardList OfferGold(int32_t gold) { return {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = gold}}}; }
net::CSBootyAwardList OfferJade(int32_t jade) { return {.AwardItem = {{.AwardItemType = 3, .AwardItemCnt = jade}}}; }

// The role's 800 diamonds cover the level gift's price of 60. The bag message is marked as the
// whole bag and lists no items, so no item counts come from here.
void OfferRole() {
  PlayerData& player = CreateCurPlayerData();
  player.roleName = "Swift Crane";
  player.UpdateRoleBaseData({.Level = 45, .Diamond = 800, .Gold = 50000}, false);
  player.UpdateBagItemData(net::CSBagData{.IsAll = 1});
}

// The two choices take consecutive ids: Pool(42) offers 42 (10000 gold) and 43 (20 jade). Callers
// must leave a gap of at least two between pools so that ids stay distinct.
std::vector<net::CSItemContentEntry> Pool(uint32_t first) {
  return {{.BootyID = first, .BootyList = OfferGold(10000)}, {.BootyID = first + 1, .BootyList = OfferJade(20)}};
}

}  // namespace

void FillPersonalDiySamples(bool picked, int32_t bought) {
  OfferRole();
  OpenWelfareActivities({30});
  // The goods carry the same id as the paid bag below, which ties the bag to something the shop
  // can sell. Both state the price 6, so change them together.
  ShopDataMgr::Instance().OnQueryGoodsInfoRes(
      {.GoodsList = {Priced({.GoodsID = kPersonalGiftGoods, .Name = "Wanderer's pack", .Price = 6, .GoodType = 6})}});
  net::CSNotifyCustomBagConfig cfg;
  // Box 1 leaves its type unset and holds one reward, so there is nothing to choose. Box 2 has
  // type 1 and a pool of two; the player's pick has to repeat both its id and its type.
  cfg.BagData.push_back(
      {.BagID = kPersonalGiftGoods,
       .GoodName = "Wanderer's pack",
       .Price = 6,
       .LimitBuyCnt = 2,
       .ItemBoxList = {{.ItemBoxID = 1, .BootyData = {{.BootyID = 41, .BootyList = OfferGold(60000)}}},
                       {.ItemBoxID = 2, .ItemBoxType = 1, .BootyData = Pool(42)}}});
  // With no price set this bag is free, and it needs no shop goods. Its only box is optional, so
  // it still cannot be taken before a pick.
  cfg.BagData.push_back({.BagID = kFreePersonalGift,
                         .GoodName = "Daily free pack",
                         .LimitBuyCnt = 1,
                         .ItemBoxList = {{.ItemBoxID = 1, .ItemBoxType = 1, .BootyData = Pool(51)}}});
  auto& data = WelfareDataMgr::Instance();
  data.HandPersonalCfg(cfg);
  // The paid bag is the first entry even when nothing is picked, which is what lets the next step
  // index element 0. The free bag gets an entry only with a pick.
  net::CSCustomBagDataRes state{.BuyBagData = {{.BagID = kPersonalGiftGoods, .BuyCnt = bought}}};
  if (picked) {
    // Picks must name ids from the configured pools: 43 is the second choice of Pool(42), 51 the
    // first of Pool(51).
    state.BuyBagData[0].OptBoxData = {{.ItemID = 43, .ItemBoxID = 2, .ItemBoxType = 1}};
    state.BuyBagData.push_back(
        {.BagID = kFreePersonalGift, .OptBoxData = {{.ItemID = 51, .ItemBoxID = 1, .ItemBoxType = 1}}});
  }
  data.HandPersonalData(state);
}

void FillTargetGiftSamples(int32_t delay, int32_t awards, uint32_t chapter) {
  OfferRole();
  // The clock is set before the gifts arrive because both were reached 1000 seconds before it. The
  // level gift therefore has `delay` - 1000 seconds left: 7200 leaves 6200, while 500 is already
  // 500 seconds past its end.
  TimeUtil::SetServerTime(kWelfareNow, 0);
  net::CSBootyAwardList rewards;
  // The amounts rise by 1000, so four awards are 1000, 2000, 3000 and 4000 gold and can be told
  // apart. Zero awards leave the list empty.
  for (int32_t i = 0; i < awards; ++i)
    rewards.AwardItem.push_back({.AwardItemType = 2, .AwardItemCnt = 1000 * (i + 1)});
  ShopDataMgr::Instance().OnQueryGoodsInfoRes({.GoodsList = {{.GoodsID = kChapterGiftGoods,
                                                              .Name = "Chapter target gift",
                                                              .Price = 6,
                                                              .GoodType = 5,
                                                              .BootyList = OfferGold(80000)}}});
  // The push is marked as the login's. A test that wants the pop-up flag raised has to send
  // another push with IsLogIn 0 and a new gift. The chapter gift always has 86400 seconds from its
  // reach time, whatever `delay` is.
  WelfareDataMgr::Instance().UpdateTargetGiftData({.IsLogIn = 1,
                                                   .TargetGiftList = {{.Type = 1,
                                                                       .TargetParam = 10,
                                                                       .ReachTime = kWelfareNow - 1000,
                                                                       .DelayTime = delay,
                                                                       .GiftID = 1,
                                                                       .CurrencyType = 3,
                                                                       .CurrencyCount = 60,
                                                                       .BootyList = rewards,
                                                                       .DiscountRate = 300},
                                                                      {.Type = 2,
                                                                       .TargetParam = chapter,
                                                                       .GoodID = kChapterGiftGoods,
                                                                       .ReachTime = kWelfareNow - 1000,
                                                                       .DelayTime = 86400,
                                                                       .GiftID = 2,
                                                                       .BootyList = OfferGold(80000),
                                                                       .DiscountRate = 500}}});
}

void FillRiceFullSamples(uint32_t day, uint32_t finishedCells) {
  OfferRole();
  OpenWelfareActivities({77});
  constexpr uint32_t kNeed[] = {60, 300, 680};
  net::CSNotifyRiceFullActCfg cfg;
  // Cell ids combine day and row, so day 1 has 11, 12 and 13 and day 3 ends at 33. The column
  // boxes take ids 1 to 3 in row 4, below the cells, and the row boxes 11 to 13 in column 4.
  for (uint32_t d = 1; d <= 3; ++d) {
    for (uint32_t row = 1; row <= 3; ++row) {
      cfg.BaseCfgList.push_back({.Day = d,
                                 .CellID = d * 10 + row,
                                 .ColPos = d,
                                 .RowPos = row,
                                 .NeedCharge = kNeed[row - 1],
                                 .BootyList = OfferGold(static_cast<int32_t>(5000 * row))});
    }
    cfg.CumuCellCfgList.push_back(
        {.NOID = d, .ColPos = d, .RowPos = 4, .BootyList = OfferJade(30), .BoxIcon = "icon_chest"});
    cfg.CumuCellCfgList.push_back(
        {.NOID = 10 + d, .ColPos = 4, .RowPos = d, .BootyList = OfferJade(50), .BoxIcon = "icon_chest"});
  }
  // This box has equal column and row, which none of the boxes above has. It is there to show that
  // the board drops such an entry.
  cfg.CumuCellCfgList.push_back({.NOID = 99, .ColPos = 2, .RowPos = 2, .BoxIcon = "icon_chest"});
  // Day 0 marks the entry that belongs to no single day: the big award.
  cfg.BaseCfgList.push_back({.Day = 0, .CellID = 100, .NeedCharge = 1280, .BootyList = OfferJade(500)});
  auto& board = WelfareDataMgr::Instance().FullRiceAct();
  board.UpdateActCfg(cfg);
  // The total of 1000 stays below 1280, so only `finishedCells` can make the big award claimable.
  // Day 1's 300 reaches its first two cells but not 680; day 2's 700 reaches all three.
  // `finishedCells` is sent as given and is not derived from the reward list.
  board.UpdateActData(
      {.Day = day,
       .TotalCharge = 300 + 700,
       .TotalFinCell = finishedCells,
       .DayDataList = {{.DayID = 1, .DayCharge = 300, .RewardList = {11}}, {.DayID = 2, .DayCharge = 700}},
       .CumuBoxDataList = {{.NOID = 1, .Progress = 3}, {.NOID = 11, .Progress = 1}}});
}

void FillTimeLimitBootySamples() {
  OfferRole();
  OpenWelfareActivities({102});
  // Three different award types are used, and only the last one needs an item id.
  TimeLimitBootyDataMgr::Instance().UpdateTimeLimitBootyConfig(
      {.ActivityNameUp = "Elite hunt",
       .ActivityNameDown = "Double drops for three days",
       .ActivityDesc = "Clear elite chapters while the hunt lasts: every clear drops twice the gold.",
       .JumpID = 7,
       .BootyAwardList = {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 20000},
                                        {.AwardItemType = 3, .AwardItemCnt = 50},
                                        {.AwardItemType = 1, .AwardItemID = 1001, .AwardItemCnt = 2}}}});
}

void FillStoreReviewSamples() {
  auto& review = PingLunActNetMgr::Instance();
  // The logout comes first so that a review taken in an earlier test does not carry over into this
  // one.
  review.OnRoleLogout();
  review.OnConfig({.IsOpen = 1,
                   .BootyLists = {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 20000},
                                                {.AwardItemType = 3, .AwardItemCnt = 100}}}});
}

// Only the offer managers are logged out here. The current player stays, and the window tests drop
// it themselves afterwards.
void ClearWelfareOfferSamples() {
  WelfareDataMgr::Instance().OnRoleLogout();
  TimeLimitBootyDataMgr::Instance().OnRoleLogout();
  PingLunActNetMgr::Instance().OnRoleLogout();
}

}  // namespace LumoGame::testing
