// The seven-day carnival and the super month card: their configuration and the role's state at login; the
// carnival's task claims (complete, reached, untaken), gift purchases (within the limit, paid) and count awards;
// the month card's daily claim (bought, once a game day), first click and slot picks (before buying), and its
// purchase through the shop's pay route, which grants the purchase rewards with the picked choices.

#include <algorithm>
#include <ctime>
#include <optional>
#include <string>

#include "GameProto/net/ActivitySuperMonthCard.h"
#include "GameProto/net/EventCarnival.h"
#include "GameProto/net/Shop.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/commerce/WelfareRequests.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr uint32_t kSecondsPerDay = 86400;
// Caps CarnivalDay, sizes both task tables and sets the end time in PushCarnival. The highest
// count award, 14, equals two login tasks for each of these days, so a change here calls for a
// look at that table too.
constexpr uint32_t kCarnivalDays = 7;
constexpr uint32_t kGameDayOffset = 57600;  // the month card's day turns at 16:00 UTC
// These two values are the BootyType of the card slots. ChooseMonthCardBooty compares the type in
// the request against them directly, so they are part of the protocol as well as of the
// configuration.
constexpr uint32_t kBuyBooty = 1;
constexpr uint32_t kDailyBooty = 2;
constexpr uint32_t kValueCardGoods = 88004;
constexpr uint32_t kDeluxeCardGoods = 88005;
// The card list in MonthCardConfig states ContinueDays as a literal 30, while MonthCardDaysLeft
// counts with this constant. The two have to change together, or the client is told a different
// length from the one enforced.
constexpr uint32_t kMonthCardDays = 30;
const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
const int32_t kErrCardOver = Refusal(TextDefine::ID_LABEL_SUPER_MONTH_CARD_UN_ACTIVE);
const int32_t kErrLimit = Refusal(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
const int32_t kErrDay = Refusal(TextDefine::ID_LABEL_SEVEN_DAY_NOT_REACH);
const int32_t kErrPick = Refusal(TextDefine::LabelId21180133);

// Entries are joined without merging: if two slots pay the same item, the list holds that item
// twice.
void Append(net::CSBootyAwardList& into, const net::CSBootyAwardList& more) {
  into.AwardItem.insert(into.AwardItem.end(), more.AwardItem.begin(), more.AwardItem.end());
}

// ---- The carnival's sample configuration ----

// Each day has a login task, and days 1 and 2 a gift task: a free gift and one for diamonds.
const net::CSNotifyCarnivalTaskCfg& CarnivalTasks() {
  // Built once, on the first call, and constant afterwards, so references and pointers into the
  // list stay valid for the whole run. The other configuration tables here work the same way.
  static const net::CSNotifyCarnivalTaskCfg cfg = [] {
    net::CSNotifyCarnivalTaskCfg c;
    for (int32_t day = 1; day <= static_cast<int32_t>(kCarnivalDays); ++day) {
      // A TaskID is the day times ten plus 1 for login tasks or 2 for gifts, so day 2 has tasks 21
      // and 22. CarnivalSubTasks builds its ids by the same formula, and CarnivalTaskDay finds a
      // sub-task's day only while both agree.
      c.CfgList.push_back({.TaskID = day * 10 + 1, .TaskTitle = "Day " + std::to_string(day) + " tasks", .Days = day});
      if (day <= 2) c.CfgList.push_back({.TaskID = day * 10 + 2, .TaskTitle = "Gifts", .Days = day});
    }
    return c;
  }();
  return cfg;
}

// Login tasks and gifts share this one table. A row with a filled GiftBootyList is a gift to be
// bought; a row without one is a task to be claimed. The handlers and PushCarnival tell them apart
// by that list alone, so a row must not mix the two.
const net::CSNotifyCarnivalSubTaskCfg& CarnivalSubTasks() {
  static const net::CSNotifyCarnivalSubTaskCfg cfg = [] {
    net::CSNotifyCarnivalSubTaskCfg c;
    for (uint32_t day = 1; day <= kCarnivalDays; ++day) {
      const uint32_t task = day * 10 + 1;
      // This row sets no MaxProgress, and CarnivalComplete reads a zero there as a goal of 1.
      // CarnivalProgress reports 1 once the task's day has come.
      c.CfgList.push_back({.TaskID = task,
                           .TaskSubID = 1,
                           .TaskDesc = "Log in on day " + std::to_string(day),
                           .TaskBootyList = WelfareAwards(2000 * static_cast<int32_t>(day), 0)});
      // Sub-task 2 is the counting task: CarnivalProgress picks its rule by this TaskSubID, and
      // MaxProgress is the number of days to reach.
      c.CfgList.push_back({.TaskID = task,
                           .TaskSubID = 2,
                           .TaskDesc = day == 1 ? "Log in on 1 day" : "Log in on " + std::to_string(day) + " days",
                           .MaxProgress = day,
                           .TaskBootyList = WelfareAwards(0, 10 * static_cast<int32_t>(day))});
      if (day > 2) continue;
      const uint32_t gifts = day * 10 + 2;
      // The GiftID is the day times 100 plus the sub-task, which gives 101, 102, 201 and 202.
      // Purchase counts are stored under this id, so it must be unique across all days and must
      // not change while roles hold counts.
      c.CfgList.push_back({.TaskID = gifts,
                           .TaskSubID = 1,
                           .TaskDesc = "Free gift",
                           .GiftBootyList = WelfareAwards(5000, 0, 1001, 2),
                           .OriPrice = 30,
                           .SalePrice = 0,
                           .LimitCnt = 1,
                           .MoneyType = 3,
                           .GiftID = day * 100 + 1});
      c.CfgList.push_back({.TaskID = gifts,
                           .TaskSubID = 2,
                           .TaskDesc = "Jade chest",
                           .GiftBootyList = WelfareAwards(30000, 0, 1001, 10),
                           .OriPrice = 300,
                           .SalePrice = 60,
                           .LimitCnt = 2,
                           .MoneyType = 3,
                           .GiftID = day * 100 + 2});
    }
    return c;
  }();
  return cfg;
}

// The thresholds count completed login tasks, not claimed ones. Carnival day d completes 2d of
// them, so the awards for 2, 5, 9 and 14 open on days 1, 3, 5 and 7.
const net::CSNotifyCarnivalTaskCntAwardCfg& CarnivalCountWelfareAwards() {
  static const net::CSNotifyCarnivalTaskCntAwardCfg cfg{
      .CfgList = {{.TaskCnt = 2, .BootyList = WelfareAwards(10000, 0)},
                  {.TaskCnt = 5, .BootyList = WelfareAwards(0, 50)},
                  {.TaskCnt = 9, .BootyList = WelfareAwards(0, 100)},
                  {.TaskCnt = 14, .BootyList = WelfareAwards(0, 200)}}};
  return cfg;
}

// Returns a pointer into the static table, or null when the pair is unknown. The ids come from
// client requests, so callers test for null before they use the row.
const net::CSCarnivalSubTaskCfgEntry* CarnivalSubTask(uint32_t task, uint32_t sub) {
  const auto& list = CarnivalSubTasks().CfgList;
  auto it =
      std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.TaskID == task && e.TaskSubID == sub; });
  return it == list.end() ? nullptr : &*it;
}

// An unknown task gives day 0, which a "day reached" test would pass. Callers therefore start from
// a row found in CarnivalSubTasks, whose tasks all have a day in CarnivalTasks.
int32_t CarnivalTaskDay(uint32_t task) {
  const auto& list = CarnivalTasks().CfgList;
  auto it =
      std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.TaskID == static_cast<int32_t>(task); });
  return it == list.end() ? 0 : it->Days;
}

// ---- The carnival's state ----

int32_t CarnivalDay(const WelfareRoleState& s, uint32_t now) {
  // The day stops at 7: on the role's tenth day this still gives 7, so the tasks of the last day
  // stay complete.
  return std::min<int32_t>(static_cast<int32_t>(kCarnivalDays), WelfareDay(s, now));
}

// A day's login task completes on that day; the login-days task once the role has played that many days.
int32_t CarnivalProgress(const WelfareRoleState& s, const net::CSCarnivalSubTaskCfgEntry& cfg, uint32_t now) {
  const int32_t day = CarnivalDay(s, now);
  // The choice goes by TaskSubID alone, and gifts use 1 and 2 as well, so callers filter out gift
  // rows first. The result is capped at the goal: on day 5 the 3-day task reports 3, not 5.
  if (cfg.TaskSubID == 2) return std::min(day, static_cast<int32_t>(cfg.MaxProgress));
  return day >= CarnivalTaskDay(cfg.TaskID) ? 1 : 0;
}

bool CarnivalComplete(const WelfareRoleState& s, const net::CSCarnivalSubTaskCfgEntry& cfg, uint32_t now) {
  // Without the goal of 1 for a zero MaxProgress, a login task would count as complete at progress
  // 0, before its day had come.
  const int32_t goal = cfg.MaxProgress == 0 ? 1 : static_cast<int32_t>(cfg.MaxProgress);
  return CarnivalProgress(s, cfg, now) >= goal;
}

// Sends the carnival's whole state rather than a change to it. It runs at login and serves as the
// follow-up push of the carnival requests, so the client's view is rebuilt from the role's state
// each time.
void PushCarnival(GameContext& context, const WelfareRoleState& s, uint32_t now) {
  // startDay is a day number, turned here into seconds. The end lies 7 * 86400 = 604800 seconds
  // after it.
  const auto open = static_cast<uint32_t>(s.startDay * kSecondsPerDay);
  net::CSNotifyCarnivalTaskData data{.FullList = 1,
                                     .ActDayIdx = static_cast<uint32_t>(CarnivalDay(s, now)),
                                     .ActOpenTime = open,
                                     .ActEndTime = open + kCarnivalDays * kSecondsPerDay};
  int32_t completed = 0;
  for (const auto& cfg : CarnivalSubTasks().CfgList) {
    // Gifts have no progress and must not raise the completed count; their purchases are reported
    // through GiftRecord below.
    if (!cfg.GiftBootyList.AwardItem.empty()) continue;
    const bool complete = CarnivalComplete(s, cfg, now);
    completed += complete ? 1 : 0;
    data.TaskList.push_back({.TaskID = cfg.TaskID,
                             .TaskSubID = cfg.TaskSubID,
                             .Progress = CarnivalProgress(s, cfg, now),
                             .ProgressMax = static_cast<int32_t>(cfg.MaxProgress),
                             .CompleteTime = complete ? now : 0,
                             .HaveDrawn = static_cast<uint8_t>(s.carnivalDrawn.contains({cfg.TaskID, cfg.TaskSubID}))});
  }
  // This has to be the same count that DrawCarnivalCount makes, or the client would offer an award
  // that the request then refuses.
  data.TaskProgressCnt = completed;
  for (const auto& [gift, count] : s.carnivalGiftBuys) data.GiftRecord.push_back({.GiftID = gift, .BuyCnt = count});
  for (const auto& award : CarnivalCountWelfareAwards().CfgList) {
    data.AwardRecord.push_back({.TaskCnt = static_cast<uint32_t>(award.TaskCnt),
                                .HaveDrawn = static_cast<uint8_t>(s.carnivalCountDrawn.contains(award.TaskCnt))});
  }
  context.Push(std::move(data));
}

// ---- The month card's sample configuration ----

net::CSSuperMonthCardBootyCfg FixedSlot(uint32_t card, uint32_t kind, uint32_t field, uint32_t id,
                                        net::CSBootyAwardList awards) {
  // IsOptional stays unset, so MonthCardAwards pays the single choice without looking for a pick.
  return {.CardType = card, .BootyType = kind, .Field = field, .BootyIDList = {{.BootyID = id, .BootyList = awards}}};
}

// The three choices take consecutive ids from firstId, so a slot starting at 121 also uses 122 and
// 123. Leave that gap when adding slots, so that an id keeps naming one choice.
net::CSSuperMonthCardBootyCfg OptionalSlot(uint32_t card, uint32_t kind, uint32_t field, uint32_t firstId) {
  return {.CardType = card,
          .BootyType = kind,
          .Field = field,
          .IsOptional = 1,
          .BootyIDList = {{.BootyID = firstId, .BootyList = WelfareAwards(0, 60)},
                          {.BootyID = firstId + 1, .BootyList = WelfareAwards(20000, 0)},
                          {.BootyID = firstId + 2, .BootyList = WelfareAwards(0, 0, 1001, 3)}}};
}

const net::CSNotifySuperMonthCardCfg& MonthCardConfig() {
  static const net::CSNotifySuperMonthCardCfg cfg{
      .CardList =
          {{.CardType = 1, .GoodsID = static_cast<int32_t>(kValueCardGoods), .ContinueDays = 30},
           {.CardType = 2, .GoodsID = static_cast<int32_t>(kDeluxeCardGoods), .ContinueDays = 30, .PrivilegeType = 1}},
      .CardBootyList = {FixedSlot(1, kBuyBooty, 1, 101, WelfareAwards(0, 300)),
                        FixedSlot(1, kDailyBooty, 1, 111, WelfareAwards(0, 100)), OptionalSlot(1, kDailyBooty, 2, 121),
                        FixedSlot(2, kBuyBooty, 1, 201, WelfareAwards(0, 980)), OptionalSlot(2, kBuyBooty, 2, 211),
                        FixedSlot(2, kDailyBooty, 1, 221, WelfareAwards(50000, 150))}};
  return cfg;
}

const net::CSSuperMonthCardBootyCfg* MonthCardSlot(uint32_t card, uint32_t kind, uint32_t field) {
  const auto& slots = MonthCardConfig().CardBootyList;
  auto it = std::find_if(slots.begin(), slots.end(),
                         [&](const auto& s) { return s.CardType == card && s.BootyType == kind && s.Field == field; });
  return it == slots.end() ? nullptr : &*it;
}

// Returns 0 for goods that are no month card. Card types therefore have to start at 1, since
// OnWelfareOfferCharge takes 0 as "not mine".
uint32_t MonthCardOfGoods(uint32_t goodsId) {
  for (const auto& card : MonthCardConfig().CardList) {
    if (static_cast<uint32_t>(card.GoodsID) == goodsId) return static_cast<uint32_t>(card.CardType);
  }
  return 0;
}

// The card's day holding a second, as the client counts them.
int64_t MonthCardDay(uint32_t seconds) {
  // Subtracting the offset moves the turn of the day to 16:00 UTC. Second 143999 gives (143999 -
  // 57600) / 86400 = 0, and second 144000 gives 1. The cast to a signed type comes first so that
  // small times do not wrap around.
  return (static_cast<int64_t>(seconds) - kGameDayOffset) / static_cast<int64_t>(kSecondsPerDay);
}

// A card's daily reward is claimed once a card day, from the day of its purchase on.
bool DailyRewardClaimable(const WelfareRoleState::MonthCard& card, uint32_t now) {
  // A recvTime of 0 means never claimed. It becomes -1 because MonthCardDay(0) would give 0, which
  // is a real day number.
  const int64_t last = card.recvTime == 0 ? -1 : MonthCardDay(card.recvTime);
  return DayClaimable(last, MonthCardDay(now), MonthCardDay(card.buyTime));
}

// Returns a reference into the card, so the card must outlive it. ChooseMonthCardBooty writes by
// the same split of kinds, which is what makes a stored pick visible here.
const std::map<uint32_t, uint32_t>& PicksOf(const WelfareRoleState::MonthCard& card, uint32_t kind) {
  return kind == kBuyBooty ? card.buyPicks : card.dailyPicks;
}

// The rewards of one kind of a card: fixed slots pay their one choice, optional slots the pick.
net::CSBootyAwardList MonthCardAwards(const WelfareRoleState::MonthCard& state, uint32_t card, uint32_t kind) {
  net::CSBootyAwardList awards;
  const auto& picks = PicksOf(state, kind);
  for (const auto& slot : MonthCardConfig().CardBootyList) {
    if (slot.CardType != card || slot.BootyType != kind || slot.BootyIDList.empty()) continue;
    uint32_t chosen = slot.BootyIDList.front().BootyID;
    if (slot.IsOptional != 0) {
      auto pick = picks.find(slot.Field);
      // An optional slot without a pick pays nothing and does not fall back to its first choice.
      if (pick == picks.end()) continue;
      chosen = pick->second;
    }
    for (const auto& choice : slot.BootyIDList) {
      if (choice.BootyID == chosen) Append(awards, choice.BootyList);
    }
  }
  return awards;
}

// The days a bought card has left, counted from its purchase: its daily reward is paid while it has any.
int32_t MonthCardDaysLeft(const WelfareRoleState::MonthCard& card, uint32_t now) {
  // Counts full 24-hour stretches since the purchase, not card days, so the number drops at the
  // hour of purchase rather than at 16:00 UTC. With 29 stretches used one day is left; with 30
  // none is. The early 0 also keeps the unsigned subtraction from wrapping.
  const uint32_t used = SecondsSince(card.buyTime, now) / kSecondsPerDay;
  return used >= kMonthCardDays ? 0 : static_cast<int32_t>(kMonthCardDays - used);
}

void PushMonthCards(GameContext& context, const WelfareRoleState& s, uint32_t now) {
  net::CSNotifySuperMonthCardData data{.IsClick = static_cast<uint8_t>(s.monthCardClicked),
                                       .ActEndTime = static_cast<uint32_t>((s.startDay + 60) * kSecondsPerDay)};
  // A card gets an entry as soon as a choice is picked for it, so this list can hold cards that
  // are not bought yet. Their buyTime is 0.
  for (const auto& [type, card] : s.monthCards) {
    net::CSSuperMonthCardDataEntry entry{
        .MonthCardType = type, .BuyMonthCardTime = card.buyTime, .RecvDailyAwardTimestamp = card.recvTime};
    // A buyTime of 0 is no purchase date, and counting from it would give a meaningless remainder,
    // so LastDays is left unset for such cards.
    if (card.buyTime != 0) entry.LastDays = MonthCardDaysLeft(card, now);
    for (const auto& [field, id] : card.buyPicks) entry.BuyBootyFieldList.push_back({.Field = field, .BootyID = id});
    for (const auto& [field, id] : card.dailyPicks)
      entry.DailyBootyFieldList.push_back({.Field = field, .BootyID = id});
    data.MonthCardList.push_back(std::move(entry));
  }
  context.Push(std::move(data));
}

// ---- Carnival requests ----

void DrawCarnivalTask(GameContext& c) {
  const auto& req = WelfareBody<net::CSDrawnCarnivalTaskAwardReq>(c);
  ChangeWelfareState(
      c, net::CSDrawnCarnivalTaskAwardRes{},
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        const uint32_t now = Now();
        const auto* cfg = CarnivalSubTask(req.TaskID, req.TaskSubID);
        // An unknown sub-task, a gift and an unfinished task share one refusal. The null test must
        // stay first because the other two read the row.
        if (cfg == nullptr || !cfg->GiftBootyList.AwardItem.empty() || !CarnivalComplete(s, *cfg, now)) {
          return kErrNotReached;
        }
        // In the present table a complete task has always reached its day. This check matters for
        // a row whose MaxProgress is lower than the day of its task.
        if (CarnivalDay(s, now) < CarnivalTaskDay(req.TaskID)) return kErrDay;
        // The insert both tests and records the claim, so it has to follow every other check: a
        // refusal after it would leave the task marked as drawn without an award.
        if (!s.carnivalDrawn.insert({req.TaskID, req.TaskSubID}).second) return kErrClaimed;
        out.BootyAwardList = cfg->TaskBootyList;
        CreditWelfareAwards(role, out.BootyAwardList);
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushCarnival(c, s, Now()); });
}

void BuyCarnivalGift(GameContext& c) {
  const auto& req = WelfareBody<net::CSBuyCarnivalGiftReq>(c);
  ChangeWelfareState(
      c, net::CSBuyCarnivalGiftRes{},
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        const auto* cfg = CarnivalSubTask(req.TaskID, req.TaskSubID);
        // The GiftID in the request must match the row found by task and sub-task, so a request
        // cannot name one gift and receive another.
        if (cfg == nullptr || cfg->GiftBootyList.AwardItem.empty() ||
            cfg->GiftID != static_cast<uint32_t>(req.GiftID)) {
          return kErrNotReached;
        }
        if (CarnivalDay(s, Now()) < CarnivalTaskDay(req.TaskID)) return kErrDay;
        uint32_t& bought = s.carnivalGiftBuys[cfg->GiftID];
        // Compared as 64-bit signed values to avoid mixing signed and unsigned. The jade chest has
        // a limit of 2: the counter is 0 and then 1 for the two purchases that pass, and a third
        // finds 2 and is refused.
        if (static_cast<int64_t>(bought) >= cfg->LimitCnt) return kErrLimit;
        // Payment is the last check, so nothing is taken for a gift that is unknown, too early or
        // sold out. A SalePrice of 0 skips it, which is how the free gift passes.
        if (cfg->SalePrice > 0 && !equip::PayCurrency(role, cfg->MoneyType, cfg->SalePrice)) {
          return RefuseWith(out.Result, ShortOfCurrency(static_cast<uint32_t>(cfg->MoneyType)));
        }
        ++bought;
        out.BootyList = cfg->GiftBootyList;
        CreditWelfareAwards(role, out.BootyList);
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushCarnival(c, s, Now()); });
}

void DrawCarnivalCount(GameContext& c) {
  const int32_t count = WelfareBody<net::CSDrawnCarnivalTaskCntAwardReq>(c).TaskCnt;
  ChangeWelfareState(
      c, net::CSDrawnCarnivalTaskCntAwardRes{},
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        const auto& awards = CarnivalCountWelfareAwards().CfgList;
        // The count in the request only selects an award and must equal a threshold exactly;
        // asking for 6 finds nothing. What the role has completed is counted below from its own
        // state.
        auto award = std::find_if(awards.begin(), awards.end(), [&](const auto& a) { return a.TaskCnt == count; });
        if (award == awards.end()) return kErrNotReached;
        const uint32_t now = Now();
        const auto& subs = CarnivalSubTasks().CfgList;
        const auto completed = std::count_if(subs.begin(), subs.end(), [&](const auto& cfg) {
          return cfg.GiftBootyList.AwardItem.empty() && CarnivalComplete(s, cfg, now);
        });
        // On day 2 four tasks are complete, so the award for 5 is refused; on day 3 there are six
        // and it is paid.
        if (completed < count) return kErrNotReached;
        if (!s.carnivalCountDrawn.insert(count).second) return kErrClaimed;
        out.BootyList = award->BootyList;
        CreditWelfareAwards(role, out.BootyList);
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushCarnival(c, s, Now()); });
}

// ---- Month card requests ----

void ClaimMonthCard(GameContext& c) {
  const auto type = static_cast<uint32_t>(WelfareBody<net::CSRecvSuperMonthCardAwardReq>(c).MonthCardType);
  ChangeWelfareState(
      c, net::CSRecvSuperMonthCardAwardRes{},
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        const uint32_t now = Now();
        auto card = s.monthCards.find(type);
        // Finding an entry is not enough, since picks made before buying create one with buyTime
        // 0.
        if (card == s.monthCards.end() || card->second.buyTime == 0) return kErrNotReached;
        // A clock set back before the purchase finds the card not bought yet.
        if (MonthCardDay(now) < MonthCardDay(card->second.buyTime) || MonthCardDaysLeft(card->second, now) == 0) {
          return kErrCardOver;
        }
        if (!DailyRewardClaimable(card->second, now)) return kErrClaimed;
        // The daily picks can no longer change after the purchase, so each claim of a card pays
        // the same choices. If the optional slot was never picked, only the fixed daily reward is
        // paid.
        out.BootyAwardList = MonthCardAwards(card->second, type, kDailyBooty);
        card->second.recvTime = now;
        CreditWelfareAwards(role, out.BootyAwardList);
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushMonthCards(c, s, Now()); });
}

void ClickMonthCard(GameContext& c) {
  ChangeWelfareState(
      c, net::CSSuperMonthCardClickRes{},
      [&](StoredRole&, WelfareRoleState& s, auto&) {
        // Repeating the click changes nothing: the flag is only ever set here, and no reward hangs
        // on it.
        s.monthCardClicked = true;
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushMonthCards(c, s, Now()); });
}

// A pick names an optional slot of the card and one of its choices, before the card is bought.
void ChooseMonthCardBooty(GameContext& c) {
  const auto& req = WelfareBody<net::CSSuperMonthCardChooseBootyReq>(c);
  ChangeWelfareState(
      c, net::CSSuperMonthCardChooseBootyRes{},
      [&](StoredRole&, WelfareRoleState& s, auto&) {
        // The slot and the choice are checked before monthCards is indexed, because indexing
        // creates a missing entry. An unknown card type would otherwise be stored and then sent
        // out by PushMonthCards.
        const auto* slot = MonthCardSlot(req.MonthCardType, req.BootyType, req.Field);
        if (slot == nullptr || slot->IsOptional == 0) return kErrPick;
        const bool known = std::any_of(slot->BootyIDList.begin(), slot->BootyIDList.end(),
                                       [&](const auto& b) { return b.BootyID == req.BootyID; });
        if (!known) return kErrPick;
        auto& card = s.monthCards[req.MonthCardType];
        // Until the purchase a new pick for the same field replaces the old one. Afterwards picks
        // are frozen, as the purchase rewards are already paid and later daily claims read the
        // stored picks.
        if (card.buyTime != 0) return kErrClaimed;
        (req.BootyType == kBuyBooty ? card.buyPicks : card.dailyPicks)[req.Field] = req.BootyID;
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushMonthCards(c, s, Now()); });
}

}  // namespace

// Each configuration goes out ahead of the state that refers to it by id: the three carnival
// tables before PushCarnival, the card slots before PushMonthCards.
void PushWelfareOffers(GameContext& context, const StoredRole&, WelfareRoleState& state, uint32_t now) {
  context.Push(CarnivalTasks());
  context.Push(CarnivalSubTasks());
  context.Push(CarnivalCountWelfareAwards());
  PushCarnival(context, state, now);
  context.Push(MonthCardConfig());
  PushMonthCards(context, state, now);
  context.Push(net::CSSuperMonthCardScoreNotify{.ScoreValue = 0});
  PushWelfareDiy(context, state);
}

int32_t WelfareOfferChargeRefusal(const WelfareRoleState& s, uint32_t goodsId, uint32_t waiting) {
  // Goods that are no month card look up type 0, which nothing here stores, so they are not
  // refused.
  const auto card = s.monthCards.find(MonthCardOfGoods(goodsId));
  return card != s.monthCards.end() && (card->second.buyTime != 0 || waiting > 0) ? kErrClaimed : 0;
}

// A month card is bought once; its purchase rewards, with the picked choices, are paid at once.
void OnWelfareOfferCharge(GameContext& context, WelfareRoleState& s, uint32_t goodsId, uint32_t now) {
  const uint32_t type = MonthCardOfGoods(goodsId);
  if (type == 0) return;
  // Indexing keeps the picks made earlier and creates an empty entry when there were none; the
  // optional purchase slot then pays nothing.
  auto& card = s.monthCards[type];
  // A repeated call for the same card ends here, so the rewards are not paid twice and the start
  // of the 30 days does not move. The state is changed in place and is not saved in this function.
  if (card.buyTime != 0) return;
  card.buyTime = now;
  if (auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId)) {
    const net::CSBootyAwardList awards = MonthCardAwards(card, type, kBuyBooty);
    CreditWelfareAwards(*role, awards);
    // The role is written back after the credit and before the pushes, so the role data sent to
    // the client already includes the awards.
    context.accounts.UpdateRole(context.connection.uin, *role);
    context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
    context.Push(net::CSNotifyChargeBooty{.BootyList = awards});
  }
  PushMonthCards(context, s, now);
}

// Buying a card has no request here: it arrives from the shop's charge route through
// OnWelfareOfferCharge. Only claims, picks, gifts and the click are dispatched by command.
void AddWelfareOfferHandlers(GameService& service) {
  service.Handle(net::CSDrawnCarnivalTaskAwardReq::kCmd, DrawCarnivalTask);
  service.Handle(net::CSBuyCarnivalGiftReq::kCmd, BuyCarnivalGift);
  service.Handle(net::CSDrawnCarnivalTaskCntAwardReq::kCmd, DrawCarnivalCount);
  service.Handle(net::CSRecvSuperMonthCardAwardReq::kCmd, ClaimMonthCard);
  service.Handle(net::CSSuperMonthCardClickReq::kCmd, ClickMonthCard);
  service.Handle(net::CSSuperMonthCardChooseBootyReq::kCmd, ChooseMonthCardBooty);
  AddWelfareDiyHandlers(service);
}

}  // namespace devserver
