// The spring festival: its four activities in the open-activity list, every configuration and the role's state
// pushed at role login and again on the pages' requests, and the wishes, receipts, login gifts, sign-ins and word
// exchanges, each checked against the role's kept state (picked from the pool, due, bought, signable, held), then
// paid, answered and pushed again. The week card and the limited gifts are bought through the shop's pay route.

#include <algorithm>
#include <atomic>
#include <ctime>
#include <map>
#include <mutex>
#include <set>

#include "GameProto/net/Account.h"
#include "GameProto/net/EventXinChun.h"
#include "GameProto/net/EventXinChunWish.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/activities/SpringSamples.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptState.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// Sets the length of the festival's window and the number of days on the week card.
constexpr uint32_t kSpringDays = 7;
// Both published in the wish configuration and enforced by ChangeWish, so the client and the check
// share one number.
constexpr size_t kSpringWishPicks = 4;
// Ties the card to the shop: it is the BagID sent in the card's configuration and the goods id
// that the purchase hooks compare with.
constexpr uint32_t kSpringWeekCardGoods = 83010;
constexpr uint32_t kSpringWordSpring = 83001;
constexpr uint32_t kSpringWordJoy = 83002;
const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
const int32_t kErrLimit = Refusal(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
const int32_t kErrPicks = Refusal(TextDefine::ID_LABEL_SPRING_ACTIVITY_WISH_COUNT_TIPS);
const int32_t kErrLoginDays = Refusal(TextDefine::ID_LABEL_SPRING_ACTIVITY_NOT_ENOUGH_LOGIN_DAY);

struct SpringRoleState {
  bool seeded = false;
  // Ordered by day, which WishData and ReceiveWish rely on: the last entry is the latest day
  // wished for.
  std::map<int32_t, std::vector<int32_t>> wishes;  // festival day to the option ids wished for it
  std::set<int32_t> received;                      // days whose wished rewards were received
  // A set, so several logins on one day count once; its size is the number of days logged in.
  std::set<int32_t> loginDays;
  std::set<int32_t> cumuBought;  // cumulative gift days
  // Once set, it stays set, and ReceiveWish reads it when paying out.
  bool charged = false;
  bool weekCard = false;
  std::set<uint32_t> signedDays;
  std::map<uint32_t, uint32_t> exchanged;  // tier to times
};
// A field missing from this list would not survive storing. The two maps have integer keys, which
// the JSON library writes as arrays of pairs rather than as objects.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpringRoleState, seeded, wishes, received, loginDays, cumuBought,
                                                charged, weekCard, signedDays, exchanged)

std::mutex& SpringMutex() {
  // Not recursive: the push helpers and the callbacks given to ChangeSpring run with it held and
  // must not lock it again.
  static std::mutex mutex;
  return mutex;
}

std::map<uint64_t, SpringRoleState>& SpringStates() {
  static std::map<uint64_t, SpringRoleState> states;
  return states;
}

// Makes an empty state for an unknown role. Seeding does not happen here but at login, so a role
// first met by another path is still unseeded. The caller holds SpringMutex.
SpringRoleState& SpringStateOf(uint64_t roleId) { return SpringStates()[roleId]; }

uint32_t SpringNow() { return Now(); }

// The festival's week began the day before the world's first day, so that a first wish is already due.
EventWindow SpringRun() { return EventRun(kSpringDays, 1); }

uint32_t SpringEnd() { return SpringRun().end; }

// Wishes, receipts, login days and the card's days are all measured by this day number, so they
// can be compared with one another.
int32_t SpringDay(uint32_t now) { return EventDay(SpringRun(), now); }

template <class Req>
const Req& SpringBody(GameContext& context) {
  // One empty request for each request type, so the returned reference stays valid even when there
  // is no body. Otherwise it points into the context's request and lasts no longer than that.
  static const Req kEmpty{};
  const Req* req = context.request.Body.Get<Req>();
  return req == nullptr ? kEmpty : *req;
}

net::CSBootyAwardList SpringAwards(std::initializer_list<net::CSBootyAwardItem> items) {
  net::CSBootyAwardList list;
  list.AwardItem.assign(items);
  return list;
}

// Gold and diamonds are told apart by type, 2 and 3, and need no id; goods are type 1 and do.
net::CSBootyAwardItem SpringGold(int32_t count) { return {.AwardItemType = 2, .AwardItemCnt = count}; }
net::CSBootyAwardItem SpringDiamond(int32_t count) { return {.AwardItemType = 3, .AwardItemCnt = count}; }
net::CSBootyAwardItem SpringGoods(uint32_t id, int32_t count) {
  return {.AwardItemType = 1, .AwardItemID = static_cast<int32_t>(id), .AwardItemCnt = count};
}

// ---- Sample configuration ----

const net::CSXinChunWishAwardCfg& WishConfig() {
  static const net::CSXinChunWishAwardCfg cfg = [] {
    net::CSXinChunWishAwardCfg c{.WishDay = 1, .AwardLimitCnt = kSpringWishPicks};
    const net::CSBootyAwardItem pool[] = {SpringGold(5000),
                                          SpringDiamond(50),
                                          SpringGoods(1001, 3),
                                          SpringGoods(7001, 1),
                                          SpringGoods(kSpringWordSpring, 1),
                                          SpringGoods(kSpringWordJoy, 1),
                                          SpringGold(12000),
                                          SpringDiamond(120)};
    // Ids follow the pool's order, 83101 to 83108. Wishes are stored by these ids and SeedSpring
    // names the first four, so inserting or moving an option changes what wishes already made will
    // pay; new options belong at the end.
    int32_t id = 83101;
    for (const auto& award : pool) c.AwardList.push_back({.BootyID = id++, .BootyAwardList = SpringAwards({award})});
    return c;
  }();
  return cfg;
}

const net::CSXinChunWishCumuGiftCfgRes& CumuGiftConfig() {
  // Must stay in rising order of Day. BuyCumuGift sells the first gift not yet bought, and
  // WishData reports the last bought one it meets, both in list order.
  static const net::CSXinChunWishCumuGiftCfgRes cfg{
      .CumuGiftCfg = {
          {.Day = 1, .CurrencyType = 2, .CurrencyCnt = 1000, .BootyAwardList = SpringAwards({SpringDiamond(20)})},
          {.Day = 3,
           .CurrencyType = 3,
           .CurrencyCnt = 30,
           .BootyAwardList = SpringAwards({SpringGoods(7001, 2), SpringGold(8000)})},
          {.Day = 7,
           .CurrencyType = 3,
           .CurrencyCnt = 60,
           .BootyAwardList = SpringAwards({SpringDiamond(200), SpringGoods(kSpringWordJoy, 2)})}}};
  return cfg;
}

const net::CSNotifyXinChunWeekCardCfg& WeekCardConfig() {
  static const net::CSNotifyXinChunWeekCardCfg cfg = [] {
    net::CSNotifyXinChunWeekCardCfg c{.BagID = kSpringWeekCardGoods};
    // Makes one entry for every day from 1 with no gaps, which SignWeekCard depends on when it
    // turns a day into an index.
    for (uint32_t day = 1; day <= kSpringDays; ++day) {
      // The last day pays 300 diamonds. Before it, odd days pay 30 diamonds times the day, so 30,
      // 90 and 150, and even days pay 6000 gold.
      const auto award = day == kSpringDays
                             ? SpringDiamond(300)
                             : (day % 2 == 1 ? SpringDiamond(30 * static_cast<int32_t>(day)) : SpringGold(6000));
      c.ConfigList.push_back({.Days = day, .BootyAwardList = SpringAwards({award})});
    }
    return c;
  }();
  return cfg;
}

const net::CSNotifyXinChunLimitGiftCfg& LimitGiftConfig() {
  static const net::CSNotifyXinChunLimitGiftCfg cfg{.GiftDataList = {{.BagID = 83011, .MaxBuyCnt = 1},
                                                                     {.BagID = 83012, .MaxBuyCnt = 3},
                                                                     {.BagID = 83013, .MaxBuyCnt = 2}}};
  return cfg;
}

const net::CSNotifyXinChunJiziCfg& WordConfig() {
  // ConsumeList pairs an item id with the count that one exchange takes. Using up every tier takes
  // 12 of the first word (5 * 1 + 2 * 2 + 3) and 5 of the second (2 * 1 + 3).
  static const net::CSNotifyXinChunJiziCfg cfg{
      .ConfigList = {{.DangWei = 1,
                      .BootyAwardList = SpringAwards({SpringGold(10000)}),
                      .ExchangeCnt = 5,
                      .ConsumeList = {{kSpringWordSpring, 1}}},
                     {.DangWei = 2,
                      .BootyAwardList = SpringAwards({SpringDiamond(100)}),
                      .ExchangeCnt = 2,
                      .ConsumeList = {{kSpringWordSpring, 2}, {kSpringWordJoy, 1}}},
                     {.DangWei = 3,
                      .BootyAwardList = SpringAwards({SpringGoods(7001, 5)}),
                      .ExchangeCnt = 1,
                      .ConsumeList = {{kSpringWordSpring, 3}, {kSpringWordJoy, 3}}}}};
  return cfg;
}

// Null for an id outside the pool. ChangeWish uses that to refuse a pick, and WishData to leave
// out a stored one.
const net::CSXinChunWishAwardEntry* WishOption(int32_t id) {
  for (const auto& entry : WishConfig().AwardList) {
    if (entry.BootyID == id) return &entry;
  }
  return nullptr;
}

// ---- The state pushes ----

// The shown wish is the latest day wished for; it waits to be received once its day has come.
net::CSXinChunWishAwardData WishData(const SpringRoleState& s, uint32_t now) {
  const int32_t today = SpringDay(now);
  // WishDay is the day a new wish is for, tomorrow, which is the same day ChangeWish accepts.
  net::CSXinChunWishAwardData data{.EndTime = static_cast<int32_t>(SpringEnd()),
                                   .WishDay = today + 1,
                                   .IsCharge = static_cast<uint8_t>(s.charged ? 1 : 0),
                                   .LoginDay = static_cast<int32_t>(s.loginDays.size())};
  for (const auto& [day, picks] : s.wishes) {
    net::CSXinChunWishAwardDataEntry entry{.Day = static_cast<uint32_t>(day)};
    for (int32_t id : picks) {
      // A stored id that the pool no longer has is dropped without a word, so the entry may hold
      // fewer than four options.
      if (const auto* option = WishOption(id)) entry.OptData.push_back(*option);
    }
    data.AwardDataList.push_back(std::move(entry));
    // Overwritten on each pass; as the days rise, it ends as the latest one and belongs to the
    // last entry of AwardDataList.
    data.LastWishDay = day;
  }
  // Zero means that no wish was made. On day 2 a wish for day 3 is not due yet, so IsReveive keeps
  // its default; once day 3 comes it turns to 1, and to 2 after the receipt.
  if (data.LastWishDay != 0 && data.LastWishDay <= today) {
    data.IsReveive = s.received.count(data.LastWishDay) != 0 ? 2 : 1;
  }
  // Walks the configuration rather than the set, so a bought day that is no longer configured is
  // not sent.
  for (const auto& gift : CumuGiftConfig().CumuGiftCfg) {
    if (s.cumuBought.count(gift.Day) == 0) continue;
    data.CumuBootyData.push_back({.Day = gift.Day});
    data.LastBuyCumuDay = gift.Day;
  }
  return data;
}

// Serves both the push and the check in SignWeekCard, so a day can be signed exactly when it is
// shown as signable.
net::CSNotifyXinChunWeekCardData WeekCardData(const SpringRoleState& s, uint32_t now) {
  net::CSNotifyXinChunWeekCardData data{.EndTime = static_cast<int32_t>(SpringEnd()),
                                        .NowDay = SpringDay(now),
                                        .IsBuyWeekCard = static_cast<uint8_t>(s.weekCard ? 1 : 0)};
  for (const auto& day : WeekCardConfig().ConfigList) {
    // 3 stands for a day that cannot be signed, 1 for one already signed and 2 for one that can
    // be. A role that buys the card on day 3 sees days 1 to 3 as 2 and the rest as 3, so days
    // before the purchase can still be signed.
    uint8_t state = 3;
    if (s.signedDays.count(day.Days) != 0) {
      state = 1;
    } else if (s.weekCard && static_cast<int32_t>(day.Days) <= data.NowDay) {
      state = 2;
    }
    data.XinChunWeekCardList.push_back({.Days = day.Days, .State = state});
  }
  return data;
}

net::CSNotifyXinChunJiziData WordData(const SpringRoleState& s) {
  net::CSNotifyXinChunJiziData data;
  // Tiers not yet exchanged have no entry in the map and so are absent from the message.
  for (const auto& [tier, count] : s.exchanged) data.GiftList.push_back({tier, count});
  return data;
}

void PushWish(GameContext& c, const SpringRoleState& s) { c.Push(WishData(s, SpringNow())); }
void PushWeekCard(GameContext& c, const SpringRoleState& s) { c.Push(WeekCardData(s, SpringNow())); }

// ---- Requests ----

// Runs `change` on the role and its festival state under the lock; a success keeps the role, answers and runs
// `pushes`. A refusal pays nothing, leaves the state as it was and answers with its result alone.
template <class Res, class Change, class Pushes>
void ChangeSpring(GameContext& context, Res res, Change change, Pushes pushes) {
  // Held through the answer and the pushes, because `pushes` reads the state by reference.
  std::lock_guard lock(SpringMutex());
  SpringRoleState& state = SpringStateOf(context.connection.roleId);
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  // Without a role, `change` does not run at all. Otherwise its return value decides everything
  // that follows: 0 is success, anything else a refusal.
  res.Result.Ret = role ? ChangeCopy(state, [&](SpringRoleState& s) { return change(*role, s, res); }) : kResultNoRole;
  const bool changed = res.Result.Ret == 0;
  if (!changed) {
    // Starts the answer afresh with the result only, which drops fields filled before the refusal
    // as well as those preset by the caller, such as SignDay.
    res = Res{.Result = res.Result};
  } else {
    // The change worked on `role`, and this call writes it back; on a refusal it is skipped.
    context.accounts.UpdateRole(context.connection.uin, *role);
  }
  context.Reply(std::move(res));
  // Tests the saved flag, as `res` has been moved from by now. The answer goes out first, then the
  // role's new figures, then the event's own state.
  if (changed) {
    context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
    pushes(state);
  }
}

// Credits the awards and copies the same list into the answer, so what the client shows is what
// was paid. It must run only after all checks have passed.
template <class Res>
void SpringPayOut(Res& res, StoredRole& role, const net::CSBootyAwardList& awards) {
  CreditAwards(role, awards);
  res.BootyAwardList = awards;
}

void WishConfigReq(GameContext& c) {
  std::lock_guard lock(SpringMutex());
  c.Push(WishConfig());
  PushWish(c, SpringStateOf(c.connection.roleId));
}

void WeekCardConfigReq(GameContext& c) {
  std::lock_guard lock(SpringMutex());
  c.Push(WeekCardConfig());
  PushWeekCard(c, SpringStateOf(c.connection.roleId));
}

// Takes no lock, as it reads only the constant configuration and no role state.
void LimitGiftConfigReq(GameContext& c) { c.Push(LimitGiftConfig()); }

void WordConfigReq(GameContext& c) {
  std::lock_guard lock(SpringMutex());
  c.Push(WordConfig());
  c.Push(WordData(SpringStateOf(c.connection.roleId)));
}

// Answers instead of pushing, because this configuration is itself the response message of the
// request.
void CumuGiftConfigReq(GameContext& c) { c.Reply(CumuGiftConfig()); }

// A wish names exactly four different options of the pool, for the coming day.
void ChangeWish(GameContext& c) {
  const auto& req = SpringBody<net::CSChangeWishAwardReq>(c);
  ChangeSpring(
      c, net::CSChangeWishAwardRes{},
      [&](StoredRole&, SpringRoleState& s, auto&) {
        // Only tomorrow can be wished for: on day 2, Day must be 3. An empty request fails here or
        // at the count of picks below.
        if (SpringNow() > SpringEnd() || req.Day != SpringDay(SpringNow()) + 1) return kErrNotReached;
        std::set<int32_t> ids;
        for (const auto& pick : req.BootyList) {
          if (WishOption(static_cast<int32_t>(pick.BootyID)) == nullptr) return kErrPicks;
          ids.insert(static_cast<int32_t>(pick.BootyID));
        }
        // Both sizes are needed. The set catches a repeated pick, and the list catches a surplus
        // one: five picks with one repeated give four distinct ids but are still refused.
        if (ids.size() != kSpringWishPicks || req.BootyList.size() != kSpringWishPicks) return kErrPicks;
        // A second wish for the same day replaces the first instead of adding to it.
        s.wishes[req.Day].clear();
        for (const auto& pick : req.BootyList) s.wishes[req.Day].push_back(static_cast<int32_t>(pick.BootyID));
        return 0;
      },
      [&](const SpringRoleState& s) { PushWish(c, s); });
}

// The rewards of the last wish whose day has come, twice over once the role has charged.
void ReceiveWish(GameContext& c) {
  ChangeSpring(
      c, net::CSReceiveWishAwardRes{},
      [&](StoredRole& role, SpringRoleState& s, auto& out) {
        // Judged on the same data the client was sent, so the receipt and the shown state agree.
        const auto data = WishData(s, SpringNow());
        if (data.IsReveive == 2) return kErrClaimed;
        if (data.IsReveive != 1) return kErrNotReached;
        net::CSBootyAwardList awards;
        // The last entry exists and is the due wish: IsReveive is 1 only when LastWishDay is set,
        // and that day is the last one added to the list.
        for (const auto& option : data.AwardDataList.back().OptData) {
          // Taken by value, so that the doubling changes this copy and not the option it came
          // from. What counts is whether the role has charged by the time of the receipt: 5000
          // gold then pays 10000.
          for (auto item : option.BootyAwardList.AwardItem) {
            if (s.charged) item.AwardItemCnt *= 2;
            awards.AwardItem.push_back(item);
          }
        }
        s.received.insert(data.LastWishDay);
        SpringPayOut(out, role, awards);
        return 0;
      },
      [&](const SpringRoleState& s) { PushWish(c, s); });
}

// Only the gift now on offer is sold, once the role has logged in on enough days, for its price.
void BuyCumuGift(GameContext& c) {
  const int32_t day = SpringBody<net::CSBuyXinChunWishCumuGiftReq>(c).Day;
  ChangeSpring(
      c, net::CSBuyXinChunWishCumuGiftRes{},
      [&](StoredRole& role, SpringRoleState& s, auto& out) {
        const auto& gifts = CumuGiftConfig().CumuGiftCfg;
        auto gift = std::find_if(gifts.begin(), gifts.end(), [&](const auto& g) { return g.Day == day; });
        if (gift == gifts.end()) return kErrNotReached;
        // Tested before the offer check below, so that a gift already bought is reported as
        // claimed rather than as out of reach.
        if (s.cumuBought.count(day) != 0) return kErrClaimed;
        // The first gift not yet bought is the one on offer. With day 1 bought that is day 3, and
        // asking for day 7 is refused until day 3 is bought as well.
        auto next =
            std::find_if(gifts.begin(), gifts.end(), [&](const auto& g) { return s.cumuBought.count(g.Day) == 0; });
        if (next == gifts.end() || next->Day != day) return kErrNotReached;
        // Counts distinct days logged in, not the festival's day, so the gift of day 7 needs a
        // login on seven different days.
        if (static_cast<int32_t>(s.loginDays.size()) < day) return kErrLoginDays;
        // Comes after all other checks, since it takes the payment. A shortage is answered with
        // the currency that ran out.
        if (!equip::PayCurrency(role, gift->CurrencyType, gift->CurrencyCnt)) {
          return RefuseWith(out.Result, ShortOfCurrency(static_cast<uint32_t>(gift->CurrencyType)));
        }
        s.cumuBought.insert(day);
        SpringPayOut(out, role, gift->BootyAwardList);
        return 0;
      },
      [&](const SpringRoleState& s) { PushWish(c, s); });
}

void SignWeekCard(GameContext& c) {
  // Read out ahead of the change because it is also preset in the answer, where a success returns
  // it to the client.
  const int32_t day = SpringBody<net::CSXinChunWeekCardAwardReq>(c).SignDay;
  ChangeSpring(
      c, net::CSXinChunWeekCardAwardRes{.SignDay = day},
      [&](StoredRole& role, SpringRoleState& s, auto& out) {
        const auto data = WeekCardData(s, SpringNow());
        auto entry = std::find_if(data.XinChunWeekCardList.begin(), data.XinChunWeekCardList.end(),
                                  [&](const auto& e) { return static_cast<int32_t>(e.Days) == day; });
        // Catches any day outside 1 to 7, including the 0 of a request without a body.
        if (entry == data.XinChunWeekCardList.end()) return kErrNotReached;
        if (entry->State == 1) return kErrClaimed;
        if (entry->State != 2) return kErrNotReached;
        s.signedDays.insert(entry->Days);
        // Days start at 1 and the list at 0, so day 3 reads index 2. The lookup above has already
        // shown that the day is configured.
        SpringPayOut(out, role, WeekCardConfig().ConfigList[entry->Days - 1].BootyAwardList);
        return 0;
      },
      [&](const SpringRoleState& s) { PushWeekCard(c, s); });
}

void ExchangeSpringWords(GameContext& c) {
  const uint32_t tierId = SpringBody<net::CSXinChunJiziExchangeReq>(c).DangWei;
  ChangeSpring(
      c, net::CSXinChunJiziExchangeRes{.DangWei = static_cast<int32_t>(tierId)},
      [&](StoredRole& role, SpringRoleState& s, auto& out) {
        const auto& tiers = WordConfig().ConfigList;
        auto tier = std::find_if(tiers.begin(), tiers.end(), [&](const auto& t) { return t.DangWei == tierId; });
        if (tier == tiers.end()) return kErrNotReached;
        // The lookup adds a zero entry for a tier not exchanged before, so a first exchange
        // compares 0 with the limit. Tier 1 allows five, and the sixth is refused.
        if (s.exchanged[tierId] >= tier->ExchangeCnt) return kErrLimit;
        // All needs are checked before anything is taken. Tier 2 asks for two different words, and
        // with a single loop a role short of the second would already have given up the first. The
        // refusal names the first item found short.
        for (const auto& need : tier->ConsumeList) {
          if (ItemCount(role, need.ItemID) < need.ItemCnt) return RefuseWith(out.Result, ShortOfItem(need.ItemID));
        }
        for (const auto& need : tier->ConsumeList) TakeItems(role, need.ItemID, need.ItemCnt);
        ++s.exchanged[tierId];
        SpringPayOut(out, role, tier->BootyAwardList);
        return 0;
      },
      [&](const SpringRoleState& s) { c.Push(WordData(s)); });
}

// Atomic because SetSpringSamples writes it without taking SpringMutex, while the login code reads
// it.
std::atomic<bool>& SpringSamplesOn() {
  static std::atomic<bool> on{false};
  return on;
}

// With the samples on, the first login brings yesterday's wish, now due, so that a receipt can be tried; a role
// otherwise starts with no wish made.
void SeedSpring(SpringRoleState& s) {
  if (s.seeded) return;
  // Set even when the samples are off, so switching them on later brings no wish to a role that
  // has already logged in.
  s.seeded = true;
  // Stored under today, which makes it due at once in WishData. The ids are the pool's first four:
  // 5000 gold, 50 diamonds, three of goods 1001 and one of goods 7001.
  if (SpringSamplesOn()) s.wishes[SpringDay(SpringNow())] = {83101, 83102, 83103, 83104};
}

}  // namespace

// Affects only roles whose first login comes after the call.
void SetSpringSamples(bool on) { SpringSamplesOn() = on; }

void AppendSpringActivities(std::vector<net::CSActivityOpenEntry>& list) {
  const EventWindow run = SpringRun();
  // The id is built from the type, so type 41 becomes activity 83041; all four share the
  // festival's window.
  for (int32_t type : {41, 42, 43, 45}) {
    list.push_back({.ActivityID = 83000 + type, .ActivityType = type, .OpenTime = run.open, .EndTime = run.end});
  }
}

void PushSpringAtLogin(GameContext& context) {
  std::lock_guard lock(SpringMutex());
  SpringRoleState& s = SpringStateOf(context.connection.roleId);
  // Today's login and the seeded wish must both be in place before the pushes below, which report
  // the login count and the waiting reward.
  s.loginDays.insert(SpringDay(SpringNow()));
  SeedSpring(s);
  context.Push(WishConfig());
  PushWish(context, s);
  context.Push(WeekCardConfig());
  PushWeekCard(context, s);
  context.Push(LimitGiftConfig());
  context.Push(WordConfig());
  context.Push(WordData(s));
}

// Any charge doubles the wished rewards; paying for the week card's goods buys the card. A limited gift pays
// nothing beyond its goods, whose rewards the charge's success already shows: a gift award window on top of it
// would list each reward twice for one payment.
int32_t SpringChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting) {
  // Goods other than the week card are not refused here and need no lock.
  if (goodsId != kSpringWeekCardGoods) return 0;
  std::lock_guard lock(SpringMutex());
  // The condition covers both tests: the card is refused when the role owns it or when `waiting`
  // is above 0. Otherwise the result is 0, meaning no objection.
  return SpringStateOf(role.roleId).weekCard || waiting > 0 ? kErrLimit : 0;
}

// A charge in money doubles the wishes.
void OnSpringCharge(GameContext& context) {
  std::lock_guard lock(SpringMutex());
  SpringRoleState& s = SpringStateOf(context.connection.roleId);
  // Repeating it changes nothing. A wish not yet received will pay double, while one already
  // received gets nothing more.
  s.charged = true;
  PushWish(context, s);
}

// The week card is bought by paying for its goods, in money or in coupons.
void OnSpringGoodsBought(GameContext& context, uint32_t goodsId) {
  if (goodsId != kSpringWeekCardGoods) return;
  std::lock_guard lock(SpringMutex());
  SpringRoleState& s = SpringStateOf(context.connection.roleId);
  // Sets the state directly rather than through ChangeSpring, as there is no request to answer and
  // nothing to take from the role here. The push after it shows the days that have become
  // signable.
  s.weekCard = true;
  PushWeekCard(context, s);
}

void AddSpringHandlers(GameService& service) {
  // Shares the handlers' mutex and map with the keeper, so stored and live states are the same
  // objects.
  service.KeepRoleState(KeepStates("spring", SpringMutex(), SpringStates()));
  service.Handle(net::CSXinChunWishAwardCfgReq::kCmd, WishConfigReq);
  service.Handle(net::CSXinChunWeekCardCfgReq::kCmd, WeekCardConfigReq);
  service.Handle(net::CSXinChunLimitGiftCfgReq::kCmd, LimitGiftConfigReq);
  service.Handle(net::CSXinChunJiziCfgReq::kCmd, WordConfigReq);
  service.Handle(net::CSXinChunWishCumuGiftCfgReq::kCmd, CumuGiftConfigReq);
  service.Handle(net::CSChangeWishAwardReq::kCmd, ChangeWish);
  service.Handle(net::CSReceiveWishAwardReq::kCmd, ReceiveWish);
  service.Handle(net::CSBuyXinChunWishCumuGiftReq::kCmd, BuyCumuGift);
  service.Handle(net::CSXinChunWeekCardAwardReq::kCmd, SignWeekCard);
  service.Handle(net::CSXinChunJiziExchangeReq::kCmd, ExchangeSpringWords);
}

}  // namespace devserver
