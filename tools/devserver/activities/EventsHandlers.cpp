// The collection events' open activities, their configuration and the role's state at role login, and their
// requests: the social tasks, the account binding's claim, the sweep of a won stage, the cave treasure and the
// gathering of heroes. Each request is checked against the role's kept state, then paid, answered and pushed again.

#include <algorithm>
#include <ctime>

#include "GameProto/net/Account.h"
#include "GameProto/net/EventStoreReview.h"
#include "GameProto/net/Level.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/activities/EventsSamples.h"
#include "devserver/activities/EventsStore.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/ShopRules.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
const int32_t kErrStageLocked = Refusal(TextDefine::LabelId21180031);
constexpr int32_t kSweepGold = 300;
constexpr uint32_t kSweepOre = 2001;

// Runs `change` on the role and its event state under the lock; a success pays the awards it sets, keeps the
// role, answers and runs `pushes`. A refusal pays nothing, shows nothing and leaves the state as it was.
template <class Res, class Change, class Pushes>
void ChangeEvents(GameContext& context, Res res, Change change, Pushes pushes) {
  std::lock_guard lock(EventsMutex());
  EventsRoleState& state = EventsStateOf(context.connection.roleId);
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  net::CSBootyAwardList awards;
  res.Result.Ret =
      role ? ChangeCopy(state, [&](EventsRoleState& s) { return change(*role, s, awards); }) : kResultNoRole;
  if (res.Result.Ret != 0) {
    context.Reply(Res{.Result = res.Result});
    return;
  }
  GrantAwards(*role, awards);
  if constexpr (requires { res.BootyAwardList; }) {
    res.BootyAwardList = awards;
  } else if constexpr (requires { res.BootyList; }) {
    res.BootyList = awards;
  } else if constexpr (requires { res.Booty; }) {
    res.Booty = awards;
  }
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(std::move(res));
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  pushes(*role, state);
}

// ---- social tasks and account binding

void PushFbData(GameContext& context, const EventsRoleState& state) {
  net::CSFbActData data{.IsOpen = 1};
  for (const auto& task : FbTasks().CSFbActCfgList) {
    auto done = state.fbTaskCnt.find(task.TaskID);
    data.TaskList.push_back({.TaskID = task.TaskID,
                             .TaskCnt = done == state.fbTaskCnt.end() ? 0 : done->second,
                             .IsGetAward = static_cast<uint32_t>(state.fbClaimed.contains(task.TaskID) ? 1 : 0)});
  }
  context.Push(std::move(data));
}

const net::CSFbActConfigEntry* FbTask(uint32_t taskId) {
  const auto& tasks = FbTasks().CSFbActCfgList;
  auto found = std::find_if(tasks.begin(), tasks.end(), [&](const auto& t) { return t.TaskID == taskId; });
  return found == tasks.end() ? nullptr : &*found;
}

// Starting a task counts it once for each of its kind: the share, the visit or the group is done on the platform.
void StartFbTask(GameContext& c) {
  const uint32_t type = Body<net::CSFbActOpReq>(c).TaskType;
  ChangeEvents(
      c, net::CSFbActOpRes{},
      [&](StoredRole&, EventsRoleState& s, net::CSBootyAwardList&) {
        bool any = false;
        for (const auto& task : FbTasks().CSFbActCfgList) {
          if (task.TaskType != type) continue;
          uint32_t& done = s.fbTaskCnt[task.TaskID];
          done = std::min(done + 1, task.TaskMaxCnt);
          any = true;
        }
        return any ? 0 : kErrNotReached;
      },
      [&](const StoredRole&, const EventsRoleState& s) { PushFbData(c, s); });
}

void ClaimFbTask(GameContext& c) {
  const uint32_t id = Body<net::CSFbActGetAwardReq>(c).TaskID;
  ChangeEvents(
      c, net::CSFbActGetAwardRes{},
      [&](StoredRole&, EventsRoleState& s, net::CSBootyAwardList& awards) {
        const net::CSFbActConfigEntry* task = FbTask(id);
        if (task == nullptr) return kErrNotReached;
        if (s.fbClaimed.contains(id)) return kErrClaimed;
        auto done = s.fbTaskCnt.find(id);
        if (done == s.fbTaskCnt.end() || done->second < task->TaskMaxCnt) return kErrNotReached;
        s.fbClaimed.insert(id);
        awards = task->TaskBooty;
        return 0;
      },
      [&](const StoredRole&, const EventsRoleState& s) { PushFbData(c, s); });
}

// The platform's binding is reported to the client only; this server has no platform account to check, so it
// pays once per role.
void ClaimBindAward(GameContext& c) {
  ChangeEvents(
      c, net::CSGetAccountBindActAwardRes{},
      [&](StoredRole&, EventsRoleState& s, net::CSBootyAwardList& awards) {
        if (s.bindAwardTime > 0) return kErrClaimed;
        s.bindAwardTime = static_cast<int32_t>(Now());
        awards = BindAwards();
        return 0;
      },
      [&](const StoredRole&, const EventsRoleState& s) {
        c.Push(net::CSNotifyAccountBindActData{.AwardTime = s.bindAwardTime});
      });
}

// ---- the sweep

void Sweep(GameContext& c) {
  const auto levelId = static_cast<uint32_t>(Body<net::CSLevelSaoDangReq>(c).Chapter.ChapterID);
  ChangeEvents(
      c, net::CSLevelSaoDangRes{},
      [&](StoredRole& role, EventsRoleState&, net::CSBootyAwardList& awards) {
        auto won = role.stageWins.find(levelId);
        if (won == role.stageWins.end() || won->second == 0) return kErrStageLocked;
        awards.AwardItem = {{.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD),
                             .AwardItemCnt = kSweepGold},
                            {.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOODS),
                             .AwardItemID = static_cast<int32_t>(kSweepOre),
                             .AwardItemCnt = 1}};
        return 0;
      },
      [](const StoredRole&, const EventsRoleState&) {});
}

}  // namespace

void AddEventsActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now) {
  const EventWindow round = EventRound(now, 8, 1);
  for (ResDef::ActivityType type :
       {ResDef::ActivityType::ACTIVITY_TYPE_CAVE_TREASURE, ResDef::ActivityType::ACTIVITY_TYPE_FB_SHARE,
        ResDef::ActivityType::ACTIVITY_TYPE_GATHERING_OF_HEROES}) {
    activities.ActivityList.push_back({.ActivityID = 89000 + static_cast<int32_t>(type),
                                       .ActivityType = static_cast<int32_t>(type),
                                       .OpenTime = round.open,
                                       .EndTime = round.end});
  }
}

void PushEventsAtLogin(GameContext& context, const StoredRole& role) {
  std::lock_guard lock(EventsMutex());
  EventsRoleState& state = EventsStateOf(context.connection.roleId);
  context.Push(FbTasks());
  PushFbData(context, state);
  context.Push(net::CSNotifyAccountBindActCfg{.IsOpen = 1, .BootyLists = BindAwards()});
  context.Push(net::CSNotifyAccountBindActData{.AwardTime = state.bindAwardTime});
  PushCaveTreasure(context, role, state);
  PushGathering(context, role, state);
}

void AddEventsHandlers(GameService& service) {
  service.KeepRoleState(KeepEventsStates());
  service.Handle(net::CSFbActOpReq::kCmd, StartFbTask);
  service.Handle(net::CSFbActGetAwardReq::kCmd, ClaimFbTask);
  service.Handle(net::CSGetAccountBindActAwardReq::kCmd, ClaimBindAward);
  service.Handle(net::CSLevelSaoDangReq::kCmd, Sweep);
  AddCaveTreasureHandlers(service);
  AddGatheringHandlers(service);
}

}  // namespace devserver
