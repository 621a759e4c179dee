// The beginner tasks, the tour and the open activities of the home screen's icons. Task progress is kept per role
// with the role in the store. The tour's start and the stamina are the stored role's.

#include <algorithm>
#include <ctime>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>

#include "GameProto/net/Account.h"
#include "GameProto/net/ActivityVipService.h"
#include "GameProto/net/Task.h"
#include "GameProto/net/Tour.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/PlayerLevel.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptState.h"
#include "devserver/modes/ElementModes.h"
#include "devserver/modes/GodTreeHandlers.h"
#include "devserver/modes/GrottoHandlers.h"
#include "devserver/modes/PveModes.h"
#include "devserver/modes/RoadModes.h"
#include "devserver/modes/TeamModes.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/StageProgress.h"

namespace devserver {

namespace {

constexpr int32_t kActivityNewGuideTask = 67;
constexpr uint32_t kSecondsAnHour = 3600;
constexpr int32_t kErrNoStamina = static_cast<int32_t>(ResDef::TextDefine::LabelId21180032);

// What a task counts: nothing (done on creation), the first chapter's stages won, or the role's level.
enum class TaskGoal { kCreated, kFirstChapterStages, kLevel };

struct TaskDef {
  int32_t id;
  const char* name;
  const char* desc;
  int32_t progressMax;
  int32_t diamond;
  int32_t gold;
  TaskGoal goal;
};

// The chain: the first task is done on creation, the others count what the role has done, the stages won before
// the task came included.
constexpr TaskDef kTasks[] = {
    {9001, "Enter the jianghu", "Create your hero and open the home screen.", 1, 50, 500, TaskGoal::kCreated},
    {9002, "First steps", "Clear three stages of the Bamboo road.", 3, 80, 800, TaskGoal::kFirstChapterStages},
    {9003, "A proper start", "Reach level 5.", 5, 120, 1200, TaskGoal::kLevel},
};

struct RoleState {
  size_t task = 0;
  bool done = true;  // the current task is complete
  bool clicked = false;
  uint32_t tourHoursPushed = 0;  // the whole hours of the tour the last push showed
  uint32_t completeTime = 0;     // when the current task was found complete, 0 for the first task
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RoleState, task, done, clicked, tourHoursPushed, completeTime)

std::mutex g_mutex;
std::map<uint64_t, RoleState> g_roles;

RoleState& StateOf(uint64_t roleId) { return g_roles[roleId]; }

net::CSBootyAwardItem Award(net::BootyItemType type, int32_t count) {
  return {.AwardItemType = static_cast<int32_t>(type), .AwardItemCnt = count};
}

net::CSBootyAwardList TaskAwards(const TaskDef& task) {
  net::CSBootyAwardList list;
  list.AwardItem = {Award(net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND, task.diamond),
                    Award(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD, task.gold)};
  return list;
}

int32_t CountedProgress(const TaskDef& task, const StoredRole& role) {
  switch (task.goal) {
    case TaskGoal::kFirstChapterStages:
      return static_cast<int32_t>(FirstChapterStagesWon(role));
    case TaskGoal::kLevel:
      return static_cast<int32_t>(role.level);
    case TaskGoal::kCreated:
      break;
  }
  return task.progressMax;
}

// The current task's state as the role stands: its progress counted, and complete from the moment it reaches its
// goal, which it stays until claimed.
net::CSNotifyNewGuidTaskData TaskData(RoleState& state, const StoredRole& role) {
  const TaskDef& task = kTasks[state.task];
  const int32_t progress = std::min(CountedProgress(task, role), task.progressMax);
  if (!state.done && progress >= task.progressMax) {
    state.done = true;
    state.completeTime = Now();
  }
  const uint32_t completeTime = state.completeTime != 0 ? state.completeTime : Now();
  return {.TaskID = task.id,
          .CurProgress = state.done ? task.progressMax : progress,
          .CompleteTime = state.done ? completeTime : 0,
          .HaveReceive = 0,
          .IsClick = static_cast<uint8_t>(state.clicked ? 1 : 0)};
}

// The tour pays what its window shows: for each whole hour on the road, up to the longest tour the client shows
// (parameter 12), the hourly drops of the role's level row, or of the nearest row below, as the window reads them.
const ResDef::PlayerExpConfig* HangRow(uint32_t level) {
  const ResDef::PlayerExpConfig* best = nullptr;
  for (const auto& row : ClientTable<ResDef::PlayerExpConfig>()) {
    if (row.Level <= level && (best == nullptr || row.Level > best->Level)) best = &row;
  }
  return best;
}

uint32_t LongestTour() {
  const auto* row = FindRow<ResDef::FuncParamConfig>(
      [](const auto& param) { return param.FuncID == static_cast<int32_t>(ResDef::FuncIdDef::GuaJiMaxTime); });
  return row != nullptr && row->FuncVal > 0 ? static_cast<uint32_t>(row->FuncVal) : 0;
}

uint32_t TourHours(uint32_t seconds) { return std::min(seconds, LongestTour()) / kSecondsAnHour; }

uint32_t SecondsOnTheRoad(const StoredRole& role) {
  const uint32_t now = Now();
  return now > role.tourStart ? now - role.tourStart : 0;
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

net::CSBootyAwardList TourAwards(uint32_t level, uint32_t hours) {
  net::CSBootyAwardList list;
  const ResDef::PlayerExpConfig* row = HangRow(level);
  if (row == nullptr) return list;
  for (const auto& drop : row->HangDropCurrency) {
    const std::optional<net::BootyItemType> type = BootyTypeOf(drop.Type);
    const int64_t count = int64_t{hours} * drop.Num;
    if (type && count > 0) list.AwardItem.push_back(Award(*type, static_cast<int32_t>(count)));
  }
  return list;
}

// The stamina price of a fast tour, as the tour window reads it: in the last open chapter of the main road, the
// row of the first stage not yet won (the chapter's last row once all are won). The elite chapters, which follow
// the main road's in the role's progress, set no price.
uint32_t FastTourPrice(const StoredRole& role) {
  const net::CSLevelData progress = MainRoadDataOf(role);
  if (progress.UnlockList.empty()) return 0;
  const net::CSUnLockChapterInfo& chapter = progress.UnlockList.back();
  std::vector<const ResDef::LevelBaseConfig*> rows;
  for (const auto& row : ClientTable<ResDef::LevelBaseConfig>()) {
    if (row.ChapterID == chapter.ChapterID) rows.push_back(&row);
  }
  if (rows.empty()) return 0;
  size_t won = 0;
  while (won < chapter.UnlockLevelList.size() && chapter.UnlockLevelList[won].FinLevelCnt > 0) ++won;
  return static_cast<uint32_t>(std::max(0, rows[std::min(won, rows.size() - 1)]->QuickTourTiLi));
}

void PushTour(GameContext& context, const StoredRole& role, RoleState& state) {
  state.tourHoursPushed = TourHours(SecondsOnTheRoad(role));
  context.Push(net::CSNotifyTourData{.StartTime = role.tourStart,
                                     .HangTourBooty = TourAwards(role.level, state.tourHoursPushed)});
}

// Credits the gold, diamonds and experience of a reward to the role.
void Credit(StoredRole& role, const net::CSBootyAwardList& awards) {
  for (const auto& item : awards.AwardItem) {
    if (item.AwardItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD)) {
      role.gold += static_cast<uint32_t>(item.AwardItemCnt);
    } else if (item.AwardItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND)) {
      role.diamond += static_cast<uint32_t>(item.AwardItemCnt);
    } else if (item.AwardItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP)) {
      AddExp(role, static_cast<uint32_t>(item.AwardItemCnt));
    }
  }
}

// Keeps the changed role and pushes its new role data.
void Keep(GameContext& context, const StoredRole& role) {
  context.accounts.UpdateRole(context.connection.uin, role);
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
}

void ClaimTask(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSRecvNewGuideTaskAwardReq>();
  std::lock_guard lock(g_mutex);
  RoleState& state = StateOf(context.connection.roleId);
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (role && state.task < std::size(kTasks)) TaskData(state, *role);  // counts what was done since the last push
  net::CSRecvNewGuideTaskAwardRes res;
  if (req == nullptr || !role || state.task >= std::size(kTasks) || !state.done ||
      req->TaskID != kTasks[state.task].id) {
    res.Result.Ret = 1;  // nothing to claim
    context.Reply(std::move(res));
    return;
  }
  res.BootyAwardList = TaskAwards(kTasks[state.task]);
  ++state.task;
  state.done = false;
  state.completeTime = 0;
  res.IsLast = state.task >= std::size(kTasks) ? 1 : 0;
  Credit(*role, res.BootyAwardList);
  Keep(context, *role);
  context.Reply(res);
  if (res.IsLast == 0) context.Push(TaskData(state, *role));
}

void ClickTask(GameContext& context) {
  std::lock_guard lock(g_mutex);
  StateOf(context.connection.roleId).clicked = true;
  context.Reply(net::CSClickNewGuideTaskRes{});
}

// The claim pays the whole hours on the road and keeps the part of an hour begun; the fast tour spends its
// stamina price and pays the longest tour at once, leaving the tour on the road as it was.
template <class Res>
void DrawTour(GameContext& context, bool quick) {
  std::lock_guard lock(g_mutex);
  RoleState& state = StateOf(context.connection.roleId);
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  Res res;
  if (!role) {
    res.Result.Ret = 1;
    context.Reply(std::move(res));
    return;
  }
  uint32_t hours = 0;
  bool passMoved = false;
  if (quick) {
    const uint32_t price = FastTourPrice(*role);
    if (role->stamina < price) {
      res.Result.Ret = kErrNoStamina;
      context.Reply(std::move(res));
      return;
    }
    role->stamina -= price;
    passMoved = CountPassStamina(*role, price);
    hours = TourHours(LongestTour());
  } else {
    const uint32_t seconds = SecondsOnTheRoad(*role);
    hours = TourHours(seconds);
    // At the cap the time beyond it earns nothing, so the new tour starts now.
    role->tourStart = seconds >= LongestTour() ? Now() : role->tourStart + hours * kSecondsAnHour;
  }
  res.BootyList = TourAwards(role->level, hours);
  Credit(*role, res.BootyList);
  Keep(context, *role);
  context.Reply(std::move(res));
  PushTour(context, *role, state);
  if (passMoved) PushPass(context, *role);
}

// The push holds at most 64 activities and the client refuses a longer one whole, so a type opened by two features
// is sent once and what does not fit is left out, named on the server's error output.
void FitOpenActivities(std::vector<net::CSActivityOpenEntry>& list) {
  constexpr size_t kMaxOpenActivities = 64;
  std::vector<net::CSActivityOpenEntry> fitted;
  for (const net::CSActivityOpenEntry& entry : list) {
    const bool seen = std::any_of(fitted.begin(), fitted.end(),
                                  [&](const auto& kept) { return kept.ActivityType == entry.ActivityType; });
    if (seen) continue;
    if (fitted.size() == kMaxOpenActivities) {
      std::cerr << "devserver: no room in the open list for activity " << entry.ActivityID << " (type "
                << entry.ActivityType << ")\n";
      continue;
    }
    fitted.push_back(entry);
  }
  list = std::move(fitted);
}

}  // namespace

void PushGuideTasksAndTour(GameContext& context) {
  const uint32_t now = Now();
  const EventWindow guideRound = EventRound(now, 31, 1);
  net::CSNotifyActivityOpenConfig activities{.ActivityList = {{.ActivityID = 6701,
                                                               .ActivityType = kActivityNewGuideTask,
                                                               .OpenTime = guideRound.open,
                                                               .EndTime = guideRound.end}}};
  AddShopActivities(activities, now);
  AppendWelfareActivities(activities.ActivityList, now, context.connection.roleId);
  AddSocialActivities(activities, now);
  AddEventsActivities(activities, now);
  AddLotteryActivities(activities, now);
  AddWheelLotteryActivities(activities, now);
  AddThreeDayActivities(activities, now);
  AddGreatAdventureActivity(activities, now);
  AddPveActivities(activities, now);
  AddTeamModeActivities(activities, now);
  AddElementModeActivities(activities, now);
  AddGrottoActivity(activities, now);
  AddGodTreeActivity(activities, now);
  AppendFestivalActivities(activities.ActivityList, now);
  AppendSpringActivities(activities.ActivityList);
  AppendSnatchActivities(activities.ActivityList);
  AddLuckActivities(activities, now);
  AddRoadModeActivities(activities, now);
  AddCelebrationActivity(activities);
  FitOpenActivities(activities.ActivityList);
  context.Push(std::move(activities));
  std::lock_guard lock(g_mutex);
  RoleState& state = StateOf(context.connection.roleId);
  net::CSNotifyNewGuidTaskCfg cfg;
  for (const TaskDef& task : kTasks) {
    cfg.TaskDataList.push_back({.TaskID = task.id,
                                .TaskName = task.name,
                                .TaskDesc = task.desc,
                                .ProgressMax = task.progressMax,
                                .BootyAwardList = TaskAwards(task)});
  }
  context.Push(std::move(cfg));
  if (auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId)) {
    if (state.task < std::size(kTasks)) context.Push(TaskData(state, *role));
    PushTour(context, *role, state);
  }
}

void PushGuideTaskProgress(GameContext& context, const StoredRole& role) {
  std::lock_guard lock(g_mutex);
  RoleState& state = StateOf(context.connection.roleId);
  if (state.task < std::size(kTasks)) context.Push(TaskData(state, role));
}

void PushTourOnTheHour(GameContext& context) {
  if (context.connection.roleId == 0) return;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) return;
  std::lock_guard lock(g_mutex);
  RoleState& state = StateOf(context.connection.roleId);
  if (TourHours(SecondsOnTheRoad(*role)) != state.tourHoursPushed) PushTour(context, *role, state);
}

void AddGuideTourHandlers(GameService& service) {
  service.KeepRoleState(KeepStates("guideTasks", g_mutex, g_roles));
  service.Handle(net::CSRecvNewGuideTaskAwardReq::kCmd, ClaimTask);
  service.Handle(net::CSClickNewGuideTaskReq::kCmd, ClickTask);
  service.Handle(net::CSDrawHangTourBootyReq::kCmd,
                 [](GameContext& context) { DrawTour<net::CSDrawHangTourBootyRes>(context, false); });
  service.Handle(net::CSDrawQuickTourBootyReq::kCmd,
                 [](GameContext& context) { DrawTour<net::CSDrawQuickTourBootyRes>(context, true); });
}

}  // namespace devserver
