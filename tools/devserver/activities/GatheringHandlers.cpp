// The gathering of heroes: fragments handed in count for the role and for the picture that every role repairs
// together, with personal milestones and shared stage boxes; scratch tickets drawn on the server by the cards'
// weights, with count boxes and the day's recharge tiers; the gift shop and the sign-in calendar. The event's
// day is the role's day of play.

#include <algorithm>
#include <ctime>
#include <random>

#include "GameProto/net/Account.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/activities/EventsSamples.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// Also answers requests that match no configured row or allowed count: handing in 5 fragments,
// asking for 4 tickets or naming an unlisted gift id gets this text.
const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
// A gift priced in a currency other than gold or diamonds, which this event does not sell: there is nothing to name.
const int32_t kErrUnsold = Refusal(TextDefine::ID_TIPS_HORSE_NOT_ENOUGH_ITEM);
const int32_t kErrLimit = Refusal(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
constexpr uint32_t kSecondsPerDay = 86400;
constexpr uint32_t kMostTickets = 3;

// Day 1 is the first 24 hours after the role was created, not the rest of that calendar date:
// 86399 seconds give day 1 and 86400 give day 2. The first test answers 1 for a clock at or before
// the creation time, so the subtraction never starts from the smaller value.
int32_t EventDay(const StoredRole& role) {
  const auto now = Now();
  return now <= role.createTime ? 1 : static_cast<int32_t>((now - role.createTime) / kSecondsPerDay) + 1;
}

// Lists the claimed stages alone; a stage missing from the message has not been claimed, whether
// or not it is within reach.
net::CSSendDrawOfHeroesData PictureData(const GatheringState& g) {
  net::CSSendDrawOfHeroesData data{.CommitCnt = g.commitCnt};
  for (int32_t stage : g.selfClaimed) data.SelfAwardData.push_back({.Stage = stage, .IsGetAward = 1});
  for (int32_t stage : g.globalClaimed) data.GlobalAwardData.push_back({.Stage = stage, .IsGetAward = 1});
  return data;
}

// Needs the role as well as the state, because the day follows from the creation time and is
// worked out for each message instead of being stored.
net::CSSendScratchTicketData ScratchData(const StoredRole& role, const GatheringState& g) {
  net::CSSendScratchTicketData data{.UsedScratchCardCnt = g.usedTickets, .TotalChargeMoney = g.chargeMoney};
  for (uint32_t money : g.chargeClaimed) data.ChargeAwardData.push_back({.ChargeMoney = money, .IsGetAward = 1});
  for (uint32_t count : g.countClaimed) {
    data.UseAwardData.push_back({.Cnt = static_cast<int32_t>(count), .IsGetAward = 1});
  }
  data.CurDay = EventDay(role);
  return data;
}

net::CSSendGatheringOfHeroesGiftData GiftData(const GatheringState& g) {
  net::CSSendGatheringOfHeroesGiftData data;
  for (const auto& [gift, bought] : g.giftsBought) data.GiftData.push_back({.GiftID = gift, .BuyCnt = bought});
  return data;
}

net::CSSendGatheringOfHeroesSignData SignData(const GatheringState& g) {
  net::CSSendGatheringOfHeroesSignData data;
  for (int32_t day : g.signedDays) data.SignData.push_back({.Day = day, .IsGetAward = 1});
  return data;
}

// Reads the shared progress, which Commit raises under EventsMutex, so call this with that lock
// held. ChangeGathering runs `pushes` before its lock_guard is released.
void PushPicture(GameContext& context, const GatheringState& g) {
  context.Push(net::CSSendGlobalDrawOfHeroesPrg{.CurProgress = static_cast<int32_t>(GatheringSharedProgress())});
  context.Push(PictureData(g));
}

// Runs `change` on the role and its gathering state; a success pays the awards it sets, answers, pushes the role
// and runs `pushes`; a refusal leaves the state as it was.
template <class Res, class Change, class Pushes>
void ChangeGathering(GameContext& context, Change change, Pushes pushes) {
  // One lock spans the check, the change, the payment and the pushes, so of two requests for the
  // same award the second finds the claim already marked. It also covers the shared progress and
  // the card generator, which take no lock of their own here.
  std::lock_guard lock(EventsMutex());
  GatheringState& g = EventsStateOf(context.connection.roleId).gathering;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  Res res;
  // Filled by `change` and paid once afterwards; a handler that sets nothing, such as Commit, pays
  // an empty list.
  net::CSBootyAwardList awards;
  res.Result.Ret =
      role ? ChangeCopy(g, [&](GatheringState& s) { return change(*role, s, awards, res); }) : kResultNoRole;
  // The refusal is built from Result alone, so other fields that `change` filled do not go out,
  // and UpdateRole is not reached.
  if (res.Result.Ret != 0) {
    context.Reply(Res{.Result = res.Result});
    return;
  }
  // The awards enter the role before UpdateRole, so what `change` took and what is paid here are
  // stored together, and the role data pushed below shows both.
  GrantAwards(*role, awards);
  // An answer type without a BootyList field still compiles, because the test drops this
  // assignment for it. It has to come before the answer is moved into Reply.
  if constexpr (requires { res.BootyList; }) res.BootyList = awards;
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(std::move(res));
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  pushes(*role, g);
}

void Commit(GameContext& c) {
  const uint32_t count = Body<net::CSCommitDrawFragmentReq>(c).DrawFragmentCnt;
  ChangeGathering<net::CSCommitDrawFragmentRes>(
      c,
      [&](StoredRole& role, GatheringState& g, auto&, auto& res) {
        if (count != 1 && count != 10) return kErrNotReached;
        if (!TakeItems(role, kHeroFragment, count)) return RefuseWith(res.Result, ShortOfItem(kHeroFragment));
        g.commitCnt += count;
        // The shared total is not part of the copied state, so no refusal may follow this line:
        // the addition would stay. Handing in 10 fragments raises the role's count and the shared
        // one by 10 each.
        GatheringSharedProgress() += count;
        return 0;
      },
      [&](const StoredRole&, const GatheringState& g) { PushPicture(c, g); });
}

void ClaimMilestone(GameContext& c) {
  const int32_t stage = Body<net::CSGetSelfDrawFragmentAwardReq>(c).Stage;
  ChangeGathering<net::CSGetSelfDrawFragmentAwardRes>(
      c,
      [&](StoredRole&, GatheringState& g, auto& awards, auto&) {
        const auto& list = HeroesConfig().milestones.SelfRepairCfgData;
        auto m = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.RepairStage == stage; });
        // The count is a running total that a claim does not spend, so one total can open several
        // milestones. An unknown stage ends the test before `m` is read.
        if (m == list.end() || static_cast<int64_t>(g.commitCnt) < m->DrawFragment) return kErrNotReached;
        // The insert tests and marks in one step: `second` is false when the stage was already in
        // the set.
        if (!g.selfClaimed.insert(stage).second) return kErrClaimed;
        awards = m->BootyList;
        return 0;
      },
      [&](const StoredRole&, const GatheringState& g) { PushPicture(c, g); });
}

void ClaimStageBox(GameContext& c) {
  const int32_t stage = Body<net::CSGetGlobalDrawFragmentAwardReq>(c).Stage;
  ChangeGathering<net::CSGetGlobalDrawFragmentAwardRes>(
      c,
      [&](StoredRole&, GatheringState& g, auto& awards, auto&) {
        const auto& list = HeroesConfig().stages.RepairStageCfgData;
        auto s = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.RepairStage == stage; });
        // The shared progress opens the box, so a role that handed in nothing itself can claim it
        // too. The claim is still marked per role.
        if (s == list.end() || static_cast<int64_t>(GatheringSharedProgress()) < s->DrawFragment) return kErrNotReached;
        if (!g.globalClaimed.insert(stage).second) return kErrClaimed;
        awards = s->BootyList;
        return 0;
      },
      [&](const StoredRole&, const GatheringState& g) { PushPicture(c, g); });
}

// Draws in proportion to weight: with weights 3 and 1 the first card comes three times in four. A
// negative weight counts as 0 and is not drawn. The list must hold at least one card with a
// positive weight. The generator lives across calls and relies on the lock held by
// ChangeGathering.
const net::CSScratchCardCfgEntry& DrawCard() {
  static std::mt19937 random{std::random_device{}()};
  const auto& cards = HeroesConfig().cards.ScratchCardCfgData;
  std::vector<int32_t> weights;
  for (const auto& card : cards) weights.push_back(std::max(card.Weight, 0));
  std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
  return cards[pick(random)];
}

void Scratch(GameContext& c) {
  const uint32_t count = Body<net::CSUseScratchCardReq>(c).UseCnt;
  ChangeGathering<net::CSUseScratchCardRes>(
      c,
      [&](StoredRole& role, GatheringState& g, auto& awards, auto& res) {
        if (count == 0 || count > kMostTickets) return kErrNotReached;
        if (!TakeItems(role, kScratchTicket, count)) return RefuseWith(res.Result, ShortOfItem(kScratchTicket));
        g.usedTickets += count;
        for (uint32_t i = 0; i < count; ++i) {
          // Draws are independent, so one request can bring the same card twice. The answer shows
          // each card with its own prizes, while the items are joined for a single payment: three
          // cards of one item each make three card rows and one list of three items.
          const auto& card = DrawCard();
          res.CardList.push_back({.CardID = card.CardID, .BootyList = card.BootyList});
          awards.AwardItem.insert(awards.AwardItem.end(), card.BootyList.AwardItem.begin(),
                                  card.BootyList.AwardItem.end());
        }
        return 0;
      },
      [&](const StoredRole& role, const GatheringState& g) { c.Push(ScratchData(role, g)); });
}

void ClaimChargeTier(GameContext& c) {
  const uint32_t money = Body<net::CSScratchTicketChargeAwardReq>(c).TotalChargeMoney;
  ChangeGathering<net::CSScratchTicketChargeAwardRes>(
      c,
      [&](StoredRole& role, GatheringState& g, auto& awards, auto&) {
        const auto& tiers = HeroesConfig().chargeTiers.ScratchTicketChargeCfgData;
        auto tier = std::find_if(tiers.begin(), tiers.end(), [&](const auto& t) {
          // A tier belongs to one day: on day 2 a request for an amount listed just for day 1
          // finds no row and is answered as not reached, however much was charged.
          return t.Day == EventDay(role) && static_cast<uint32_t>(t.ChargeMoney) == money;
        });
        if (tier == tiers.end() || g.chargeMoney < money) return kErrNotReached;
        if (!g.chargeClaimed.insert(money).second) return kErrClaimed;
        awards = tier->BootyList;
        return 0;
      },
      [&](const StoredRole& role, const GatheringState& g) { c.Push(ScratchData(role, g)); });
}

void ClaimCountBox(GameContext& c) {
  const uint32_t count = Body<net::CSScratchCardCntAwardReq>(c).Cnt;
  ChangeGathering<net::CSScratchCardCntAwardRes>(
      c,
      [&](StoredRole&, GatheringState& g, auto& awards, auto&) {
        const auto& boxes = HeroesConfig().countBoxes.ScratchTicketCntCfgData;
        auto box = std::find_if(boxes.begin(), boxes.end(),
                                [&](const auto& b) { return static_cast<uint32_t>(b.Cnt) == count; });
        // Claims do not lower the tickets used, so with boxes at 5 and 10 a role that used 12 can
        // take both, once each.
        if (box == boxes.end() || g.usedTickets < count) return kErrNotReached;
        if (!g.countClaimed.insert(count).second) return kErrClaimed;
        awards = box->BootyList;
        return 0;
      },
      [&](const StoredRole& role, const GatheringState& g) { c.Push(ScratchData(role, g)); });
}

// Free gifts and gifts priced in gold or diamonds; a paid gift is bought through the pay route.
void BuyGift(GameContext& c) {
  const int32_t giftId = Body<net::CSGatheringOfHeroesBuyGiftReq>(c).GiftID;
  ChangeGathering<net::CSGatheringOfHeroesBuyGiftRes>(
      c,
      [&](StoredRole& role, GatheringState& g, auto& awards, auto& res) {
        const auto& gifts = HeroesConfig().gifts.GiftData;
        auto gift = std::find_if(gifts.begin(), gifts.end(), [&](const auto& e) { return e.GiftID == giftId; });
        // A gift with a commodity id is sold for money; without this test its unset currency would
        // let it through as free.
        if (gift == gifts.end() || gift->CommodityID != 0) return kErrNotReached;
        // The lookup makes a zero entry for a first purchase. If a later test refuses, that entry
        // goes away with the copied state.
        int32_t& bought = g.giftsBought[giftId];
        if (bought >= gift->LimitBuyCnt) return kErrLimit;
        if (gift->CurrencyType != 0) {
          // A negative configured price counts as zero, so a purchase cannot add currency.
          const int32_t price = std::max(gift->CurrencyCnt, 0);
          const bool goldOrDiamonds = gift->CurrencyType == 2 || gift->CurrencyType == 3;
          if (!goldOrDiamonds) return kErrUnsold;
          if (!equip::PayCurrency(role, gift->CurrencyType, price)) {
            return RefuseWith(res.Result, ShortOfCurrency(static_cast<uint32_t>(gift->CurrencyType)));
          }
        }
        ++bought;
        awards = gift->BootyList;
        return 0;
      },
      [&](const StoredRole&, const GatheringState& g) { c.Push(GiftData(g)); });
}

void Sign(GameContext& c) {
  const int32_t day = Body<net::CSGatheringOfHeroesSignReq>(c).Day;
  ChangeGathering<net::CSGatheringOfHeroesSignRes>(
      c,
      [&](StoredRole& role, GatheringState& g, auto& awards, auto&) {
        const auto& days = HeroesConfig().signDays.SignCfgData;
        auto entry = std::find_if(days.begin(), days.end(), [&](const auto& d) { return d.Days == day; });
        // Missed days can still be signed later, future ones cannot: on day 3 the listed days 1 to
        // 3 are open, once each.
        if (entry == days.end() || day > EventDay(role)) return kErrNotReached;
        if (!g.signedDays.insert(day).second) return kErrClaimed;
        awards = entry->BootyList;
        return 0;
      },
      [&](const StoredRole&, const GatheringState& g) { c.Push(SignData(g)); });
}

}  // namespace

// Sends the configuration before the state that refers to it by stage, gift id and day. It takes
// no lock itself, although it reads the shared progress.
void PushGathering(GameContext& context, const StoredRole& role, const EventsRoleState& state) {
  const GatheringConfig& cfg = HeroesConfig();
  context.Push(cfg.stages);
  context.Push(cfg.milestones);
  context.Push(cfg.cards);
  context.Push(cfg.chargeTiers);
  context.Push(cfg.countBoxes);
  context.Push(cfg.gifts);
  context.Push(cfg.signDays);
  context.Push(cfg.params);
  PushPicture(context, state.gathering);
  context.Push(ScratchData(role, state.gathering));
  context.Push(GiftData(state.gathering));
  context.Push(SignData(state.gathering));
}

// Money charged counts towards the day's recharge tiers.
void OnGatheringCharge(GameContext& context, EventsRoleState& state, uint32_t amount) {
  // The amount counts even when the role lookup below finds nothing; just the push is left out
  // then. OnEventsCharge holds the lock around this call.
  state.gathering.chargeMoney += amount;
  if (auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId)) {
    context.Push(ScratchData(*role, state.gathering));
  }
}

// The hero pack is the paid gift.
void OnGatheringGoodsBought(GameContext& context, EventsRoleState& state, uint32_t goodsId) {
  GatheringState& g = state.gathering;
  const auto& gifts = HeroesConfig().gifts.GiftData;
  auto gift = std::find_if(gifts.begin(), gifts.end(), [&](const auto& e) {
    // The test for a nonzero commodity id keeps a goods id of 0 from matching the gifts that are
    // not sold for money.
    return e.CommodityID != 0 && static_cast<uint32_t>(e.CommodityID) == goodsId;
  });
  if (gift == gifts.end()) return;
  // Counts without testing the limit, since the goods are already bought; GatheringChargeRefusal
  // is where the limit is tested.
  ++g.giftsBought[gift->GiftID];
  context.Push(GiftData(g));
}

int32_t GatheringChargeRefusal(const EventsRoleState& state, uint32_t goodsId, uint32_t waiting) {
  const auto& gifts = HeroesConfig().gifts.GiftData;
  auto gift = std::find_if(gifts.begin(), gifts.end(), [&](const auto& e) {
    return e.CommodityID != 0 && static_cast<uint32_t>(e.CommodityID) == goodsId;
  });
  if (gift == gifts.end()) return 0;
  const auto bought = state.gathering.giftsBought.find(gift->GiftID);
  // Recorded purchases and `waiting` count together: with a limit of 2, one of each makes 2 and is
  // refused. The 64-bit sum keeps a large `waiting` from overflowing.
  const int64_t made = (bought == state.gathering.giftsBought.end() ? 0 : bought->second) + int64_t{waiting};
  return made >= gift->LimitBuyCnt ? kErrLimit : 0;
}

int32_t EventsChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting) {
  std::lock_guard lock(EventsMutex());
  const EventsRoleState& state = EventsStateOf(role.roleId);
  // A nonzero code from the cave check is returned at once. Zero means no objection, which is also
  // the gathering's answer for goods it does not list.
  if (const int32_t refused = CaveChargeRefusal(state, goodsId, waiting)) return refused;
  return GatheringChargeRefusal(state, goodsId, waiting);
}

void OnEventsCharge(GameContext& context, uint32_t amount) {
  std::lock_guard lock(EventsMutex());
  OnGatheringCharge(context, EventsStateOf(context.connection.roleId), amount);
}

void OnEventsGoodsBought(GameContext& context, uint32_t goodsId) {
  std::lock_guard lock(EventsMutex());
  EventsRoleState& state = EventsStateOf(context.connection.roleId);
  OnCaveCharge(context, state, goodsId);
  OnGatheringGoodsBought(context, state, goodsId);
}

// Each handler reads its body as the request type whose command is registered here, so the two
// must be changed together.
void AddGatheringHandlers(GameService& service) {
  service.Handle(net::CSCommitDrawFragmentReq::kCmd, Commit);
  service.Handle(net::CSGetSelfDrawFragmentAwardReq::kCmd, ClaimMilestone);
  service.Handle(net::CSGetGlobalDrawFragmentAwardReq::kCmd, ClaimStageBox);
  service.Handle(net::CSUseScratchCardReq::kCmd, Scratch);
  service.Handle(net::CSScratchTicketChargeAwardReq::kCmd, ClaimChargeTier);
  service.Handle(net::CSScratchCardCntAwardReq::kCmd, ClaimCountBox);
  service.Handle(net::CSGatheringOfHeroesBuyGiftReq::kCmd, BuyGift);
  service.Handle(net::CSGatheringOfHeroesSignReq::kCmd, Sign);
}

}  // namespace devserver
