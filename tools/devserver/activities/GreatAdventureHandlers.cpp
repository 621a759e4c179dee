// The dice board (activity 99, function 396): its sample configuration, each role's board, laps, reels, shop
// purchases, tasks and gift purchases (kept per role with the role in the store), the pushes
// at login, and the roll, lap-award, exchange, extra-award, task and gift requests, each checked against the
// role's state and the configuration, then paid, answered and pushed again. Money gifts are bought through the
// shop's pay route, which counts them here.

#include <algorithm>
#include <atomic>
#include <ctime>
#include <map>
#include <mutex>
#include <random>
#include <set>

#include "GameProto/net/Account.h"
#include "GameProto/net/EventJiangHuBoard.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/FeatureOpening.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptState.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr uint32_t kSecondsPerDay = 86400;
constexpr int32_t kGoods = 1;
constexpr int32_t kGold = 2;
constexpr int32_t kDiamond = 3;
constexpr int32_t kReel = 23;  // the board's own currency, kept here and pushed as a currency change
constexpr int32_t kDice = 82001;
constexpr int32_t kMap = 82002;
constexpr int32_t kCharm = 82003;
constexpr int32_t kHeroToken = 200029;  // a hero-card draw token
constexpr int32_t kGiftGoods = 82101;   // the shop goods of the money gift
// CellPrize and CellFacing are written for cells 0 to 19, so changing this length means revisiting
// both.
constexpr int32_t kCells = 20;
constexpr int32_t kTiers = 5;
constexpr int32_t kMaxDice = 5;
constexpr uint32_t kReelsPerDie = 10;
// The balance of a new role, and also what a kept state without a `reels` value is read as.
constexpr uint32_t kStartReels = 300;
constexpr int32_t kActivityId = 82099;
const int32_t kErrNotOpen = Refusal(TextDefine::ID_TIPS_NOT_OPEN);
const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
const int32_t kErrLimit = Refusal(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
// Answers requests the configuration cannot match, such as 6 dice, an unlisted exchange id or a
// money gift asked for as a currency one.
const int32_t kErrUnknown = Refusal(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);

// Numbers days by whole multiples of 86400 seconds of the clock, so the day changes at the same
// moment for all roles, whenever they were created.
int64_t Today(uint32_t now) { return static_cast<int64_t>(now / kSecondsPerDay); }

net::CSBootyAwardList Prize(int32_t type, int32_t id, int32_t count) {
  return {.AwardItem = {{.AwardItemType = type, .AwardItemID = id, .AwardItemCnt = count}}};
}

// ---- the sample configuration ----

// The board shows a cell's first item by its item id, so the cells pay goods.
net::CSBootyAwardList CellPrize(int32_t cell) {
  switch (cell % 4) {
    case 0:
      return Prize(kGoods, kMap, 1 + cell / 8);
    case 1:
      return Prize(kGoods, kDice, 1);
    case 2:
      return Prize(kGoods, kCharm, 1);
    default:
      return Prize(kGoods, kHeroToken, 1);
  }
}

// The marker walks the top row to the right, down the right side, the bottom row to the left and up the left side.
int32_t CellFacing(int32_t cell) { return cell < 5 || cell >= 15 ? 1 : -1; }

// CompleteCnt is the key that LapAward looks up and that is kept in `lapsTaken`, so it must stay
// unique, and changing one detaches the claims already made on it.
const net::CSSendJHEachBootyCfg& LapConfig() {
  static const net::CSSendJHEachBootyCfg cfg{
      .EachBootyData = {{.CompleteCnt = 1, .BootyList = Prize(kGold, 0, 10000)},
                        {.CompleteCnt = 3, .BootyList = Prize(kDiamond, 0, 100)},
                        {.CompleteCnt = 5, .BootyList = Prize(kGoods, kDice, 5)},
                        {.CompleteCnt = 10, .BootyList = Prize(kGoods, kCharm, 3)}}};
  return cfg;
}

const net::CSSendJHExchangeShopCfg& ShopConfig() {
  static const net::CSSendJHExchangeShopCfg cfg = [] {
    net::CSSendJHExchangeShopCfg c;
    for (int32_t tier = 1; tier <= kTiers; ++tier) {
      const net::CSBootyAwardList goods[] = {Prize(kGoods, kDice, 1), Prize(kGold, 0, 5000 * tier),
                                             Prize(kGoods, kMap, tier)};
      for (int32_t k = 0; k < 3; ++k) {
        c.CommodityData.push_back({.floos = tier,
                                   .ExchangeID = tier * 10 + k + 1,
                                   .CurrencyType = kReel,
                                   .CurrencyCnt = 10 * tier + 5 * k,
                                   .BootyList = goods[k],
                                   .LimitBuyCnt = 5});
      }
    }
    return c;
  }();
  return cfg;
}

const net::CSSendJHExchangeShopUnlockCfg& UnlockConfig() {
  static const net::CSSendJHExchangeShopUnlockCfg cfg = [] {
    net::CSSendJHExchangeShopUnlockCfg c;
    for (int32_t tier = 1; tier <= kTiers; ++tier) {
      c.FoolsUnlockData.push_back({.floos = tier,
                                   .UnlockCurFoolsBuyCnt = tier == 1 ? 0 : (tier == 2 ? 3 : 10),
                                   .BootyList = Prize(kDiamond, 0, 50 * tier),
                                   .ExtraBootyNeedBuyCnt = 5});
    }
    return c;
  }();
  return cfg;
}

// The fields choose the route. Gift 1 has no price and is free, gift 2 is paid in diamonds, and
// gift 3 carries a commodity id, which makes Gift refuse it and the charge functions at the end
// recognise it.
const net::CSSendJHActivityGiftCfg& GiftConfig() {
  static const net::CSSendJHActivityGiftCfg cfg{
      .GiftData = {{.GiftID = 1, .GiftType = 1, .LimitBuyCnt = 1, .BootyList = Prize(kGoods, kDice, 3)},
                   {.GiftID = 2,
                    .GiftType = 1,
                    .CurrencyType = kDiamond,
                    .CurrencyCnt = 60,
                    .LimitBuyCnt = 3,
                    .BootyList = Prize(kGoods, kDice, 5),
                    .Discount = 30},
                   {.GiftID = 3,
                    .GiftType = 2,
                    .CommodityID = kGiftGoods,
                    .LimitBuyCnt = 2,
                    .BootyList = Prize(kGoods, kDice, 10),
                    .Discount = 50}}};
  return cfg;
}

// Selects the counter that TaskProgress reads. Never has none: its progress stays 0, so a task
// with that goal is shown but cannot be claimed.
enum class TaskGoal { Rolls, Laps, Login, Never };

struct TaskDef {
  net::CSJHActivityTaskEntry cfg;
  TaskGoal goal;
};

// Daily tasks have TaskType 1 and ids below 200. Both matter: the type picks today's roll count,
// and AdventureOf clears the claims of ids below 200 when the day changes. A daily task numbered
// 200 or more could be claimed just once.
const std::vector<TaskDef>& Tasks() {
  static const std::vector<TaskDef> tasks{{{.TaskID = 101,
                                            .TaskType = 1,
                                            .Desc = "Log in today",
                                            .BootyList = Prize(kGold, 0, 2000),
                                            .TaskSubType = 1,
                                            .MaxProgress = 1},
                                           TaskGoal::Login},
                                          {{.TaskID = 102,
                                            .TaskType = 1,
                                            .Desc = "Roll the dice 3 times today",
                                            .BootyList = Prize(kGoods, kDice, 1),
                                            .TaskSubType = 2,
                                            .MaxProgress = 3},
                                           TaskGoal::Rolls},
                                          {{.TaskID = 201,
                                            .TaskType = 2,
                                            .Desc = "Roll the dice 10 times",
                                            .BootyList = Prize(kDiamond, 0, 30),
                                            .TaskSubType = 7,
                                            .MaxProgress = 10},
                                           TaskGoal::Rolls},
                                          {{.TaskID = 202,
                                            .TaskType = 2,
                                            .Desc = "Roll the dice 20 times",
                                            .BootyList = Prize(kDiamond, 0, 60),
                                            .TaskSubType = 7,
                                            .MaxProgress = 20},
                                           TaskGoal::Rolls},
                                          {{.TaskID = 203,
                                            .TaskType = 2,
                                            .Desc = "Walk 2 laps of the board",
                                            .BootyList = Prize(kGoods, kCharm, 2),
                                            .TaskSubType = 8,
                                            .MaxProgress = 2},
                                           TaskGoal::Laps},
                                          {{.TaskID = 204,
                                            .TaskType = 2,
                                            .Desc = "Strengthen a piece of equipment",
                                            .BootyList = Prize(kGold, 0, 8000),
                                            .TaskSubType = 9,
                                            .JumpWin = 1005,
                                            .MaxProgress = 1},
                                           TaskGoal::Never}};
  return tasks;
}

net::CSSendJHActivityTaskCfg TaskConfig() {
  net::CSSendJHActivityTaskCfg cfg;
  for (const auto& task : Tasks()) cfg.TaskData.push_back(task.cfg);
  return cfg;
}

net::CSSendJiangHuAdventureParamCfg ParamConfig() {
  // The dice item id travels as a float, which holds whole numbers exactly up to 16777216, so
  // 82001 arrives unchanged.
  return {.ParamData = {{.FuncVal = 1, .FuncParam = static_cast<float>(kDice)}, {.FuncVal = 4, .FuncParam = 0.3f}}};
}

// ---- each role's state ----

struct AdventureState {
  // Set at the first use whether or not samples were given, so switching them on later does not
  // alter a role that has already been met.
  bool seeded = false;
  // The marker's cell, 0 to 19 between requests; Roll turns the excess into laps.
  int32_t step = 0;
  // Laps over the role's whole time on the board; neither a claim nor a new day lowers it.
  uint32_t laps = 0;
  std::set<int32_t> cellsTaken;  // this lap's
  std::set<int32_t> lapsTaken;
  uint32_t reels = kStartReels;
  // Exchange id to the number bought. These counts also decide which tiers are open, so no
  // separate unlock flag is kept.
  std::map<int32_t, int32_t> shopBuys;
  std::set<int32_t> extraTaken;
  // The day that `rollsToday` and the daily claims belong to.
  int64_t day = 0;
  uint32_t rollsToday = 0;
  uint32_t rolls = 0;
  // Daily and lasting task ids share this set and are told apart by number.
  std::set<uint32_t> tasksTaken;
  std::map<int32_t, int32_t> giftBuys;
};
// Fields left out of this list are not written. On reading, a field missing from the stored data
// keeps the value of a freshly made state, so a new field needs a sensible default and an entry
// here.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdventureState, seeded, step, laps, cellsTaken, lapsTaken, reels,
                                                shopBuys, extraTaken, day, rollsToday, rolls, tasksTaken, giftBuys)

std::mutex g_adventureMutex;
// Guarded by g_adventureMutex. A std::map does not move its entries when others are added, so the
// reference from AdventureOf stays valid while other roles are entered.
std::map<uint64_t, AdventureState> g_adventureStates;

// Atomic because SetAdventureSamples writes it without taking the adventure lock under which
// AdventureOf reads it.
std::atomic<bool>& AdventureSamplesOn() {
  static std::atomic<bool> on{false};
  return on;
}

// The samples: a lap walked, its first award waiting, and some purchases made (tier 2 open, tier 3 four short).
void SeedAdventureSamples(AdventureState& state) {
  state.step = 3;
  state.laps = 1;
  state.rolls = 8;
  // Three purchases in tier 1 just meet the 3 that open tier 2. Tier 2 then has 5 + 1 = 6, enough
  // for its extra award at 5 but not for the 10 that open tier 3.
  state.shopBuys = {{11, 3}, {21, 5}, {22, 1}};
}

// A role meets the board with nothing done, or with the samples while they are on.
AdventureState& AdventureOf(uint64_t roleId, uint32_t now) {
  // Call with g_adventureMutex held: the lookup may add an entry, and the lines below may change
  // it.
  AdventureState& state = g_adventureStates[roleId];
  if (!state.seeded) {
    state.seeded = true;
    if (AdventureSamplesOn()) SeedAdventureSamples(state);
  }
  // The day is brought up to date at each access, so no timer is needed: the first login, request
  // or charge check on a later day does the reset. The total rolls, laps and lasting claims are
  // left alone.
  if (MoveToLaterDay(state.day, Today(now))) {
    state.rollsToday = 0;
    std::erase_if(state.tasksTaken, [](uint32_t id) { return id < 200; });
  }
  return state;
}

// A login task is complete as soon as it is asked for, since the role must be there to ask. Roll
// tasks read the daily counter for TaskType 1 and the lasting one otherwise.
int32_t TaskProgress(const AdventureState& state, const TaskDef& task) {
  switch (task.goal) {
    case TaskGoal::Login:
      return 1;
    case TaskGoal::Rolls:
      return static_cast<int32_t>(task.cfg.TaskType == 1 ? state.rollsToday : state.rolls);
    case TaskGoal::Laps:
      return static_cast<int32_t>(state.laps);
    default:
      return 0;
  }
}

net::CSJiangHuChessboardData Board(const AdventureState& state) {
  net::CSJiangHuChessboardData board{.CurStep = static_cast<uint32_t>(state.step),
                                     .TotalStep = state.laps * kCells + static_cast<uint32_t>(state.step),
                                     .TotalRound = state.laps};
  for (int32_t cell = 0; cell < kCells; ++cell) {
    board.ChessboardData.push_back({.BootyList = CellPrize(cell),
                                    .IsGet = static_cast<uint8_t>(state.cellsTaken.contains(cell)),
                                    .TurnTo = CellFacing(cell)});
  }
  return board;
}

bool TierUnlocked(const AdventureState& state, int32_t tier);

// Goes through the configured goods, not the role's purchases, so a kept id that is no longer sold
// adds nothing to the tier.
int32_t BoughtIn(const AdventureState& state, int32_t tier) {
  int32_t bought = 0;
  for (const auto& goods : ShopConfig().CommodityData) {
    if (goods.floos != tier) continue;
    auto found = state.shopBuys.find(goods.ExchangeID);
    if (found != state.shopBuys.end()) bought += found->second;
  }
  return bought;
}

// Looking at the tier just below is enough: goods there can be bought only once that tier is open,
// and purchases are never taken back. Tiers below 1 or without a row count as locked.
bool TierUnlocked(const AdventureState& state, int32_t tier) {
  if (tier <= 1) return tier == 1;
  const auto& rows = UnlockConfig().FoolsUnlockData;
  auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.floos == tier; });
  return row != rows.end() && BoughtIn(state, tier - 1) >= row->UnlockCurFoolsBuyCnt;
}

// `full` sets nothing but the flag; the purchases and open tiers are listed completely either way.
// The loop ends at the first locked tier.
net::CSJiangHuExchangeShopData ShopData(const AdventureState& state, bool full) {
  net::CSJiangHuExchangeShopData data{.bIsAll = static_cast<uint8_t>(full ? 1 : 0)};
  for (const auto& [id, count] : state.shopBuys) data.CommodityData.push_back({.ExchangeID = id, .BuyCnt = count});
  for (int32_t tier = 1; tier <= kTiers && TierUnlocked(state, tier); ++tier) {
    data.UnlockFloosData.push_back({.Floos = tier, .IsGetExtraAward = state.extraTaken.contains(tier) ? 1 : 0});
  }
  return data;
}

net::CSJiangHuTaskData TaskData(const AdventureState& state, uint8_t type) {
  net::CSJiangHuTaskData data{.bIsAll = 1, .TaskType = type};
  for (const auto& task : Tasks()) {
    if (task.cfg.TaskType != type) continue;
    const int32_t progress = TaskProgress(state, task);
    const auto id = static_cast<uint32_t>(task.cfg.TaskID);
    data.TaskData.push_back({.TaskID = id,
                             .Progress = progress,
                             .CompleteTime = progress >= task.cfg.MaxProgress ? Now() : 0,
                             .IsGetAward = static_cast<uint8_t>(state.tasksTaken.contains(id)),
                             .MaxProgress = task.cfg.MaxProgress});
  }
  return data;
}

// Has a row for each configured gift, with 0 for those not bought yet, unlike the shop data, which
// lists purchases alone.
net::CSJiangHuActivityGiftData GiftData(const AdventureState& state) {
  net::CSJiangHuActivityGiftData data{.bIsAll = 1};
  for (const auto& gift : GiftConfig().GiftData) {
    auto found = state.giftBuys.find(gift.GiftID);
    data.GiftData.push_back({.GiftID = gift.GiftID, .BuyCnt = found == state.giftBuys.end() ? 0 : found->second});
  }
  return data;
}

net::CSNotifyEachAwardData LapData(const AdventureState& state) {
  net::CSNotifyEachAwardData data;
  for (const auto& lap : LapConfig().EachBootyData) {
    data.EachAwardData.push_back({.Each = static_cast<uint32_t>(lap.CompleteCnt),
                                  .IsGet = static_cast<uint8_t>(state.lapsTaken.contains(lap.CompleteCnt))});
  }
  return data;
}

net::CSNotifyCurrencyChange Reels(const AdventureState& state) {
  return {.CurrencyType = kReel, .CurrencyCnt = state.reels};
}

void PushState(GameContext& context, const AdventureState& state) {
  context.Push(Board(state));
  context.Push(ShopData(state, false));
  context.Push(TaskData(state, 1));
  context.Push(TaskData(state, 2));
  context.Push(GiftData(state));
  context.Push(LapData(state));
  context.Push(Reels(state));
}

// Runs `change` on the role and its board under the lock; a success keeps the role, answers, pushes the role
// data and the board's state. A refusal answers its text alone and pays nothing.
template <class Res, class Change>
void ChangeAdventure(GameContext& context, Res res, Change change) {
  const uint32_t now = Now();
  // The same `now` serves the day change and the feature test, so one request cannot fall on two
  // different days.
  const auto stateOf = [now](uint64_t roleId) -> AdventureState& { return AdventureOf(roleId, now); };
  const auto open = [&](StoredRole& role, AdventureState& state, Res& out) {
    if (!IsFeatureOpen(role, static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_JIANG_HU_ADVENTURE), now))
      return kErrNotOpen;
    // `change` gets a copy of the board, so counters or map entries it touched before a refusal
    // are dropped. The feature test comes first and leaves the board as it was.
    return ChangeCopy(state, [&](AdventureState& changed) { return change(role, changed, out); });
  };
  ChangeRoleState(context, g_adventureMutex, stateOf, std::move(res), open,
                  [&](const AdventureState& state) { PushState(context, state); });
}

bool PayPrice(StoredRole& role, AdventureState& state, int32_t type, int32_t amount) {
  // Lets free gifts through before their currency type is looked at, since they name none.
  if (amount <= 0) return true;
  if (type != kReel) return equip::PayCurrency(role, type, amount);
  // The balance is unsigned, so it must be compared before the subtraction, which would otherwise
  // wrap to a huge number.
  if (state.reels < static_cast<uint32_t>(amount)) return false;
  state.reels -= static_cast<uint32_t>(amount);
  return true;
}

// ---- requests ----

// Each die walks its roll; the cell the marker stops on pays once a lap, and each die pays reels.
void Roll(GameContext& c) {
  const int32_t count = Body<net::CSDiceRollReq>(c).Cnt;
  ChangeAdventure(c, net::CSDiceRollRes{}, [&](StoredRole& role, AdventureState& s, net::CSDiceRollRes& out) {
    // The upper bound keeps one request at 5 dice, which is at most 30 steps.
    if (count < 1 || count > kMaxDice) return kErrUnknown;
    // More dice asked than held throws those held.
    const auto thrown = static_cast<int32_t>(std::min<uint32_t>(static_cast<uint32_t>(count), ItemCount(role, kDice)));
    // With no dice held `thrown` is 0, and the role is told what it lacks. Asking for 5 with 2
    // held throws 2, and the walk and reels below follow from those 2.
    if (thrown == 0 || !TakeItems(role, kDice, static_cast<uint32_t>(thrown)))
      return RefuseWith(out.Result, ShortOfItem(kDice));
    // One generator serves all roles; it is used under the adventure lock, which ChangeAdventure
    // holds while this runs.
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<int32_t> die(1, 6);
    int32_t walked = 0;
    for (int32_t i = 0; i < thrown; ++i) {
      const int32_t value = die(engine);
      out.DiceValList.push_back({.RollVal = value});
      walked += value;
    }
    s.step += walked;
    if (s.step >= kCells) {
      // Division is needed because a throw can pass the start twice: from cell 19 a walk of 30
      // reaches 49, which is 2 laps and cell 9. From cell 17 a walk of 11 reaches 28, which is 1
      // lap and cell 8.
      s.laps += static_cast<uint32_t>(s.step / kCells);
      s.step %= kCells;
      // Cleared before the landing cell is marked below, so that cell pays as part of the new lap
      // and stays marked for the rest of it.
      s.cellsTaken.clear();
    }
    // Stopping again on a cell of the same lap leaves the prize list empty, while the reels and
    // roll counts still rise.
    if (s.cellsTaken.insert(s.step).second) out.BootyList = CellPrize(s.step);
    s.reels += kReelsPerDie * static_cast<uint32_t>(thrown);
    // Counts dice, not requests: one throw of 3 dice completes the daily task that asks for 3.
    s.rolls += static_cast<uint32_t>(thrown);
    s.rollsToday += static_cast<uint32_t>(thrown);
    GrantAwards(role, out.BootyList);
    return 0;
  });
}

void LapAward(GameContext& c) {
  const int32_t laps = Body<net::CSGetRoundAwardReq>(c).Round;
  ChangeAdventure(c, net::CSGetRoundAwardRes{}, [&](StoredRole& role, AdventureState& s, auto& out) {
    const auto& rows = LapConfig().EachBootyData;
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.CompleteCnt == laps; });
    // Compares with the total laps, so awards passed over earlier stay open: after 5 laps those
    // for 1, 3 and 5 can all be claimed, once each.
    if (row == rows.end() || s.laps < static_cast<uint32_t>(std::max(0, laps))) return kErrNotReached;
    if (!s.lapsTaken.insert(laps).second) return kErrClaimed;
    out.BootyList = row->BootyList;
    GrantAwards(role, out.BootyList);
    return 0;
  });
}

void Exchange(GameContext& c) {
  const auto& req = Body<net::CSJHExchangeCommodityReq>(c);
  ChangeAdventure(c, net::CSJHExchangeCommodityRes{}, [&](StoredRole& role, AdventureState& s, auto& out) {
    const auto& rows = ShopConfig().CommodityData;
    auto goods = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.ExchangeID == req.ExchangeID; });
    // Limiting the count here, before any arithmetic, keeps the price and the sum below small,
    // whatever number the request carries.
    if (goods == rows.end() || req.ExchangeCnt < 1 || req.ExchangeCnt > goods->LimitBuyCnt) return kErrUnknown;
    if (!TierUnlocked(s, goods->floos)) return kErrNotReached;
    int32_t& bought = s.shopBuys[goods->ExchangeID];
    // The limit covers the role's purchases over time: with 3 of 5 bought, asking for 2 passes and
    // asking for 3 is refused.
    if (bought + req.ExchangeCnt > goods->LimitBuyCnt) return kErrLimit;
    // Two of exchange id 23 cost 2 * 30 = 60 reels and bring 2 * 2 = 4 maps. Reels come off the
    // copied board, other currencies off the role.
    if (!PayPrice(role, s, goods->CurrencyType, goods->CurrencyCnt * req.ExchangeCnt)) {
      return RefuseWith(out.Result, ShortOfCurrency(static_cast<uint32_t>(goods->CurrencyType)));
    }
    bought += req.ExchangeCnt;
    for (const auto& item : goods->BootyList.AwardItem) {
      out.BootyList.AwardItem.push_back({.AwardItemType = item.AwardItemType,
                                         .AwardItemID = item.AwardItemID,
                                         .AwardItemCnt = item.AwardItemCnt * req.ExchangeCnt});
    }
    GrantAwards(role, out.BootyList);
    return 0;
  });
}

void ExtraAward(GameContext& c) {
  const int32_t tier = Body<net::CSGetJHShopExtraAwardReq>(c).Floos;
  ChangeAdventure(c, net::CSGetJHShopExtraAwardRes{}, [&](StoredRole& role, AdventureState& s, auto& out) {
    const auto& rows = UnlockConfig().FoolsUnlockData;
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.floos == tier; });
    // The count is taken in the tier itself: five purchases in tier 1 earn its 50 diamonds, even
    // though three already opened tier 2.
    if (row == rows.end() || !TierUnlocked(s, tier) || BoughtIn(s, tier) < row->ExtraBootyNeedBuyCnt) {
      return kErrNotReached;
    }
    if (!s.extraTaken.insert(tier).second) return kErrClaimed;
    out.BootyList = row->BootyList;
    GrantAwards(role, out.BootyList);
    return 0;
  });
}

void TaskAward(GameContext& c) {
  const uint32_t taskId = Body<net::CSGetJHTaskAwardReq>(c).TaskID;
  ChangeAdventure(c, net::CSGetJHTaskAwardRes{}, [&](StoredRole& role, AdventureState& s, auto& out) {
    const auto& tasks = Tasks();
    auto task = std::find_if(tasks.begin(), tasks.end(),
                             [&](const auto& t) { return static_cast<uint32_t>(t.cfg.TaskID) == taskId; });
    if (task == tasks.end() || TaskProgress(s, *task) < task->cfg.MaxProgress) return kErrNotReached;
    // For a daily task this mark lasts until AdventureOf sees a later day; for the others it is
    // final.
    if (!s.tasksTaken.insert(taskId).second) return kErrClaimed;
    out.BootyList = task->cfg.BootyList;
    GrantAwards(role, out.BootyList);
    return 0;
  });
}

// A free gift is taken, a currency gift bought; a money gift goes through the shop's pay route instead.
void Gift(GameContext& c) {
  const int32_t giftId = Body<net::CSUseCurrencyBuyGiftReq>(c).GiftID;
  ChangeAdventure(c, net::CSUseCurrencyBuyGiftRes{}, [&](StoredRole& role, AdventureState& s, auto& out) {
    const auto& gifts = GiftConfig().GiftData;
    auto gift = std::find_if(gifts.begin(), gifts.end(), [&](const auto& g) { return g.GiftID == giftId; });
    // A money gift has no currency price here, so without this test PayPrice would hand it out for
    // nothing.
    if (gift == gifts.end() || gift->CommodityID != 0) return kErrUnknown;
    int32_t& bought = s.giftBuys[giftId];
    if (bought >= gift->LimitBuyCnt) return kErrLimit;
    // A free gift passes because its price is 0, yet it still counts against its limit below.
    if (!PayPrice(role, s, gift->CurrencyType, gift->CurrencyCnt)) {
      return RefuseWith(out.Result, ShortOfCurrency(static_cast<uint32_t>(gift->CurrencyType)));
    }
    ++bought;
    out.BootyList = gift->BootyList;
    GrantAwards(role, out.BootyList);
    return 0;
  });
}

}  // namespace

// The sample events open with the world and run for a week.
void AddGreatAdventureActivity(net::CSNotifyActivityOpenConfig& activities, uint32_t) {
  activities.ActivityList.push_back(
      {.ActivityID = kActivityId,
       .ActivityType = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_JIANG_HU_ADVENTURE),
       .OpenTime = WorldOpenTime(),
       .EndTime = WorldOpenTime() + 7 * kSecondsPerDay});
}

// Takes the lock itself, so the caller must not hold it. Configuration goes out before the role's
// data, which refers to it by id, and AdventureOf has already applied a change of day.
void PushGreatAdventureAtLogin(GameContext& context) {
  const uint32_t now = Now();
  std::lock_guard lock(g_adventureMutex);
  const AdventureState& state = AdventureOf(context.connection.roleId, now);
  context.Push(ParamConfig());
  context.Push(ShopConfig());
  context.Push(LapConfig());
  context.Push(UnlockConfig());
  context.Push(GiftConfig());
  context.Push(TaskConfig());
  context.Push(ShopData(state, true));
  context.Push(Board(state));
  context.Push(TaskData(state, 1));
  context.Push(TaskData(state, 2));
  context.Push(GiftData(state));
  context.Push(LapData(state));
  context.Push(Reels(state));
}

int32_t GreatAdventureChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting) {
  const auto& gifts = GiftConfig().GiftData;
  auto gift = std::find_if(gifts.begin(), gifts.end(), [&](const auto& g) {
    return g.CommodityID != 0 && static_cast<uint32_t>(g.CommodityID) == goodsId;
  });
  // Goods that are not a gift of the board get no objection, and the lock is not taken for them.
  if (gift == gifts.end()) return 0;
  std::lock_guard lock(g_adventureMutex);
  const AdventureState& state = AdventureOf(role.roleId, Now());
  const auto bought = state.giftBuys.find(gift->GiftID);
  // Purchases already counted and `waiting` are added: for the gift with a limit of 2, one of each
  // makes 2 and is refused, while one alone passes. `find` is used so that a check does not create
  // an entry.
  const int64_t made = (bought == state.giftBuys.end() ? 0 : bought->second) + int64_t{waiting};
  return made >= gift->LimitBuyCnt ? kErrLimit : 0;
}

// The money gift's goods were paid and delivered by the pay route; here they count against the gift's limit.
void OnGreatAdventureCharge(GameContext& context, uint32_t goodsId) {
  const auto& gifts = GiftConfig().GiftData;
  auto gift = std::find_if(gifts.begin(), gifts.end(), [&](const auto& g) {
    return g.CommodityID != 0 && static_cast<uint32_t>(g.CommodityID) == goodsId;
  });
  if (gift == gifts.end()) return;
  std::lock_guard lock(g_adventureMutex);
  AdventureState& state = AdventureOf(context.connection.roleId, Now());
  // No limit is tested at this point, because the money has been paid; GreatAdventureChargeRefusal
  // holds that test.
  ++state.giftBuys[gift->GiftID];
  context.Push(GiftData(state));
}

// Affects roles whose board has not been used yet; the others are already marked as seeded.
void SetAdventureSamples(bool on) { AdventureSamplesOn() = on; }

void AddGreatAdventureHandlers(GameService& service) {
  // The keeper gets the map together with the mutex that guards it, the same one the handlers use.
  service.KeepRoleState(KeepStates("greatAdventure", g_adventureMutex, g_adventureStates));
  service.Handle(net::CSDiceRollReq::kCmd, Roll);
  service.Handle(net::CSGetRoundAwardReq::kCmd, LapAward);
  service.Handle(net::CSJHExchangeCommodityReq::kCmd, Exchange);
  service.Handle(net::CSGetJHShopExtraAwardReq::kCmd, ExtraAward);
  service.Handle(net::CSGetJHTaskAwardReq::kCmd, TaskAward);
  service.Handle(net::CSUseCurrencyBuyGiftReq::kCmd, Gift);
}

}  // namespace devserver
