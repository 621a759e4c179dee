/*
 * Builds a fixed dice board for the window tests by pushing hand-made network messages through the
 * same managers that the windows read. One entry point sets the clock, opens the activity, creates
 * the current player with a bag, then loads the configuration and finally the role's progress.
 * Progress refers to configuration by ID, so exchange, gift and task IDs must agree between the
 * two fill steps. All of it lands in process-wide singletons, which is why both steps first drop
 * what an earlier call left.
 */
#include "GreatAdventureSamples.h"

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureConfigMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Bag.h"

namespace LumoGame::testing {

namespace {

constexpr uint32_t kNow = 1'800'000'000;
// The window test repeats this ID as a literal when it empties the bag of dice, so both must
// change together.
constexpr int32_t kDice = 82001;
constexpr int32_t kMap = 82002;
constexpr int32_t kCharm = 82003;
constexpr int32_t kReel = 23;

// One reward of an item by ID, in the list form that shop, lap, gift and task entries share.
net::CSBootyAwardList Goods(int32_t id, int32_t count) {
  return {.AwardItem = {{.AwardItemType = 1, .AwardItemID = id, .AwardItemCnt = count}}};
}

void FillConfig() {
  auto& cfg = GreatAdventureConfigMgr::Instance();
  cfg.Clear();
  // Parameter 1 names the die item. Parameter 4 is the seconds the marker takes per cell: the
  // window test times a move of 4 as 4 × 0.3 = 1.2 s of walking.
  cfg.UpdateSendJHParamCfg({.ParamData = {{.FuncVal = 1, .FuncParam = kDice}, {.FuncVal = 4, .FuncParam = 0.3f}}});
  net::CSSendJHExchangeShopCfg shop;
  net::CSSendJHExchangeShopUnlockCfg unlock;
  for (int32_t tier = 1; tier <= 5; ++tier) {
    const int32_t items[] = {kDice, kMap, kCharm};
    for (int32_t k = 0; k < 3; ++k) {
      // The ID carries tier and slot: tier 2 with k = 1 gives 22, at a price of 10 × 2 + 5 × 1 =
      // 25. The purchase counts in FillState rely on this numbering.
      shop.CommodityData.push_back({.floos = tier,
                                    .ExchangeID = tier * 10 + k + 1,
                                    .CurrencyType = kReel,
                                    .CurrencyCnt = 10 * tier + 5 * k,
                                    .BootyList = Goods(items[k], tier),
                                    .LimitBuyCnt = 5});
    }
    // A tier's threshold counts purchases made on the tier below it. Tier 2 asks for 3 and tier 1
    // has 3; tier 3 asks for 10 and tier 2 has 5 + 1 = 6, which leaves it four short.
    unlock.FoolsUnlockData.push_back({.floos = tier,
                                      .UnlockCurFoolsBuyCnt = tier == 2 ? 3 : 10,
                                      .BootyList = {.AwardItem = {{.AwardItemType = 3, .AwardItemCnt = 50 * tier}}},
                                      .ExtraBootyNeedBuyCnt = 5});
  }
  cfg.UpdateSendJHExchangeShopCfg(shop);
  cfg.UpdateSendJHExchangeShopUnlockCfg(unlock);
  // With one lap walked, only the first of these awards is within reach.
  cfg.UpdateSendJHEachBootyCfg({.EachBootyData = {{.CompleteCnt = 1, .BootyList = Goods(kMap, 5)},
                                                  {.CompleteCnt = 3, .BootyList = Goods(kCharm, 1)},
                                                  {.CompleteCnt = 5, .BootyList = Goods(kDice, 5)}}});
  // Gift 1 has neither price nor discount, so just gifts 2 and 3 show a discount badge; the badge
  // test expects exactly two.
  cfg.UpdateSendJHActivityGiftCfg(
      {.GiftData = {{.GiftID = 1, .GiftType = 1, .LimitBuyCnt = 1, .BootyList = Goods(kDice, 3)},
                    {.GiftID = 2,
                     .GiftType = 1,
                     .CurrencyType = 3,
                     .CurrencyCnt = 60,
                     .LimitBuyCnt = 3,
                     .BootyList = Goods(kDice, 5),
                     .Discount = 30},
                    {.GiftID = 3,
                     .GiftType = 2,
                     .CurrencyType = 3,
                     .CurrencyCnt = 300,
                     .LimitBuyCnt = 2,
                     .BootyList = Goods(kDice, 10),
                     .Discount = 50}}});
  // Task 204 gets no progress entry in FillState, so it stands for a task the server has not
  // reported on.
  cfg.UpdateSendJHActivityTaskCfg(
      {.TaskData = {
           {.TaskID = 101, .TaskType = 1, .Desc = "Log in today", .BootyList = Goods(kMap, 1), .MaxProgress = 1},
           {.TaskID = 102,
            .TaskType = 1,
            .Desc = "Roll the dice 3 times today",
            .BootyList = Goods(kDice, 1),
            .MaxProgress = 3},
           {.TaskID = 201,
            .TaskType = 2,
            .Desc = "Roll the dice 10 times",
            .BootyList = Goods(kCharm, 1),
            .TaskSubType = 7,
            .MaxProgress = 10},
           {.TaskID = 204,
            .TaskType = 2,
            .Desc = "Strengthen a piece of equipment",
            .BootyList = Goods(kMap, 2),
            .TaskSubType = 9,
            .JumpWin = 1005,
            .MaxProgress = 1}}});
}

void FillState() {
  auto& data = GreatAdventureDataMgr::Instance();
  data.OnRoleLogout();
  // Steps count from zero, so step 3 is the fourth cell. The window tests move on by 4 or 8, to 7
  // or 11, which stays inside the twenty cells and never starts a new lap.
  net::CSJiangHuChessboardData board{.CurStep = 3, .TotalRound = 1};
  for (int32_t cell = 0; cell < 20; ++cell) {
    const int32_t items[] = {kMap, kDice, kCharm};
    // Rewards cycle through the three items. The cells behind the marker, 0 to 2, are already
    // collected, and TurnTo is -1 for cells 5 to 14 and 1 for the rest.
    board.ChessboardData.push_back({.BootyList = Goods(items[cell % 3], 1),
                                    .IsGet = static_cast<uint8_t>(cell < 3 ? 1 : 0),
                                    .TurnTo = cell < 5 || cell >= 15 ? 1 : -1});
  }
  data.UpadateGreatAdventureData(board);
  // Exchange 21 has reached its limit of 5, while 11 and 22 can still be bought.
  data.UpadateGreatAdventureShopData({.bIsAll = 1,
                                      .CommodityData = {{.ExchangeID = 11, .BuyCnt = 3},
                                                        {.ExchangeID = 21, .BuyCnt = 5},
                                                        {.ExchangeID = 22, .BuyCnt = 1}},
                                      .UnlockFloosData = {{.Floos = 1}, {.Floos = 2}}});
  // The two task types come in separate pushes. Together they cover a finished task (1 of 1) and
  // two under way (1 of 3 and 8 of 10).
  data.UpadateGreatAdventureTaskData({.bIsAll = 1,
                                      .TaskType = 1,
                                      .TaskData = {{.TaskID = 101, .Progress = 1, .MaxProgress = 1},
                                                   {.TaskID = 102, .Progress = 1, .MaxProgress = 3}}});
  data.UpadateGreatAdventureTaskData(
      {.bIsAll = 1, .TaskType = 2, .TaskData = {{.TaskID = 201, .Progress = 8, .MaxProgress = 10}}});
  data.UpadateGreatAdventureGiftData({.GiftData = {{.GiftID = 2, .BuyCnt = 1}}});
  data.UpdateCurrency(340);
}

}  // namespace

// Can be called again for each test. The caller drops the player and the board state afterwards,
// as the window test's destructor does.
void FillGreatAdventureSamples() {
  TimeUtil::SetServerTime(kNow, 0);
  net::CSNotifyActivityOpenConfig list;
  // The activity opened two days before the sample clock and ends 5 days and 3 hours after it, so
  // it is running whatever the real date.
  list.ActivityList.push_back(
      {.ActivityID = 82099, .ActivityType = 99, .OpenTime = kNow - 2 * 86400, .EndTime = kNow + 5 * 86400 + 3 * 3600});
  ActivityDataMgr::Instance().OnActivityOpenConfig(list);
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 30}, false);
  player.UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, kDice, 12)}});
  FillConfig();
  FillState();
}

}  // namespace LumoGame::testing
