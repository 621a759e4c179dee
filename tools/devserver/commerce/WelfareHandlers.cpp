// The welfare activities: the open-activity list's welfare entries, every activity's configuration and the role's
// state at login, and the claims, purchases and draws, each checked against the role's kept state (reached,
// unclaimed, within its limit, paid for), then paid, answered and pushed again. Charges made through the shop's
// pay route move the charge-driven records.

#include <algorithm>
#include <atomic>
#include <ctime>
#include <random>

#include "GameProto/net/Account.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/commerce/WelfareRequests.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/Shortage.h"
#include "devserver/rules/StageProgress.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr uint32_t kIslandDraws = 10;
constexpr int32_t kSpecialSaleActivity = 68;
const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
const int32_t kErrLimit = Refusal(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
const int32_t kErrEnded = Refusal(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END_AWARD);

// Gold and diamonds paid anywhere count as spending, through the role's counters; other currencies where the
// welfare takes them. The consumption runs in the welfare's rounds, one after another, so it always counts.
bool CountSpending(const StoredRole& role, WelfareRoleState& state) {
  return CountCurrencySpent(role, state.diamondsSeen, state.goldSeen, state.spent, true);
}

// Pays a price and counts it as spending of its currency; gold and diamonds are counted once the request has kept
// the role.
bool Pay(StoredRole& role, WelfareRoleState& state, uint32_t type, uint32_t amount) {
  if (amount == 0) return true;
  if (!equip::PayCurrency(role, static_cast<int32_t>(type), static_cast<int32_t>(amount))) return false;
  if (!CountedOnTheRole(type)) state.spent[static_cast<uint8_t>(type)] += static_cast<int32_t>(amount);
  return true;
}

// The successive-day count runs in the welfare's rounds and starts again with a later one: its counted days and the
// rewards taken of them go. A state kept before it knew its round takes the round it is in, and a round before its
// own (the clock set back) goes on as its own.
void RollSuccessiveRound(WelfareRoleState& state, uint32_t now) {
  const uint32_t known = state.successiveRound;
  if (!MoveToLaterDay(state.successiveRound, WelfareRound(now).open) || known == 0) return;
  state.chargeDays = 0;
  state.successiveRewarded.clear();
}

// The successive-day count moves to a later day: yesterday's charge stays counted, today's starts at 0. So do the
// daily deal's purchases and its free box.
void RollSuccessiveDay(WelfareRoleState& state, uint32_t now) {
  RollSuccessiveRound(state, now);
  if (MoveToLaterDay(state.chargeDay, ServerDay(now))) state.todayCharge = 0;
  if (MoveToLaterDay(state.superValueDay, ServerDay(now))) {
    state.todayBuyNum = 0;
    state.freeBoxTaken = false;
  }
}

// ---- The state pushes ----

void PushConsume(GameContext& context, const WelfareRoleState& state) {
  const net::CSGetCumuConsumeConfRes cfg = ConsumeConfig(Now());
  net::CSGetCumuConsumeDataRes data{.ActivityID = cfg.ActivityID};
  for (const auto& [type, amount] : state.spent) data.CumuConsumeMoneyRecord.push_back({type, amount});
  for (const auto& tier : cfg.CumuConsumeActEntries) {
    if (state.consumeClaimed.count(tier.CumuMoneyLevel) != 0) {
      data.CumuConsumeActAwardRecord.push_back(
          {.CumuMoneyLevel = tier.CumuMoneyLevel, .CumuMoneyType = tier.CumuMoneyType, .CumuMoney = tier.CumuMoneyNum});
    }
  }
  context.Push(std::move(data));
}

void PushCharges(GameContext& context, const WelfareRoleState& state) {
  context.Push(
      net::CSNotifyFirstChargeActData{.AwardTime = state.firstAwardTime, .LastChargeTime = state.lastChargeTime});
  context.Push(
      net::CSNotifySecondChargeActData{.AwardTime = state.secondAwardTime, .ChargeRmb = state.secondChargeRmb});
}

void PushCumuCharge(GameContext& context, const WelfareRoleState& state) {
  net::CSGetCumuChargeDataRes data{.CumuMoneyNum = state.cumuTotal};
  for (int32_t tier : state.cumuClaimed) data.CumuChargeActAwardRecord.push_back({.CumuMoney = tier});
  context.Push(std::move(data));
}

void PushLianXu(GameContext& context, const WelfareRoleState& state, uint32_t now) {
  const int32_t today = WelfareDay(state, now);
  net::CSNotifyLianXuChargeActData data{.IsOpenNextCharge = 0};
  for (int32_t day = 1; day <= today; ++day) {
    auto found = state.dailyCharge.find(day);
    data.DailyChargeRecordList.push_back({.Day = day, .Diamond = found == state.dailyCharge.end() ? 0 : found->second});
  }
  context.Push(std::move(data));
  net::CSNotifyLianXuChargeAwardData awards;
  for (const auto& [day, tier] : state.dailyClaims) awards.DailyChargeAwardRecordList.push_back({day, tier});
  for (const auto& [days, tier] : state.totalClaims) awards.TotalChargeAwardRecordList.push_back({days, tier});
  context.Push(std::move(awards));
}

void PushSuccessive(GameContext& context, const WelfareRoleState& state, uint32_t now) {
  net::CSNotifyNewLianXuChargeActData data{
      .IsCharge = static_cast<uint8_t>(state.todayCharge >= static_cast<int32_t>(SuccessiveTarget()) ? 1 : 0),
      .ChargeRMB = state.todayCharge,
      .ChargeDays = state.chargeDays,
      .NextRoundTime = WelfareRound(now).end + 1};
  data.AwardList.assign(state.successiveRewarded.begin(), state.successiveRewarded.end());
  context.Push(std::move(data));
}

void PushLevelLimit(GameContext& context, const WelfareRoleState& state) {
  net::CSNotifyLevelLimitGiftData data;
  for (const auto& [tier, count] : state.levelLimitBought) data.LevelLimitGiftList.push_back({tier, count});
  context.Push(std::move(data));
}

void PushFestival(GameContext& context, const WelfareRoleState& state, uint32_t now) {
  const int32_t today = WelfareDay(state, now);
  net::CSNotifyFestivalSignActData sign;
  for (const auto& day : FestivalSignConfig().ConfigList) {
    const uint8_t st = state.festivalSigned.count(day.Days) != 0 ? 1 : static_cast<int32_t>(day.Days) <= today ? 2 : 3;
    sign.FestivalSignActGiftList.push_back({.Days = day.Days, .State = st});
  }
  context.Push(std::move(sign));
  net::CSNotifyFestivalExchangeData exchange;
  for (const auto& [tier, count] : state.festivalExchanged) exchange.GiftList.push_back({tier, count});
  context.Push(std::move(exchange));
}

void PushIsland(GameContext& context, const WelfareRoleState& state) {
  net::CSNotifyIslandGiftData data{.TotalDrawCnt = state.islandDraws};
  for (uint32_t cell : state.islandWon) data.AwardList.push_back({.CellID = cell});
  context.Push(std::move(data));
}

// Each day up to today is claimable (1); after its normal reward it waits for the bag (2); then taken (3).
void PushMergeServer(GameContext& context, const WelfareRoleState& state, uint32_t now) {
  const int32_t today = WelfareDay(state, now);
  net::CSFuDaiActData data{.IsUnLock = static_cast<uint8_t>(state.fudaiUnlocked ? 1 : 0), .Day = today};
  for (const auto& day : MergeServerConfig().CfgList) {
    auto claimed = state.mergeClaims.find(static_cast<uint8_t>(day.Day));
    uint8_t st = static_cast<int32_t>(day.Day) <= today ? 1 : 0;
    if (claimed != state.mergeClaims.end()) st = claimed->second;
    data.ActData.push_back({.Day = static_cast<uint8_t>(day.Day), .State = st});
  }
  context.Push(std::move(data));
}

// Marks the target gifts whose goal the role has reached since: its level, its chapter cleared. Whether one is new.
bool MarkTargetsReached(WelfareRoleState& s, const StoredRole& role, uint32_t now) {
  bool reached = false;
  if (s.levelGiftReachTime == 0 && role.level >= kLevelGiftLevel) {
    s.levelGiftReachTime = now;
    reached = true;
  }
  if (s.targetReachTime == 0 && ChapterCleared(role, kChapterGiftChapter)) {
    s.targetReachTime = now;
    reached = true;
  }
  return reached;
}

// The level gift is listed once its level has been reached, the chapter gift once its chapter has been cleared.
void PushTargetGift(GameContext& context, const WelfareRoleState& state, bool login) {
  net::CSNotifyTargetGiftData data{.IsLogIn = static_cast<uint8_t>(login ? 1 : 0)};
  if (state.levelGiftReachTime != 0) data.TargetGiftList.push_back(LevelGiftOffer(state));
  if (state.targetReachTime != 0) data.TargetGiftList.push_back(ChapterGiftOffer(state));
  context.Push(std::move(data));
}

// A target gift sold as goods is bought once the goods are paid, by charge or with coupons, while it is on offer.
void MarkTargetGiftGoods(GameContext& context, WelfareRoleState& s, uint32_t goodsId, uint32_t now) {
  const net::CSTargetGiftEntry offer = ChapterGiftOffer(s);
  if (goodsId == 0 || goodsId != offer.GoodID || offer.ReachTime == 0 || offer.BuyTime != 0) return;
  s.chapterGiftBuyTime = now;
  PushTargetGift(context, s, false);
}

void PushSuperValue(GameContext& context, const WelfareRoleState& state) {
  context.Push(net::CSNotifyDailySuperValueGiftData{
      .TodayBuyNum = state.todayBuyNum, .IsAwardFreeBooty = static_cast<uint8_t>(state.freeBoxTaken ? 1 : 0)});
}

// ---- Requests ----

// A change of the role and its welfare state, whose successive days roll on first; a refusal pays nothing and
// shows nothing.
template <class Res, class Change, class Pushes>
void ChangeWelfare(GameContext& context, Res res, Change change, Pushes pushes) {
  const auto stateOf = [](uint64_t roleId) -> WelfareRoleState& {
    WelfareRoleState& state = WelfareStateOf(roleId);
    RollSuccessiveDay(state, Now());
    return state;
  };
  ChangeRoleState(context, WelfareMutex(), stateOf, std::move(res), change, pushes);
}

template <class Res>
void Award(Res& res, StoredRole& role, const net::CSBootyAwardList& awards) {
  CreditAwards(role, awards);
  if constexpr (requires { res.BootyAwardList; }) {
    res.BootyAwardList = awards;
  } else if constexpr (requires { res.BootyList; }) {
    res.BootyList = awards;
  } else {
    res.Booty = awards;
  }
}

void ClaimConsume(GameContext& c) {
  const int32_t level = Body<net::CSGetCumuConsumeAwardReq>(c).CumuMoneyLevel;
  const net::CSGetCumuConsumeConfRes cfg = ConsumeConfig(Now());
  net::CSGetCumuConsumeAwardRes res{.ActivityID = cfg.ActivityID, .CumuMoneyLevel = level};
  ChangeWelfare(
      c, res,
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        const auto& tiers = cfg.CumuConsumeActEntries;
        auto tier = std::find_if(tiers.begin(), tiers.end(), [&](const auto& t) { return t.CumuMoneyLevel == level; });
        if (tier == tiers.end() || s.spent[tier->CumuMoneyType] < tier->CumuMoneyNum) return kErrNotReached;
        if (!s.consumeClaimed.insert(level).second) return kErrClaimed;
        Award(out, role, tier->BootyAwardList);
        return 0;
      },
      [&](const WelfareRoleState& s) { PushConsume(c, s); });
}

void ClaimFirstCharge(GameContext& c) {
  net::CSFirstChargeGiftAwardRes res;
  ChangeWelfare(
      c, res,
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        if (s.lastChargeTime == 0) return kErrNotReached;
        if (s.firstAwardTime != 0) return kErrClaimed;
        s.firstAwardTime = Now();
        Award(out, role, FirstChargeConfig().BootyList);
        return 0;
      },
      [&](const WelfareRoleState& s) { PushCharges(c, s); });
}

void ClaimSecondCharge(GameContext& c) {
  net::CSSecondChargeGiftAwardRes res;
  ChangeWelfare(
      c, res,
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        if (s.firstAwardTime == 0 || s.secondChargeRmb < SecondChargeConfig().RequiredRmb) return kErrNotReached;
        if (s.secondAwardTime != 0) return kErrClaimed;
        s.secondAwardTime = Now();
        Award(out, role, SecondChargeConfig().BootyList);
        return 0;
      },
      [&](const WelfareRoleState& s) { PushCharges(c, s); });
}

void ClaimLianXu(GameContext& c) {
  const auto& req = Body<net::CSGetLianXuChargeAwardReq>(c);
  net::CSGetLianXuChargeAwardRes res;
  const net::CSBootyAwardList* paid = nullptr;
  ChangeWelfare(
      c, res,
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        const net::CSNotifyLianXuChargeActCfg cfg = LianXuConfig(Now());
        const auto& days = cfg.LianXuChargeActCfgList;
        auto entry = std::find_if(days.begin(), days.end(),
                                  [&](const auto& e) { return e.Diamond == req.Diamond && e.DayIdx == req.Day; });
        if (entry == days.end()) return kErrNotReached;
        if (req.IsDaily == 1) {
          auto charged = s.dailyCharge.find(req.Day);
          if (charged == s.dailyCharge.end() || charged->second < req.Diamond) return kErrNotReached;
          if (!s.dailyClaims.insert({req.Day, req.Diamond}).second) return kErrClaimed;
          paid = &entry->BootyAwardList;
        } else {
          const auto qualifying = std::count_if(s.dailyCharge.begin(), s.dailyCharge.end(),
                                                [&](const auto& d) { return d.second >= req.Diamond; });
          if (entry->DaysBootyAwardList.AwardItem.empty() || qualifying < req.Day) return kErrNotReached;
          if (!s.totalClaims.insert({req.Day, req.Diamond}).second) return kErrClaimed;
          paid = &entry->DaysBootyAwardList;
        }
        Award(out, role, *paid);
        return 0;
      },
      [&](const WelfareRoleState& s) { PushLianXu(c, s, Now()); });
}

void BuyLevelLimit(GameContext& c) {
  const uint32_t tierId = Body<net::CSLevelLimitGiftBuyReq>(c).DangWei;
  net::CSLevelLimitGiftBuyRes res;
  const auto& tiers = LevelLimitConfig().GiftDataList;
  auto tier = std::find_if(tiers.begin(), tiers.end(), [&](const auto& t) { return t.DangWei == tierId; });
  if (tier != tiers.end()) res.BootyAwardList = tier->BootyAwardList;
  ChangeWelfare(
      c, res,
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        if (tier == tiers.end()) return kErrNotReached;
        if (s.levelLimitBought[tierId] >= tier->MaxBuyCnt) return kErrLimit;
        if (!Pay(role, s, tier->CurrencyType, tier->CurrencyCnt)) {
          return RefuseWith(out.Result, ShortOfCurrency(static_cast<uint32_t>(tier->CurrencyType)));
        }
        ++s.levelLimitBought[tierId];
        Award(out, role, tier->BootyAwardList);
        return 0;
      },
      [&](const WelfareRoleState& s) {
        PushLevelLimit(c, s);
        PushConsume(c, s);
      });
}

void ClaimFreeBox(GameContext& c) {
  net::CSGetDailySuperValueFreeGiftRes res{.BootyAwardList = DailySuperValueConfig().FreeBootyAwardList};
  ChangeWelfare(
      c, res,
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        // The box is of the deal's day, rolled on to today or kept at a later one that the clock was set back
        // from: once taken it is that day's claim. None before the role's first day.
        if (!DayClaimable(s.freeBoxTaken ? s.superValueDay : -1, ServerDay(Now()), s.startDay)) {
          return s.freeBoxTaken ? kErrClaimed : kErrNotReached;
        }
        s.freeBoxTaken = true;
        Award(out, role, DailySuperValueConfig().FreeBootyAwardList);
        return 0;
      },
      [&](const WelfareRoleState& s) { PushSuperValue(c, s); });
}

void SignFestival(GameContext& c) {
  const int32_t day = Body<net::CSFestivalSignActSignReq>(c).SignDay;
  net::CSFestivalSignActSignRes res{.SignDay = day};
  const auto& days = FestivalSignConfig().ConfigList;
  auto entry =
      std::find_if(days.begin(), days.end(), [&](const auto& d) { return static_cast<int32_t>(d.Days) == day; });
  if (entry != days.end()) res.BootyAwardList = entry->BootyAwardList;
  ChangeWelfare(
      c, res,
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        if (entry == days.end() || day > WelfareDay(s, Now())) return kErrNotReached;
        if (!s.festivalSigned.insert(entry->Days).second) return kErrClaimed;
        Award(out, role, entry->BootyAwardList);
        return 0;
      },
      [&](const WelfareRoleState& s) { PushFestival(c, s, Now()); });
}

void ExchangeFestival(GameContext& c) {
  const uint32_t tierId = Body<net::CSFestivalExchangeExchangeReq>(c).DangWei;
  net::CSFestivalExchangeExchangeRes res{.DangWei = static_cast<int32_t>(tierId)};
  const auto& list = FestivalExchangeConfig().ConfigList;
  auto entry = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.DangWei == tierId; });
  if (entry != list.end()) res.BootyAwardList = entry->BootyAwardList;
  ChangeWelfare(
      c, res,
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        if (entry == list.end()) return kErrNotReached;
        if (s.festivalExchanged[tierId] >= entry->ExchangeCnt) return kErrLimit;
        for (const auto& need : entry->ConsumeList) {
          if (ItemCount(role, need.ItemID) < need.ItemCnt) return RefuseWith(out.Result, ShortOfItem(need.ItemID));
        }
        for (const auto& need : entry->ConsumeList) TakeItems(role, need.ItemID, need.ItemCnt);
        ++s.festivalExchanged[tierId];
        Award(out, role, entry->BootyAwardList);
        return 0;
      },
      [&](const WelfareRoleState& s) { PushFestival(c, s, Now()); });
}

void CumuChargeConf(GameContext& c) { c.Push(CumuChargeConfig()); }

void CumuChargeData(GameContext& c) {
  std::lock_guard lock(WelfareMutex());
  PushCumuCharge(c, WelfareStateOf(c.connection.roleId));
}

void ClaimCumuCharge(GameContext& c) {
  const int32_t amount = Body<net::CSGetCumuChargeAwardReq>(c).CumuMoney;
  net::CSGetCumuChargeAwardRes res;
  const auto& tiers = CumuChargeConfig().CumuChargeActEntries;
  auto tier = std::find_if(tiers.begin(), tiers.end(), [&](const auto& t) { return t.CumuMoneyNum == amount; });
  if (tier != tiers.end()) res.BootyAwardList = tier->BootyAwardList;
  ChangeWelfare(
      c, res,
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        if (tier == tiers.end() || s.cumuTotal < amount) return kErrNotReached;
        if (!s.cumuClaimed.insert(amount).second) return kErrClaimed;
        Award(out, role, tier->BootyAwardList);
        return 0;
      },
      [&](const WelfareRoleState& s) { PushCumuCharge(c, s); });
}

// A draw wins one cell not won yet, at random, for the ladder's price of this draw.
void DrawIsland(GameContext& c) {
  std::lock_guard lock(WelfareMutex());
  WelfareRoleState& s = WelfareStateOf(c.connection.roleId);
  net::CSIslandGiftDrawRes res;
  auto role = c.accounts.RoleOf(c.connection.uin, c.connection.worldId);
  std::vector<const net::CSIslandGiftCellCfgEntry*> left;
  for (const auto& cell : IslandConfig().CellCfgList) {
    if (std::find(s.islandWon.begin(), s.islandWon.end(), cell.CellID) == s.islandWon.end()) left.push_back(&cell);
  }
  const auto* price = FindRow<ResDef::LadderPriceConfig>([&](const auto& row) {
    return row.PriceID == IslandConfig().LadderPriceID && row.Num == static_cast<int32_t>(s.islandDraws) + 1;
  });
  if (!role) {
    res.Result.Ret = kResultNoRole;
  } else if (s.islandDraws >= kIslandDraws || left.empty() || price == nullptr) {
    res.Result.Ret = Refusal(TextDefine::ID_LABEL_WELFARE_MAX_CNT);
  } else if (!Pay(*role, s, static_cast<uint32_t>(price->CurrencyType), static_cast<uint32_t>(price->CurrencyNum))) {
    res.Result = ShortOfCurrency(static_cast<uint32_t>(price->CurrencyType));
  } else {
    static std::minstd_rand random{std::random_device{}()};
    const auto* won = left[std::uniform_int_distribution<size_t>(0, left.size() - 1)(random)];
    ++s.islandDraws;
    s.islandWon.push_back(won->CellID);
    res.HitCellID = won->CellID;
    res.BootyAwardList = won->BootyList;
    CreditAwards(*role, won->BootyList);
    c.accounts.UpdateRole(c.connection.uin, *role);
    c.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  }
  const bool drawn = res.Result.Ret == 0;
  c.Push(std::move(res));
  if (drawn) {
    PushIsland(c, s);
    PushConsume(c, s);
  }
}

void UnlockFudai(GameContext& c) {
  ChangeWelfare(
      c, net::CSFuDaiActUnlockRes{},
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        if (s.fudaiUnlocked) return kErrClaimed;
        if (!Pay(role, s, MergeServerConfig().UnlockMoneyType, MergeServerConfig().UnlockMoney)) {
          return RefuseWith(out.Result, ShortOfCurrency(static_cast<uint32_t>(MergeServerConfig().UnlockMoneyType)));
        }
        s.fudaiUnlocked = true;
        return 0;
      },
      [&](const WelfareRoleState& s) {
        PushMergeServer(c, s, Now());
        PushConsume(c, s);
      });
}

// State 1 pays the day's normal reward, and the bag's too once unlocked; state 2 pays the bag's once unlocked.
void ClaimMergeDay(GameContext& c) {
  const uint8_t day = Body<net::CSFuDaiActAwardReq>(c).Day;
  net::CSFuDaiActAwardRes res;
  ChangeWelfare(
      c, res,
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        const auto& days = MergeServerConfig().CfgList;
        auto entry = std::find_if(days.begin(), days.end(), [&](const auto& d) { return d.Day == day; });
        if (entry == days.end() || static_cast<int32_t>(day) > WelfareDay(s, Now())) return kErrNotReached;
        uint8_t& state = s.mergeClaims.try_emplace(day, 1).first->second;
        if (state == 3 || (state == 2 && !s.fudaiUnlocked)) return kErrClaimed;
        net::CSBootyAwardList paid;
        if (state == 1) paid.AwardItem = entry->NormalBooty.AwardItem;
        if (s.fudaiUnlocked)
          paid.AwardItem.insert(paid.AwardItem.end(), entry->FuDaiBooty.AwardItem.begin(),
                                entry->FuDaiBooty.AwardItem.end());
        state = s.fudaiUnlocked ? 3 : 2;
        Award(out, role, paid);
        return 0;
      },
      [&](const WelfareRoleState& s) { PushMergeServer(c, s, Now()); });
}

// A target gift is sold once its target is reached, once, until its time runs out.
int32_t TargetGiftRefusal(const net::CSTargetGiftEntry& offer) {
  if (offer.ReachTime == 0) return kErrNotReached;
  if (offer.BuyTime != 0) return kErrClaimed;
  if (static_cast<int64_t>(offer.ReachTime) + offer.DelayTime <= Now()) return kErrEnded;
  return 0;
}

void BuyTargetGift(GameContext& c) {
  const uint32_t gift = Body<net::CSBuyTargetGiftReq>(c).GiftID;
  net::CSBuyTargetGiftRes res;
  ChangeWelfare(
      c, res,
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        const net::CSTargetGiftEntry offer = LevelGiftOffer(s);
        if (offer.GiftID != gift) return kErrNotReached;
        if (const int32_t refused = TargetGiftRefusal(offer)) return refused;
        if (!Pay(role, s, offer.CurrencyType, offer.CurrencyCount)) {
          return RefuseWith(out.Result, ShortOfCurrency(static_cast<uint32_t>(offer.CurrencyType)));
        }
        s.targetBuyTime = Now();
        Award(out, role, offer.BootyList);
        return 0;
      },
      [&](const WelfareRoleState& s) { PushTargetGift(c, s, false); });
}

void ClaimSuccessive(GameContext& c) {
  const int32_t day = Body<net::CSGetNewLianXuChargeAwardReq>(c).Day;
  net::CSGetNewLianXuChargeAwardRes res;
  const auto& days = SuccessiveConfig().BootyCfgList;
  auto entry = std::find_if(days.begin(), days.end(), [&](const auto& d) { return d.Day == day; });
  if (entry != days.end()) res.BootyAwardList = entry->BootyAwardList;
  ChangeWelfare(
      c, res,
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        if (entry == days.end() || day > s.chargeDays) return kErrNotReached;
        if (!s.successiveRewarded.insert(day).second) return kErrClaimed;
        Award(out, role, entry->BootyAwardList);
        return 0;
      },
      [&](const WelfareRoleState& s) { PushSuccessive(c, s, Now()); });
}

void ClickGroup(GameContext& c) {
  ChangeWelfare(
      c, net::CSJoinGroupActClickRes{},
      [&](StoredRole&, WelfareRoleState& s, auto&) {
        s.groupClicked = true;
        return 0;
      },
      [&](const WelfareRoleState&) { c.Push(net::CSNotifyJoinGroupActData{.IsClick = 1}); });
}

// The special sale is for a role that has paid before: it is offered from the login after its first charge.
void PushSpecialSale(GameContext& context, const WelfareRoleState& state, uint32_t now) {
  if (!state.specialSaleOffered) return;
  net::CSNotifyResSpecialSaleData offer = SpecialSaleConfig(now);
  offer.IsBuy = state.specialSaleBought ? 1 : 0;
  context.Push(std::move(offer));
}

// The offer sold for a currency: once, paid in full.
void BuySpecialSale(GameContext& c) {
  net::CSResSpecialSaleBuyRes res;
  const uint32_t now = Now();
  ChangeWelfare(
      c, res,
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        const net::CSNotifyResSpecialSaleData offer = SpecialSaleConfig(now);
        if (offer.GoodID != 0 || !s.specialSaleOffered) return kErrNotReached;
        if (s.specialSaleBought) return kErrClaimed;
        if (!Pay(role, s, offer.CurrencyID, offer.CurrencyNum)) {
          return RefuseWith(out.Result, ShortOfCurrency(static_cast<uint32_t>(offer.CurrencyID)));
        }
        s.specialSaleBought = true;
        Award(out, role, offer.BootyAwardList);
        return 0;
      },
      [&](const WelfareRoleState& s) {
        PushSpecialSale(c, s, now);
        PushConsume(c, s);
      });
}

}  // namespace

// Credits gold, diamonds and goods of a reward to the role.
void CreditAwards(StoredRole& role, const net::CSBootyAwardList& awards) {
  for (const auto& item : awards.AwardItem) {
    const auto count = static_cast<uint32_t>(std::max(0, item.AwardItemCnt));
    switch (static_cast<net::BootyItemType>(item.AwardItemType)) {
      case net::BootyItemType::BOOTY_ITEM_TYPE_GOLD:
        role.gold += count;
        break;
      case net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND:
        role.diamond += count;
        break;
      case net::BootyItemType::BOOTY_ITEM_TYPE_GOODS:
        GiveItems(role, static_cast<uint32_t>(item.AwardItemID), count);
        break;
      default:
        break;
    }
  }
}

namespace {
constexpr int32_t kFirstChargeActivity = 5;
constexpr int32_t kTimeLimitBootyActivity = 102;
constexpr int32_t kGroupBuyActivity = 88;
std::atomic<bool>& FirstChargeOffered() {
  static std::atomic<bool> on{true};
  return on;
}
std::atomic<bool>& TimeLimitBootyOffered() {
  static std::atomic<bool> on{true};
  return on;
}
}  // namespace

void SetFirstChargeOffered(bool on) { FirstChargeOffered() = on; }

void SetTimeLimitBootyOffered(bool on) { TimeLimitBootyOffered() = on; }

void AppendWelfareActivities(std::vector<net::CSActivityOpenEntry>& list, uint32_t now, uint64_t roleId) {
  bool saleOffered = false;
  {
    std::lock_guard lock(WelfareMutex());
    WelfareRoleState& s = WelfareStateOf(roleId);
    if (s.lastChargeTime != 0) s.specialSaleOffered = true;
    saleOffered = s.specialSaleOffered;
  }
  // The list holds 64 entries, so group buying runs only for players who came through an invitation card.
  std::vector<int32_t> types = WelfareActivityTypes();
  if (GroupBuyShownTo(roleId)) types.push_back(kGroupBuyActivity);
  const EventWindow round = WelfareRound(now);
  for (int32_t type : types) {
    if (type == kSpecialSaleActivity && !saleOffered) continue;
    if (type == kFirstChargeActivity && !FirstChargeOffered()) continue;
    if (type == kTimeLimitBootyActivity && !TimeLimitBootyOffered()) continue;
    list.push_back({.ActivityID = 5000 + type, .ActivityType = type, .OpenTime = round.open, .EndTime = round.end});
  }
}

void PushWelfare(GameContext& context, const StoredRole& role) {
  const uint32_t now = Now();
  std::lock_guard lock(WelfareMutex());
  WelfareRoleState& s = WelfareStateOf(context.connection.roleId);
  RollSuccessiveDay(s, now);
  MarkTargetsReached(s, role, now);
  if (s.lastChargeTime != 0) s.specialSaleOffered = true;
  CountSpending(role, s);
  context.Push(ConsumeConfig(now));
  PushConsume(context, s);
  context.Push(ConsumeRankConfig());
  context.Push(FirstChargeConfig());
  context.Push(SecondChargeConfig());
  PushCharges(context, s);
  context.Push(LianXuConfig(now));
  PushLianXu(context, s, now);
  context.Push(LevelLimitConfig());
  PushLevelLimit(context, s);
  context.Push(FestivalSignConfig());
  context.Push(FestivalExchangeConfig());
  PushFestival(context, s, now);
  // The value bags are goods 31 and 32 of the shop's sample goods.
  context.Push(net::CSNotifyChaoZhiLiBaoActCfg{.GoodIDList = {31, 32}});
  context.Push(IslandConfig());
  PushIsland(context, s);
  context.Push(MergeServerConfig());
  PushMergeServer(context, s, now);
  PushTargetGift(context, s, true);
  context.Push(net::CSNotifyJoinGroupActCfg{.QQ = "Group 618 233 009"});
  context.Push(net::CSNotifyJoinGroupActData{.IsClick = static_cast<uint8_t>(s.groupClicked ? 1 : 0)});
  context.Push(DailySuperValueConfig());
  PushSuperValue(context, s);
  context.Push(SuccessiveConfig());
  PushSuccessive(context, s, now);
  PushSpecialSale(context, s, now);
  PushWelfareCards(context, role, s, now);
  PushWelfareOffers(context, role, s, now);
  PushWelfareRice(context, s, now);
  context.Push(TimeLimitBootyConfig());
  PushWelfareServices(context, s);
  PushWelfareSocial(context, s, now);
  PushWelfareGroupBuy(context, s);
}

namespace {

// A role that reaches the level gift's level or clears the gift's chapter while playing (a battle's experience or
// win, a task's reward) is offered the gift at once, in a push that is not the login's, so that the client opens it
// as a goal reached; the login offers it to a role that reached the goal before.
void OfferReachedTargetGifts(GameContext& context) {
  if (context.connection.roleId == 0) return;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role || role->roleId != context.connection.roleId) return;
  std::lock_guard lock(WelfareMutex());
  WelfareRoleState& s = WelfareStateOf(context.connection.roleId);
  if (MarkTargetsReached(s, *role, Now())) PushTargetGift(context, s, false);
}

}  // namespace

constexpr uint32_t kCentsPerChargedDiamond = 10;

// A charge of `amount` diamonds paid in money: the first and second charge, the cumulative total, the day's record of
// the continuous charge, the successive-day count and the rice-full board's charge.
void OnWelfareCharge(GameContext& context, uint32_t amount) {
  const uint32_t now = Now();
  std::lock_guard lock(WelfareMutex());
  WelfareRoleState& s = WelfareStateOf(context.connection.roleId);
  RollSuccessiveDay(s, now);
  const auto charged = static_cast<int32_t>(amount);
  // Every charge after the first counts towards the second, in money: the desktop's area writes it in cents, and a
  // diamond of the charge is ten of them.
  if (s.lastChargeTime != 0) s.secondChargeRmb += amount * kCentsPerChargedDiamond;
  s.lastChargeTime = now;
  s.cumuTotal += charged;
  s.dailyCharge[WelfareDay(s, now)] += charged;
  const int32_t target = static_cast<int32_t>(SuccessiveTarget());
  const bool counted = s.todayCharge >= target;
  s.todayCharge += charged;
  if (!counted && s.todayCharge >= target) ++s.chargeDays;
  PushCharges(context, s);
  PushCumuCharge(context, s);
  PushLianXu(context, s, now);
  PushSuccessive(context, s, now);
  OnWelfareRiceCharge(context, s, amount, now);
}

namespace {

void BuyDailyDeal(GameContext& context, WelfareRoleState& s) {
  const auto& deal = DailySuperValueConfig();
  if (s.todayBuyNum >= deal.DailyLimitBuyCnt) return;
  ++s.todayBuyNum;
  if (auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId)) {
    CreditAwards(*role, deal.ChargeBootyAwardList);
    context.accounts.UpdateRole(context.connection.uin, *role);
    context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  }
  context.Push(net::CSDailySuperValueGiftBuySuccRes{.BootyAwardList = deal.ChargeBootyAwardList});
  PushSuperValue(context, s);
}

}  // namespace

// The goods paid for, in money or in coupons: the daily deal, the special sale, the cards and funds, the carnival
// and month-card offers, the DIY and personal gifts, the chapter gift and the group feast.
void OnWelfareGoodsBought(GameContext& context, uint32_t goodsId) {
  if (goodsId == 0) return;
  const uint32_t now = Now();
  std::lock_guard lock(WelfareMutex());
  WelfareRoleState& s = WelfareStateOf(context.connection.roleId);
  RollSuccessiveDay(s, now);
  if (goodsId == DailySuperValueConfig().GoodID) BuyDailyDeal(context, s);
  // A special sale sold as goods is bought by paying for those goods.
  const net::CSNotifyResSpecialSaleData sale = SpecialSaleConfig(now);
  if (goodsId == sale.GoodID && s.specialSaleOffered && !s.specialSaleBought) {
    s.specialSaleBought = true;
    PushSpecialSale(context, s, now);
  }
  OnWelfareCardCharge(context, s, goodsId, now);
  OnWelfareOfferCharge(context, s, goodsId, now);
  OnWelfareDiyCharge(context, s, goodsId);
  MarkTargetGiftGoods(context, s, goodsId, now);
  OnWelfareGroupBuyCharge(context, s, goodsId);
}

// Asked of a copy of the role's state, whose day has turned as the charge's would.
int32_t WelfareChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting) {
  std::lock_guard lock(WelfareMutex());
  WelfareRoleState s = WelfareStateOf(role.roleId);
  RollSuccessiveDay(s, Now());
  const auto& deal = DailySuperValueConfig();
  if (goodsId == deal.GoodID && int64_t{s.todayBuyNum} + waiting >= deal.DailyLimitBuyCnt) return kErrLimit;
  if (const net::CSTargetGiftEntry chapter = ChapterGiftOffer(s); goodsId == chapter.GoodID) {
    const int32_t refused = TargetGiftRefusal(chapter);
    return refused == 0 && waiting > 0 ? kErrClaimed : refused;
  }
  for (const auto refusal :
       {WelfareCardChargeRefusal, WelfareOfferChargeRefusal, WelfareDiyChargeRefusal, WelfareGroupBuyChargeRefusal}) {
    if (const int32_t refused = refusal(s, goodsId, waiting)) return refused;
  }
  return 0;
}

net::CSBootyAwardList WelfareAwards(int32_t gold, int32_t diamonds, uint32_t goods, int32_t count) {
  net::CSBootyAwardList list;
  if (goods != 0) {
    list.AwardItem.push_back({.AwardItemType = 1, .AwardItemID = static_cast<int32_t>(goods), .AwardItemCnt = count});
  }
  if (gold != 0) list.AwardItem.push_back({.AwardItemType = 2, .AwardItemCnt = gold});
  if (diamonds != 0) list.AwardItem.push_back({.AwardItemType = 3, .AwardItemCnt = diamonds});
  return list;
}

void CreditWelfareAwards(StoredRole& role, const net::CSBootyAwardList& awards) { CreditAwards(role, awards); }

namespace {

// After any request that spent gold or diamonds elsewhere (a draw, a shop purchase, an upgrade) the spending tiers
// move.
void CountSpendingOfTheRequest(GameContext& context) {
  CountAfterTheRequest(context, [&](const StoredRole& role) {
    std::lock_guard lock(WelfareMutex());
    WelfareRoleState& state = WelfareStateOf(context.connection.roleId);
    if (CountSpending(role, state)) PushConsume(context, state);
  });
}

}  // namespace

void AddWelfareHandlers(GameService& service) {
  service.KeepRoleState(KeepWelfareStates());
  service.AfterEachRequest(CountSpendingOfTheRequest);
  service.AfterEachRequest(OfferReachedTargetGifts);
  service.Handle(net::CSGetCumuConsumeAwardReq::kCmd, ClaimConsume);
  service.Handle(net::CSFirstChargeGiftAwardReq::kCmd, ClaimFirstCharge);
  service.Handle(net::CSGetLianXuChargeAwardReq::kCmd, ClaimLianXu);
  service.Handle(net::CSLevelLimitGiftBuyReq::kCmd, BuyLevelLimit);
  service.Handle(net::CSGetDailySuperValueFreeGiftReq::kCmd, ClaimFreeBox);
  service.Handle(net::CSFestivalSignActSignReq::kCmd, SignFestival);
  service.Handle(net::CSFestivalExchangeExchangeReq::kCmd, ExchangeFestival);
  service.Handle(net::CSGetCumuChargeConfReq::kCmd, CumuChargeConf);
  service.Handle(net::CSGetCumuChargeDataReq::kCmd, CumuChargeData);
  service.Handle(net::CSGetCumuChargeAwardReq::kCmd, ClaimCumuCharge);
  service.Handle(net::CSIslandGiftDrawReq::kCmd, DrawIsland);
  service.Handle(net::CSFuDaiActUnlockReq::kCmd, UnlockFudai);
  service.Handle(net::CSFuDaiActAwardReq::kCmd, ClaimMergeDay);
  service.Handle(net::CSBuyTargetGiftReq::kCmd, BuyTargetGift);
  service.Handle(net::CSSecondChargeGiftAwardReq::kCmd, ClaimSecondCharge);
  service.Handle(net::CSGetNewLianXuChargeAwardReq::kCmd, ClaimSuccessive);
  service.Handle(net::CSJoinGroupActClickReq::kCmd, ClickGroup);
  service.Handle(net::CSResSpecialSaleBuyReq::kCmd, BuySpecialSale);
  AddWelfareCardHandlers(service);
  AddWelfareOfferHandlers(service);
  AddWelfareRiceHandlers(service);
  AddWelfareServiceHandlers(service);
  AddWelfareSocialHandlers(service);
  AddWelfareGroupBuyHandlers(service);
}

}  // namespace devserver
