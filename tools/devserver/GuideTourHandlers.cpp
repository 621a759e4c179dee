// The beginner tasks, the tour and the open activities of the home screen's icons. Task progress and the tour's
// start are kept per role in memory: a restarted server begins both anew.

#include <algorithm>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>

#include "GameProto/net/Account.h"
#include "GameProto/net/ActivityVipService.h"
#include "GameProto/net/Task.h"
#include "GameProto/net/Tour.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/PlayerLevel.h"
#include "devserver/ClientTables.h"
#include "devserver/GameService.h"
#include "devserver/ShopRules.h"
#include "devserver/StageProgress.h"

namespace devserver {

namespace {

constexpr int32_t kActivityNewGuideTask = 67;
constexpr uint32_t kTourCapSeconds = 7200;  // as the client's longest shown tour
// A new role's tour is backdated by this much, so its first tour push already holds an hour of
// drops instead of none.
constexpr uint32_t kTourStartedBefore = 3600;

struct TaskDef {
  int32_t id;
  const char* name;
  const char* desc;
  int32_t progressMax;
  int32_t diamond;
  int32_t gold;
};

// The chain: the first task is done on creation, the others wait for the player.
constexpr TaskDef kTasks[] = {
    {9001, "Enter the jianghu", "Create your hero and open the home screen.", 1, 50, 500},
    {9002, "First steps", "Clear three stages of the Bamboo road.", 3, 80, 800},
    {9003, "A proper start", "Reach level 5.", 5, 120, 1200},
};

// A default-constructed state is that of a new role: at the first task, with that task already
// complete.
struct RoleState {
  // Index into kTasks. It equals the array's size once the last task is claimed, so check it
  // before indexing.
  size_t task = 0;
  bool done = true;  // the current task is complete
  bool clicked = false;
  // Unix seconds from which the uncollected tour drops are counted. StateOf sets it when the entry
  // is created, and a normal draw moves it to the present.
  uint32_t tourStart = 0;
};

// Guards g_roles and the states in it. The helpers below don't lock, so the handlers hold it for
// their whole run; it isn't recursive, and locking it again in a helper would deadlock.
std::mutex g_mutex;
std::map<uint64_t, RoleState> g_roles;

uint32_t Now() { return static_cast<uint32_t>(std::time(nullptr)); }

// Call with g_mutex held and keep it while using the reference. Later insertions into the map
// don't invalidate that reference.
RoleState& StateOf(uint64_t roleId) {
  auto [found, added] = g_roles.try_emplace(roleId);
  if (added) found->second.tourStart = Now() - kTourStartedBefore;
  return found->second;
}

net::CSBootyAwardItem Award(net::BootyItemType type, int32_t count) {
  return {.AwardItemType = static_cast<int32_t>(type), .AwardItemCnt = count};
}

net::CSBootyAwardList TaskAwards(const TaskDef& task) {
  net::CSBootyAwardList list;
  list.AwardItem = {Award(net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND, task.diamond),
                    Award(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD, task.gold)};
  return list;
}

// Requires state.task to be a valid index, which both callers check first. Progress is all or
// nothing: 0 or the task's maximum. The completion time is the moment of sending, as none is
// stored.
net::CSNotifyNewGuidTaskData TaskData(const RoleState& state) {
  const TaskDef& task = kTasks[state.task];
  return {.TaskID = task.id,
          .CurProgress = state.done ? task.progressMax : 0,
          .CompleteTime = state.done ? Now() : 0,
          .HaveReceive = 0,
          .IsClick = static_cast<uint8_t>(state.clicked ? 1 : 0)};
}

// The tour pays what its window shows: the hourly drops of the role's level row, or of the nearest row below.
const ResDef::PlayerExpConfig* HangRow(uint32_t level) {
  const ResDef::PlayerExpConfig* best = nullptr;
  for (const auto& row : ClientTable<ResDef::PlayerExpConfig>()) {
    // Table order doesn't matter, as each fitting row is compared with the best so far. With rows
    // for levels 1, 10 and 20, level 15 gets row 10; a level below all rows gets null.
    if (row.Level <= level && (best == nullptr || row.Level > best->Level)) best = &row;
  }
  return best;
}

std::optional<net::BootyItemType> BootyTypeOf(int32_t currency) {
  switch (static_cast<ResDef::CurrencyType>(currency)) {
    case ResDef::CurrencyType::CURRENCY_GOLD:
      return net::BootyItemType::BOOTY_ITEM_TYPE_GOLD;
    case ResDef::CurrencyType::CURRENCY_DIAMOND:
      return net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND;
    case ResDef::CurrencyType::CURRENCY_EXP:
      return net::BootyItemType::BOOTY_ITEM_TYPE_EXP;
    default:
      return std::nullopt;  // the tour pays no other currency
  }
}

net::CSBootyAwardList TourAwards(uint32_t level, uint32_t seconds) {
  net::CSBootyAwardList list;
  const ResDef::PlayerExpConfig* row = HangRow(level);
  // Without a row the list stays empty, and the callers send it like any other.
  if (row == nullptr) return list;
  // Only whole minutes count, and at most 120 of them: 3599 seconds give 59.
  const int64_t minutes = std::min(seconds, kTourCapSeconds) / 60;
  for (const auto& drop : row->HangDropCurrency) {
    const std::optional<net::BootyItemType> type = BootyTypeOf(drop.Type);
    // Num is an hourly amount. Multiplying before dividing keeps part hours: 59 minutes at 100 an
    // hour give 5900 / 60 = 98. Dividing first would give 0 for anything under an hour.
    const int64_t count = minutes * drop.Num / 60;
    // Amounts that round down to zero are left out, so right after a draw the list is empty.
    if (type && count > 0) list.AwardItem.push_back(Award(*type, static_cast<int32_t>(count)));
  }
  return list;
}

uint32_t RoleLevel(GameContext& context) {
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  return role ? role->level : 0;
}

void PushTour(GameContext& context, const RoleState& state) {
  context.Push(net::CSNotifyTourData{.StartTime = state.tourStart,
                                     .HangTourBooty = TourAwards(RoleLevel(context), Now() - state.tourStart)});
}

// Credits gold and diamonds of a reward to the role and pushes the new role data.
void Credit(GameContext& context, const net::CSBootyAwardList& awards) {
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) return;
  for (const auto& item : awards.AwardItem) {
    if (item.AwardItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD)) {
      role->gold += static_cast<uint32_t>(item.AwardItemCnt);
    } else if (item.AwardItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND)) {
      role->diamond += static_cast<uint32_t>(item.AwardItemCnt);
    } else if (item.AwardItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP)) {
      // Experience goes through AddExp instead of being added to a field here, unlike the two
      // currencies.
      AddExp(*role, static_cast<uint32_t>(item.AwardItemCnt));
    }
  }
  // The new totals are stored before they are pushed.
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
}

void ClaimTask(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSRecvNewGuideTaskAwardReq>();
  std::lock_guard lock(g_mutex);
  RoleState& state = StateOf(context.connection.roleId);
  net::CSRecvNewGuideTaskAwardRes res;
  // The order of the tests matters: the null check guards the read of TaskID, and the bounds check
  // guards the index into kTasks. A repeated claim fails because the state has already moved on to
  // the next task.
  if (req == nullptr || state.task >= std::size(kTasks) || !state.done || req->TaskID != kTasks[state.task].id) {
    res.Result.Ret = 1;  // nothing to claim
    context.Reply(std::move(res));
    return;
  }
  // Taken before the index moves on, or the player would be paid for the following task.
  res.BootyAwardList = TaskAwards(kTasks[state.task]);
  ++state.task;
  state.done = false;
  res.IsLast = state.task >= std::size(kTasks) ? 1 : 0;
  Credit(context, res.BootyAwardList);
  // Passed without std::move because IsLast is still read below.
  context.Reply(res);
  if (res.IsLast == 0) context.Push(TaskData(state));
}

void ClickTask(GameContext& context) {
  std::lock_guard lock(g_mutex);
  StateOf(context.connection.roleId).clicked = true;
  context.Reply(net::CSClickNewGuideTaskRes{});
}

void DrawTour(GameContext& context, bool quick) {
  std::lock_guard lock(g_mutex);
  RoleState& state = StateOf(context.connection.roleId);
  // The elapsed time must be read before tourStart is reset, or a normal draw would pay nothing. A
  // quick draw pays the full 7200 seconds, whatever has built up.
  net::CSBootyAwardList awards = TourAwards(RoleLevel(context), quick ? kTourCapSeconds : Now() - state.tourStart);
  // A quick draw leaves the start alone, so the drops gathered so far remain to be collected.
  if (!quick) state.tourStart = Now();
  Credit(context, awards);
  if (quick) {
    context.Reply(net::CSDrawQuickTourBootyRes{.BootyList = awards});
  } else {
    context.Reply(net::CSDrawHangTourBootyRes{.BootyList = awards});
  }
  // Reads the role's level again after the credit, so the window shows the drops for the level the
  // role has now.
  PushTour(context, state);
}

}  // namespace

// Sends the activities, then the whole task chain, then the current task's progress and the tour.
// The activity window is computed anew on each call, from a day ago to 30 days ahead.
void PushGuideTasksAndTour(GameContext& context) {
  const uint32_t now = Now();
  net::CSNotifyActivityOpenConfig activities{.ActivityList = {{.ActivityID = 6701,
                                                               .ActivityType = kActivityNewGuideTask,
                                                               .OpenTime = now - 86400,
                                                               .EndTime = now + 30 * 86400}}};
  AddShopActivities(activities, now);
  context.Push(std::move(activities));
  // The activities need no role state, so the lock is taken only from here on.
  std::lock_guard lock(g_mutex);
  const RoleState& state = StateOf(context.connection.roleId);
  net::CSNotifyNewGuidTaskCfg cfg;
  for (const TaskDef& task : kTasks) {
    cfg.TaskDataList.push_back({.TaskID = task.id,
                                .TaskName = task.name,
                                .TaskDesc = task.desc,
                                .ProgressMax = task.progressMax,
                                .BootyAwardList = TaskAwards(task)});
  }
  context.Push(std::move(cfg));
  // Once the chain is finished there is no current task, and only the definitions are sent.
  if (state.task < std::size(kTasks)) context.Push(TaskData(state));
  PushTour(context, state);
}

// Both tour commands share DrawTour, and the lambdas fix which kind of draw it makes.
void AddGuideTourHandlers(GameService& service) {
  service.Handle(net::CSRecvNewGuideTaskAwardReq::kCmd, ClaimTask);
  service.Handle(net::CSClickNewGuideTaskReq::kCmd, ClickTask);
  service.Handle(net::CSDrawHangTourBootyReq::kCmd, [](GameContext& context) { DrawTour(context, false); });
  service.Handle(net::CSDrawQuickTourBootyReq::kCmd, [](GameContext& context) { DrawTour(context, true); });
}

}  // namespace devserver
