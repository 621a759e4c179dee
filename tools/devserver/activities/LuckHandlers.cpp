// The wheel events: the vault (activity 40), the money tree (21), the lucky wheels (4), the treasure hunt (48) and
// the diamond return (52). Their open activities, the configuration and the role's state at role login, the
// turns, payments, finds and claims, each checked against the role's state and the sample configuration, then
// paid, answered and pushed again; and what a charge through the pay route and the diamonds spent here move.

#include <algorithm>
#include <cmath>
#include <ctime>
#include <random>

#include "GameProto/net/Account.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/activities/LuckSamples.h"
#include "devserver/activities/LuckStore.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/Shortage.h"
#include "devserver/rules/SpendingTiers.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// NextWeek and the end times of the events count in this unit.
constexpr uint32_t kSecondsPerDay = 86400;
// Size of the shared feed of vault wins; VaultRecord overwrites the slot at `vaultIdx` once that
// many entries are held.
constexpr uint32_t kVaultRing = 10;
constexpr uint32_t kVaultLuckPerTurn = 10;
constexpr size_t kTreeRecords = 3;
// The refusals a change returns; ChangeLuck takes a return of 0 as success and anything else as a
// refusal.
const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
const int32_t kErrEnded = Refusal(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
const int32_t kErrCount = Refusal(TextDefine::ID_LABEL_WELFARE_MAX_CNT);
// The one wheel kind that PayWheel settles in earned turns instead of a currency.
constexpr auto kCharge = static_cast<uint32_t>(net::TurnTableType::TURN_TABLE_TYPE_CHARGE);

// One generator, seeded on first use and shared by all draws here. It has no lock of its own: the
// draws in this file happen while LuckMutex is held, and a new caller must hold it too.
std::mt19937& Random() {
  static std::mt19937 random{std::random_device{}()};
  return random;
}

// Draws an index from 0 to count - 1 with equal chances. `count` must not be 0, since count - 1
// would wrap to the largest size_t.
size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(Random()); }

// The next Monday at midnight, when the vault's weekly count starts again.
uint32_t NextWeek(uint32_t now) {
  constexpr uint32_t kThursdayEpoch = 3;  // 1 January 1970 was a Thursday
  const uint32_t day = now / kSecondsPerDay;
  // Day 0 gives weekday 3, so the result is day 4, Monday 5 January 1970. On that Monday itself
  // the weekday is 0 and the result is day 11: a Monday always leads to the following one.
  const uint32_t weekday = (day + kThursdayEpoch) % 7;  // Monday is 0
  return (day + 7 - weekday) * kSecondsPerDay;
}

// ---- pushes

net::CSNotifyXianJunActData VaultData(const LuckRoleState& s) {
  return {.TotalTurnCnt = s.vaultTurns,
          .XianYunValue = s.vaultLuck,
          .AwardCumuBootyList = s.vaultBoxes,
          .LastFreeTime = s.vaultLastFree,
          .NextWeekTime = NextWeek(Now())};
}

// `vaultIdx` is the slot the next win goes to, so in a full ring it also marks the oldest entry.
net::CSNotifyGlobalXianJunActData VaultRing() {
  const LuckSharedState& shared = LuckShared();
  return {.Idx = shared.vaultIdx, .GlobalDataList = shared.vaultRing};
}

net::CSNotifyZhaoCaiActData TreeData(const LuckRoleState& s) {
  const auto& tiers = TreeConfig().DangWeiCfgList;
  // With all tiers done the last one is still shown, so the index stays inside the table. The
  // table needs at least one tier, and the tier shown at least one ratio for `front()`.
  const bool over = static_cast<size_t>(s.treeTiersDone) >= tiers.size();
  const auto& tier = tiers[over ? tiers.size() - 1 : static_cast<size_t>(s.treeTiersDone)];
  // The lowest and highest multiple are searched for, so the ratios may stand in any order here;
  // DrawMultiple, in contrast, depends on their order.
  float low = tier.RatioCfgList.front().ReturnMultiple;
  float high = low;
  for (const auto& ratio : tier.RatioCfgList) {
    low = std::min(low, ratio.ReturnMultiple);
    high = std::max(high, ratio.ReturnMultiple);
  }
  return {.EndTime = Now() + 7 * kSecondsPerDay,
          .DangWeiFinished = s.treeTiersDone,
          .IsAllDangWeiFinished = static_cast<uint8_t>(over ? 1 : 0),
          .MoneyType = tier.MoneyType,
          .MoneyCnt = tier.MoneyCnt,
          .MinReturnMultiple = low,
          .MaxReturnMultiple = high,
          .CumuMoneyNum = s.treeCharged,
          .RequiredChargeMoney = TreeRequiredCharge(over ? tiers.size() - 1 : static_cast<size_t>(s.treeTiersDone))};
}

net::CSNotifyZhaoCaiActRecords TreeRecords() { return {.RecordList = LuckShared().treeRecords}; }

// Login passes 1 as `total` and a finished turn passes 0; the list holds every wheel in the role's
// state either way.
net::CSNotifyTurnTableTurnData WheelTurns(const LuckRoleState& s, uint8_t total) {
  net::CSNotifyTurnTableTurnData data{.Total = total};
  for (const auto& [kind, wheel] : s.wheels) {
    data.TurnTableList.push_back({.TurnTableType = kind,
                                  .TotalTurnCnt = wheel.turns,
                                  .LastFreeTime = wheel.lastFree,
                                  .IsHitFinalReward = static_cast<uint8_t>(wheel.finalHit ? 1 : 0)});
  }
  return data;
}

net::CSNotifyTurnTableAwardData WheelBoxes(const LuckRoleState& s) {
  net::CSNotifyTurnTableAwardData data{.Total = 1};
  for (const auto& [kind, wheel] : s.wheels)
    data.TurnTableAwardList.push_back({.TurnTableType = kind, .AwardBoxList = wheel.boxes});
  return data;
}

// A found cell is sent by its ID alone; its awards went out with the find that uncovered it.
net::CSNotifyJiangHuActData HuntData(const LuckRoleState& s) {
  net::CSNotifyJiangHuActData data{.TreasureScore = s.huntScore, .TreasureCompass = kHuntCompass};
  for (uint32_t cell : s.huntFound) data.BootyList.push_back({.CellID = cell});
  return data;
}

net::CSNotifyReturnDiamondActData ReturnData(const LuckRoleState& s) {
  return {.ChargeRMB = s.returnChargeRMB,
          .ChargeDiamond = s.returnChargeDiamond,
          .AwardFeedbackTicketTimes = s.returnTaken,
          .ConsumeDiamond = s.returnConsumed,
          .ReturnDiamond = s.returnGiven};
}

// The login push of what the role has on the wheels; PushAll sends the wheel configuration ahead
// of it.
void PushWheels(GameContext& context, const LuckRoleState& s) {
  context.Push(WheelTurns(s, 1));
  context.Push(WheelBoxes(s));
  context.Push(net::CSNotifyTurnTableBuyDiamond{.ActBuyDiamond = s.wheelBoughtDiamonds});
}

// ---- spending and the diamond return

float ReturnRatio(uint32_t chargeRMB) {
  // Finds the ratio of the highest tier the payment reaches, in whatever order the table lists
  // them. With tiers at 100 and 500, a charge of 300 gets the ratio of the 100 tier; a charge
  // below every tier gets 0.
  float ratio = 0;
  uint32_t reached = 0;
  for (const auto& tier : ReturnConfig().RatioCfgList) {
    if (chargeRMB >= tier.ChargeMoney && tier.ChargeMoney >= reached) {
      reached = tier.ChargeMoney;
      ratio = tier.ReturnRatio;
    }
  }
  return ratio;
}

// Takes `count` of a currency; the diamonds spent count towards the diamond return, which pays back its share.
bool Spend(StoredRole& role, LuckRoleState& s, uint32_t currency, uint32_t count) {
  constexpr uint32_t kGoldCurrency = 2;
  constexpr uint32_t kDiamondCurrency = 3;
  if (currency != kGoldCurrency && currency != kDiamondCurrency) return false;
  // A reference into the role, so the subtraction below changes the role itself.
  uint32_t& wallet = currency == kDiamondCurrency ? role.diamond : role.gold;
  // Tested before anything moves: a price not met leaves both the wallet and the return's counters
  // alone.
  if (wallet < count) return false;
  wallet -= count;
  CountPaid(role, &wallet, count);
  if (currency != kDiamondCurrency) return true;
  // The return is worked out from the running total, not from this one spend, so fractions are not
  // lost. At a ratio of 0.25, two spends of 2 diamonds give 0 and then 1. A higher charge tier
  // also raises the share of what was spent earlier.
  s.returnConsumed += count;
  const auto due =
      static_cast<uint32_t>(std::floor(static_cast<double>(s.returnConsumed) * ReturnRatio(s.returnChargeRMB)));
  const uint32_t capped = std::min(due, ReturnConfig().MaxReturnDiamond);
  // Only the difference to what was already given is paid. With 1000 consumed at 0.25, 250 are
  // due; if 150 were given before, 100 are added now. When the cap or a lower figure leaves
  // nothing new, `returnGiven` stays and nothing is taken back.
  if (capped > s.returnGiven) {
    role.diamond += capped - s.returnGiven;
    s.returnGiven = capped;
  }
  return true;
}

// Spends as `Spend` does; a price not met puts the refusal that names its currency into `result`.
int32_t SpendOrRefuse(StoredRole& role, LuckRoleState& s, uint32_t currency, uint32_t count, net::ProtoResult& result) {
  return Spend(role, s, currency, count) ? 0 : RefuseWith(result, ShortOfCurrency(currency));
}

// Runs `change` on the role and its state under the lock; a success pays the awards it sets, keeps the role,
// answers and runs `pushes`. A refusal pays nothing and leaves the state as it was.
template <class Res, class Change, class Pushes>
void ChangeLuck(GameContext& context, Res res, Change change, Pushes pushes) {
  // Held to the end of the function, so the pushes show the same state the change left, with no
  // other change in between.
  std::lock_guard lock(LuckMutex());
  LuckRoleState& state = LuckStateOf(context.connection.roleId);
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  net::CSBootyAwardList awards;
  // The change works on a copy of the state, so it may alter fields first and refuse later. It
  // reports the outcome by its return value and leaves what it won in `awards`.
  res.Result.Ret =
      role ? ChangeCopy(state, [&](LuckRoleState& s) { return change(*role, s, res, awards); }) : kResultNoRole;
  if (res.Result.Ret != 0) {
    // A refusal is answered with a fresh message that carries the result alone; fields already
    // filled in or echoed from the request are dropped.
    context.Reply(Res{.Result = res.Result});
    return;
  }
  // Paid before UpdateRole, so the role that is stored and then pushed already holds the awards.
  GrantAwards(*role, awards);
  // A response type without this field still compiles; the step is then left out.
  if constexpr (requires { res.BootyAwardList; }) res.BootyAwardList = awards;
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(std::move(res));
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  // Pushed after every successful change, since a price paid in diamonds may have moved the
  // return's counters through Spend.
  context.Push(ReturnData(state));
  pushes(*role, state);
}

// Adds the items at the end in their order; equal items from several turns stay separate entries.
void Append(net::CSBootyAwardList& to, const net::CSBootyAwardList& from) {
  to.AwardItem.insert(to.AwardItem.end(), from.AwardItem.begin(), from.AwardItem.end());
}

// Puts the shared feeds back as they were before the change under way when the store does not keep it, so that
// they name no winner of a turn that never happened. Called once a change, under the lock, before its first record.
void RecordsUntilKept() {
  // The copy of the whole shared state is taken at this call, not when the callback runs. Calling
  // it after a record was added would keep that record in the copy.
  WhenNotKept([before = LuckShared()] {
    std::lock_guard lock(LuckMutex());
    LuckShared() = before;
  });
}

// ---- the vault

void VaultRecord(const std::string& name, const net::CSBootyAwardList& won) {
  LuckSharedState& shared = LuckShared();
  const net::CSGlobalXianJunActDataEntry entry{.Name = name, .AwardList = won};
  // While the ring fills, the new entry lands at the position `vaultIdx` already names. After ten
  // entries the index is back at 0, so the eleventh replaces the first.
  if (shared.vaultRing.size() < kVaultRing) {
    shared.vaultRing.push_back(entry);
  } else {
    shared.vaultRing[shared.vaultIdx] = entry;
  }
  shared.vaultIdx = (shared.vaultIdx + 1) % kVaultRing;
}

// The luck fills with every turn; a full bar makes the turn's cell the grand prize, the first cell.
void VaultTurn(GameContext& c) {
  const uint32_t count = Body<net::CSXianJunActTurnReq>(c).TurnCnt;
  ChangeLuck(
      c, net::CSXianJunActTurnRes{},
      [&](StoredRole& role, LuckRoleState& s, net::CSXianJunActTurnRes& res, net::CSBootyAwardList& awards) {
        // The parameters are known here by their use: 107 is the turn count of a multiple turn,
        // 100 the currency, 101 and 102 the prices of a single and a multiple turn, 103 the
        // seconds between free turns, and 108 the full luck bar.
        const uint32_t multi = VaultParam(107);
        if (count != 1 && count != multi) return kErrCount;
        const uint32_t now = Now();
        // Only a single turn can be free. A multiple turn is paid for in full and leaves the
        // waiting time of the free one as it is.
        const bool free = count == 1 && SecondsSince(s.vaultLastFree, now) >= VaultParam(103);
        const uint32_t price = count == 1 ? VaultParam(101) : VaultParam(102);
        if (!free && SpendOrRefuse(role, s, VaultParam(100), price, res.Result) != 0) return res.Result.Ret;
        if (free) s.vaultLastFree = now;
        // Placed after the last refusal and before the first VaultRecord.
        RecordsUntilKept();
        const auto& cells = VaultConfig().XianJunActCfgList;
        for (uint32_t turn = 0; turn < count; ++turn) {
          // The luck carries over between requests, so the bar may fill in the middle of a
          // multiple turn. With a bar of 100, nine turns from empty are drawn freely and the tenth
          // takes cell 0 and empties it. Drawing cell 0 by chance does not empty the bar.
          s.vaultLuck += kVaultLuckPerTurn;
          size_t hit = Pick(cells.size());
          if (s.vaultLuck >= VaultParam(108)) {
            hit = 0;
            s.vaultLuck = 0;
          }
          res.HitCellList.HitCellID.push_back(cells[hit].CellID);
          Append(awards, cells[hit].BootyList);
          // Only wins from the first three cells, the forced grand prize among them, enter the
          // shared feed.
          if (hit < 3) VaultRecord(role.name, cells[hit].BootyList);
        }
        // This total is what VaultBox measures its boxes against; free turns count as well.
        s.vaultTurns += count;
        return 0;
      },
      [&](const StoredRole&, const LuckRoleState& s) {
        c.Push(VaultData(s));
        c.Push(VaultRing());
      });
}

void VaultBox(GameContext& c) {
  const uint32_t cumuCnt = Body<net::CSGetXianJunActBoxAwardReq>(c).CumuCnt;
  ChangeLuck(
      c, net::CSGetXianJunActBoxAwardRes{.CumuCnt = cumuCnt},
      [&](StoredRole&, LuckRoleState& s, auto&, net::CSBootyAwardList& awards) {
        const auto& boxes = VaultConfig().WeeklyCumuBootyCfgList;
        // A box is known by its exact turn count: a request for a number between two boxes finds
        // none and is refused like one that comes too early.
        auto box = std::find_if(boxes.begin(), boxes.end(), [&](const auto& b) { return b.CumuCnt == cumuCnt; });
        if (box == boxes.end() || s.vaultTurns < cumuCnt) return kErrNotReached;
        if (std::find(s.vaultBoxes.begin(), s.vaultBoxes.end(), cumuCnt) != s.vaultBoxes.end()) return kErrClaimed;
        // The turn count doubles as the claim mark that the check above looks for, so a second
        // claim is refused.
        s.vaultBoxes.push_back(cumuCnt);
        awards = box->BootyList;
        return 0;
      },
      [&](const StoredRole&, const LuckRoleState& s) { c.Push(VaultData(s)); });
}

// ---- the money tree

size_t DrawMultiple(const net::CSZhaoCaiActDangWeiCfg& tier) {
  // The lower multiples fall more often: weights 5, 4, 3, 2, 1 from the first.
  std::vector<size_t> weights;
  // The chance goes by position in the list, not by the multiple's value. With five ratios the
  // weights add up to 15: the first falls in 5 of 15 draws, the last in 1 of 15. The result is an
  // index into `RatioCfgList`, which must not be empty.
  for (size_t i = 0; i < tier.RatioCfgList.size(); ++i) weights.push_back(tier.RatioCfgList.size() - i);
  std::discrete_distribution<size_t> draw(weights.begin(), weights.end());
  return draw(Random());
}

void TreeInput(GameContext& c) {
  ChangeLuck(
      c, net::CSZhaoCaiActInputRes{},
      [&](StoredRole& role, LuckRoleState& s, net::CSZhaoCaiActInputRes& res, net::CSBootyAwardList&) {
        const auto& tiers = TreeConfig().DangWeiCfgList;
        // The number of tiers done is also the index of the next one, so this check must come
        // before `tiers[index]`.
        if (static_cast<size_t>(s.treeTiersDone) >= tiers.size()) return kErrEnded;
        const size_t index = static_cast<size_t>(s.treeTiersDone);
        const auto& tier = tiers[index];
        // Compares the role's whole charge with the tier's requirement; the charge is not used up
        // by playing a tier.
        if (s.treeCharged < TreeRequiredCharge(index)) return kErrNotReached;
        if (SpendOrRefuse(role, s, tier.MoneyType, tier.MoneyCnt, res.Result) != 0) return res.Result.Ret;
        const auto& drawn = tier.RatioCfgList[DrawMultiple(tier)];
        // A multiple of 1.5 on a price of 300 wins 450; fractions are rounded to the nearest whole
        // number, halves upwards.
        const auto won = static_cast<uint32_t>(std::lround(drawn.ReturnMultiple * static_cast<float>(tier.MoneyCnt)));
        // Added directly and not through Spend, so a win leaves the diamond return's counters
        // alone.
        role.diamond += won;
        ++s.treeTiersDone;
        res.MoneyType = tier.MoneyType;
        res.MoneyCnt = won;
        res.ReturnMultiple = drawn.ReturnMultiple;
        RecordsUntilKept();
        auto& records = LuckShared().treeRecords;
        // The newest record goes to the front, so the cut below drops the oldest.
        records.insert(records.begin(), {.RoleName = role.name,
                                         .MoneyType = tier.MoneyType,
                                         .MoneyCnt = tier.MoneyCnt,
                                         .ReturnMultiple = drawn.ReturnMultiple,
                                         .RecordTime = Now()});
        if (records.size() > kTreeRecords) records.resize(kTreeRecords);
        return 0;
      },
      [&](const StoredRole&, const LuckRoleState& s) {
        c.Push(TreeData(s));
        c.Push(TreeRecords());
      });
}

// ---- the lucky wheels

const net::CSTurnTableParamCfgEntry* WheelParam(uint32_t kind) {
  // Gives a pointer into the configuration, or null for a kind the table lacks.
  const auto& params = WheelConfig().params.TurnTableParamCfgList;
  auto found = std::find_if(params.begin(), params.end(), [&](const auto& p) { return p.TurnTableType == kind; });
  return found == params.end() ? nullptr : &*found;
}

uint32_t ChargeTurnsEarned(uint32_t bought) {
  const auto& cfg = WheelConfig().chargeTiers;
  uint32_t count = 0;
  for (const auto& tier : cfg.ChargeTurnTableCfgList) {
    // A tier's `TurnCnt` is a total that replaces the earlier one, so the tiers must be listed in
    // rising order.
    if (bought >= tier.BuyDiamondVal) count = tier.TurnCnt;
  }
  // Past the start value, each full unit adds one turn. If the last tier reached gives 2 turns,
  // the start is 300 and the unit 200, then 750 bought diamonds earn 2 + 450 / 200 = 4. The checks
  // keep the division from a zero unit and the subtraction from wrapping.
  if (cfg.CircleUnit != 0 && cfg.StartCircleBuyDiamondVal != 0 && bought >= cfg.StartCircleBuyDiamondVal) {
    count += (bought - cfg.StartCircleBuyDiamondVal) / cfg.CircleUnit;
  }
  return count;
}

// A lucky or daren turn is free once its interval has passed; a charge turn spends a turn earned by buying.
int32_t PayWheel(StoredRole& role, LuckRoleState& s, uint32_t kind, uint32_t count, uint32_t now,
                 net::ProtoResult& result) {
  const net::CSTurnTableParamCfgEntry* param = WheelParam(kind);
  // Refused before `s.wheels[kind]` is reached, so a kind taken from the request cannot add a
  // wheel to the role's state.
  if (param == nullptr) return kErrNotReached;
  if (count != 1 && count != param->MultyTurnCnt) return kErrCount;
  WheelKindState& wheel = s.wheels[kind];
  if (kind == kCharge) {
    // Earned turns are worked out from the total bought and compared with all turns made on this
    // wheel; no balance is stored. With 4 earned and 3 made, one more turn passes and a multiple
    // turn of 10 is refused.
    const uint32_t earned = ChargeTurnsEarned(s.wheelBoughtDiamonds);
    return earned >= wheel.turns + count ? 0 : kErrCount;
  }
  // Widened to a signed 64-bit value, so a `lastFree` later than `now` gives a negative wait
  // instead of a huge one. As in the vault, only a single turn can be free.
  const bool free = count == 1 && int64_t{now} - wheel.lastFree >= param->FreeInterval;
  if (free) {
    wheel.lastFree = now;
    return 0;
  }
  const uint32_t price = count == 1 ? param->CostMoneyCntOnce : param->CostMoneyCntMulty;
  return SpendOrRefuse(role, s, param->CostMoneyType, price, result);
}

void WheelTurn(GameContext& c) {
  const auto& req = Body<net::CSTurntableTurnReq>(c);
  ChangeLuck(
      c, net::CSTurntableTurnRes{.TurnTableType = req.TurnTableType},
      [&](StoredRole& role, LuckRoleState& s, net::CSTurntableTurnRes& res, net::CSBootyAwardList& awards) {
        // Past this point the kind is known, the count is 1 or the wheel's multiple, and the price
        // is settled.
        if (const int32_t refused = PayWheel(role, s, req.TurnTableType, req.TurnCnt, Now(), res.Result))
          return refused;
        WheelKindState& wheel = s.wheels[req.TurnTableType];
        // The order of the table matters: the first cell of a wheel is the one forced below, the
        // last one the substitute for a repeated grand prize.
        std::vector<const net::CSTurnTableCellEntry*> cells;
        for (const auto& cell : WheelConfig().cells.TurnTableCellList) {
          if (cell.TurnTableType == req.TurnTableType) cells.push_back(&cell);
        }
        for (uint32_t turn = 0; turn < req.TurnCnt; ++turn) {
          // Counted before the draw, so with a `MinimumCntMax` of 50 it is the 50th turn that
          // forces the prize.
          ++wheel.turns;
          const net::CSTurnTableCellEntry* hit = cells[Pick(cells.size())];
          // The grand prize comes at the latest on its turn count, and once.
          if (!wheel.finalHit && cells.front()->MinimumCntMax > 0 &&
              wheel.turns >= static_cast<uint32_t>(cells.front()->MinimumCntMax)) {
            hit = cells.front();
          }
          // Follows the forced prize, which applies only while `finalHit` is unset and so is never
          // swapped here. The flag is set inside the loop, so a second grand prize in the same
          // multiple turn is replaced too.
          if (hit->IsFinalReward != 0 && wheel.finalHit) hit = cells.back();
          if (hit->IsFinalReward != 0) wheel.finalHit = true;
          res.HitCellList.HitCellID.push_back(hit->CellID);
          Append(awards, hit->BootyList);
        }
        return 0;
      },
      [&](const StoredRole&, const LuckRoleState& s) { c.Push(WheelTurns(s, 0)); });
}

void WheelBox(GameContext& c) {
  const auto& req = Body<net::CSGetTurnTableBoxAwardReq>(c);
  ChangeLuck(
      c, net::CSGetTurnTableBoxAwardRes{.TurnTableType = req.TurnTableType, .NeedTurnCnt = req.NeedTurnCnt},
      [&](StoredRole&, LuckRoleState& s, auto&, net::CSBootyAwardList& awards) {
        const auto& boxes = WheelConfig().boxes.TurnTableBoxBootyCfgList;
        // Both the wheel and the turn count must match, as different wheels may have boxes at the
        // same count.
        auto box = std::find_if(boxes.begin(), boxes.end(), [&](const auto& b) {
          return b.TurnTableType == req.TurnTableType && b.NeedTurnCnt == req.NeedTurnCnt;
        });
        if (box == boxes.end()) return kErrNotReached;
        WheelKindState& wheel = s.wheels[req.TurnTableType];  // a wheel of the table's
        if (wheel.turns < req.NeedTurnCnt) return kErrNotReached;
        // Claims are kept per wheel, so taking a box on one wheel leaves the same count on another
        // open.
        if (std::find(wheel.boxes.begin(), wheel.boxes.end(), req.NeedTurnCnt) != wheel.boxes.end()) return kErrClaimed;
        wheel.boxes.push_back(req.NeedTurnCnt);
        awards = box->BootyList;
        return 0;
      },
      [&](const StoredRole&, const LuckRoleState& s) { c.Push(WheelBoxes(s)); });
}

// ---- the treasure hunt

// The find has no answer of its own: the data push goes first, then the find's answer as a push.
void HuntFind(GameContext& c) {
  // Works on the role's state directly and not on a copy as ChangeLuck does, so each refusal has
  // to return before the first change at TakeItems.
  std::lock_guard lock(LuckMutex());
  LuckRoleState& s = LuckStateOf(c.connection.roleId);
  auto role = c.accounts.RoleOf(c.connection.uin, c.connection.worldId);
  net::CSJiangHuActFindRes res;
  const auto& cfg = HuntConfig();
  // Refusals go out as pushes too, in the same message type as a successful find.
  auto refuse = [&](int32_t ret) { c.Push(net::CSJiangHuActFindRes{.Result = {.Ret = ret}}); };
  auto shortOf = [&](net::ProtoResult result) { c.Push(net::CSJiangHuActFindRes{.Result = std::move(result)}); };
  if (!role) return refuse(kResultNoRole);
  if (s.huntFound.size() >= cfg.CellList.size()) return refuse(kErrCount);
  // The price depends on how many cells were found, not on which: with two found, this is find 3
  // and the row with `FindCnt` 3 applies.
  const auto find = static_cast<uint32_t>(s.huntFound.size() + 1);
  auto cost =
      std::find_if(cfg.ConsumeList.begin(), cfg.ConsumeList.end(), [&](const auto& e) { return e.FindCnt == find; });
  if (cost == cfg.ConsumeList.end()) return refuse(kErrNotReached);
  if (ItemCount(*role, cost->ItemID) < cost->ItemCnt) return shortOf(ShortOfItem(cost->ItemID));
  if (role->diamond < cost->MoneyCnt) return shortOf(ShortOfCurrency(cost->MoneyType));
  TakeItems(*role, cost->ItemID, cost->ItemCnt);
  Spend(*role, s, cost->MoneyType, cost->MoneyCnt);
  // Draws only among cells not found yet, so no cell comes twice. The size check above ensures
  // that at least one is left for Pick.
  std::vector<const net::CSJiangHuActCellEntry*> left;
  for (const auto& cell : cfg.CellList) {
    if (std::find(s.huntFound.begin(), s.huntFound.end(), cell.CellID) == s.huntFound.end()) left.push_back(&cell);
  }
  const net::CSJiangHuActCellEntry* cell = left[Pick(left.size())];
  s.huntFound.push_back(cell->CellID);
  GrantAwards(*role, cell->BootyAwardList);
  res.BootyAwardList = cell->BootyAwardList;
  c.accounts.UpdateRole(c.connection.uin, *role);
  c.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  c.Push(ReturnData(s));
  c.Push(HuntData(s));
  c.Push(std::move(res));
}

// ---- the diamond return

void ReturnTake(GameContext& c) {
  ChangeLuck(
      c, net::CSAwardReturnDiamondActRes{},
      [&](StoredRole&, LuckRoleState& s, auto&, net::CSBootyAwardList& awards) {
        const uint32_t need = ReturnConfig().AwardFeedbackTicketNeedDiamond;
        // One award for each full `need` of diamonds charged: with a need of 1000, a charge of
        // 2500 earns 2. A need of 0 earns none and avoids the division.
        const uint32_t earned = need == 0 ? 0 : s.returnChargeDiamond / need;
        // `returnTaken` is signed; a negative value is read as 0, since the cast would turn it
        // into a huge count.
        if (static_cast<uint32_t>(std::max(s.returnTaken, 0)) >= earned) return kErrNotReached;
        // One request takes one award; a role with several open asks again for each.
        ++s.returnTaken;
        awards = ReturnConfig().FeedbackBootyAwardList;
        return 0;
      },
      [](const StoredRole&, const LuckRoleState&) {});
}

// Sends each event's configuration ahead of the role's data on it. Takes no lock itself, so the
// caller must hold LuckMutex.
void PushAll(GameContext& context, const LuckRoleState& s) {
  context.Push(VaultConfig());
  context.Push(VaultData(s));
  context.Push(VaultRing());
  context.Push(TreeConfig());
  context.Push(TreeData(s));
  context.Push(TreeRecords());
  const WheelSamples& wheels = WheelConfig();
  context.Push(wheels.params);
  context.Push(wheels.cells);
  context.Push(wheels.boxes);
  context.Push(wheels.chargeTiers);
  PushWheels(context, s);
  context.Push(HuntConfig());
  context.Push(HuntData(s));
  context.Push(ReturnConfig());
  context.Push(ReturnData(s));
}

}  // namespace

// The sample events open with the world and run for a week.
void AddLuckActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t) {
  using ResDef::ActivityType;
  for (ActivityType type : {ActivityType::ACTIVITY_TYPE_TURNTABLE, ActivityType::ACTIVITY_TYPE_ZHAOCAI,
                            ActivityType::ACTIVITY_TYPE_XIANJUN_ACT, ActivityType::ACTIVITY_TYPE_JIANGHU_ACT,
                            ActivityType::ACTIVITY_TYPE_RETURN_DIAMOND_ACT}) {
    // The ID is built from the type, which keeps the IDs distinct: the money tree, type 21,
    // becomes activity 79021.
    activities.ActivityList.push_back({.ActivityID = 79000 + static_cast<int32_t>(type),
                                       .ActivityType = static_cast<int32_t>(type),
                                       .OpenTime = WorldOpenTime(),
                                       .EndTime = WorldOpenTime() + 7 * kSecondsPerDay});
  }
}

void PushLuckAtLogin(GameContext& context) {
  std::lock_guard lock(LuckMutex());
  PushAll(context, LuckStateOf(context.connection.roleId));
}

// A payment counts towards the tree's charge, the charge wheel's bought diamonds, the hunt's score and the
// diamond return's charge; `amount` is the diamonds it buys, a tenth of which is the money paid.
void OnLuckCharge(GameContext& context, uint32_t amount) {
  std::lock_guard lock(LuckMutex());
  LuckRoleState& s = LuckStateOf(context.connection.roleId);
  s.treeCharged += amount;
  s.wheelBoughtDiamonds += amount;
  // The division comes first and drops the remainder: 65 diamonds count as 6 paid, and the score
  // is 6 times `RmbToScore`.
  s.huntScore += amount / 10 * HuntConfig().RmbToScore;
  // Raises the tier that ReturnRatio finds, but pays nothing here; a larger share is paid at the
  // next spend of diamonds through Spend.
  s.returnChargeRMB += amount / 10;
  s.returnChargeDiamond += amount;
  context.Push(TreeData(s));
  context.Push(net::CSNotifyTurnTableBuyDiamond{.ActBuyDiamond = s.wheelBoughtDiamonds});
  context.Push(HuntData(s));
  context.Push(ReturnData(s));
}

bool PayHuntScore(uint64_t roleId, uint32_t amount) {
  std::lock_guard lock(LuckMutex());
  LuckRoleState& s = LuckStateOf(roleId);
  // All or nothing: a score below the price stays untouched, while one equal to it goes down to 0.
  if (s.huntScore < amount) return false;
  // Nothing is pushed here, as there is only a role ID and no connection; PushHuntData sends the
  // new score.
  s.huntScore -= amount;
  return true;
}

void PushHuntData(GameContext& context) {
  std::lock_guard lock(LuckMutex());
  context.Push(HuntData(LuckStateOf(context.connection.roleId)));
}

void AddLuckHandlers(GameService& service) {
  // Hands the role states of these events to the service, next to the handlers that change them.
  service.KeepRoleState(KeepLuckStates());
  service.Handle(net::CSXianJunActTurnReq::kCmd, VaultTurn);
  service.Handle(net::CSGetXianJunActBoxAwardReq::kCmd, VaultBox);
  service.Handle(net::CSZhaoCaiActInputReq::kCmd, TreeInput);
  service.Handle(net::CSTurntableTurnReq::kCmd, WheelTurn);
  service.Handle(net::CSGetTurnTableBoxAwardReq::kCmd, WheelBox);
  service.Handle(net::CSJiangHuActFindReq::kCmd, HuntFind);
  service.Handle(net::CSAwardReturnDiamondActReq::kCmd, ReturnTake);
}

}  // namespace devserver
