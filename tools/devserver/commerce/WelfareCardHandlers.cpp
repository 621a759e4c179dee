// The daily sign-in, the super-value and growth funds and the lucky week card: their configuration and the role's
// state at login, the claims (reached, unclaimed, bought), the card's box picks and first view, and the purchases
// of the funds and the card through the shop's pay route.

#include <algorithm>
#include <ctime>

#include "GameProto/net/ActivityFund.h"
#include "GameProto/net/ActivityThemeMall.h"
#include "GameProto/net/EventDailySign.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/commerce/WelfareRequests.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// Keeps each role's progress in the sign-in, the two funds and the week card, and pays their
// rewards. PushWelfareCards sends configuration and state; after that, each request hands
// ChangeWelfareState one step that checks, records and credits, and one that pushes the new state.
// A refused request returns before it has changed the welfare state. Purchases come from outside:
// WelfareCardChargeRefusal judges a charge and OnWelfareCardCharge records it, which opens the
// rows for claiming. The state pushes and the claims use the same day and level rules, so a change
// to one must be made in the other.
constexpr uint32_t kSecondsPerDay = 86400;
constexpr int32_t kSignDays = 30;
// These three values are sent as the State of sign-in days, sign-in milestones and fund rows
// alike. Waiting also covers a row that is reached but whose fund is not bought.
constexpr uint8_t kClaimed = 1;
constexpr uint8_t kClaimable = 2;
constexpr uint8_t kWaiting = 3;
// Each goods id is sent in its configuration and compared again when a charge arrives, so both
// sides must use the same constant.
constexpr uint32_t kSuperFundGoods = 88001;
constexpr uint32_t kGrowFundGoods = 88002;
constexpr uint32_t kWeekCardGoods = 88003;
// The diamonds that each fund's price buys in the shop ($30 and $68).
constexpr int32_t kSuperFundPriceDiamonds = 300;
constexpr int32_t kGrowFundPriceDiamonds = 680;
// This is both the number of rows in the card's configuration and the cap on the card's current
// day.
constexpr int32_t kWeekCardDays = 7;
const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
const int32_t kErrChoose = Refusal(TextDefine::ID_LABEL_TRIBAL_CARNIVAL_CHOOSE_GOOD);

// ---- Sample configuration ----

net::CSBootyAwardList SignDayAward(int32_t day) {
  // The test for multiples of five must come first, or day 10 would be taken as an even day. Day
  // 10 pays 20 * 2 = 40 diamonds, day 4 the pair 1001 and 2, and day 7 a first amount of 7000.
  // Both the push and the claim call this, so the award shown is the award credited.
  return day % 5 == 0   ? WelfareAwards(0, 20 * (day / 5))
         : day % 2 == 0 ? WelfareAwards(0, 0, 1001, 2)
                        : WelfareAwards(1000 * day, 0);
}

// The milestones count signed days, not calendar days. The push lists them and SignTotal accepts
// no other number, so a new milestone needs adding only here.
const std::vector<int16_t>& SignMilestones() {
  static const std::vector<int16_t> days{3, 7, 15, 22, 30};
  return days;
}

// A fund's figures are what its rows pay: the total is the diamonds of all its rows, and the return the total in
// percent of the diamonds that the fund's price buys.
net::CSFundParamConfig FundParams(int32_t rowDiamonds, int32_t priceDiamonds, uint32_t goodsId) {
  // The conversion to float comes before the division, so a ratio that is not whole keeps its
  // fraction. 1680 diamonds of rows against a price of 300 give 1680 * 100 / 300 = 560 percent.
  return {.ReturnRatio = static_cast<float>(rowDiamonds) * 100.0f / static_cast<float>(priceDiamonds),
          .AllDiamonCnt = rowDiamonds,
          .ReceiveDiamonCnt = priceDiamonds,
          .GoodsID = static_cast<int32_t>(goodsId)};
}

// The configuration is built on the first call and the same object is returned from then on, so
// references and iterators into it stay valid. Its rows pay 60, 120 and so on up to 420 diamonds,
// 1680 together.
const net::CSNotifySuperValueFundCfg& SuperFundConfig() {
  static const net::CSNotifySuperValueFundCfg cfg = [] {
    net::CSNotifySuperValueFundCfg c;
    int32_t total = 0;
    for (int32_t day = 1; day <= 7; ++day) {
      c.SuperValueFundCfg.push_back({.LoginDay = day, .BootyAwardList = WelfareAwards(0, 60 * day)});
      // The total must grow by the same amount as the row pays, since the return ratio is worked
      // out from it.
      total += 60 * day;
    }
    c.SuperFundParam = FundParams(total, kSuperFundPriceDiamonds, kSuperFundGoods);
    return c;
  }();
  return cfg;
}

// The rows at levels 10, 20, 30, 40 and 50 pay 340, 680, 1020, 1360 and 1700 diamonds. That makes
// 5100, which against a price of 680 is a return of 750 percent.
const net::CSNotifyGrowFundCfg& GrowFundConfig() {
  static const net::CSNotifyGrowFundCfg cfg = [] {
    net::CSNotifyGrowFundCfg c;
    int32_t total = 0;
    for (int32_t level = 10; level <= 50; level += 10) {
      c.GrowFundCfg.push_back({.RoleLevel = level, .BootyAwardList = WelfareAwards(0, level * 34)});
      total += level * 34;
    }
    c.GrowFundParam = FundParams(total, kGrowFundPriceDiamonds, kGrowFundGoods);
    return c;
  }();
  return cfg;
}

// Days 2 and 5 pick one of three boxes; the others pay their one box.
const net::CSNotifyLuckyWeekCardCfg& WeekCardConfig() {
  static const net::CSNotifyLuckyWeekCardCfg cfg = [] {
    net::CSNotifyLuckyWeekCardCfg c{.GoodID = kWeekCardGoods, .RebateValue = 800, .RemainDay = 7};
    for (int32_t day = 1; day <= kWeekCardDays; ++day) {
      net::CSLuckyWeekCardCfgEntry entry{.Day = day, .IsOptional = static_cast<uint8_t>(day == 2 || day == 5)};
      if (entry.IsOptional != 0) {
        // A box id is the day times ten plus its place, so day 2 offers 21, 22 and 23 and day 5
        // offers 51, 52 and 53. The ids therefore differ between days, and a pick for one day
        // can't match a box of another.
        entry.BootyData = {{.BootyID = static_cast<uint32_t>(day * 10 + 1), .BootyList = WelfareAwards(0, 100)},
                           {.BootyID = static_cast<uint32_t>(day * 10 + 2), .BootyList = WelfareAwards(30000, 0)},
                           {.BootyID = static_cast<uint32_t>(day * 10 + 3), .BootyList = WelfareAwards(0, 0, 1001, 5)}};
      } else {
        // A fixed day has the single id day * 10, so day 3 has box 30, which pays a first amount
        // of 15000 and 30 diamonds.
        entry.BootyData = {{.BootyID = static_cast<uint32_t>(day * 10), .BootyList = WelfareAwards(5000 * day, 30)}};
      }
      c.CardList.push_back(std::move(entry));
    }
    return c;
  }();
  return cfg;
}

// Returns null for a day outside the card, which callers must test because the day comes straight
// from a request. The pointer leads into the static configuration and does not expire.
const net::CSLuckyWeekCardCfgEntry* WeekCardDay(int32_t day) {
  const auto& days = WeekCardConfig().CardList;
  auto it = std::find_if(days.begin(), days.end(), [day](const auto& d) { return d.Day == day; });
  return it == days.end() ? nullptr : &*it;
}

// ---- State and pushes ----

int32_t SignedCount(const WelfareRoleState& s) { return static_cast<int32_t>(s.signedDays.size()); }

// A day is signed once, and none before the role's first.
bool SignsToday(const WelfareRoleState& s, uint32_t now) {
  return DayClaimable(s.lastSignDay, ServerDay(now), s.startDay);
}

// Days are signed in order, so only the one after the signed count can be claimable. With four
// days signed, day 5 is claimable if today's sign-in is still open and day 6 waits. A missed
// calendar day therefore skips no reward, it only delays the next one.
uint8_t SignDayState(const WelfareRoleState& s, int32_t day, uint32_t now) {
  if (s.signedDays.contains(day)) return kClaimed;
  return day == SignedCount(s) + 1 && SignsToday(s, now) ? kClaimable : kWaiting;
}

void PushSignIn(GameContext& context, const WelfareRoleState& s, uint32_t now) {
  // The refresh time is the number of the next server day times the seconds in a day: server day
  // 20000 gives 20001 * 86400 = 1728086400.
  net::CSGetDailySignActDataRes data{.ActivityID = 5003,
                                     .SignDay = SignedCount(s),
                                     .RefreshTime = static_cast<int32_t>((ServerDay(now) + 1) * kSecondsPerDay)};
  for (int32_t day = 1; day <= kSignDays; ++day) {
    data.SignAwardBootyList.push_back(
        {.Day = static_cast<int16_t>(day), .State = SignDayState(s, day, now), .BootyAwardList = SignDayAward(day)});
  }
  for (int16_t day : SignMilestones()) {
    // Claimed is tested first, as a claimed milestone is also a reached one. With eight signed
    // days and milestone 3 claimed, 3 is claimed, 7 claimable and 15 waiting. The award of day *
    // 10 diamonds is worked out again in SignTotal and must stay equal there.
    const uint8_t state = s.signTotalsClaimed.contains(day) ? kClaimed : SignedCount(s) >= day ? kClaimable : kWaiting;
    data.TotalSignAwardBootyList.push_back({.Day = day, .State = state, .BootyAwardList = WelfareAwards(0, day * 10)});
  }
  context.Push(std::move(data));
}

// Rows reached before the purchase are not lost: they wait while the fund is unbought and turn
// claimable together once it is. A super fund bought on day 4 opens the rows of days 1 to 4 at
// once.
uint8_t FundState(bool bought, bool claimed, bool reached) {
  if (claimed) return kClaimed;
  return bought && reached ? kClaimable : kWaiting;
}

// Both funds are sent whole each time, whichever of them changed. The level is a parameter because
// the welfare state does not hold it.
void PushFunds(GameContext& context, const WelfareRoleState& s, uint32_t level, uint32_t now) {
  const int32_t day = WelfareDay(s, now);
  net::CSNotifySuperValueFundData super{
      .IsTotal = 1, .IsBuySuperValueFund = static_cast<uint8_t>(s.superFundBought), .CurrDayCnt = day};
  for (const auto& entry : SuperFundConfig().SuperValueFundCfg) {
    super.SuperValueFundData.push_back(
        {.LoginDay = entry.LoginDay,
         .State = FundState(s.superFundBought, s.superFundClaimed.contains(entry.LoginDay), entry.LoginDay <= day)});
  }
  context.Push(std::move(super));
  net::CSNotifyGrowFundData grow{.IsTotal = 1,
                                 .IsBuyGrowFund = static_cast<uint8_t>(s.growFundBought),
                                 .CurrRoleLevel = static_cast<int32_t>(level)};
  for (const auto& entry : GrowFundConfig().GrowFundCfg) {
    grow.GrowFundData.push_back({.RoleLevel = entry.RoleLevel,
                                 .State = FundState(s.growFundBought, s.growFundClaimed.contains(entry.RoleLevel),
                                                    static_cast<int32_t>(level) >= entry.RoleLevel)});
  }
  context.Push(std::move(grow));
}

// Day 0 means not bought, and the day of purchase is day 1. A card bought on server day 100 is at
// day 4 on server day 103 and stays at day 7 from 106 on, so days left unclaimed can still be
// claimed later.
int32_t WeekCardNowDay(const WelfareRoleState& s, uint32_t now) {
  if (!s.weekCardBought) return 0;
  return std::min<int32_t>(kWeekCardDays, static_cast<int32_t>(ServerDay(now) - s.weekCardBuyDay) + 1);
}

// The end is counted from the role's own start day, so it differs between roles: start day 200
// gives 214 * 86400 = 18489600.
uint32_t WeekCardEnd(const WelfareRoleState& s) { return static_cast<uint32_t>((s.startDay + 14) * kSecondsPerDay); }

void PushWeekCard(GameContext& context, const WelfareRoleState& s, uint32_t now) {
  net::CSNotifyLuckyWeekCardData data{.ActEndTime = static_cast<int32_t>(WeekCardEnd(s)),
                                      .NowDay = WeekCardNowDay(s, now),
                                      .IsBuyWeekCard = static_cast<uint8_t>(s.weekCardBought),
                                      .IsClick = static_cast<uint8_t>(!IsLaterDay(s.weekCardClickDay, ServerDay(now)))};
  data.AwardList.assign(s.weekCardClaimed.begin(), s.weekCardClaimed.end());
  for (const auto& [day, box] : s.weekCardPicks) data.OptBoxData.push_back({.Day = day, .BootyID = box});
  context.Push(std::move(data));
}

// ---- Requests ----

void SignDaily(GameContext& c) {
  const int32_t day = WelfareBody<net::CSDailySignActSignReq>(c).SignDay;
  ChangeWelfareState(
      c, net::CSDailySignActSignRes{.SignDay = day},
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        const uint32_t now = Now();
        // The range check is needed after the last day: with 30 days signed, SignDayState could
        // call day 31 claimable, as it is the next one.
        if (day < 1 || day > kSignDays) return kErrNotReached;
        // An already signed day gets its own refusal here; the check below would report it as not
        // reached.
        if (s.signedDays.contains(day)) return kErrClaimed;
        if (SignDayState(s, day, now) != kClaimable) return kErrNotReached;
        // Both records are needed. The set moves the next claimable day on by one, and the last
        // sign day keeps that next day closed until the server day changes.
        s.signedDays.insert(day);
        s.lastSignDay = ServerDay(now);
        out.BootyAwardList = SignDayAward(day);
        CreditWelfareAwards(role, out.BootyAwardList);
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushSignIn(c, s, Now()); });
}

void SignTotal(GameContext& c) {
  const int32_t day = WelfareBody<net::CSSignTotalLoginAwardReq>(c).Day;
  ChangeWelfareState(
      c, net::CSSignTotalLoginAwardRes{.Day = day},
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        const auto& days = SignMilestones();
        // The request's day is compared as a 32-bit number with the 16-bit list, without narrowing
        // it, so a large number can't wrap round to a milestone.
        if (std::find(days.begin(), days.end(), day) == days.end() || SignedCount(s) < day) return kErrNotReached;
        // The insert tests and records the claim in one step. It has to follow the check for being
        // reached, or a request made too early would use up the milestone.
        if (!s.signTotalsClaimed.insert(day).second) return kErrClaimed;
        out.BootyAwardList = WelfareAwards(0, day * 10);
        CreditWelfareAwards(role, out.BootyAwardList);
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushSignIn(c, s, Now()); });
}

void ClaimSuperFund(GameContext& c) {
  const int32_t day = WelfareBody<net::CSReceiveSuperValueFundAwardReq>(c).LoginDay;
  ChangeWelfareState(
      c, net::CSReceiveSuperValueFundAwardRes{},
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        const auto& list = SuperFundConfig().SuperValueFundCfg;
        auto entry = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.LoginDay == day; });
        // A day that is no row, an unbought fund and a day still to come all get the same refusal.
        // WelfareDay is also what PushFunds compares with, so a row shown as claimable is accepted
        // here.
        if (entry == list.end() || !s.superFundBought || day > WelfareDay(s, Now())) return kErrNotReached;
        if (!s.superFundClaimed.insert(day).second) return kErrClaimed;
        // The list is copied and not moved, because the configuration serves every role.
        out.BootyAwardList = entry->BootyAwardList;
        CreditWelfareAwards(role, out.BootyAwardList);
        return 0;
      },
      [&](const StoredRole& role, const WelfareRoleState& s) { PushFunds(c, s, role.level, Now()); });
}

void ClaimGrowFund(GameContext& c) {
  const int32_t level = WelfareBody<net::CSReceiveGrowFundAwardReq>(c).RoleLevel;
  ChangeWelfareState(
      c, net::CSReceiveGrowFundAwardRes{},
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        const auto& list = GrowFundConfig().GrowFundCfg;
        auto entry = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.RoleLevel == level; });
        // The level is read from the role at the time of the claim. At level 35 the rows 10, 20
        // and 30 can be claimed, and 40 is refused.
        if (entry == list.end() || !s.growFundBought || static_cast<int32_t>(role.level) < level) {
          return kErrNotReached;
        }
        if (!s.growFundClaimed.insert(level).second) return kErrClaimed;
        out.BootyAwardList = entry->BootyAwardList;
        CreditWelfareAwards(role, out.BootyAwardList);
        return 0;
      },
      [&](const StoredRole& role, const WelfareRoleState& s) { PushFunds(c, s, role.level, Now()); });
}

// A box can be changed until its day can be claimed.
void ChangeWeekCard(GameContext& c) {
  const auto& req = WelfareBody<net::CSChangeLuckyWeekCardReq>(c);
  ChangeWelfareState(
      c, net::CSChangeLuckyWeekCardRes{},
      [&](StoredRole&, WelfareRoleState& s, auto&) {
        const auto* day = WeekCardDay(static_cast<int32_t>(req.Day));
        if (day == nullptr || day->IsOptional == 0) return kErrChoose;
        // The box must belong to the requested day: 22 is accepted for day 2, while 52 is refused
        // there.
        const bool known = std::any_of(day->BootyData.begin(), day->BootyData.end(),
                                       [&](const auto& b) { return b.BootyID == req.BootyID; });
        if (!known) return kErrChoose;
        // Before the purchase the current day is 0, so both optional days are open to a pick. On
        // card day 3 the pick for day 2 is fixed, and the one for day 5 can still change.
        if (WeekCardNowDay(s, Now()) >= day->Day || s.weekCardClaimed.contains(day->Day)) return kErrClaimed;
        s.weekCardPicks[req.Day] = req.BootyID;
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushWeekCard(c, s, Now()); });
}

void ClaimWeekCard(GameContext& c) {
  const int32_t dayNo = WelfareBody<net::CSLuckyWeekCardAwardReq>(c).Day;
  ChangeWelfareState(
      c, net::CSLuckyWeekCardAwardRes{},
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        const auto* day = WeekCardDay(dayNo);
        if (day == nullptr || !s.weekCardBought || WeekCardNowDay(s, Now()) < dayNo) return kErrNotReached;
        if (s.weekCardClaimed.contains(dayNo)) return kErrClaimed;
        // A fixed day pays its first box. With no boxes the id is 0, the search below finds
        // nothing and the claim is refused.
        uint32_t box = day->BootyData.empty() ? 0 : day->BootyData.front().BootyID;
        if (day->IsOptional != 0) {
          auto picked = s.weekCardPicks.find(static_cast<uint32_t>(dayNo));
          // An optional day without a stored pick is refused rather than paid with some default
          // box, and the day stays unclaimed.
          if (picked == s.weekCardPicks.end()) return kErrChoose;
          box = picked->second;
        }
        auto entry =
            std::find_if(day->BootyData.begin(), day->BootyData.end(), [&](const auto& b) { return b.BootyID == box; });
        if (entry == day->BootyData.end()) return kErrChoose;
        // The day is recorded only after the box has been found, so no refusal above can use it
        // up.
        s.weekCardClaimed.insert(dayNo);
        out.BootyAwardList = entry->BootyList;
        CreditWelfareAwards(role, out.BootyAwardList);
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushWeekCard(c, s, Now()); });
}

void ClickWeekCard(GameContext& c) {
  ChangeWelfareState(
      c, net::CSClickLuckyWeekRes{},
      [&](StoredRole&, WelfareRoleState& s, auto&) {
        // The server day is stored rather than a plain flag, and PushWeekCard works out IsClick by
        // comparing it with the current day.
        MoveToLaterDay(s.weekCardClickDay, ServerDay(Now()));
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushWeekCard(c, s, Now()); });
}

}  // namespace

// Each configuration goes out before the state that refers to its rows. The sign-in needs no
// separate configuration, as its push carries the awards with the states.
void PushWelfareCards(GameContext& context, const StoredRole& role, WelfareRoleState& state, uint32_t now) {
  PushSignIn(context, state, now);
  context.Push(SuperFundConfig());
  context.Push(GrowFundConfig());
  PushFunds(context, state, role.level, now);
  context.Push(WeekCardConfig());
  PushWeekCard(context, state, now);
}

// A waiting charge counts like a finished purchase, so a second charge for the same goods is
// refused before the first is delivered. Any other goods id yields 0, which only means that
// nothing here objects to it.
int32_t WelfareCardChargeRefusal(const WelfareRoleState& s, uint32_t goodsId, uint32_t waiting) {
  const bool bought = (goodsId == kSuperFundGoods && (s.superFundBought || waiting > 0)) ||
                      (goodsId == kGrowFundGoods && (s.growFundBought || waiting > 0)) ||
                      (goodsId == kWeekCardGoods && (s.weekCardBought || waiting > 0));
  return bought ? kErrClaimed : 0;
}

// A fund or the card is bought once; the client asks for every optional box before it charges.
void OnWelfareCardCharge(GameContext& context, WelfareRoleState& s, uint32_t goodsId, uint32_t now) {
  // The role is needed only for its level in the fund push. Without a role, level 1 is used, which
  // reaches no growth fund row.
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  const uint32_t level = role ? role->level : 1;
  // The bought flag is tested again on delivery, so a repeated delivery changes nothing and pushes
  // nothing. The purchase itself credits no reward; the role claims the rows one by one.
  if (goodsId == kSuperFundGoods && !s.superFundBought) {
    s.superFundBought = true;
    PushFunds(context, s, level, now);
  } else if (goodsId == kGrowFundGoods && !s.growFundBought) {
    s.growFundBought = true;
    PushFunds(context, s, level, now);
  } else if (goodsId == kWeekCardGoods && !s.weekCardBought) {
    s.weekCardBought = true;
    // The buy day must be set together with the flag and before the push, since WeekCardNowDay
    // counts from it as soon as the card is bought.
    s.weekCardBuyDay = ServerDay(now);
    PushWeekCard(context, s, now);
  }
}

// No purchase request is registered here: the funds and the card are bought by way of
// OnWelfareCardCharge.
void AddWelfareCardHandlers(GameService& service) {
  service.Handle(net::CSDailySignActSignReq::kCmd, SignDaily);
  service.Handle(net::CSSignTotalLoginAwardReq::kCmd, SignTotal);
  service.Handle(net::CSReceiveSuperValueFundAwardReq::kCmd, ClaimSuperFund);
  service.Handle(net::CSReceiveGrowFundAwardReq::kCmd, ClaimGrowFund);
  service.Handle(net::CSChangeLuckyWeekCardReq::kCmd, ChangeWeekCard);
  service.Handle(net::CSLuckyWeekCardAwardReq::kCmd, ClaimWeekCard);
  service.Handle(net::CSClickLuckyWeekReq::kCmd, ClickWeekCard);
}

}  // namespace devserver
