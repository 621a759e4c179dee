// The lottery events: the tribal carnival (activity 73) and the theme shop (activity 93). Their sample
// configuration, each role's state in them (kept per role with the role in the store), the
// pushes at login, and the claims, picks, purchases, draws and exchanges, each checked against the role's state
// and the configuration, then paid, answered and pushed again.

#include <algorithm>
#include <atomic>
#include <ctime>
#include <map>
#include <mutex>
#include <random>
#include <set>

#include "GameProto/net/ActivityThemeMall.h"
#include "GameProto/net/ActivityTribalCarnival.h"
#include "GameProto/net/Task.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/TextDefine.h"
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
// The currency numbers 2 and 3 serve both as an award's type in Award and as the currency id
// handed to PayCurrency, so one constant covers paying and being paid.
constexpr int32_t kGold = 2;
constexpr int32_t kDiamond = 3;
constexpr int32_t kGoods = 1;
constexpr int32_t kChoiceBox = 1;
// These three statuses are stored in each role's login map and sent as they are in LoginSignList,
// so renumbering them would change the meaning of kept states as well as of the pushes. A missed
// day goes 0 to 1 through SuppSign, and a ready one goes 1 to 2 through RecvSign.
constexpr int32_t kMissed = 0;
constexpr int32_t kReady = 1;
constexpr int32_t kClaimed = 2;
// Used twice: pushed as RESIGN_DIAMOND_NUM and charged by SuppSign, which keeps the price
// announced and the price taken equal.
constexpr int32_t kRetroPrice = 50;
// With the samples on, a role meets the carnival with three tickets and the theme shop with 250 score.
constexpr int32_t kSampleTickets = 3;
constexpr uint32_t kSampleThemeScore = 250;
// The theme shop's parameters 2 and 3: every 10 diamonds spent earn 1 score.
constexpr int32_t kThemeDiamondsPerScore = 10;
constexpr uint32_t kThemeScorePerStep = 1;
const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
const int32_t kErrLimit = Refusal(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
// A draw of more tickets than held, which the draw buttons never ask: there is no text for it of its own.
const int32_t kErrTooManyDraws = Refusal(TextDefine::ID_TIPS_HORSE_NOT_ENOUGH_ITEM);
const int32_t kErrPick = Refusal(TextDefine::ID_LABEL_TRIBAL_CARNIVAL_CHOOSE_GOOD);
const int32_t kErrScore = Refusal(TextDefine::ID_LABEL_THEME_SHOP_NOT_ENOUGH_SCORE);
// Shared by several refusals: a gift, exchange or shop entry that is not configured, a draw count
// outside 1 to 10, and a shop exchange count of zero or less.
const int32_t kErrUnknown = Refusal(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);

// ---- The carnival's sample configuration ----

net::CSTCLoginCfg LoginConfig() {
  net::CSTCLoginCfg cfg;
  for (int32_t day = 1; day <= 7; ++day) {
    // Days 1 to 6 scale with the day: day 3 pays 2000 * 3 = 6000 gold and three of goods 87001.
    // Day 7 leaves the scale and pays one of goods 87003 and 300 diamonds.
    cfg.LoginDayList.push_back(
        {.LoginDays = day,
         .BootyAwardList = day == 7 ? Awards({Award(kGoods, 87003, 1), Award(kDiamond, 0, 300)})
                                    : Awards({Award(kGold, 0, 2000 * day), Award(kGoods, 87001, day)})});
  }
  return cfg;
}

net::CSTCGiftCfg GiftConfig() {
  net::CSTCGiftCfg cfg;
  // A gift names its boxes by id, and BuyGift looks each up in BootyBoxList below. Box 11 sits in
  // gifts 1 and 2, which is why box contents are configured once and picks are kept per gift and
  // box.
  cfg.GiftList = {{.GiftID = 1,
                   .GiftName = "Lantern bundle",
                   .BootyBoxList = {11},
                   .LimitBuyCnt = 3,
                   .CurrencyID = kDiamond,
                   .CurrencyCnt = 60},
                  {.GiftID = 2,
                   .GiftName = "Chieftain's chest",
                   .BootyBoxList = {11, 21, 22},
                   .LimitBuyCnt = 2,
                   .CurrencyID = kDiamond,
                   .CurrencyCnt = 180},
                  {.GiftID = 3,
                   .GiftName = "Drummer's purse",
                   .BootyBoxList = {12},
                   .LimitBuyCnt = 1,
                   .CurrencyID = kGold,
                   .CurrencyCnt = 5000}};
  // A type 0 box pays its first prize; a kChoiceBox needs a pick from its list. Gift 2 with prize
  // 3 picked in box 21 and prize 1 in box 22 therefore pays 8000 gold, 120 diamonds and ten of
  // goods 87001.
  cfg.BootyBoxList = {{.BootyBoxID = 11,
                       .BootyBoxType = 0,
                       .BootyList = {{.BootyID = 1, .BootyAwardList = Awards({Award(kGold, 0, 8000)})}}},
                      {.BootyBoxID = 12,
                       .BootyBoxType = 0,
                       .BootyList = {{.BootyID = 1, .BootyAwardList = Awards({Award(kGoods, 87001, 5)})}}},
                      {.BootyBoxID = 21,
                       .BootyBoxType = kChoiceBox,
                       .BootyList = {{.BootyID = 1, .BootyAwardList = Awards({Award(kGoods, 87002, 2)})},
                                     {.BootyID = 2, .BootyAwardList = Awards({Award(kGoods, 87003, 1)})},
                                     {.BootyID = 3, .BootyAwardList = Awards({Award(kDiamond, 0, 120)})}}},
                      {.BootyBoxID = 22,
                       .BootyBoxType = kChoiceBox,
                       .BootyList = {{.BootyID = 1, .BootyAwardList = Awards({Award(kGoods, 87001, 10)})},
                                     {.BootyID = 2, .BootyAwardList = Awards({Award(kGold, 0, 20000)})}}}};
  return cfg;
}

net::CSTCLotteryCfg LotteryConfig() {
  net::CSTCLotteryCfg cfg;
  const net::CSBootyAwardItem prizes[] = {Award(kGold, 0, 1000),   Award(kGoods, 87001, 1), Award(kDiamond, 0, 20),
                                          Award(kGoods, 87002, 1), Award(kGold, 0, 3000),   Award(kGoods, 87001, 3),
                                          Award(kDiamond, 0, 50),  Award(kGoods, 87003, 1), Award(kGold, 0, 5000),
                                          Award(kGoods, 87002, 2), Award(kDiamond, 0, 10),  Award(kGoods, 87001, 2)};
  int32_t grid = 1;
  // Grid ids run from 1 in the order of the prizes, so the twelve prizes become grids 1 to 12.
  // Draw reports these ids as the hits, and reordering the array moves the prizes to other grids.
  for (const auto& prize : prizes) cfg.GridList.push_back({.GridID = grid++, .BootyList = Awards({prize})});
  const char* boxes[] = {"icon_chest", "icon_chest", "icon_chest", "icon_chest", "icon_chest", "icon_chest"};
  const int32_t milestones[] = {5, 10, 20, 30, 40, 50};
  // The bound 6 has to match the length of both arrays above. The rewards grow with the index: at
  // i = 2 the milestone is 20 draws and pays 20 * 3 = 60 diamonds and three of goods 87002.
  for (size_t i = 0; i < 6; ++i) {
    cfg.MilestoneList.push_back({.Milestone = milestones[i],
                                 .IconName = boxes[i],
                                 .BootyList = Awards({Award(kDiamond, 0, 20 * static_cast<int32_t>(i + 1)),
                                                      Award(kGoods, 87002, static_cast<int32_t>(i + 1))})});
  }
  // TaskProgress decides how a task advances: task 1 is complete from the start, and any other id
  // counts draws. A new task that measures something else needs its own case there besides an
  // entry here.
  cfg.TaskList = {{.TaskID = 1,
                   .SortNO = 1,
                   .Desc = "Log in during the carnival",
                   .BootyList = Awards({Award(kGold, 0, 3000)}),
                   .MaxProgress = 1},
                  {.TaskID = 2,
                   .SortNO = 2,
                   .Desc = "Draw the wheel 5 times",
                   .BootyList = Awards({Award(kDiamond, 0, 30)}),
                   .MaxProgress = 5},
                  {.TaskID = 3,
                   .SortNO = 3,
                   .Desc = "Draw the wheel 20 times",
                   .BootyList = Awards({Award(kGoods, 87003, 1)}),
                   .MaxProgress = 20}};
  return cfg;
}

net::CSTCExchangeBootyCfg ExchangeConfig() {
  return {
      .AwardList = {{.BootyID = 1, .BootyList = Awards({Award(kGoods, 87001, 5)}), .NeedScore = 40, .ExchangeCnt = 5},
                    {.BootyID = 2, .BootyList = Awards({Award(kGoods, 87002, 1)}), .NeedScore = 100, .ExchangeCnt = 3},
                    {.BootyID = 3, .BootyList = Awards({Award(kGoods, 87003, 1)}), .NeedScore = 300, .ExchangeCnt = 1},
                    {.BootyID = 4, .BootyList = Awards({Award(kGold, 0, 10000)}), .NeedScore = 20, .ExchangeCnt = 10}}};
}

}  // namespace

const net::CSNotifyTribalCarnivalCfg& CarnivalSampleConfig() {
  using P = net::TribalCarnivalParam;
  // Built once on first use and then kept for the life of the process. The handlers hold pointers
  // into these lists, handed out by Find, GiftOf and BoxOf, so the configuration must stay a
  // static object and must not be returned by value.
  static const net::CSNotifyTribalCarnivalCfg cfg{
      .LoginCfg = LoginConfig(),
      .GiftCfg = GiftConfig(),
      .LotteryCfg = LotteryConfig(),
      .ExchangeBootyCfg = ExchangeConfig(),
      .ParamList = {{static_cast<int32_t>(P::RESIGN_DIAMOND_NUM), kRetroPrice},
                    {static_cast<int32_t>(P::DIAMOND_TO_LOTTERY), 100},
                    {static_cast<int32_t>(P::DIAMOND_TO_SCORE), 10},
                    {static_cast<int32_t>(P::MAX_LOTTERY_NUM), 10}}};
  return cfg;
}

// ---- The theme shop's sample configuration ----

const net::CSThemeExchangeMallCfgData& ThemeSampleConfig() {
  // Static for the same reason as the carnival's: ThemeExchange keeps a pointer to an entry while
  // it works. Price is in theme score for one exchange, and LimitBuyCnt caps the total a role may
  // make of that entry.
  static const net::CSThemeExchangeMallCfgData cfg{
      .CfgList = {{.ExchangeID = 1, .Price = 100, .LimitBuyCnt = 5, .BootyList = Awards({Award(kGoods, 87002, 1)})},
                  {.ExchangeID = 2, .Price = 60, .LimitBuyCnt = 10, .BootyList = Awards({Award(kGoods, 87001, 3)})},
                  {.ExchangeID = 3, .Price = 300, .LimitBuyCnt = 1, .BootyList = Awards({Award(kGoods, 87003, 1)})},
                  {.ExchangeID = 4, .Price = 20, .LimitBuyCnt = 20, .BootyList = Awards({Award(kGold, 0, 5000)})},
                  {.ExchangeID = 5, .Price = 50, .LimitBuyCnt = 5, .BootyList = Awards({Award(kDiamond, 0, 30)})},
                  {.ExchangeID = 6, .Price = 150, .LimitBuyCnt = 2, .BootyList = Awards({Award(kGoods, 87002, 3)})},
                  {.ExchangeID = 7, .Price = 500, .LimitBuyCnt = 1, .BootyList = Awards({Award(kGoods, 87003, 2)})}}};
  return cfg;
}

namespace {

// ---- Each role's state ----

struct CarnivalRoleState {
  // Set from the world's opening day when the state is seeded, so days before a late first login
  // still count as passed.
  int64_t startDay = 0;                                  // the server day of the role's first login of the run
  std::map<int32_t, int32_t> login;                      // day to status
  // Compared with the gift's LimitBuyCnt, and the source of the BuyCnt that is pushed.
  std::map<int32_t, int32_t> giftBuys;                   // gift to purchases
  // Written by SetBootyBox after checking the pick against the configuration, and read by BuyGift.
  // A purchase leaves the pick in place, so a second purchase of the same gift pays the same
  // choice unless it is changed.
  std::map<std::pair<int32_t, int32_t>, int32_t> picks;  // (gift, box) to the chosen prize
  bool giftRed = true;
  int32_t tickets = 0;  // earned by diamonds spent
  // Grows with each draw and is never spent: milestones and draw tasks compare against it, while
  // the sets below remember which of them were paid.
  int32_t draws = 0;
  std::set<int32_t> milestonesTaken;
  std::set<int32_t> tasksTaken;
  int32_t score = 0;  // earned by draws and by diamonds spent
  std::map<int32_t, int32_t> exchanged;
  uint64_t spent = 0;  // the diamonds spent while the carnival ran
  // The tickets already credited for `spent`, as opposed to `tickets`, which falls with each draw.
  // Earned needs this running total to tell what is new; `scoreEarned` does the same for the
  // score.
  int32_t ticketsEarned = 0;
  int32_t scoreEarned = 0;
};
// A field left out of this list is not kept with the role. A field absent from stored data takes
// its default from the struct, so one added later needs a default that suits roles already stored.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CarnivalRoleState, startDay, login, giftBuys, picks, giftRed, tickets,
                                                draws, milestonesTaken, tasksTaken, score, exchanged, spent,
                                                ticketsEarned, scoreEarned)

struct ThemeRoleState {
  uint32_t score = 0;  // earned by diamonds spent
  // Exchange id to the number made so far, checked against LimitBuyCnt.
  std::map<uint32_t, uint32_t> made;
  uint64_t spent = 0;  // the diamonds spent while the theme shop ran
  uint32_t scoreEarned = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThemeRoleState, score, made, spent, scoreEarned)

struct LotteryRoleState {
  CarnivalRoleState carnival;
  ThemeRoleState theme;
  // Stored with the role, so the start day and the samples are given once, not again after a
  // restart.
  bool seeded = false;
  // Compared with the role's own diamondsSpent counter. It advances outside the event week too,
  // which keeps such spending from being counted later.
  uint64_t spentSeen = 0;  // the role's diamonds spent when the events last counted them
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LotteryRoleState, carnival, theme, seeded, spentSeen)

std::mutex g_lotteryMutex;
// Keyed by role id and guarded by g_lotteryMutex. Inserting into a std::map leaves references to
// other entries valid, so a LotteryRoleState& stays good while the lock is held.
std::map<uint64_t, LotteryRoleState> g_lotteryStates;

// Whole days since the epoch, with no time zone applied. Dividing first means two times on either
// side of midnight UTC fall on different days even when they are minutes apart.
int64_t Today(uint32_t now) { return static_cast<int64_t>(now / kSecondsPerDay); }

// Atomic because the switch is written by SetLotterySamples without the lottery lock that its
// reader holds.
std::atomic<bool>& LotterySamplesOn() {
  static std::atomic<bool> on{false};
  return on;
}

// The sample carnival began when the world opened, and a role meets it with nothing signed, bought or earned, or
// with the sample tickets and score while the samples are on.
LotteryRoleState& LotteryStateOf(uint64_t roleId, uint32_t) {
  // The caller must hold g_lotteryMutex, since a role met for the first time gets a default entry
  // here. The reference points into the map, so changes made through it are changes to the kept
  // state.
  LotteryRoleState& state = g_lotteryStates[roleId];
  if (!state.seeded) {
    state.seeded = true;
    state.carnival.startDay = Today(WorldOpenTime());
    // Read only while seeding: a role seeded with the samples off gains nothing when they are
    // switched on later.
    if (LotterySamplesOn()) {
      state.carnival.tickets = kSampleTickets;
      state.theme.score = kSampleThemeScore;
    }
  }
  return state;
}

// Days up to the current one have an entry: a day passed without one was missed, the current one is ready.
int32_t CarnivalDay(CarnivalRoleState& state, uint32_t now) {
  // With startDay 100 and today 103 this gives day 4. The cap at 7 matters because the week is
  // counted in seconds: a world opened at 18:00 UTC still runs the event on an eighth calendar
  // day.
  const auto day = static_cast<int32_t>(std::min<int64_t>(7, Today(now) - state.startDay + 1));
  for (int32_t d = 1; d <= day; ++d) {
    // Existing entries are left alone, so a claimed day stays claimed and a ready day not yet
    // claimed stays ready afterwards. On day 4 with only day 1 recorded, days 2 and 3 become
    // missed and day 4 ready.
    if (state.login.count(d) == 0) state.login[d] = d == day ? kReady : kMissed;
  }
  return day;
}

int32_t TaskProgress(const CarnivalRoleState& state, int32_t taskId) { return taskId == 1 ? 1 : state.draws; }

net::CSNotifyTribalCarnivalData CarnivalData(CarnivalRoleState& state, uint32_t now) {
  // Fills in the days passed since the last look before they are copied, which is why this builder
  // takes the state by non-const reference.
  CarnivalDay(state, now);
  net::CSNotifyTribalCarnivalData data{.bIsAll = 1, .bGfitRed = static_cast<uint8_t>(state.giftRed ? 1 : 0)};
  for (const auto& [day, status] : state.login) {
    data.LoginData.LoginSignList.push_back({.LoginDay = day, .Status = static_cast<uint8_t>(status)});
  }
  for (const auto& gift : CarnivalSampleConfig().GiftCfg.GiftList) {
    auto bought = state.giftBuys.find(gift.GiftID);
    // A gift without a purchase record is left out of the push.
    if (bought == state.giftBuys.end()) continue;
    net::CSTCGiftEntry entry{.GiftID = gift.GiftID, .BuyCnt = bought->second};
    for (int32_t box : gift.BootyBoxList) entry.BootyBoxList.push_back({.BootyBoxID = box});
    data.GiftData.GiftList.push_back(std::move(entry));
  }
  data.LotteryData = {.LotteryTicket = state.tickets, .AllLotteryCnt = state.draws};
  for (const auto& box : CarnivalSampleConfig().LotteryCfg.MilestoneList) {
    const bool taken = state.milestonesTaken.count(box.Milestone) != 0;
    data.LotteryData.MilestoneList.push_back({.Milestone = box.Milestone, .HaveReceive = static_cast<uint8_t>(taken)});
  }
  for (const auto& task : CarnivalSampleConfig().LotteryCfg.TaskList) {
    const int32_t progress = TaskProgress(state, task.TaskID);
    // The same test as in RecvTask, so a task shown as complete is one that can be claimed. With 7
    // draws, task 2 (5 draws) is done and task 3 (20 draws) is not.
    const bool done = progress >= static_cast<int32_t>(task.MaxProgress);
    data.LotteryData.TaskList.push_back({.TaskID = task.TaskID,
                                         .Progress = progress,
                                         .CompleteTime = done ? static_cast<int32_t>(now) : 0,
                                         .HaveReceive = static_cast<uint8_t>(state.tasksTaken.count(task.TaskID)),
                                         .MaxProgress = static_cast<int32_t>(task.MaxProgress)});
  }
  data.ExchangeBootyData.ExchangeScore = state.score;
  // The entries come out in ascending id order, the order of the map.
  for (const auto& [id, count] : state.exchanged) data.ExchangeBootyData.ExchangeBootyList.push_back({id, count});
  return data;
}

net::CSThemeExchangeMallData ThemeData(const ThemeRoleState& state) {
  net::CSThemeExchangeMallData data{.Score = state.score};
  for (const auto& [id, count] : state.made) data.ExchangeList.push_back({.GoodsID = id, .Count = count});
  return data;
}

// Both events open with the world and run a week.
constexpr uint32_t kEventDays = 7;
// Both ends are included: the last second counted is the opening time plus 7 * 86400 = 604800
// seconds, the same end that AddLotteryActivities announces.
bool EventsRun(uint32_t now) { return now >= WorldOpenTime() && now <= WorldOpenTime() + kEventDays * kSecondsPerDay; }

int32_t CarnivalParam(net::TribalCarnivalParam id) {
  for (const auto& param : CarnivalSampleConfig().ParamList) {
    if (param.FuncID == static_cast<int32_t>(id)) return param.FuncValue;
  }
  // Zero for a parameter that is not configured; Earned takes a rate of zero as earning nothing,
  // so a missing rate switches that reward off instead of dividing by zero.
  return 0;
}

// Every `rate` diamonds of `spent` earn `each`; `earned` holds what was paid before, so only the rest is added.
template <class Count>
Count Earned(uint64_t spent, int32_t rate, Count each, Count& earned) {
  if (rate <= 0) return 0;
  // Works on the whole total, not on each payment, so remainders are carried over. At a rate of
  // 100, spending 250 gives a total of 2; 60 more makes 310 and a total of 3, so 1 is added
  // although 60 alone would earn nothing.
  const auto total = static_cast<Count>(spent / static_cast<uint64_t>(rate) * static_cast<uint64_t>(each));
  const Count added = total - earned;
  earned = total;
  return added;
}

// Diamonds spent anywhere while the events run earn the carnival's tickets and score and the theme shop's score at
// their rates; answers whether anything new was spent.
bool EarnBySpending(LotteryRoleState& s, const StoredRole& role, uint32_t now) {
  // The usual way out: no diamonds were spent since the last call. It also makes repeated calls
  // harmless, because a payment counted once is not counted again.
  if (role.diamondsSpent <= s.spentSeen) return false;
  const uint64_t newly = role.diamondsSpent - s.spentSeen;
  // Moved forward before the check of the event week, so diamonds spent outside it are passed over
  // for good.
  s.spentSeen = role.diamondsSpent;
  if (!EventsRun(now)) return false;
  using P = net::TribalCarnivalParam;
  CarnivalRoleState& c = s.carnival;
  c.spent += newly;
  // The rates are independent and each has its own running total. A first 250 diamonds give 2
  // tickets here, 25 carnival score below, and 25 theme score.
  c.tickets += Earned(c.spent, CarnivalParam(P::DIAMOND_TO_LOTTERY), 1, c.ticketsEarned);
  c.score += Earned(c.spent, CarnivalParam(P::DIAMOND_TO_SCORE), 1, c.scoreEarned);
  ThemeRoleState& t = s.theme;
  t.spent += newly;
  t.score += Earned(t.spent, kThemeDiamondsPerScore, kThemeScorePerStep, t.scoreEarned);
  // True even when the new diamonds completed no step: 5 diamonds add nothing to the balances but
  // still cause the callers to push both states.
  return true;
}

void Append(net::CSBootyAwardList& into, const net::CSBootyAwardList& from) {
  into.AwardItem.insert(into.AwardItem.end(), from.AwardItem.begin(), from.AwardItem.end());
}

// Runs `change` on the role and its lottery state under the lock; a success keeps the role, answers, pushes the
// role data and the carnival's or the shop's state (both, when diamonds were paid). A refusal answers its text alone
// and pays nothing.
template <class Res, class Change>
void ChangeLottery(GameContext& context, Res res, bool theme, Change change) {
  const uint32_t now = Now();
  // Held to the end of the function, so the check, the change, the reply and the pushes of one
  // request are not interleaved with another request's use of the lottery states.
  std::lock_guard lock(g_lotteryMutex);
  LotteryRoleState& state = LotteryStateOf(context.connection.roleId, now);
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  // The change returns 0 for success or a refusal's number, and may fill in res as it goes.
  // Nothing is rolled back on a refusal, so a change has to finish its checks before it takes or
  // grants anything.
  res.Result.Ret = role ? change(*role, state, res) : kResultNoRole;
  if (res.Result.Ret != 0) {
    // A fresh Res carries the result alone, so awards already gathered in res do not go out with a
    // refusal.
    context.Reply(Res{.Result = res.Result});
    return;
  }
  // The role is stored before the client hears of success. The lottery state needs no such step,
  // as the change worked on the map's entry itself.
  context.accounts.UpdateRole(context.connection.uin, *role);
  // Must come after the change, once the payment is in diamondsSpent. It also moves spentSeen on,
  // so EarnFromTheRequest, which runs after this same request, does not count the payment again.
  const bool earned = EarnBySpending(state, *role, now);  // diamonds paid here earn in both events
  context.Reply(std::move(res));
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  if (theme || earned) context.Push(ThemeData(state.theme));
  if (!theme || earned) context.Push(CarnivalData(state.carnival, now));
}

template <class List, class Pred>
auto Find(const List& list, Pred pred) -> decltype(&list.front()) {
  // Returns a pointer into the list, or null when nothing matches or the list is empty. The list
  // must outlive the pointer, which holds for the static configurations.
  auto found = std::find_if(list.begin(), list.end(), pred);
  return found == list.end() ? nullptr : &*found;
}

// ---- The carnival's requests ----

// The draw buttons' own words while no ticket is held: how tickets are earned.
net::ProtoResult NoTicket() {
  return {.Ret = Refusal(TextDefine::ID_LABEL_TRIBAL_CARNIVAL_LOTTERY_NO_TICKET),
          .Params = {std::to_string(CarnivalParam(net::TribalCarnivalParam::DIAMOND_TO_LOTTERY))}};
}

void SuppSign(GameContext& c) {
  const int32_t day = Body<net::CSTribalCarnivalSuppSignReq>(c).LoginDay;
  ChangeLottery(c, net::CSTribalCarnivalSuppSignRes{}, false, [&](StoredRole& role, LotteryRoleState& s, auto& out) {
    // Brings the login map up to today first; otherwise a day missed since the last push would
    // have no entry and be refused.
    CarnivalDay(s.carnival, Now());
    auto status = s.carnival.login.find(day);
    // Only a missed day can be bought back: a future day has no entry, and a ready or claimed one
    // has another status.
    if (status == s.carnival.login.end() || status->second != kMissed) return kErrNotReached;
    if (!equip::PayCurrency(role, kDiamond, kRetroPrice)) return RefuseWith(out.Result, ShortOfCurrency(kDiamond));
    // Paying only makes the day ready. Its reward is still to be claimed through RecvSign.
    status->second = kReady;
    return 0;
  });
}

void RecvSign(GameContext& c) {
  const int32_t day = Body<net::CSTribalCarnivalRecvSignReq>(c).LoginDay;
  ChangeLottery(c, net::CSTribalCarnivalRecvSignRes{}, false, [&](StoredRole& role, LotteryRoleState& s, auto& out) {
    CarnivalDay(s.carnival, Now());
    const auto& days = CarnivalSampleConfig().LoginCfg.LoginDayList;
    const auto* cfg = Find(days, [&](const auto& d) { return d.LoginDays == day; });
    auto status = s.carnival.login.find(day);
    // The day must be configured and already reached. A missed day gets the same refusal until
    // SuppSign has made it ready.
    if (cfg == nullptr || status == s.carnival.login.end() || status->second == kMissed) return kErrNotReached;
    if (status->second == kClaimed) return kErrClaimed;
    // Marked as claimed under the same lock as the check, so a second request for the day meets
    // kErrClaimed and is not paid twice.
    status->second = kClaimed;
    out.BootyAwardList = cfg->BootyAwardList;
    GrantAwards(role, out.BootyAwardList);
    return 0;
  });
}

const net::CSTCGiftCfgEntry* GiftOf(int32_t giftId) {
  return Find(CarnivalSampleConfig().GiftCfg.GiftList, [&](const auto& g) { return g.GiftID == giftId; });
}

const net::CSTCGiftBootyCfgEntry* BoxOf(int32_t boxId) {
  return Find(CarnivalSampleConfig().GiftCfg.BootyBoxList, [&](const auto& b) { return b.BootyBoxID == boxId; });
}

void SetBootyBox(GameContext& c) {
  const auto& req = Body<net::CSTribalCarnivalSetBootyBoxReq>(c);
  ChangeLottery(c, net::CSTribalCarnivalSetBootyBoxRes{}, false, [&](StoredRole&, LotteryRoleState& s, auto&) {
    const auto* gift = GiftOf(req.GiftID);
    const auto* box = BoxOf(req.BootyBoxID);
    // The box must belong to this very gift; a box that exists only in another gift is refused.
    const bool inGift =
        gift != nullptr && std::count(gift->BootyBoxList.begin(), gift->BootyBoxList.end(), req.BootyBoxID) != 0;
    if (!inGift || box == nullptr || box->BootyBoxType != kChoiceBox) return kErrPick;
    if (Find(box->BootyList, [&](const auto& p) { return p.BootyID == req.BootyID; }) == nullptr) return kErrPick;
    // Overwrites an earlier pick, so the choice can be changed as often as wanted before buying.
    s.carnival.picks[{req.GiftID, req.BootyBoxID}] = req.BootyID;
    return 0;
  });
}

// A pack pays each plain box's first prize and each choice box's pick, which must be made first.
void BuyGift(GameContext& c) {
  const int32_t giftId = Body<net::CSTribalCarnivalBuyGiftReq>(c).GiftID;
  ChangeLottery(c, net::CSTribalCarnivalBuyGiftRes{}, false, [&](StoredRole& role, LotteryRoleState& s, auto& out) {
    const auto* gift = GiftOf(giftId);
    if (gift == nullptr) return kErrUnknown;
    // Counts completed purchases: with a limit of 2, the third request finds 2 >= 2 and is
    // refused.
    if (s.carnival.giftBuys[giftId] >= gift->LimitBuyCnt) return kErrLimit;
    net::CSBootyAwardList awards;
    // The awards are gathered before anything is paid, because a choice box without a pick ends
    // the purchase here and must cost nothing.
    for (int32_t boxId : gift->BootyBoxList) {
      const auto* box = BoxOf(boxId);
      if (box == nullptr || box->BootyList.empty()) continue;
      int32_t prize = box->BootyList.front().BootyID;
      if (box->BootyBoxType == kChoiceBox) {
        auto pick = s.carnival.picks.find({giftId, boxId});
        if (pick == s.carnival.picks.end()) return kErrPick;
        prize = pick->second;
      }
      // The prize id is looked up again in the box, so an id no longer in its list adds nothing to
      // the awards.
      if (const auto* chosen = Find(box->BootyList, [&](const auto& p) { return p.BootyID == prize; })) {
        Append(awards, chosen->BootyAwardList);
      }
    }
    // Paid before the awards are granted, so a pack cannot be bought with its own contents: gift 2
    // costs 180 diamonds, and the 120 that box 21 may pay do not help towards them.
    if (!equip::PayCurrency(role, gift->CurrencyID, gift->CurrencyCnt)) {
      return RefuseWith(out.Result, ShortOfCurrency(static_cast<uint32_t>(gift->CurrencyID)));
    }
    ++s.carnival.giftBuys[giftId];
    out.BootyAwardList = awards;
    GrantAwards(role, awards);
    return 0;
  });
}

// Each draw takes a ticket and hits a grid; the draws count towards the milestones and tasks.
void Draw(GameContext& c) {
  const uint32_t count = Body<net::CSTribalCarnivalLotteryReq>(c).LotteryCnt;
  ChangeLottery(c, net::CSTribalCarnivalLotteryRes{}, false, [&](StoredRole& role, LotteryRoleState& s, auto& out) {
    const auto& grids = CarnivalSampleConfig().LotteryCfg.GridList;
    // The limit of 10 equals the MAX_LOTTERY_NUM value pushed to the client but is written
    // separately, so both have to change together. It also keeps count small enough for the signed
    // casts below, and the check for empty grids keeps grids.size() - 1 from wrapping.
    if (count == 0 || count > 10 || grids.empty()) return kErrUnknown;
    // No ticket at all gets the text that explains how to earn them; holding some, but fewer than
    // asked, gets the next refusal.
    if (s.carnival.tickets <= 0) return RefuseWith(out.Result, NoTicket());
    if (s.carnival.tickets < static_cast<int32_t>(count)) return kErrTooManyDraws;
    // One generator shared by all roles. It is used inside ChangeLottery's change, so the lottery
    // lock keeps two draws from advancing it at once.
    static std::mt19937 engine{std::random_device{}()};
    // Each grid is equally likely, one in twelve with the sample prizes, and the same grid can be
    // hit more than once in a request.
    std::uniform_int_distribution<size_t> pick(0, grids.size() - 1);
    for (uint32_t i = 0; i < count; ++i) {
      const auto& grid = grids[pick(engine)];
      out.HitGridData.HitGridList.push_back(static_cast<uint32_t>(grid.GridID));
      Append(out.BootyAwardList, grid.BootyList);
    }
    // With 3 tickets and a count of 2, 1 ticket is left, the draws rise by 2 and the score by 20.
    // Both the hits and the awards are already complete by then, so a whole batch is charged and
    // paid together.
    s.carnival.tickets -= static_cast<int32_t>(count);
    s.carnival.draws += static_cast<int32_t>(count);
    s.carnival.score += 10 * static_cast<int32_t>(count);
    GrantAwards(role, out.BootyAwardList);
    return 0;
  });
}

void RecvTask(GameContext& c) {
  const int32_t taskId = Body<net::CSTribalCarnivalRecvTaskReq>(c).TaskID;
  ChangeLottery(c, net::CSTribalCarnivalRecvTaskRes{}, false, [&](StoredRole& role, LotteryRoleState& s, auto& out) {
    const auto* task =
        Find(CarnivalSampleConfig().LotteryCfg.TaskList, [&](const auto& t) { return t.TaskID == taskId; });
    if (task == nullptr || TaskProgress(s.carnival, taskId) < static_cast<int32_t>(task->MaxProgress)) {
      return kErrNotReached;
    }
    // The insert is both test and mark: it fails when the id is already in the set. It comes after
    // the progress check so that an early claim does not use the task up.
    if (!s.carnival.tasksTaken.insert(taskId).second) return kErrClaimed;
    out.BootyAwardList = task->BootyList;
    GrantAwards(role, out.BootyAwardList);
    return 0;
  });
}

void Exchange(GameContext& c) {
  const int32_t bootyId = Body<net::CSTribalCarnivalExchangeReq>(c).iBootyID;
  ChangeLottery(c, net::CSTribalCarnivalExchangeRes{}, false, [&](StoredRole& role, LotteryRoleState& s, auto& out) {
    const auto* award =
        Find(CarnivalSampleConfig().ExchangeBootyCfg.AwardList, [&](const auto& a) { return a.BootyID == bootyId; });
    if (award == nullptr) return kErrUnknown;
    // Limit before score, so a role that has used up an award hears of the limit even when it is
    // also short of score.
    if (s.carnival.exchanged[bootyId] >= award->ExchangeCnt) return kErrLimit;
    if (s.carnival.score < award->NeedScore) return kErrScore;
    // Exchange score is spent here, unlike the draws. Booty 2 at 100 score takes a role from 250
    // to 150 and can be repeated until three were made.
    s.carnival.score -= award->NeedScore;
    ++s.carnival.exchanged[bootyId];
    out.BootyAwardList = award->BootyList;
    GrantAwards(role, out.BootyAwardList);
    return 0;
  });
}

void Milestone(GameContext& c) {
  const int32_t milestone = Body<net::CSTribalCarnivalMilestoneReq>(c).Milestone;
  ChangeLottery(c, net::CSTribalCarnivalMilestoneRes{}, false, [&](StoredRole& role, LotteryRoleState& s, auto& out) {
    const auto* box =
        Find(CarnivalSampleConfig().LotteryCfg.MilestoneList, [&](const auto& m) { return m.Milestone == milestone; });
    // Draws are compared and not taken, so 20 draws open the milestones 5, 10 and 20, each to be
    // claimed by its own request.
    if (box == nullptr || s.carnival.draws < milestone) return kErrNotReached;
    if (!s.carnival.milestonesTaken.insert(milestone).second) return kErrClaimed;
    out.BootyAwardList = box->BootyList;
    GrantAwards(role, out.BootyAwardList);
    return 0;
  });
}

void ClickGift(GameContext& c) {
  ChangeLottery(c, net::CSTribalCarnivalClickGiftRes{}, false, [&](StoredRole&, LotteryRoleState& s, auto&) {
    // The role itself is untouched; the carnival push that follows carries bGfitRed as 0.
    s.carnival.giftRed = false;
    return 0;
  });
}

// ---- The theme shop's request ----

void ThemeExchange(GameContext& c) {
  const auto& req = Body<net::CSThemeExchangeReq>(c);
  ChangeLottery(c, net::CSThemeExchangeRes{}, true, [&](StoredRole& role, LotteryRoleState& s, auto& out) {
    const auto* entry =
        Find(ThemeSampleConfig().CfgList, [&](const auto& e) { return e.ExchangeID == req.ExchangeID; });
    if (entry == nullptr || req.ExchangeCount <= 0) return kErrUnknown;
    const auto count = static_cast<uint32_t>(req.ExchangeCount);
    // A reference to the map's counter, created as 0 on the first exchange, so the increase below
    // lands in the kept state.
    uint32_t& made = s.theme.made[entry->ExchangeID];
    if (made + count > entry->LimitBuyCnt) return kErrLimit;
    // Multiplied in 64 bits so that a large count cannot wrap round and look affordable. With 250
    // score at price 100, a count of 2 costs 200 and passes, while 3 costs 300 and is refused.
    if (static_cast<uint64_t>(entry->Price) * count > s.theme.score) return kErrScore;
    // The 32-bit product is exact here, as the check above has shown that it does not exceed the
    // score.
    s.theme.score -= entry->Price * count;
    made += count;
    for (const auto& item : entry->BootyList.AwardItem) {
      out.BootyList.AwardItem.push_back({.AwardItemType = item.AwardItemType,
                                         .AwardItemID = item.AwardItemID,
                                         .AwardItemCnt = item.AwardItemCnt * req.ExchangeCount});
    }
    GrantAwards(role, out.BootyList);
    return 0;
  });
}

}  // namespace

void AddLotteryActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now) {
  for (auto type : {ResDef::ActivityType::ACTIVITY_TYPE_TRIBAL_CARNIVAL_ACT,
                    ResDef::ActivityType::ACTIVITY_TYPE_THEME_EXCHANGE_MALL}) {
    // The id is the type number raised by 8700, which keeps the two ids distinct: activity 73 gets
    // 8773 and activity 93 gets 8793.
    activities.ActivityList.push_back({.ActivityID = 8700 + static_cast<int32_t>(type),
                                       .ActivityType = static_cast<int32_t>(type),
                                       .OpenTime = WorldOpenTime(),
                                       .EndTime = WorldOpenTime() + kEventDays * kSecondsPerDay});
  }
}

void PushLotteryAtLogin(GameContext& context) {
  const uint32_t now = Now();
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  std::lock_guard lock(g_lotteryMutex);
  LotteryRoleState& state = LotteryStateOf(context.connection.roleId, now);
  // Counted before the states are built, so the first push already includes diamonds spent since
  // the last count. Without a stored role this step is skipped and the pushes still go out.
  if (role) EarnBySpending(state, *role, now);
  context.Push(CarnivalSampleConfig());
  context.Push(CarnivalData(state.carnival, now));
  context.Push(ThemeSampleConfig());
  // The same constants that EarnBySpending uses, so the rate shown is the rate applied.
  context.Push(net::CSNotifyThemeExchangeParamCfg{
      .CfgList = {{.ParamID = 2, .ParamValue = kThemeDiamondsPerScore},
                  {.ParamID = 3, .ParamValue = static_cast<int32_t>(kThemeScorePerStep)}}});
  context.Push(ThemeData(state.theme));
}

namespace {

// After any request that spent diamonds (a shop purchase, a re-roll, a revival) the events' earnings are pushed.
void EarnFromTheRequest(GameContext& context) {
  // The hook follows requests of any kind, including those on a connection with no role yet;
  // returning here keeps an entry for role 0 out of the map.
  if (context.connection.roleId == 0) return;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) return;
  const uint32_t now = Now();
  std::lock_guard lock(g_lotteryMutex);
  LotteryRoleState& state = LotteryStateOf(context.connection.roleId, now);
  // Most requests spend nothing and end here without a push. Lottery requests do too, since
  // ChangeLottery has already counted what they paid.
  if (!EarnBySpending(state, *role, now)) return;
  context.Push(CarnivalData(state.carnival, now));
  context.Push(ThemeData(state.theme));
}

}  // namespace

// Affects roles seeded from now on; those already met keep what they have.
void SetLotterySamples(bool on) { LotterySamplesOn() = on; }

void AddLotteryHandlers(GameService& service) {
  // The mutex goes along with the map, so that keeping the states can take the same lock as the
  // handlers.
  service.KeepRoleState(KeepStates("lottery", g_lotteryMutex, g_lotteryStates));
  // Registered once for the whole service, so handlers elsewhere that take diamonds need no
  // knowledge of these events.
  service.AfterEachRequest(EarnFromTheRequest);
  service.Handle(net::CSTribalCarnivalSuppSignReq::kCmd, SuppSign);
  service.Handle(net::CSTribalCarnivalRecvSignReq::kCmd, RecvSign);
  service.Handle(net::CSTribalCarnivalSetBootyBoxReq::kCmd, SetBootyBox);
  service.Handle(net::CSTribalCarnivalBuyGiftReq::kCmd, BuyGift);
  service.Handle(net::CSTribalCarnivalLotteryReq::kCmd, Draw);
  service.Handle(net::CSTribalCarnivalRecvTaskReq::kCmd, RecvTask);
  service.Handle(net::CSTribalCarnivalExchangeReq::kCmd, Exchange);
  service.Handle(net::CSTribalCarnivalMilestoneReq::kCmd, Milestone);
  service.Handle(net::CSTribalCarnivalClickGiftReq::kCmd, ClickGift);
  service.Handle(net::CSThemeExchangeReq::kCmd, ThemeExchange);
}

}  // namespace devserver
