// The three-day event (activities 108 and 109): its sample configuration, each role's state in it (kept per
// role with the role in the store), the pushes at login, and the lighting of grids, the
// connect lines, task claims and quick completions, charge tiers with their prize picks and the exchange shop,
// each checked against the role's state and the configuration, then paid, answered and pushed again.

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "GameProto/net/EventThreeDay.h"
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

// kGold, kDiamond and kGoods are values of AwardItemType, kDiamond also being the currency of
// quick completions. kChoiceBox is an ItemBoxType, so its sharing the number 1 with kGoods means
// nothing.
constexpr int32_t kGold = 2;
constexpr int32_t kDiamond = 3;
constexpr int32_t kGoods = 1;
constexpr int32_t kChoiceBox = 1;
constexpr int32_t kShard = 81001;
constexpr int32_t kCoin = 81002;
constexpr int32_t kCharm = 81003;
// This is only the tab under which tasks are listed. Whether a task can be completed quickly is
// decided by its OpenQuickComplete flag, not by this type.
constexpr int32_t kQuickTaskType = 3;
// The sample tasks that the role's own record counts.
constexpr int32_t kLoginTask = 1;
// These ids must stay equal to the TaskID values in `AddTasks`. `CountedProgress` switches on
// them, and an id that no longer matches counts as 0.
constexpr int32_t kMainRoadWinsTask = 2;
constexpr int32_t kLevelTask = 5;
// The refusal codes the handlers return in place of 0. An id missing from the configuration gives
// kErrUnknown for grids, lines, quick completions and goods, kErrNotReached for task and tier
// claims, and kErrPick when choosing a prize.
const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
const int32_t kErrLimit = Refusal(TextDefine::ID_LABEL_THREEDAY_LIMIT);
const int32_t kErrPick = Refusal(TextDefine::ID_LABEL_THREEDAY_NOSELET_HINT);
const int32_t kErrUnknown = Refusal(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);

net::CSBootyAwardItem Goods(int32_t id, int32_t count) {
  return {.AwardItemType = kGoods, .AwardItemID = id, .AwardItemCnt = count};
}
// A currency is told by its type alone, so no item id is set here or in `Diamonds`.
net::CSBootyAwardItem Gold(int32_t count) { return {.AwardItemType = kGold, .AwardItemCnt = count}; }
net::CSBootyAwardItem Diamonds(int32_t count) { return {.AwardItemType = kDiamond, .AwardItemCnt = count}; }

// Returns a pointer into the list itself, or null when nothing matches, so the list must outlive
// the result. The callers search the static configuration or parts of it, which last as long as
// the program.
template <class List, class Pred>
auto Find(const List& list, Pred pred) -> decltype(&list.front()) {
  auto found = std::find_if(list.begin(), list.end(), pred);
  return found == list.end() ? nullptr : &*found;
}

// ---- The sample configuration ----

// Nine grids of one shard each; the rows, the columns and the diagonal pay when all their grids are lit.
void AddBoard(net::CSNotifyThreeDayActConfig& cfg) {
  // The grid's number sets its gold: grid 1 pays 1000 and grid 9 pays 9000, each for one shard.
  for (int32_t grid = 1; grid <= 9; ++grid) {
    cfg.JigsawCfgList.push_back(
        {.GridID = grid, .NeedItemID = kShard, .NeedItemCnt = 1, .BootyAwardList = Awards({Gold(1000 * grid)})});
  }
  // The position in this list gives the DisplayID, which is also what a role's `connects` keeps.
  // Reordering the lines or putting one in the middle would make stored claims point at other
  // lines.
  const std::vector<std::vector<int32_t>> lines{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7},
                                                {2, 5, 8}, {3, 6, 9}, {1, 5, 9}};
  for (size_t i = 0; i < lines.size(); ++i) {
    // Ids start at 1, so the last line, at index 6, becomes display 7. That is the diagonal 1, 5,
    // 9, which pays a charm where the others pay 20 diamonds.
    const auto display = static_cast<int32_t>(i + 1);
    cfg.ConnectCfgList.push_back(
        {.DisplayID = display,
         .NeedGridList = lines[i],
         .BootyAwardList = display == 7 ? Awards({Goods(kCharm, 1)}) : Awards({Diamonds(20)})});
  }
}

void AddTasks(net::CSNotifyThreeDayActConfig& cfg) {
  cfg.TaskTypeCfgList = {{.TaskType = 1, .TaskTabName = "Daily"},
                         {.TaskType = 2, .TaskTabName = "Growth"},
                         {.TaskType = kQuickTaskType, .TaskTabName = "Trials"}};
  struct Sample {
    int32_t id;
    uint8_t type;
    const char* desc;
    int32_t most;
    bool quick;
  };
  // Each row is id, tab, text, the progress needed and whether quick completion is open. The
  // number in the text is written by hand and must agree with the fourth column, which is the one
  // the claim checks.
  const Sample samples[] = {{1, 1, "Log in during the event", 1, false},
                            {2, 1, "Win 3 battles on the main road", 3, false},
                            {3, 1, "Sweep 5 levels", 5, false},
                            {4, 2, "Raise a summon's level 2 times", 2, false},
                            {5, 2, "Reach level 40", 40, false},
                            {6, kQuickTaskType, "Defeat 10 trial bosses", 10, true},
                            {7, kQuickTaskType, "Clear the trial tower's 20th floor", 20, true}};
  for (const Sample& s : samples) {
    // Every task carries the price of 50 diamonds, open or not. `QuickComplete` refuses those with
    // OpenQuickComplete at 0 before it looks at the price.
    cfg.TaskCfgList.push_back({.TaskID = s.id,
                               .TaskType = s.type,
                               .Desc = s.desc,
                               .BootyAwardList = Awards({Goods(kShard, 2), Gold(2000)}),
                               .MaxProgress = s.most,
                               .OpenQuickComplete = static_cast<uint8_t>(s.quick ? 1 : 0),
                               .QuickCompleteOpenDay = 0,
                               .NeedCurrencyType = kDiamond,
                               .NeedCurrencyCnt = 50});
  }
}

void AddCharge(net::CSNotifyThreeDayActConfig& cfg) {
  // A plain box pays the first prize in its BootyData, so one entry is enough. For a choice box
  // the BootyID is what the role's pick stores, so changing these ids changes what a kept pick
  // refers to.
  cfg.ItemBoxCfgList = {
      {.ItemBoxID = 11, .ItemBoxType = 0, .BootyData = {{.BootyID = 1, .BootyAwardList = Awards({Gold(20000)})}}},
      {.ItemBoxID = 12, .ItemBoxType = 0, .BootyData = {{.BootyID = 1, .BootyAwardList = Awards({Goods(kCoin, 5)})}}},
      {.ItemBoxID = 21,
       .ItemBoxType = kChoiceBox,
       .BootyData = {{.BootyID = 1, .BootyAwardList = Awards({Goods(kCharm, 1)})},
                     {.BootyID = 2, .BootyAwardList = Awards({Diamonds(100)})},
                     {.BootyID = 3, .BootyAwardList = Awards({Goods(kCoin, 20)})}}}};
  // Boxes are shared between tiers: 12 is in all three and 21 in tiers 2 and 3. NeedDiamond is
  // compared with the running total, so 300 diamonds reach both tier 1 and tier 2.
  cfg.ChargeCfgList = {{.DangWei = 1, .NeedDiamond = 100, .ItemBoxList = {11, 12}},
                       {.DangWei = 2, .NeedDiamond = 300, .ItemBoxList = {21, 12}},
                       {.DangWei = 3, .NeedDiamond = 1000, .ItemBoxList = {21, 11, 12}}};
}

// Seven goods bought with coins, so that the shelves hold three, three and one.
void AddExchange(net::CSNotifyThreeDayActConfig& cfg) {
  // The three arrays are read by the same index, and the loop's 7 must match their length. Index
  // 0, for example, becomes DangWei 1: one charm for 10 coins, at most once.
  const net::CSBootyAwardItem goods[] = {Goods(kCharm, 1), Gold(5000),      Diamonds(30),   Goods(kShard, 1),
                                         Goods(87001, 2),  Goods(87002, 1), Goods(87003, 1)};
  const int32_t prices[] = {10, 2, 5, 3, 4, 6, 12};
  const int32_t limits[] = {1, 10, 5, 9, 5, 3, 1};
  for (int32_t i = 0; i < 7; ++i) {
    cfg.ExchangeCfgList.push_back({.DangWei = i + 1,
                                   .LimitCnt = limits[i],
                                   .NeedItemID = kCoin,
                                   .NeedItemCnt = prices[i],
                                   .BootyAwardList = Awards({goods[i]})});
  }
}

}  // namespace

// Built on the first call and never changed afterwards, so references and pointers into it can be
// kept without the event's mutex.
const net::CSNotifyThreeDayActConfig& ThreeDaySampleConfig() {
  static const net::CSNotifyThreeDayActConfig cfg = [] {
    net::CSNotifyThreeDayActConfig c{
        .MaxTier = 3,
        .ResourceCfg = {.EntranceName = "Three days", .EntranceIcon = "threeday/icon_threeday", .BottomFrame = "jade"}};
    AddBoard(c);
    AddTasks(c);
    AddCharge(c);
    AddExchange(c);
    return c;
  }();
  return cfg;
}

namespace {

// ---- Each role's state ----

// A role starts the event with nothing done: the progress kept here is what quick completions filled; the rest
// is counted from the role itself (`CountedProgress`), its main road's wins from those it had when it first logged
// in during the event.
struct ThreeDayRoleState {
  // The GridIDs already lit. A grid is never removed, so a connect line that has been completed
  // stays completed.
  std::set<int32_t> grids;
  // The DisplayIDs of the lines already paid.
  std::set<int32_t> connects;
  // TaskID to filled progress, written by `QuickComplete` alone. Counted progress is worked out
  // afresh each time and not stored here.
  std::map<int32_t, int32_t> progress;
  std::set<int32_t> tasksTaken;
  int32_t chargeDiamond = 0;  // the diamonds topped up during the event
  std::set<int32_t> tiersTaken;
  // The tier is part of the key because one box can stand in several tiers: box 21 may hold prize
  // 2 for tier 2 and prize 3 for tier 3.
  std::map<std::pair<int32_t, int32_t>, int32_t> picks;  // (tier, box) to the chosen prize
  // The exchange row's DangWei to the number of times it was bought, held against LimitCnt.
  std::map<int32_t, int32_t> exchanged;
  // The mark is -1 and not 0 because 0 is a real baseline, that of a role which had won nothing
  // before the event.
  int64_t roadWinsBefore = -1;  // none counted yet
};
// The field names serve as the JSON keys, and a key missing from stored data takes the value of a
// default-constructed state, so roadWinsBefore falls back to -1. A new field must be listed here
// to be kept, and a renamed one loses what was stored under its old name.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThreeDayRoleState, grids, connects, progress, tasksTaken, chargeDiamond,
                                                tiersTaken, picks, exchanged, roadWinsBefore)

std::mutex g_threeDayMutex;
// Guarded by g_threeDayMutex, keyed by role id.
std::map<uint64_t, ThreeDayRoleState> g_threeDayStates;

// Takes no lock itself, so the caller must hold the mutex for as long as it uses the reference. A
// role not seen before gets a default state on the spot. Adding other roles to the map leaves the
// reference valid.
ThreeDayRoleState& ThreeDayStateOf(uint64_t roleId) { return g_threeDayStates[roleId]; }

// Adds up the wins of every stage, repeated wins of one stage included, in 64 bits so that the sum
// has room.
int64_t RoadWins(const StoredRole& role) {
  int64_t wins = 0;
  for (const auto& [stage, count] : role.stageWins) wins += count;
  return wins;
}

// What the server sees of a task in the role's own record: logging in, the main road's wins since the event met
// the role and the role's level; a task it cannot see counts nothing until it is completed quickly.
int32_t CountedProgress(const StoredRole& role, const ThreeDayRoleState& state, int32_t taskId) {
  switch (taskId) {
    case kLoginTask:
      return 1;
    case kMainRoadWinsTask: {
      // A role marked with 12 wins that now has 14 has made 2 of the 3 needed. With no mark yet,
      // -1 is raised to 0, so that it does not add a win.
      const int64_t wins = RoadWins(role) - std::max<int64_t>(state.roadWinsBefore, 0);
      // The clamp comes before the cast: a total below the mark gives 0, and one too large for 32
      // bits stops at INT32_MAX where a bare cast would change its value.
      return static_cast<int32_t>(std::clamp<int64_t>(wins, 0, INT32_MAX));
    }
    case kLevelTask:
      return static_cast<int32_t>(role.level);
    default:
      return 0;
  }
}

int32_t ProgressOf(const StoredRole& role, const ThreeDayRoleState& state, int32_t taskId) {
  auto found = state.progress.find(taskId);
  const int32_t filled = found == state.progress.end() ? 0 : found->second;
  // The larger of the two counts and not their sum: a quick completion already stores the full
  // amount, and wins counted later must not be added to it.
  return std::max(filled, CountedProgress(role, state, taskId));
}

// Builds the whole state anew from what it is given and changes nothing, so a push replaces the
// client's picture and does not depend on earlier ones.
net::CSNotifyThreeDayActData ThreeDayData(const StoredRole& role, const ThreeDayRoleState& state) {
  net::CSNotifyThreeDayActData data{.ChargeDiamond = state.chargeDiamond,
                                    .Tier = 1,
                                    .GridList = {state.grids.begin(), state.grids.end()},
                                    .ConnectList = {state.connects.begin(), state.connects.end()}};
  // Goes through the configuration and not the role's records, so that tasks not yet begun are
  // sent too. Progress is cut to the maximum: a role of level 55 shows 40 for the level task.
  for (const auto& task : ThreeDaySampleConfig().TaskCfgList) {
    data.TaskList.push_back({.TaskID = task.TaskID,
                             .Progress = std::min(ProgressOf(role, state, task.TaskID), task.MaxProgress),
                             .IsGetAward = static_cast<uint8_t>(state.tasksTaken.count(task.TaskID))});
  }
  for (const auto& tier : ThreeDaySampleConfig().ChargeCfgList) {
    net::CSThreeDayActChargeEntry entry{.DangWei = tier.DangWei,
                                        .IsGetAward = static_cast<uint8_t>(state.tiersTaken.count(tier.DangWei))};
    // The picks of all tiers lie in one map, so each tier takes out those with its own number. A
    // tier with no pick sends an empty OptBoxList.
    for (const auto& [key, prize] : state.picks) {
      if (key.first == tier.DangWei) entry.OptBoxList.push_back({.ItemBoxID = key.second, .BootyID = prize});
    }
    data.ChargeList.push_back(std::move(entry));
  }
  for (const auto& [id, count] : state.exchanged) data.ExchangeList.push_back({.DangWei = id, .ExchangeCnt = count});
  return data;
}

// Pushes the role's state in the event, its tasks counted from the role as stored now.
void PushThreeDayData(GameContext& context, const ThreeDayRoleState& state) {
  const auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  context.Push(ThreeDayData(role ? *role : StoredRole{}, state));
}

// A change of the role and its three-day state; a success pays what it set, answers and pushes the state.
template <class Res, class Change>
void ChangeThreeDay(GameContext& context, Res res, Change change) {
  ChangeRoleState(context, g_threeDayMutex, ThreeDayStateOf, std::move(res), change,
                  [&context](const ThreeDayRoleState& state) { PushThreeDayData(context, state); });
}

template <class Res>
void Pay(StoredRole& role, Res& out, const net::CSBootyAwardList& awards) {
  // Not every answer type has a BootyAwardList. The check is made at compile time, so one without
  // the field still gets its awards granted, only without listing them.
  if constexpr (requires { out.BootyAwardList; }) out.BootyAwardList = awards;
  GrantAwards(role, awards);
}

// Looks through all boxes, whatever tier they belong to, so a caller acting for a tier must check
// separately that the box is in it.
const net::CSThreeDayActItemBoxConfigEntry* BoxOf(int32_t boxId) {
  return Find(ThreeDaySampleConfig().ItemBoxCfgList, [&](const auto& b) { return b.ItemBoxID == boxId; });
}

const net::CSThreeDayActChargeConfigEntry* TierOf(int32_t dangWei) {
  return Find(ThreeDaySampleConfig().ChargeCfgList, [&](const auto& t) { return t.DangWei == dangWei; });
}

const net::CSThreeDayActTaskConfigEntry* TaskOf(int32_t taskId) {
  return Find(ThreeDaySampleConfig().TaskCfgList, [&](const auto& t) { return t.TaskID == taskId; });
}

// ---- Requests ----

void LightGrid(GameContext& c) {
  const int32_t gridId = Body<net::CSThreeDayActLightGridReq>(c).GridID;
  ChangeThreeDay(c, net::CSThreeDayActLightGridRes{}, [&](StoredRole& role, ThreeDayRoleState& s, auto& out) {
    const auto* grid = Find(ThreeDaySampleConfig().JigsawCfgList, [&](const auto& g) { return g.GridID == gridId; });
    if (grid == nullptr) return kErrUnknown;
    // Checked before the shards are taken, so that asking again for a lit grid costs nothing.
    if (s.grids.count(gridId) != 0) return kErrClaimed;
    if (!TakeItems(role, static_cast<uint32_t>(grid->NeedItemID), static_cast<uint32_t>(grid->NeedItemCnt))) {
      return RefuseWith(out.Result, ShortOfItem(static_cast<uint32_t>(grid->NeedItemID)));
    }
    // The grid is marked only once its price is paid. A role short of shards has left above and
    // can try again.
    s.grids.insert(gridId);
    Pay(role, out, grid->BootyAwardList);
    return 0;
  });
}

void ConnectAward(GameContext& c) {
  const int32_t displayId = Body<net::CSThreeDayActConnectAwardReq>(c).DisplayID;
  ChangeThreeDay(c, net::CSThreeDayActConnectAwardRes{}, [&](StoredRole& role, ThreeDayRoleState& s, auto& out) {
    const auto* line =
        Find(ThreeDaySampleConfig().ConnectCfgList, [&](const auto& l) { return l.DisplayID == displayId; });
    if (line == nullptr) return kErrUnknown;
    // Looks at the grids lit now, so no count per line is kept. Lighting 1, 2 and 3 opens display
    // 1, and adding 5 and 9 opens display 7 as well.
    const bool lit = std::all_of(line->NeedGridList.begin(), line->NeedGridList.end(),
                                 [&](int32_t grid) { return s.grids.count(grid) != 0; });
    if (!lit) return kErrNotReached;
    // The insert both tests and marks the claim, so it must stay after the lit check. Placed
    // earlier, a claim made too soon would record the line as paid.
    if (!s.connects.insert(displayId).second) return kErrClaimed;
    Pay(role, out, line->BootyAwardList);
    return 0;
  });
}

void TaskAward(GameContext& c) {
  const int32_t taskId = Body<net::CSThreeDayActTaskAwardReq>(c).TaskID;
  ChangeThreeDay(c, net::CSThreeDayActTaskAwardRes{}, [&](StoredRole& role, ThreeDayRoleState& s, auto& out) {
    const auto* task = TaskOf(taskId);
    // A maximum below 1 is refused because progress starts at 0 and such a task would otherwise be
    // claimable at once.
    if (task == nullptr || task->MaxProgress < 1 || ProgressOf(role, s, taskId) < task->MaxProgress)
      return kErrNotReached;
    if (!s.tasksTaken.insert(taskId).second) return kErrClaimed;
    Pay(role, out, task->BootyAwardList);
    return 0;
  });
}

// A quick completion pays its price and fills the task's progress; the claim is a request of its own.
void QuickComplete(GameContext& c) {
  const int32_t taskId = Body<net::CSThreeDayActQuickCompleteReq>(c).TaskID;
  ChangeThreeDay(c, net::CSThreeDayActQuickCompleteRes{}, [&](StoredRole& role, ThreeDayRoleState& s, auto& out) {
    const auto* task = TaskOf(taskId);
    if (task == nullptr || task->OpenQuickComplete == 0 || task->MaxProgress < 1) return kErrUnknown;
    // A task already full is refused before payment, whether filled by play or by an earlier quick
    // completion, so the price is not charged for nothing.
    if (ProgressOf(role, s, taskId) >= task->MaxProgress) return kErrClaimed;
    if (!equip::PayCurrency(role, task->NeedCurrencyType, task->NeedCurrencyCnt)) {
      return RefuseWith(out.Result, ShortOfCurrency(static_cast<uint32_t>(task->NeedCurrencyType)));
    }
    // Sets the full amount whatever was there: task 6 goes straight to 10 for its 50 diamonds.
    // `tasksTaken` is left alone, so `TaskAward` can still pay it.
    s.progress[taskId] = task->MaxProgress;
    return 0;
  });
}

// A tier pays each plain box's prize and each choice box's pick, which must be made first.
void ChargeAward(GameContext& c) {
  const int32_t dangWei = Body<net::CSThreeDayActChargeAwardReq>(c).DangWei;
  ChangeThreeDay(c, net::CSThreeDayActChargeAwardRes{}, [&](StoredRole& role, ThreeDayRoleState& s, auto& out) {
    const auto* tier = TierOf(dangWei);
    // The total is compared and never spent, so claiming one tier does not put another out of
    // reach.
    if (tier == nullptr || s.chargeDiamond < tier->NeedDiamond) return kErrNotReached;
    if (s.tiersTaken.count(dangWei) != 0) return kErrClaimed;
    // Awards are gathered first and paid after the loop. A choice box without a pick refuses the
    // whole tier, and by then no box may have been paid or the tier marked as taken.
    net::CSBootyAwardList awards;
    for (int32_t boxId : tier->ItemBoxList) {
      const auto* box = BoxOf(boxId);
      if (box == nullptr || box->BootyData.empty()) continue;
      int32_t prize = box->BootyData.front().BootyID;
      if (box->ItemBoxType == kChoiceBox) {
        auto pick = s.picks.find({dangWei, boxId});
        if (pick == s.picks.end()) return kErrPick;
        prize = pick->second;
      }
      // With pick 2 for box 21, tier 2 gathers 100 diamonds from it and 5 coins from box 12. A
      // prize id not found in the box adds nothing.
      if (const auto* chosen = Find(box->BootyData, [&](const auto& p) { return p.BootyID == prize; })) {
        awards.AwardItem.insert(awards.AwardItem.end(), chosen->BootyAwardList.AwardItem.begin(),
                                chosen->BootyAwardList.AwardItem.end());
      }
    }
    s.tiersTaken.insert(dangWei);
    Pay(role, out, awards);
    return 0;
  });
}

// Stores a choice without paying anything. The tier need not be reached yet, and a later pick for
// the same tier and box replaces the earlier one until the tier is claimed.
void ChangeBooty(GameContext& c) {
  const auto& req = Body<net::CSThreeDayActChangeBootyReq>(c);
  ChangeThreeDay(c, net::CSThreeDayActChangeBootyRes{}, [&](StoredRole&, ThreeDayRoleState& s, auto&) {
    const auto* tier = TierOf(req.DangWei);
    const auto* box = BoxOf(req.ItemBoxID);
    // The null test must come first, as the count reads the tier's list. Without this check a role
    // could store a pick for a real box under a tier that does not hold it.
    const bool inTier =
        tier != nullptr && std::count(tier->ItemBoxList.begin(), tier->ItemBoxList.end(), req.ItemBoxID) != 0;
    if (!inTier || box == nullptr || box->ItemBoxType != kChoiceBox) return kErrPick;
    // Only prizes the box really has are stored, which `ChargeAward` relies on when it looks the
    // pick up again.
    if (Find(box->BootyData, [&](const auto& p) { return p.BootyID == req.BootyID; }) == nullptr) return kErrPick;
    if (s.tiersTaken.count(req.DangWei) != 0) return kErrClaimed;
    s.picks[{req.DangWei, req.ItemBoxID}] = req.BootyID;
    return 0;
  });
}

void Exchange(GameContext& c) {
  const auto& req = Body<net::CSThreeDayActExchangeReq>(c);
  ChangeThreeDay(c, net::CSThreeDayActExchangeRes{}, [&](StoredRole& role, ThreeDayRoleState& s, auto& out) {
    const auto* goods =
        Find(ThreeDaySampleConfig().ExchangeCfgList, [&](const auto& g) { return g.DangWei == req.DangWei; });
    // A negative count would lower the number already bought and turn the price negative, so it is
    // stopped before any sum is made.
    if (goods == nullptr || req.Count <= 0) return kErrUnknown;
    int32_t& made = s.exchanged[goods->DangWei];
    // Added in 64 bits, since a huge Count could overflow 32 bits and slip under the limit. With 7
    // of 10 bought, 3 more pass and 4 are refused.
    if (static_cast<int64_t>(made) + req.Count > goods->LimitCnt) return kErrLimit;
    // The limit check above keeps Count small, so the price fits the narrower cast below: 3 buys
    // of row 2 cost 6 coins.
    const int64_t price = static_cast<int64_t>(goods->NeedItemCnt) * req.Count;
    if (!TakeItems(role, static_cast<uint32_t>(goods->NeedItemID), static_cast<uint32_t>(price))) {
      return RefuseWith(out.Result, ShortOfItem(static_cast<uint32_t>(goods->NeedItemID)));
    }
    // `made` is a reference into the role's state, so this records the purchase. It stands after
    // the payment so that a failed one does not use up the limit.
    made += req.Count;
    net::CSBootyAwardList awards;
    for (const auto& item : goods->BootyAwardList.AwardItem) {
      // Each award is multiplied by the count: 3 buys of row 2 pay 15000 gold as one entry.
      awards.AwardItem.push_back({.AwardItemType = item.AwardItemType,
                                  .AwardItemID = item.AwardItemID,
                                  .AwardItemCnt = item.AwardItemCnt * req.Count});
    }
    Pay(role, out, awards);
    return 0;
  });
}

}  // namespace

// The state of an empty role that has done nothing. The login task still shows 1, because
// `CountedProgress` gives it without looking at the role.
net::CSNotifyThreeDayActData ThreeDayStartData() { return ThreeDayData(StoredRole{}, ThreeDayRoleState{}); }

void AddThreeDayActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now) {
  // One window is worked out and used for both activities, so they open and end together.
  const EventWindow round = EventRound(now, 3, 1);
  for (auto type :
       {ResDef::ActivityType::ACTIVITY_TYPE_THREE_DAY_ACT, ResDef::ActivityType::ACTIVITY_TYPE_THREE_DAY_CHARGE_ACT}) {
    // The id is 8100 plus the type, which keeps the two apart: type 108 becomes 8208.
    activities.ActivityList.push_back({.ActivityID = 8100 + static_cast<int32_t>(type),
                                       .ActivityType = static_cast<int32_t>(type),
                                       .OpenTime = round.open,
                                       .EndTime = round.end});
  }
}

// The role's first login during the event marks the wins it had before, which its task does not count.
void PushThreeDayAtLogin(GameContext& context) {
  // Held to the end, the push included, because `state` is a reference into the shared map.
  std::lock_guard lock(g_threeDayMutex);
  ThreeDayRoleState& state = ThreeDayStateOf(context.connection.roleId);
  const auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  // Only a mark still below 0 is set, so later logins keep the first one and the wins made in
  // between go on counting. If the role is not found, the mark stays open for the next login.
  if (role && state.roadWinsBefore < 0) state.roadWinsBefore = RoadWins(*role);
  context.Push(ThreeDaySampleConfig());
  PushThreeDayData(context, state);
}

// Adds a top-up to the total that the charge tiers are measured against. It locks g_threeDayMutex,
// which is not recursive, so it must not be called by code that already holds it.
void OnThreeDayCharge(GameContext& context, int32_t diamonds) {
  // Leaves before the lock, so a top-up of zero or less neither creates a state nor sends a push.
  if (diamonds <= 0) return;
  std::lock_guard lock(g_threeDayMutex);
  ThreeDayRoleState& state = ThreeDayStateOf(context.connection.roleId);
  state.chargeDiamond += diamonds;
  PushThreeDayData(context, state);
}

void AddThreeDayHandlers(GameService& service) {
  // The mutex goes along with the map because the handlers change the states under that same lock.
  service.KeepRoleState(KeepStates("threeDay", g_threeDayMutex, g_threeDayStates));
  // Each command is bound to its function by hand. The request type here must be the one the
  // function names in `Body`, or the message would be read as another type.
  service.Handle(net::CSThreeDayActLightGridReq::kCmd, LightGrid);
  service.Handle(net::CSThreeDayActConnectAwardReq::kCmd, ConnectAward);
  service.Handle(net::CSThreeDayActTaskAwardReq::kCmd, TaskAward);
  service.Handle(net::CSThreeDayActQuickCompleteReq::kCmd, QuickComplete);
  service.Handle(net::CSThreeDayActChargeAwardReq::kCmd, ChargeAward);
  service.Handle(net::CSThreeDayActChangeBootyReq::kCmd, ChangeBooty);
  service.Handle(net::CSThreeDayActExchangeReq::kCmd, Exchange);
}

}  // namespace devserver
