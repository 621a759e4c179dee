/*
 * Builds the fixed sample settings of the collection events: the social tasks, the binding award,
 * the cave treasure and the gathering of heroes. The larger settings are each filled by a builder
 * in the unnamed namespace, and an accessor keeps the result in a local static and hands it out by
 * const reference. For the social tasks and the binding award, the handlers push the same object
 * to the client that they later pay from, so the shown and the paid award agree. No role's
 * progress is kept here; it is stored elsewhere under the ids set here.
 */
#include "devserver/activities/EventsSamples.h"
#include "devserver/frame/HandlerKit.h"

namespace devserver {

namespace {

// The kind is the first argument of Award. Gold and diamonds go with item id 0, while goods need a
// real item id as the second argument.
constexpr int32_t kGoods = 1;
constexpr int32_t kGold = 2;
constexpr int32_t kDiamond = 3;

// TaskType is what a start request is matched on, so two tasks of one type would both count from
// one request. TaskMaxCnt is both the cap and the claim threshold: with 1, the first start moves
// the count from 0 to 1 and opens the claim, and a second start leaves it at 1.
net::CSFbActCfg MakeFbTasks() {
  net::CSFbActCfg cfg{.PortraitResource = "icon_social_tasks", .PosX = 0, .PosY = 0};
  // TaskID keys a role's counts and claims, so giving an old id to a new task would carry over its
  // claimed mark. SortID plays no part in that lookup: the share is task 2 but sorts as 1.
  cfg.CSFbActCfgList = {{.TaskID = 1,
                         .SortID = 2,
                         .TaskType = 2,
                         .TaskDesc = "Visit the game's page",
                         .TaskBooty = Awards({Award(kGold, 0, 2000)}),
                         .TaskMaxCnt = 1,
                         .JmupUrl = "https://lumo.example/page"},
                        {.TaskID = 2,
                         .SortID = 1,
                         .TaskType = 1,
                         .TaskDesc = "Share the game",
                         .TaskBooty = Awards({Award(kDiamond, 0, 20)}),
                         .TaskMaxCnt = 1,
                         .JmupUrl = "https://lumo.example/share"},
                        {.TaskID = 3,
                         .SortID = 3,
                         .TaskType = 3,
                         .TaskDesc = "Join the players' group",
                         .TaskBooty = Awards({Award(kGoods, 2001, 5)}),
                         .TaskMaxCnt = 1,
                         .JmupUrl = "https://lumo.example/group"}};
  return cfg;
}

// The key named here is also what the pack and both tasks award, so a change of item has to be
// made in all of them.
net::CSNotifyCaveTreasureCfg MakeCaveConfig() {
  net::CSNotifyCaveTreasureCfg cfg{.ItemID = kCaveKey, .ItemCnt = 1};
  const int32_t pools[][3] = {{kGold, 0, 500},   {kGold, 0, 800},   {kGoods, 2001, 2}, {kDiamond, 0, 10},
                              {kGold, 0, 1000},  {kGoods, 2001, 3}, {kDiamond, 0, 20}, {kGold, 0, 1500},
                              {kGoods, 2001, 5}, {kDiamond, 0, 30}, {kGold, 0, 2000},  {kGoods, 6102, 1}};
  // Ids follow row position, 1 to 12, so a row inserted in the middle renumbers those after it;
  // appending keeps the earlier ids.
  uint32_t id = 1;
  for (const auto& pool : pools) {
    // The rate is fixed text, not worked out from the row count: twelve entries at 7.5 make 90,
    // and one final prize at 10 brings that to 100.
    cfg.PoolCfgList.push_back(
        {.PoolID = id++, .BootyAwardList = Awards({Award(pool[0], pool[1], pool[2])}), .Probability = "7.5"});
  }
  // Ids from 101 stay clear of the pool's 1 to 12. Round 1 has two prizes to choose from, round 2
  // has one.
  cfg.FinalPrizeCfgList = {
      {.PoolID = 101, .Round = 1, .BootyAwardList = Awards({Award(kDiamond, 0, 300)}), .Probability = "10"},
      {.PoolID = 102, .Round = 1, .BootyAwardList = Awards({Award(kGoods, 6101, 1)}), .Probability = "10"},
      {.PoolID = 103, .Round = 2, .BootyAwardList = Awards({Award(kGold, 0, 50000)}), .Probability = "10"}};
  cfg.GiftCfgList = {{.GiftID = kCavePackGoods,
                      .GiftName = "Cave pack",
                      .BootyAwardList = Awards({Award(kGoods, kCaveKey, 10)}),
                      .SalePrice = 6,
                      .LimitCnt = 3}};
  // The two tasks fill different fields: the first sets MaxProgress, the second the purchase
  // fields, and each leaves the other's at their defaults.
  cfg.TaskCfgList = {{.TaskID = 1,
                      .TaskDesc = "Open 5 cells",
                      .BootyAwardList = Awards({Award(kGoods, kCaveKey, 3)}),
                      .MaxProgress = 5},
                     {.TaskID = 2,
                      .TaskDesc = "Buy keys with diamonds",
                      .BootyAwardList = Awards({Award(kGoods, kCaveKey, 5)}),
                      .BuyCurType = 3,
                      .BuyCurCnt = 100,
                      .BuyLimitCnt = 5}};
  cfg.OpenCntCfgList = {{.OpenCnt = 5, .BootyList = Awards({Award(kGold, 0, 3000)})},
                        {.OpenCnt = 10, .BootyList = Awards({Award(kDiamond, 0, 50)})},
                        {.OpenCnt = 20, .BootyList = Awards({Award(kGoods, 6101, 1)})}};
  return cfg;
}

// Item ids in the parameters travel as float, which holds whole numbers exactly only up to
// 16777216.
GatheringConfig MakeHeroesConfig() {
  GatheringConfig c;
  c.stages.RepairStageCfgData = {{.RepairStage = 1,
                                  .DrawFragment = 100,
                                  .BootyList = Awards({Award(kGold, 0, 5000)}),
                                  .Icon = "icon_mountain",
                                  .Title = "The mountain gate"},
                                 {.RepairStage = 2,
                                  .DrawFragment = 300,
                                  .BootyList = Awards({Award(kDiamond, 0, 50)}),
                                  .Icon = "icon_lotus",
                                  .Title = "The lotus pond"},
                                 {.RepairStage = 3,
                                  .DrawFragment = 600,
                                  .BootyList = Awards({Award(kGoods, 6101, 1)}),
                                  .Icon = "icon_dragon",
                                  .Title = "The dragon hall"}};
  c.milestones.SelfRepairCfgData = {
      {.DrawFragment = 10, .RepairStage = 1, .BootyList = Awards({Award(kGold, 0, 2000)})},
      {.DrawFragment = 50, .RepairStage = 2, .BootyList = Awards({Award(kDiamond, 0, 30)})},
      {.DrawFragment = 100, .RepairStage = 3, .BootyList = Awards({Award(kGoods, kScratchTicket, 2)})}};
  // The weights add up to 100 (10 + 10 + 10 + 40 + 30), so each equals its percentage text. The
  // text is written by hand, so a changed weight needs new rates too.
  c.cards.ScratchCardCfgData = {
      {.CardID = 1, .CardType = 1, .Weight = 10, .BootyRate = "10%", .BootyList = Awards({Award(kDiamond, 0, 100)})},
      {.CardID = 2, .CardType = 1, .Weight = 10, .BootyRate = "10%", .BootyList = Awards({Award(kGold, 0, 10000)})},
      {.CardID = 3, .CardType = 1, .Weight = 10, .BootyRate = "10%", .BootyList = Awards({Award(kGoods, 6101, 1)})},
      {.CardID = 4, .CardType = 2, .Weight = 40, .BootyRate = "40%", .BootyList = Awards({Award(kGold, 0, 500)})},
      {.CardID = 5, .CardType = 3, .Weight = 30, .BootyRate = "30%", .BootyList = Awards({Award(kGold, 0, 200)})}};
  // ChargeMoney 60 occurs on both days, so a tier is identified by day and amount together.
  c.chargeTiers.ScratchTicketChargeCfgData = {
      {.Day = 1, .ChargeMoney = 60, .BootyList = Awards({Award(kGoods, kScratchTicket, 1)})},
      {.Day = 1, .ChargeMoney = 600, .BootyList = Awards({Award(kGoods, kScratchTicket, 3)})},
      {.Day = 2, .ChargeMoney = 60, .BootyList = Awards({Award(kGoods, kScratchTicket, 1)})}};
  c.countBoxes.ScratchTicketCntCfgData = {
      {.Cnt = 3, .BootyList = Awards({Award(kGold, 0, 3000)}), .Icon = "icon_chest"},
      {.Cnt = 10, .BootyList = Awards({Award(kDiamond, 0, 50)}), .Icon = "icon_chest"},
      {.Cnt = 20, .BootyList = Awards({Award(kGoods, 6101, 1)}), .Icon = "icon_chest"}};
  c.gifts.GiftData = {
      {.GiftID = 1, .GiftType = 1, .LimitBuyCnt = 1, .BootyList = Awards({Award(kGoods, kScratchTicket, 1)})},
      {.GiftID = 2,
       .GiftType = 1,
       .CurrencyType = 2,
       .CurrencyCnt = 60,
       .LimitBuyCnt = 5,
       .BootyList = Awards({Award(kGoods, kHeroFragment, 10)})},
      {.GiftID = 3,
       .GiftType = 2,
       .CommodityID = static_cast<int32_t>(kHeroPackGoods),
       .LimitBuyCnt = 2,
       .BootyList = Awards({Award(kGoods, kScratchTicket, 3), Award(kGoods, kHeroFragment, 20)}),
       .Discount = 30}};
  // Odd days give gold and even days fragments: day 1 gives 1000 gold, day 2 gives 5 fragments,
  // day 7 gives 7000 gold. Kind, id and count each test the parity and must agree, or goods would
  // get id 0.
  for (int32_t day = 1; day <= 7; ++day) {
    c.signDays.SignCfgData.push_back({.Days = day,
                                      .BootyList = Awards({Award(day % 2 ? kGold : kGoods, day % 2 ? 0 : kHeroFragment,
                                                                 day % 2 ? 1000 * day : 5)})});
  }
  // Position 0: the contribution for the ten-at-once hand-in; 2: the scratch share; 3: the brush; 4: the ticket;
  // and, at position 4, the fragment item.
  c.params.ParamData = {{.FuncID = 1, .FuncVal = 50.0f},
                        {.FuncID = 2, .FuncVal = 0.6f},
                        {.FuncID = 3, .FuncVal = 24.0f},
                        {.FuncID = 4, .FuncVal = static_cast<float>(kScratchTicket)},
                        {.FuncID = 5, .FuncVal = static_cast<float>(kHeroFragment)}};
  return c;
}

}  // namespace

// The list is built once, on the first call, and never changes, so the pointers FbTask takes into
// it stay valid.
const net::CSFbActCfg& FbTasks() {
  static const net::CSFbActCfg tasks = MakeFbTasks();
  return tasks;
}

const net::CSBootyAwardList& BindAwards() {
  static const net::CSBootyAwardList awards = Awards({Award(kDiamond, 0, 100), Award(kGold, 0, 10000)});
  return awards;
}

const net::CSNotifyCaveTreasureCfg& CaveConfig() {
  static const net::CSNotifyCaveTreasureCfg cfg = MakeCaveConfig();
  return cfg;
}

const GatheringConfig& HeroesConfig() {
  static const GatheringConfig cfg = MakeHeroesConfig();
  return cfg;
}

}  // namespace devserver
