// The immortal celebration (activity 49, function 342): its sample configuration of seven sign-in days, staged
// tasks, archery rings and score boxes, and gifts; each role's signed days, task claims and stage, shots, score
// and boxes, and gift purchases, kept per role with the role in the store. Every claim is
// checked against the configuration and the role's state, then paid, answered and pushed again. The event begins
// when the world opens, so a role meets it on day 1 with nothing signed. The money gift is
// bought through the shop's pay route, which counts it here.

#include <algorithm>
#include <ctime>
#include <map>
#include <mutex>
#include <random>
#include <set>

#include "GameProto/net/EventTreasureHunt.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptState.h"
#include "devserver/modes/ElementModes.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr uint32_t kSecondsPerDay = 86400;
// The kinds an award item starts with. Goods carry an item ID in the second field, while gold and
// diamonds leave it 0.
constexpr int32_t kGoods = 1;
constexpr int32_t kGold = 2;
constexpr int32_t kDiamond = 3;
// The item that sign-ins, tasks and gifts hand out and that each shot spends.
constexpr uint32_t kArrow = 92001;
// The goods ID of the one gift sold for money; the charge functions below recognise the purchase
// by it.
constexpr uint32_t kMoneyGiftGoods = 92101;
// Sets both the number of sign-in days and the length of the event.
constexpr uint32_t kDays = 7;
constexpr uint32_t kReSignPrice = 50;
constexpr int32_t kActivityId = 92049;
constexpr uint32_t kDiamondPayment = 2;
const int32_t kErrNotOpen = Refusal(TextDefine::ID_TIPS_NOT_OPEN);
const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
const int32_t kErrLimit = Refusal(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);

// What a task's progress counts.
enum class TaskKind { SignedDays, Shots, Score, Claims };

// One row feeds both the configuration sent to the client and the server's own checks, so the two
// cannot disagree on a target or an award.
struct TaskDef {
  uint32_t id;
  uint32_t stage;
  TaskKind kind;
  uint32_t target;
  const char* desc;
  net::CSBootyAwardItem award;
};

// Stage 2 opens on the claims of tasks 1 to 3, which already make up the 3 claims task 4 asks for,
// so task 4 can be claimed at once. IDs must stay unique, as claims are stored by ID.
const TaskDef kTasks[] = {
    {1, 1, TaskKind::SignedDays, 2, "Sign in on 2 days", {kGoods, kArrow, 3}},
    {2, 1, TaskKind::Shots, 3, "Shoot 3 arrows", {kGold, 0, 5000}},
    {3, 1, TaskKind::Score, 100, "Score 100 at the archery", {kDiamond, 0, 30}},
    {4, 2, TaskKind::Claims, 3, "Claim 3 tasks", {kGoods, kArrow, 5}},
    {5, 2, TaskKind::Score, 300, "Score 300 at the archery", {kDiamond, 0, 80}},
};

// A shot's ring and its chance out of 100.
struct Ring {
  uint32_t score;
  uint32_t chance;
};
// The chances add up to 100. DrawRing uses them as weights, and the client receives them as text.
const Ring kRings[] = {{5, 20}, {6, 25}, {7, 25}, {8, 15}, {9, 10}, {10, 5}};
// Total scores that open a box, in rising order. Each also serves as the box's key in boxesDrawn.
const uint32_t kBoxes[] = {30, 60, 100, 150, 200, 300};

// Holds only what cannot be worked out: the stage, the current day and task progress are derived
// from these fields whenever they are needed.
struct CelebrationState {
  std::set<uint32_t> signedDays;
  std::set<uint32_t> tasksClaimed;
  uint32_t shots = 0;
  uint32_t score = 0;
  std::set<uint32_t> boxesDrawn;
  std::map<uint32_t, uint32_t> giftBuys;  // by gift rank
};
// The field names are the keys of the saved JSON, and a missing key takes the field's default.
// Renaming a field would therefore lose what was saved under the old name.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CelebrationState, signedDays, tasksClaimed, shots, score, boxesDrawn,
                                                giftBuys)

std::mutex g_celebrationMutex;
// Guarded by g_celebrationMutex and keyed by role ID.
std::map<uint64_t, CelebrationState> g_celebrationStates;

// Adds an empty state for a role not seen before, so the caller must hold the mutex even just to
// read. The reference stays valid when other roles are added, as the container is a map.
CelebrationState& CelebrationOf(uint64_t roleId) { return g_celebrationStates[roleId]; }

uint32_t OpenTime() { return WorldOpenTime(); }

// The first second after the event: EventOpen already answers false at this time.
uint32_t EndTime() { return OpenTime() + kDays * kSecondsPerDay; }

uint32_t CurrentDay() {
  const uint32_t now = Now();
  // Counts days from 1 and gives 0 before the opening. 90000 seconds after it, 90000 / 86400 is 1,
  // so it is day 2. After the end the value stays at 7.
  return now < OpenTime() ? 0 : std::min(kDays, (now - OpenTime()) / kSecondsPerDay + 1);
}

bool EventOpen() {
  const uint32_t now = Now();
  return OpenTime() <= now && now < EndTime();
}

// ---- the sample configuration ----

const net::CSNotifyXianJieActSignCfg& SignConfig() {
  // Built once on first use and unchanged after that, so references and pointers into it stay
  // valid for the life of the process. The other configurations below work the same way.
  static const net::CSNotifyXianJieActSignCfg cfg = [] {
    net::CSNotifyXianJieActSignCfg c{.ReSignMoneyType = kDiamond, .ReSignMoneyCount = kReSignPrice};
    for (uint32_t day = 1; day <= kDays; ++day) {
      net::CSXianJieActSignCfgEntry entry{.Days = day};
      // Days 1 to 5 pay gold rising by 2000 a day and one arrow, so day 3 gives 6000 gold. Days 6
      // and 7 pay 300 and 350 diamonds, three arrows and a fixed 20000 gold.
      if (day < 6) {
        entry.BootyAwardList = {Awards({{kGold, 0, static_cast<int32_t>(2000 * day)}, {kGoods, kArrow, 1}})};
      } else {
        entry.BootyAwardList = {
            Awards({{kDiamond, 0, static_cast<int32_t>(50 * day)}, {kGoods, kArrow, 3}, {kGold, 0, 20000}})};
      }
      c.ConfigList.push_back(std::move(entry));
    }
    return c;
  }();
  return cfg;
}

const net::CSNotifyXianJieActTaskCfg& TaskConfig() {
  static const net::CSNotifyXianJieActTaskCfg cfg = [] {
    net::CSNotifyXianJieActTaskCfg c;
    for (const TaskDef& task : kTasks) {
      c.CfgList.push_back({.TaskID = task.id,
                           .Stage = task.stage,
                           .TaskDesc = task.desc,
                           .MaxProgress = task.target,
                           .BootyAwardList = Awards({task.award})});
    }
    return c;
  }();
  return cfg;
}

const net::CSNotifyXianJieActArcheryCfg& ArcheryConfig() {
  static const net::CSNotifyXianJieActArcheryCfg cfg = [] {
    // Shoot reads the arrow's ID and the number spent on a shot from here, so the price shown is
    // the price taken.
    net::CSNotifyXianJieActArcheryCfg c{.ArcheryType = kArrow, .ArcheryCount = 1};
    for (const Ring& ring : kRings) c.CfgList.push_back({.Score = ring.score, .GaiLv = std::to_string(ring.chance)});
    // Gold grows by 2000 with each box, from 3000 at score 30 to 13000 at score 300; the diamonds
    // stay at 20.
    int32_t gold = 3000;
    for (uint32_t box : kBoxes) {
      c.RewardCfgList.push_back(
          {.ScoreCnt = box, .BootyAwardList = Awards({{kGold, 0, gold}, {kDiamond, 0, 20}}), .BoxIcon = "icon_chest"});
      gold += 2000;
    }
    return c;
  }();
  return cfg;
}

const net::CSNotifyXianJieActGiftCfg& GiftConfig() {
  // GiftRank is the key of a gift in requests and in giftBuys and must be unique. GiftID cannot
  // serve, since the first two gifts both have 0.
  static const net::CSNotifyXianJieActGiftCfg cfg{
      .CfgList = {{.GiftID = 0,
                   .GiftName = "Free quiver",
                   .BootyAwardList = Awards({{kGoods, kArrow, 5}}),
                   .SalePrice = 0,
                   .LimitCnt = 1,
                   .GiftRank = 1},
                  {.GiftID = 0,
                   .GiftName = "Archer's bundle",
                   .BootyAwardList = Awards({{kGoods, kArrow, 10}, {kGold, 0, 10000}}),
                   .SalePrice = 60,
                   .LimitCnt = 3,
                   .MoneyType = kDiamond,
                   .PaymentMethod = kDiamondPayment,
                   .GiftRank = 2},
                  {.GiftID = kMoneyGiftGoods,
                   .GiftName = "Celebration pack",
                   .BootyAwardList = Awards({{kGoods, kArrow, 20}, {kDiamond, 0, 60}}),
                   .SalePrice = 6,
                   .LimitCnt = 2,
                   .MoneyType = 0,
                   .PaymentMethod = 1,
                   .GiftRank = 3}}};
  return cfg;
}

// ---- the role's state as pushed ----

uint32_t Progress(const TaskDef& task, const CelebrationState& s) {
  // The value is not capped at the task's target and never falls, because no request takes away
  // signed days, shots, score or claims.
  switch (task.kind) {
    case TaskKind::SignedDays:
      return static_cast<uint32_t>(s.signedDays.size());
    case TaskKind::Shots:
      return s.shots;
    case TaskKind::Score:
      return s.score;
    case TaskKind::Claims:
      return static_cast<uint32_t>(s.tasksClaimed.size());
  }
  return 0;
}

// Stage 2 opens once every task of stage 1 is claimed.
uint32_t Stage(const CelebrationState& s) {
  // Worked out from the claims at each call, so no stored stage has to be kept in step with them.
  for (const TaskDef& task : kTasks) {
    if (task.stage == 1 && !s.tasksClaimed.contains(task.id)) return 1;
  }
  return 2;
}

net::CSNotifyXianJieActSignData SignData(const CelebrationState& s) {
  net::CSNotifyXianJieActSignData data{.ActOpenTime = OpenTime(), .ActEndTime = EndTime(), .Day = CurrentDay()};
  // Only signed days get an entry. The state keeps no time of signing, so each entry carries the
  // event's opening time.
  for (uint32_t day : s.signedDays) data.DataList.push_back({.Days = day, .CompleteTime = OpenTime(), .HaveDrawn = 1});
  return data;
}

// A task that has not begun has no entry.
net::CSNotifyXianJieActTaskData TaskData(const CelebrationState& s) {
  net::CSNotifyXianJieActTaskData data{.ActOpenTime = OpenTime(), .ActEndTime = EndTime(), .Stage = Stage(s)};
  for (const TaskDef& task : kTasks) {
    const uint32_t progress = Progress(task, s);
    const bool claimed = s.tasksClaimed.contains(task.id);
    // Tasks of a later stage stay out even when they have progress: a score of 40 in stage 1 lists
    // task 3 but not task 5.
    if (task.stage > data.Stage || (progress == 0 && !claimed)) continue;
    data.DataList.push_back({.TaskID = task.id,
                             .Stage = task.stage,
                             .Progress = static_cast<int32_t>(std::min(progress, task.target)),
                             .HaveDrawn = static_cast<uint8_t>(claimed ? 1 : 0)});
  }
  return data;
}

net::CSNotifyXianJieActArcheryData ArcheryData(const CelebrationState& s) {
  net::CSNotifyXianJieActArcheryData data{.ActOpenTime = OpenTime(), .ActEndTime = EndTime(), .Score = s.score};
  for (uint32_t box : s.boxesDrawn) data.DataList.push_back({.ScoreCnt = box, .HaveDrawn = 1});
  return data;
}

net::CSNotifyXianJieActGiftData GiftData(const CelebrationState& s) {
  net::CSNotifyXianJieActGiftData data{.ActOpenTime = OpenTime(), .ActEndTime = EndTime()};
  // Gifts never bought have no entry; the others are named by rank, as the requests name them.
  for (const auto& [rank, bought] : s.giftBuys) data.DataList.push_back({.GiftRank = rank, .BuyCnt = bought});
  return data;
}

// Sign, task and archery data move together: a claim or a shot can advance a task.
void PushProgress(GameContext& c, const CelebrationState& s) {
  c.Push(SignData(s));
  c.Push(TaskData(s));
  c.Push(ArcheryData(s));
}

// A refusal that names what is short: the result carries the name, and its code is what the change answers.
int32_t ShortOfDiamonds(net::ProtoResult& result) {
  // Replaces the whole result, code included, so the code returned and the one in the result
  // agree.
  result = ShortOfCurrency(static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND));
  return result.Ret;
}

int32_t ShortOfArrows(net::ProtoResult& result) {
  result = ShortOfItem(ArcheryConfig().ArcheryType);
  return result.Ret;
}

template <class Res, class Change, class Pushes>
void ChangeCelebration(GameContext& c, Change change, Pushes pushes) {
  // Checks the event's dates before any change runs, so the handlers below need no date test of
  // their own. Outside the event each of them answers kErrNotOpen.
  ChangeRoleState(
      c, g_celebrationMutex, CelebrationOf, Res{},
      [&](StoredRole& role, CelebrationState& s, Res& res) { return EventOpen() ? change(role, s, res) : kErrNotOpen; },
      pushes);
}

// ---- the requests ----

// Today's day is free; a missed day costs the make-up price; a later day waits.
void Sign(GameContext& c) {
  const uint32_t day = Body<net::CSXianJieActSignAwardReq>(c).SignDay;
  ChangeCelebration<net::CSXianJieActSignAwardRes>(
      c,
      [&](StoredRole& role, CelebrationState& s, net::CSXianJieActSignAwardRes& res) {
        const auto& days = SignConfig().ConfigList;
        auto entry = std::find_if(days.begin(), days.end(), [&](const auto& d) { return d.Days == day; });
        // Day 0 and days still to come are refused like unknown ones.
        if (entry == days.end() || day == 0 || day > CurrentDay()) return kErrNotReached;
        // Tested before the payment, so repeating a request for a signed day costs no diamonds.
        if (s.signedDays.contains(day)) return kErrClaimed;
        // On day 4, signing day 2 costs 50 diamonds and signing day 4 costs nothing. The day is
        // marked only after the payment succeeds.
        if (day < CurrentDay()) {
          if (!equip::PayDiamonds(role, kReSignPrice)) return ShortOfDiamonds(res.Result);
        }
        s.signedDays.insert(day);
        // A day's configuration holds a list of award lists, while the answer has room for one, so
        // they are joined before being granted.
        for (const auto& list : entry->BootyAwardList) {
          res.BootyAwardList.AwardItem.insert(res.BootyAwardList.AwardItem.end(), list.AwardItem.begin(),
                                              list.AwardItem.end());
        }
        GrantAwards(role, res.BootyAwardList);
        return 0;
      },
      [&](const CelebrationState& s) { PushProgress(c, s); });
}

void ClaimTask(GameContext& c) {
  const auto& req = Body<net::CSXianJieActTaskAwardReq>(c);
  ChangeCelebration<net::CSXianJieActTaskAwardRes>(
      c,
      [&](StoredRole& role, CelebrationState& s, net::CSXianJieActTaskAwardRes& res) {
        // The request must name the task's own stage as well as its ID; a mismatch counts as an
        // unknown task.
        auto task = std::find_if(std::begin(kTasks), std::end(kTasks),
                                 [&](const TaskDef& t) { return t.id == req.TaskID && t.stage == req.Stage; });
        if (task == std::end(kTasks) || task->stage > Stage(s) || Progress(*task, s) < task->target) {
          return kErrNotReached;
        }
        // The insert tests and marks in one step. Since progress never falls, a second claim gets
        // past the test above and is refused here.
        if (!s.tasksClaimed.insert(task->id).second) return kErrClaimed;
        res.BootyAwardList = Awards({task->award});
        GrantAwards(role, res.BootyAwardList);
        return 0;
      },
      [&](const CelebrationState& s) { PushProgress(c, s); });
}

uint32_t DrawRing() {
  static std::mt19937 random{std::random_device{}()};
  std::vector<uint32_t> weights;
  for (const Ring& ring : kRings) weights.push_back(ring.chance);
  // Picks an index with a chance of its weight over the sum of weights, so ring 8 comes up 15
  // times in 100. Weights are in the order of kRings, which lets the index lead back to the score.
  std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
  return kRings[pick(random)].score;
}

// A shot spends its arrows, scores a ring and pays gold by the ring.
void Shoot(GameContext& c) {
  ChangeCelebration<net::CSXianJieActArcheryRes>(
      c,
      [&](StoredRole& role, CelebrationState& s, net::CSXianJieActArcheryRes& res) {
        // The arrows go first, and without enough of them nothing is drawn or counted.
        if (!TakeItems(role, ArcheryConfig().ArcheryType, ArcheryConfig().ArcheryCount))
          return ShortOfArrows(res.Result);
        res.Score = DrawRing();
        // The total decides both the boxes and the score tasks, while the gold below depends on
        // this shot alone: ring 8 adds 8 to the score and pays 800 gold.
        s.score += res.Score;
        ++s.shots;
        res.BootyAwardList = Awards({{kGold, 0, static_cast<int32_t>(res.Score * 100)}});
        GrantAwards(role, res.BootyAwardList);
        return 0;
      },
      [&](const CelebrationState& s) { PushProgress(c, s); });
}

void ClaimBox(GameContext& c) {
  const uint32_t threshold = Body<net::CSXianJieActArcheryAwardReq>(c).ScoreCnt;
  ChangeCelebration<net::CSXianJieActArcheryAwardRes>(
      c,
      [&](StoredRole& role, CelebrationState& s, net::CSXianJieActArcheryAwardRes& res) {
        const auto& boxes = ArcheryConfig().RewardCfgList;
        auto box = std::find_if(boxes.begin(), boxes.end(), [&](const auto& b) { return b.ScoreCnt == threshold; });
        // The score is compared and not spent: at 120 the boxes for 30, 60 and 100 can all be
        // claimed, each once. A threshold that is no box's is refused in the same way.
        if (box == boxes.end() || s.score < threshold) return kErrNotReached;
        if (!s.boxesDrawn.insert(threshold).second) return kErrClaimed;
        res.BootyAwardList = box->BootyAwardList;
        GrantAwards(role, res.BootyAwardList);
        return 0;
      },
      [&](const CelebrationState& s) { c.Push(ArcheryData(s)); });
}

// Null when no gift has the rank; otherwise a pointer into the static configuration, which stays
// valid.
const net::CSXianJieActGiftCfgEntry* FindGift(uint32_t rank) {
  const auto& gifts = GiftConfig().CfgList;
  auto gift = std::find_if(gifts.begin(), gifts.end(), [&](const auto& g) { return g.GiftRank == rank; });
  return gift == gifts.end() ? nullptr : &*gift;
}

uint32_t Bought(const CelebrationState& s, uint32_t rank) {
  // Uses find rather than the index operator, so asking about a gift adds no entry to the state.
  auto bought = s.giftBuys.find(rank);
  return bought == s.giftBuys.end() ? 0 : bought->second;
}

bool IsMoneyGift(const net::CSXianJieActGiftCfgEntry& gift) {
  // The price test comes in because the free gift sets no payment method and would otherwise pass
  // for a money gift.
  return gift.SalePrice != 0 && gift.PaymentMethod != kDiamondPayment;
}

// Free gifts and gifts priced in diamonds; a money gift goes through its preview and the pay route.
void BuyGift(GameContext& c) {
  const uint32_t rank = Body<net::CSXianJieActGiftAwardReq>(c).GiftRank;
  // This must run first: when it returns true the request ends here, and the celebration neither
  // checks nor answers it.
  if (ClaimCellarGift(c, rank)) return;  // the cellar's free goods share the request
  ChangeCelebration<net::CSXianJieActGiftAwardRes>(
      c,
      [&](StoredRole& role, CelebrationState& s, net::CSXianJieActGiftAwardRes& res) {
        const net::CSXianJieActGiftCfgEntry* gift = FindGift(rank);
        // A money gift is refused here, so it cannot be had without a paid order.
        if (gift == nullptr || IsMoneyGift(*gift)) return kErrNotReached;
        if (Bought(s, rank) >= gift->LimitCnt) return kErrLimit;
        // The limit has been checked by now, so a sold-out gift takes no diamonds. The free gift
        // follows the same path with a price of 0.
        if (!equip::PayDiamonds(role, gift->SalePrice)) return ShortOfDiamonds(res.Result);
        ++s.giftBuys[rank];
        res.BootyAwardList = gift->BootyAwardList;
        GrantAwards(role, res.BootyAwardList);
        return 0;
      },
      [&](const CelebrationState& s) { c.Push(GiftData(s)); });
}

// Names the goods to charge for; the purchase itself, and its awards, come with the paid order.
void PreviewGift(GameContext& c) {
  const uint32_t rank = Body<net::CSXianJieActGiftAwardPreReq>(c).GiftRank;
  ChangeCelebration<net::CSXianJieActGiftAwardPreRes>(
      c,
      [&](StoredRole&, CelebrationState& s, net::CSXianJieActGiftAwardPreRes& res) {
        const net::CSXianJieActGiftCfgEntry* gift = FindGift(rank);
        if (gift == nullptr || !IsMoneyGift(*gift)) return kErrNotReached;
        // Refuses a sold-out gift before the player is sent to pay. The count itself is left alone
        // here and rises in OnCelebrationCharge.
        if (Bought(s, rank) >= gift->LimitCnt) return kErrLimit;
        res.GiftID = gift->GiftID;
        return 0;
      },
      [](const CelebrationState&) {});
}

}  // namespace

void AddCelebrationActivity(net::CSNotifyActivityOpenConfig& activities) {
  activities.ActivityList.push_back(
      {.ActivityID = kActivityId,
       .ActivityType = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_XIANJIE_ACT),
       .OpenTime = OpenTime(),
       .EndTime = EndTime()});
}

void PushCelebrationAtLogin(GameContext& context) {
  // Needed although the state is only shown, since looking up a new role inserts into the shared
  // map. The lock lasts until the last push.
  std::lock_guard lock(g_celebrationMutex);
  const CelebrationState& s = CelebrationOf(context.connection.roleId);
  // The configuration comes before the data: the task list fills from both.
  context.Push(SignConfig());
  context.Push(TaskConfig());
  context.Push(ArcheryConfig());
  context.Push(GiftConfig());
  PushProgress(context, s);
  context.Push(GiftData(s));
}

// Returns 0 for goods that are not a money gift of this event. Otherwise it takes the mutex
// itself, so it must not be called with g_celebrationMutex held.
int32_t CelebrationChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting) {
  const auto& gifts = GiftConfig().CfgList;
  auto gift =
      std::find_if(gifts.begin(), gifts.end(), [&](const auto& g) { return IsMoneyGift(g) && g.GiftID == goodsId; });
  if (gift == gifts.end()) return 0;
  std::lock_guard lock(g_celebrationMutex);
  // Orders still waiting count as bought: with the limit of 2, one bought and one waiting give 2,
  // and another order is refused. The sum is 64 bits wide, so it cannot wrap.
  return int64_t{Bought(CelebrationOf(role.roleId), gift->GiftRank)} + waiting >= gift->LimitCnt ? kErrLimit : 0;
}

// The money gift's goods were paid and delivered by the pay route; here they count against the gift's limit.
void OnCelebrationCharge(GameContext& context, uint32_t goodsId) {
  const auto& gifts = GiftConfig().CfgList;
  auto gift =
      std::find_if(gifts.begin(), gifts.end(), [&](const auto& g) { return IsMoneyGift(g) && g.GiftID == goodsId; });
  if (gift == gifts.end()) return;
  std::lock_guard lock(g_celebrationMutex);
  CelebrationState& s = CelebrationOf(context.connection.roleId);
  // Counted without testing the limit or the event's dates, as the order is already paid by this
  // point.
  ++s.giftBuys[gift->GiftRank];
  context.Push(GiftData(s));
}

void AddCelebrationHandlers(GameService& service) {
  // Hands over the map together with its mutex, so that the states can be kept with the roles.
  service.KeepRoleState(KeepStates("celebration", g_celebrationMutex, g_celebrationStates));
  service.Handle(net::CSXianJieActSignAwardReq::kCmd, Sign);
  service.Handle(net::CSXianJieActTaskAwardReq::kCmd, ClaimTask);
  service.Handle(net::CSXianJieActArcheryReq::kCmd, Shoot);
  service.Handle(net::CSXianJieActArcheryAwardReq::kCmd, ClaimBox);
  service.Handle(net::CSXianJieActGiftAwardReq::kCmd, BuyGift);
  service.Handle(net::CSXianJieActGiftAwardPreReq::kCmd, PreviewGift);
}

}  // namespace devserver
