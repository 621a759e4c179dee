// The festival event and the fireworks lottery: their activities in the open-activity list, every configuration
// and the role's state pushed at role login, and the claims, purchases, exchanges and draws, each checked against
// the role's kept state (reached, unclaimed, within its limit, paid for), then paid, answered and pushed again.
// Charges made through the shop's pay route count towards the festival's charge strands.

#include <algorithm>
#include <atomic>
#include <ctime>
#include <random>

#include "GameProto/net/Account.h"
#include "GameProto/net/Task.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/activities/FestivalStore.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// The same id is declared again beside the sample configuration; the two must stay equal, or draws
// would take a different item from the one the configuration names.
constexpr uint32_t kFirework = 86001;
// The change functions below return one of these codes to refuse a request and 0 to accept it.
const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
const int32_t kErrLimit = Refusal(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
const int32_t kErrEnded = Refusal(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END_AWARD);
const int32_t kErrNoTask = Refusal(TextDefine::ID_LABEL_FIREWORKS_NO_REWARD_TO_GET);

// The festival's day, from 1 on its first.
int32_t FestivalDay(uint32_t now) { return EventDay(FestivalRun(), now); }

// Works on a copy because the awards passed in belong to the shared static configuration. Only the
// counts are scaled: 50000 gold taken 3 times becomes 150000 gold.
net::CSBootyAwardList Times(const net::CSBootyAwardList& awards, uint32_t times) {
  net::CSBootyAwardList out = awards;
  for (auto& item : out.AwardItem) item.AwardItemCnt *= static_cast<int32_t>(times);
  return out;
}

// Pays a price and counts it as festival spending of its currency; gold and diamonds are counted once the request
// has kept the role, as gold and diamonds paid anywhere else are.
bool PayFestival(StoredRole& role, FestivalRoleState& state, uint32_t type, uint32_t amount) {
  // A zero price succeeds without touching the role or the spending record.
  if (amount == 0) return true;
  if (!equip::PayCurrency(role, static_cast<int32_t>(type), static_cast<int32_t>(amount))) return false;
  // A currency that is counted on the role is left out here, since CountFestivalSpending adds it
  // later; adding it in both places would count one purchase twice.
  if (!CountedOnTheRole(type)) state.spent[static_cast<uint8_t>(type)] += static_cast<int32_t>(amount);
  return true;
}

// Brings the spending record up to date with what the role has spent since the amounts last seen,
// and returns whether the caller has something new to push. The last argument is true only before
// EndTime, while ClaimConsume still accepts a claim in the second of EndTime itself.
bool CountFestivalSpending(const StoredRole& role, FestivalRoleState& state) {
  const uint32_t now = Now();
  return CountCurrencySpent(role, state.diamondsSeen, state.goldSeen, state.spent,
                            now < static_cast<uint32_t>(FestivalConsumeConfig(now).EndTime));
}

// ---- The state pushes ----

void PushConsumeState(GameContext& context, const FestivalRoleState& state) {
  const auto cfg = FestivalConsumeConfig(Now());
  net::CSGetFestCumuConsumeDataRes data{.ActivityID = cfg.ActivityID};
  for (const auto& [type, amount] : state.spent) data.FestCumuConsumeMoneyRecord.push_back({type, amount});
  // Walks the configured tiers rather than the claimed set, because the record needs the tier's
  // currency and amount and the set holds only levels. Claimed level 1 is sent as level 1, type 3,
  // amount 100; a claimed level that is no longer configured is left out.
  for (const auto& tier : cfg.FestCumuConsumeActEntries) {
    if (state.consumeClaimed.count(tier.CumuMoneyLevel) == 0) continue;
    data.FestCumuConsumeActAwardRecord.push_back(
        {.CumuMoneyLevel = tier.CumuMoneyLevel, .CumuMoneyType = tier.CumuMoneyType, .CumuMoney = tier.CumuMoneyNum});
  }
  context.Push(std::move(data));
}

// A charge tier is known by its amount, so the claimed set can be sent as it stands, without
// looking up the configuration. The caller holds the festival mutex, as for the other state
// pushes.
void PushChargeState(GameContext& context, const FestivalRoleState& state) {
  net::CSGetFestCumuChargeDataRes data{.CumuMoneyNum = state.charged};
  for (int32_t tier : state.chargeClaimed) data.FestCumuChargeActAwardRecord.push_back({.CumuMoney = tier});
  context.Push(std::move(data));
}

void PushLianXuState(GameContext& context, const FestivalRoleState& state) {
  net::CSNotifyFestLianXuChargeData days{.IsOpenNextCharge = 1};
  // The days are the numbers FestivalDay gives, so the first entry of a role that charged on the
  // opening day is day 1.
  for (const auto& [day, diamonds] : state.dailyCharged) days.DailyChargeRecordList.push_back({day, diamonds});
  context.Push(std::move(days));
  context.Push(net::CSNfFestLianXuChargeAwardData{});
}

void PushGiftState(GameContext& context, const FestivalRoleState& state) {
  net::CSNotifyFestLevelLimitGiftData data;
  for (const auto& [tier, count] : state.giftsBought) data.LevelLimitGiftList.push_back({tier, count});
  context.Push(std::move(data));
}

void PushWordState(GameContext& context, const FestivalRoleState& state) {
  net::CSNotifyFestivalJiziData data;
  for (const auto& [tier, count] : state.exchanged) data.GiftList.push_back({tier, count});
  context.Push(std::move(data));
}

// The second figure is read through ServerFireworks, which may first add the stored gains of this
// world, so the mutex is needed even though this only reports.
void PushFireworksTotals(GameContext& context, const FestivalRoleState& state) {
  context.Push(net::CSNotifyPlayerGetYanHuaItemCnt{
      .PlayerGetItemCnt = static_cast<int32_t>(state.fireworksGained),
      .SvrTotalItemCnt = ServerFireworks(context.accounts, context.connection.worldId)});
}

void PushFireworksStages(GameContext& context, const FestivalRoleState& state) {
  context.Push(
      net::CSNotifyPlayerStageBootyRecord{.StageList = {state.stagesClaimed.begin(), state.stagesClaimed.end()}});
}

void PushFireworksTasks(GameContext& context, const FestivalRoleState& state) {
  net::CSNotifyGetYanHuaItemCondition data;
  for (const auto& [kind, progress] : state.taskProgress) data.YanHuaGetItemList.push_back({kind, progress});
  context.Push(std::move(data));
}

// ---- Requests ----

// A change of the role and its festival state; a refusal pays nothing and answers with its result alone.
template <class Res, class Change, class Pushes>
void ChangeFestival(GameContext& context, Res res, Change change, Pushes pushes) {
  // Hands the mutex and the state lookup to ChangeRoleState, so the handlers built on this neither
  // lock nor look up the state themselves. The change gets the role, the state and the answer to
  // fill in; the pushes see the state read-only. FestivalMutex is a plain mutex, so neither may
  // lock it again.
  ChangeRoleState(context, FestivalMutex(), FestivalStateOf, std::move(res), change, pushes);
}

// Credits the awards and lists the same awards in the answer, so that what the player sees is what
// the role received.
template <class Res>
void PayOut(Res& res, StoredRole& role, const net::CSBootyAwardList& awards) {
  CreditAwards(role, awards);
  // The answers name their award list in one of two ways; the choice is made at compile time by
  // whether the type has a BootyAwardList member, and a type with neither member does not compile.
  if constexpr (requires { res.BootyAwardList; }) {
    res.BootyAwardList = awards;
  } else {
    res.BootyList = awards;
  }
}

void ChargeConf(GameContext& c) { c.Push(FestivalChargeConfig()); }

// Only reads, so it locks directly instead of going through ChangeFestival. A role without
// festival state gets an empty one here and is told of zero charge.
void ChargeData(GameContext& c) {
  std::lock_guard lock(FestivalMutex());
  PushChargeState(c, FestivalStateOf(c.connection.roleId));
}

// The request names the tier by its amount, which must match a configured one exactly. With 350
// charged, a claim for 300 pays two of item 7302 and 30 diamonds, while 1280 is refused as not
// reached and 350 matches no tier.
void ClaimCharge(GameContext& c) {
  const int32_t money = Body<net::CSGetFestCumuChargeAwardReq>(c).CumuMoney;
  ChangeFestival(
      c, net::CSGetFestCumuChargeAwardRes{},
      [&](StoredRole& role, FestivalRoleState& s, auto& out) {
        const auto& tiers = FestivalChargeConfig().FestCumuChargeActEntries;
        auto tier = std::find_if(tiers.begin(), tiers.end(), [&](const auto& t) { return t.CumuMoneyNum == money; });
        if (tier == tiers.end() || s.charged < tier->CumuMoneyNum) return kErrNotReached;
        if (Now() > FestivalRun().end) return kErrEnded;
        // The insertion both tests and marks the claim, so it has to come after the other checks:
        // a claim refused as unreached or ended must not be left marked as taken.
        if (!s.chargeClaimed.insert(money).second) return kErrClaimed;
        PayOut(out, role, tier->BootyAwardList);
        return 0;
      },
      [&](const FestivalRoleState& s) { PushChargeState(c, s); });
}

// Tiers are found by level instead of amount, because they count different currencies: level 1
// asks for 100 of type 3 and level 3 for 100000 of type 2. The configuration is fetched once, so
// the answer's ActivityID and the end checked below come from the same copy.
void ClaimConsume(GameContext& c) {
  const int32_t level = Body<net::CSGetFestCumuConsumeAwardReq>(c).CumuMoneyLevel;
  const auto cfg = FestivalConsumeConfig(Now());
  ChangeFestival(
      c, net::CSGetFestCumuConsumeAwardRes{.ActivityID = cfg.ActivityID, .CumuMoneyLevel = level},
      [&](StoredRole& role, FestivalRoleState& s, auto& out) {
        const auto& tiers = cfg.FestCumuConsumeActEntries;
        auto tier = std::find_if(tiers.begin(), tiers.end(), [&](const auto& t) { return t.CumuMoneyLevel == level; });
        // Indexing the record yields 0 for a currency the role has not spent, which is below the
        // tier amounts configured and so refuses the claim.
        if (tier == tiers.end() || s.spent[tier->CumuMoneyType] < tier->CumuMoneyNum) return kErrNotReached;
        if (Now() > static_cast<uint32_t>(cfg.EndTime)) return kErrEnded;
        if (!s.consumeClaimed.insert(level).second) return kErrClaimed;
        PayOut(out, role, tier->BootyAwardList);
        return 0;
      },
      [&](const FestivalRoleState& s) { PushConsumeState(c, s); });
}

// Free and currency gifts are taken here; a charged gift is bought through the shop's pay route.
void BuyGift(GameContext& c) {
  const uint32_t tierId = Body<net::CSFestLevelLimitGiftBuyReq>(c).DangWei;
  ChangeFestival(
      c, net::CSFestLevelLimitGiftBuyRes{},
      [&](StoredRole& role, FestivalRoleState& s, auto& out) {
        const auto& tiers = FestivalGiftConfig().GiftDataList;
        auto tier = std::find_if(tiers.begin(), tiers.end(), [&](const auto& t) { return t.DangWei == tierId; });
        // BuyType 0 is free, 1 is paid in currency and 2 is charged. Refusing the last kind here
        // keeps a charged gift from being handed out without payment.
        if (tier == tiers.end() || tier->BuyType > 1) return kErrNotReached;
        // The limit is tested before the price is taken, so a refused purchase costs nothing. Gift
        // 2 allows 3 purchases at 60 each; a fourth request ends here with the count still at 3.
        if (s.giftsBought[tierId] >= tier->MaxBuyCnt) return kErrLimit;
        if (tier->BuyType == 1 && !PayFestival(role, s, tier->CurrencyType, tier->CurrencyCnt)) {
          return RefuseWith(out.Result, ShortOfCurrency(static_cast<uint32_t>(tier->CurrencyType)));
        }
        ++s.giftsBought[tierId];
        PayOut(out, role, tier->BootyAwardList);
        return 0;
      },
      [&](const FestivalRoleState& s) {
        PushGiftState(c, s);
        // The spending state is sent along with the gift state because PayFestival may have raised
        // a spending tier's amount.
        PushConsumeState(c, s);
      });
}

// Swaps sets of words for awards, several sets at a time. Three exchanges of entry 1 take 3 of
// item 7301 and 3 of item 7302 and pay 150000 gold.
void ExchangeWords(GameContext& c) {
  const auto& req = Body<net::CSFestivalJiziExchangeReq>(c);
  ChangeFestival(
      c, net::CSFestivalJiziExchangeRes{.DangWei = static_cast<int32_t>(req.DangWei)},
      [&](StoredRole& role, FestivalRoleState& s, auto& out) {
        const auto& list = FestivalWordConfig().ConfigList;
        auto entry = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.DangWei == req.DangWei; });
        if (entry == list.end() || req.ExchangeCnt == 0) return kErrNotReached;
        // The limit covers all exchanges of the entry so far, not one request: with 3 of 5 made,
        // asking for 3 more gives 6 and is refused whole rather than cut down to 2.
        if (s.exchanged[req.DangWei] + req.ExchangeCnt > entry->ExchangeCnt) return kErrLimit;
        // Every needed item is checked before the first is taken; otherwise a shortage of the
        // second word would be found with the first already gone. Each entry is checked by itself,
        // so a consume list must name an item only once. The product is widened to 64 bits for the
        // comparison.
        for (const auto& need : entry->ConsumeList) {
          if (ItemCount(role, need.ItemID) < static_cast<uint64_t>(need.ItemCnt) * req.ExchangeCnt) {
            return RefuseWith(out.Result, ShortOfItem(need.ItemID));
          }
        }
        for (const auto& need : entry->ConsumeList) TakeItems(role, need.ItemID, need.ItemCnt * req.ExchangeCnt);
        s.exchanged[req.DangWei] += req.ExchangeCnt;
        PayOut(out, role, Times(entry->BootyAwardList, req.ExchangeCnt));
        return 0;
      },
      [&](const FestivalRoleState& s) { PushWordState(c, s); });
}

// ---- The fireworks lottery ----

// The server's total counts the gain with the role's own; a change that the store does not keep takes it back.
void GainFireworks(const GameContext& c, StoredRole& role, FestivalRoleState& s, uint32_t count) {
  // Fireworks given through this function count towards the stages, unlike those handed out by
  // GiveItems alone or as part of an award list.
  GiveItems(role, kFirework, count);
  s.fireworksGained += count;
  ServerFireworks(c.accounts, c.connection.worldId) += count;
  // The count is captured by value because the callback may run after this call has returned. It
  // locks the mutex itself, so it must run once the request has let go of it, and it uses the
  // plain total, which needs neither the store nor the world.
  WhenNotKept([count] {
    std::lock_guard lock(FestivalMutex());
    ServerFireworks() -= count;
  });
}

void QueryServerFireworks(GameContext& c) {
  std::lock_guard lock(FestivalMutex());
  c.Push(net::CSQueryYanHuaActSvrItemCntRes{.SvrTotalItemCnt = ServerFireworks(c.accounts, c.connection.worldId)});
}

// A stage opens when both targets are met: the role's own gain and the server's total. Stage 1
// asks for 5 and 500; as the sample total starts at 1200, the role's own 5 fireworks decide it.
void ClaimStage(GameContext& c) {
  const uint32_t stage = Body<net::CSYanHuaActStageAwardReq>(c).Stage;
  ChangeFestival(
      c, net::CSYanHuaActStageAwardRes{},
      [&](StoredRole& role, FestivalRoleState& s, auto& out) {
        const auto& stages = FireworksConfig().StageBootyCfgList;
        // Stages are numbered from 1 by their place in the list. Refusing 0 and numbers past the
        // end keeps the index stage - 1 within the list.
        if (stage == 0 || stage > stages.size()) return kErrNotReached;
        const auto& entry = stages[stage - 1];
        if (s.fireworksGained < entry.PersonalTarget ||
            ServerFireworks(c.accounts, c.connection.worldId) < entry.SvrTarget)
          return kErrNotReached;
        if (!s.stagesClaimed.insert(stage).second) return kErrClaimed;
        PayOut(out, role, entry.BootyList);
        return 0;
      },
      [&](const FestivalRoleState& s) { PushFireworksStages(c, s); });
}

// Each draw lights one cell, all alike likely; the rewards come in draw order, so the last is the cell the board
// stops on.
void DrawFireworks(GameContext& c) {
  // A draw spends fireworks but changes nothing in the festival state, so the change ignores the
  // state and there is nothing to push afterwards.
  const uint32_t count = Body<net::CSYanHuaActChouJiangReq>(c).ChouJiangCnt;
  static std::mt19937 random{std::random_device{}()};
  ChangeFestival(
      c, net::CSYanHuaActChouJiangRes{},
      [&](StoredRole& role, FestivalRoleState& /*s*/, auto& out) {
        const auto& cfg = FireworksConfig();
        // Only a single draw or the configured multiple, 5 in the sample, is accepted; this also
        // turns away a count of 0.
        if (count != 1 && count != cfg.YanHuaActParamCfg.ChouJiangMulCnt) return kErrNotReached;
        if (!TakeItems(role, kFirework, count)) return RefuseWith(out.Result, ShortOfItem(kFirework));
        // The distribution includes both of its bounds, hence size - 1. The cell list must not be
        // empty, since the subtraction would then wrap to a huge index.
        std::uniform_int_distribution<size_t> pick(0, cfg.YanHuaActCellList.size() - 1);
        for (uint32_t i = 0; i < count; ++i) {
          const auto& cell = cfg.YanHuaActCellList[pick(random)];
          out.ChouJiangHitCellList.HitCellID.push_back(cell.CellID);
          // Awards are appended draw by draw without merging, so a cell hit twice is listed twice.
          // The whole list is credited once after the loop.
          for (const auto& award : cell.BootyList.AwardItem) out.BootyList.AwardItem.push_back(award);
        }
        CreditAwards(role, out.BootyList);
        return 0;
      },
      [](const FestivalRoleState&) {});
}

// The amount asked for must equal that of an offer: 1 or 10 in the sample, so a request for 2 is
// refused. The price comes from the offer found here, not from the request.
void BuyFireworks(GameContext& c) {
  const uint32_t buyCnt = Body<net::CSYanHuaActBuyItemReq>(c).BuyItemCnt;
  ChangeFestival(
      c, net::CSYanHuaActBuyItemRes{},
      [&](StoredRole& role, FestivalRoleState& s, auto& out) {
        const auto& offers = FireworksConfig().BuyItemCfgList;
        auto offer = std::find_if(offers.begin(), offers.end(), [&](const auto& o) { return o.BuyCnt == buyCnt; });
        if (offer == offers.end()) return kErrNotReached;
        if (!PayFestival(role, s, offer->MoneyType, offer->MoneyCnt)) {
          return RefuseWith(out.Result, ShortOfCurrency(static_cast<uint32_t>(offer->MoneyType)));
        }
        GainFireworks(c, role, s, offer->BuyCnt);
        out.BootyList.AwardItem.push_back({.AwardItemType = 1,
                                           .AwardItemID = static_cast<int32_t>(kFirework),
                                           .AwardItemCnt = static_cast<int32_t>(buyCnt)});
        return 0;
      },
      [&](const FestivalRoleState& s) {
        PushFireworksTotals(c, s);
        PushConsumeState(c, s);
      });
}

// A collected task starts its count again.
void CollectFireworks(GameContext& c) {
  const auto& req = Body<net::CSYanHuaActGetItemReq>(c);
  ChangeFestival(
      c, net::CSYanHuaActGetItemRes{},
      [&](StoredRole& role, FestivalRoleState& s, auto& out) {
        uint32_t gained = 0;
        for (const auto& task : FireworksConfig().GetItemCfgList) {
          // A nonzero Total collects every finished task at once; otherwise only the task of the
          // requested type is looked at.
          if (req.Total == 0 && task.GetType != req.GetType) continue;
          uint32_t& progress = s.taskProgress[task.GetType];
          if (progress < task.Param) continue;
          // Takes off one goal's worth, so progress beyond it is carried over: 4 against a goal of
          // 3 leaves 1. One request pays a task once, even if its progress covers the goal several
          // times.
          progress -= task.Param;
          gained += task.ItemCnt;
        }
        // Unfinished tasks are skipped silently in the loop, so the refusal comes only when
        // nothing at all was gained. With progress 3, 1 and 0 against goals 3, 5 and 1, collecting
        // all pays the 2 fireworks of the first task.
        if (gained == 0) return kErrNoTask;
        GainFireworks(c, role, s, gained);
        out.BootyList.AwardItem.push_back({.AwardItemType = 1,
                                           .AwardItemID = static_cast<int32_t>(kFirework),
                                           .AwardItemCnt = static_cast<int32_t>(gained)});
        return 0;
      },
      [&](const FestivalRoleState& s) {
        PushFireworksTasks(c, s);
        PushFireworksTotals(c, s);
      });
}

// The flag is atomic, so it can be switched while logins on other threads read it.
std::atomic<bool>& FestivalSamplesOn() {
  static std::atomic<bool> on{false};
  return on;
}

// With the samples on, the first login of a role brings a few fireworks, words and a finished task, so that every
// strand can be tried; off, a role's bag holds only what it earned.
void SeedFestival(GameContext& context, FestivalRoleState& s) {
  // With the samples off the state is not marked as seeded, so a login after they are switched on
  // can still bring them.
  if (s.seeded || !FestivalSamplesOn()) return;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  // A role that already holds the samples keeps what it has.
  if (!role || ItemCount(*role, kFirework) != 0) return;
  s.seeded = true;
  // Six fireworks allow one draw of five and one single draw. Given directly, they do not raise
  // fireworksGained and so do not open stages. The words, 3, 2 and 1 of them, cover the second
  // exchange, which needs 2, 2 and 1.
  GiveItems(*role, kFirework, 6);
  GiveItems(*role, 7301, 3);
  GiveItems(*role, 7302, 2);
  GiveItems(*role, 7303, 1);
  // This reaches the first spending tier at 100 but not the second at 500. The task progress below
  // finishes task 1 and leaves tasks 2 and 3 open, so both an accepted and a refused claim can be
  // tried.
  s.spent[3] = 150;
  s.taskProgress = {{1, 3}, {2, 1}, {3, 0}};
  // The role is a copy, so the items count only once it is written back; the push then tells the
  // client of the changed role.
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
}

}  // namespace

void SetFestivalSamples(bool on) { FestivalSamplesOn() = on; }

// All entries share the festival's window, and each id is derived from its type: type 17 becomes
// activity 86017.
void AppendFestivalActivities(std::vector<net::CSActivityOpenEntry>& list, uint32_t now) {
  const EventWindow run = FestivalRun();
  for (int32_t type : FestivalActivityTypes()) {
    list.push_back({.ActivityID = 86000 + type, .ActivityType = type, .OpenTime = run.open, .EndTime = run.end});
  }
}

// Holds the mutex for the whole login push, because the helpers it calls expect it held. Samples
// and spending are brought up to date before anything is sent, and each configuration goes out
// before the state that refers to it. The cumulative charge is not among these pushes; ChargeConf
// and ChargeData answer for it on request.
void PushFestival(GameContext& context) {
  std::lock_guard lock(FestivalMutex());
  FestivalRoleState& s = FestivalStateOf(context.connection.roleId);
  SeedFestival(context, s);
  // The role is fetched after the seeding, so the count works on the role as the seeding left it.
  // The returned flag is not needed, since the spending state is pushed below anyway.
  if (auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId)) {
    CountFestivalSpending(*role, s);
  }
  context.Push(FestivalTheme());
  context.Push(FestivalConsumeConfig(Now()));
  PushConsumeState(context, s);
  context.Push(FestivalLianXuConfig());
  PushLianXuState(context, s);
  context.Push(FestivalGiftConfig());
  PushGiftState(context, s);
  context.Push(FestivalWordConfig());
  PushWordState(context, s);
  context.Push(FireworksConfig());
  PushFireworksTotals(context, s);
  PushFireworksStages(context, s);
  PushFireworksTasks(context, s);
}

// Answers whether goods may be charged for, before any payment is taken into account here. Goods
// that belong to no charged gift give 0.
int32_t FestivalChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting) {
  std::lock_guard lock(FestivalMutex());
  const FestivalRoleState& s = FestivalStateOf(role.roleId);
  for (const auto& gift : FestivalGiftConfig().GiftDataList) {
    if (gift.BuyType != 2 || gift.GoodsID != goodsId) continue;
    // Looks the gift up without indexing, because the state is read-only here and a question
    // should not create an entry.
    const auto bought = s.giftsBought.find(gift.DangWei);
    // The waiting purchases count as if already made. For the jade bundle, limited to 1, nothing
    // bought and one waiting gives 1 and is refused. The sum is 64 bits wide so that it cannot
    // wrap.
    const int64_t made = (bought == s.giftsBought.end() ? 0 : bought->second) + int64_t{waiting};
    if (made >= gift.MaxBuyCnt) return kErrLimit;
  }
  return 0;
}

// A charge of `amount` diamonds in money counts towards the cumulative and the day's charge.
void OnFestivalCharge(GameContext& context, uint32_t amount) {
  std::lock_guard lock(FestivalMutex());
  FestivalRoleState& s = FestivalStateOf(context.connection.roleId);
  s.charged += static_cast<int32_t>(amount);
  // The first charge of a day creates that day's entry at 0 and adds to it; later charges on the
  // same day add to the same entry.
  s.dailyCharged[FestivalDay(Now())] += static_cast<int32_t>(amount);
  PushChargeState(context, s);
  PushLianXuState(context, s);
}

// Paying for a charged gift's goods, in money or in coupons, buys that gift, whose rewards are the goods' own, which
// the payment gave and the charge's success shows: the gift's own answer would list them a second time.
void OnFestivalGoodsBought(GameContext& context, uint32_t goodsId) {
  std::lock_guard lock(FestivalMutex());
  FestivalRoleState& s = FestivalStateOf(context.connection.roleId);
  for (const auto& gift : FestivalGiftConfig().GiftDataList) {
    // The purchase count is looked at only when type and goods match, so other gifts get no empty
    // entries. A gift already at its limit is passed over without a push.
    if (gift.BuyType != 2 || gift.GoodsID != goodsId || s.giftsBought[gift.DangWei] >= gift.MaxBuyCnt) continue;
    ++s.giftsBought[gift.DangWei];
    PushGiftState(context, s);
  }
}

namespace {

// After any request that spent gold or diamonds, in the festival or elsewhere, the spending tiers move.
void CountSpendingOfTheRequest(GameContext& context) {
  // Locks inside the callback, once per counted role, and pushes only when the count reports a
  // change, so requests that spent nothing send no spending state.
  CountAfterTheRequest(context, [&](const StoredRole& role) {
    std::lock_guard lock(FestivalMutex());
    FestivalRoleState& state = FestivalStateOf(context.connection.roleId);
    if (CountFestivalSpending(role, state)) PushConsumeState(context, state);
  });
}

}  // namespace

// Registers the state keeper, the spending count that follows every request, and one handler per
// command. The charge functions above are not registered here and have to be called by whoever
// completes a payment.
void AddFestivalHandlers(GameService& service) {
  service.KeepRoleState(KeepFestivalStates());
  service.AfterEachRequest(CountSpendingOfTheRequest);
  service.Handle(net::CSGetFestCumuChargeConfReq::kCmd, ChargeConf);
  service.Handle(net::CSGetFestCumuChargeDataReq::kCmd, ChargeData);
  service.Handle(net::CSGetFestCumuChargeAwardReq::kCmd, ClaimCharge);
  service.Handle(net::CSGetFestCumuConsumeAwardReq::kCmd, ClaimConsume);
  service.Handle(net::CSFestLevelLimitGiftBuyReq::kCmd, BuyGift);
  service.Handle(net::CSFestivalJiziExchangeReq::kCmd, ExchangeWords);
  service.Handle(net::CSQueryYanHuaActSvrItemCntReq::kCmd, QueryServerFireworks);
  service.Handle(net::CSYanHuaActStageAwardReq::kCmd, ClaimStage);
  service.Handle(net::CSYanHuaActChouJiangReq::kCmd, DrawFireworks);
  service.Handle(net::CSYanHuaActBuyItemReq::kCmd, BuyFireworks);
  service.Handle(net::CSYanHuaActGetItemReq::kCmd, CollectFireworks);
}

}  // namespace devserver
