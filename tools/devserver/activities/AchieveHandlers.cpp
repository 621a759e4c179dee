// Achievements: the progress of every achievement of the client's table at role login and after every battle
// won, counted from the role (chapters of the main road cleared, gold held, friends made), and the claims of one
// achievement or of all that are due, each checked for full progress, the level chain's chapter and an earlier claim,
// then paid, answered and pushed.

#include <algorithm>

#include "GameProto/net/Account.h"
#include "GameProto/net/Task.h"
#include "GameProto/res/Achieve.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/activities/EventsStore.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/StageProgress.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);

// Behaviour kinds of the sample table.
constexpr int32_t kChaptersCleared = 1;
constexpr int32_t kGoldHeld = 2;
constexpr int32_t kFriendsMade = 4;

int32_t Progress(const StoredRole& role, const ResDef::AchieveBaseConfig& row) {
  switch (row.Behavior.Type) {
    case kChaptersCleared:
      return static_cast<int32_t>(ClearedChapterCount(role));
    case kGoldHeld:
      return static_cast<int32_t>(std::min<uint32_t>(role.gold, INT32_MAX));
    case kFriendsMade:
      return static_cast<int32_t>(role.friends.friends.size());
    default:
      return 0;
  }
}

const ResDef::ChapterConfig* Chapter(int32_t id) {
  return FindRow<ResDef::ChapterConfig>([&](const auto& row) { return row.ChapterID == id; });
}

// The highest chapter number of the normal chapters that the role's progress has opened.
int32_t ReachedChapterNum(const StoredRole& role) {
  int32_t reached = 0;
  for (const net::CSUnLockChapterInfo& chapter : LevelDataOf(role).UnlockList) {
    const ResDef::ChapterConfig* row = Chapter(chapter.ChapterID);
    if (row != nullptr && row->Difficult == 1 && row->ChapterType == 1) reached = std::max(reached, row->ChapterNum);
  }
  return reached;
}

bool Unlocked(const StoredRole& role, const ResDef::AchieveBaseConfig& row) {
  if (row.Classify != static_cast<uint8_t>(ResDef::ResAchieveClassType::ACHIEVE_CLASS_LEVEL)) return true;
  const ResDef::ChapterConfig* needed = Chapter(row.Behavior.Param[0]);
  return needed != nullptr && ReachedChapterNum(role) >= needed->ChapterNum;
}

bool Due(const StoredRole& role, const EventsRoleState& state, const ResDef::AchieveBaseConfig& row) {
  return !state.achieveClaimed.contains(row.ID) && Progress(role, row) >= static_cast<int64_t>(row.MaxProgress) &&
         Unlocked(role, row);
}

void PushAchievements(GameContext& context, const StoredRole& role, const EventsRoleState& state) {
  net::CSAchieveNotifyRes push{.FullList = 1};
  for (const auto& row : ClientTable<ResDef::AchieveBaseConfig>()) {
    push.ArrAchieve.push_back({.AchieveID = row.ID,
                               .Progress = Progress(role, row),
                               .ProgressMax = static_cast<int32_t>(row.MaxProgress),
                               .HaveDrawn = static_cast<uint8_t>(state.achieveClaimed.contains(row.ID) ? 1 : 0)});
  }
  context.Push(std::move(push));
}

// Runs `claim` on the role and its state under the lock; a success pays, answers and pushes the role and the list,
// and a refusal leaves the state as it was.
template <class Res, class Claim>
void ChangeAchievements(GameContext& context, Claim claim) {
  std::lock_guard lock(EventsMutex());
  EventsRoleState& state = EventsStateOf(context.connection.roleId);
  Res res;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  res.Result.Ret =
      role ? ChangeCopy(state, [&](EventsRoleState& s) { return claim(*role, s, res.BootyList); }) : kResultNoRole;
  if (res.Result.Ret != 0) {
    context.Reply(Res{.Result = res.Result});
    return;
  }
  GrantAwards(*role, res.BootyList);
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(res);
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  PushAchievements(context, *role, state);
}

void ClaimOne(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSDrawnAchieveAwardReq>();
  const uint32_t id = req == nullptr ? 0 : req->AchieveID;
  ChangeAchievements<net::CSDrawnAchieveAwardRes>(
      context, [&](StoredRole& role, EventsRoleState& state, net::CSBootyAwardList& awards) {
        const auto* row = FindRow<ResDef::AchieveBaseConfig>([&](const auto& r) { return r.ID == id; });
        if (row == nullptr) return kErrNotReached;
        if (state.achieveClaimed.contains(id)) return kErrClaimed;
        if (!Due(role, state, *row)) return kErrNotReached;
        state.achieveClaimed.insert(id);
        awards = BootyAwards(static_cast<int32_t>(row->BootyID));
        return 0;
      });
}

void ClaimAll(GameContext& context) {
  ChangeAchievements<net::CSAchieveAllAwardRes>(
      context, [&](StoredRole& role, EventsRoleState& state, net::CSBootyAwardList& awards) {
        for (const auto& row : ClientTable<ResDef::AchieveBaseConfig>()) {
          if (!Due(role, state, row)) continue;
          state.achieveClaimed.insert(row.ID);
          const auto paid = BootyAwards(static_cast<int32_t>(row.BootyID));
          awards.AwardItem.insert(awards.AwardItem.end(), paid.AwardItem.begin(), paid.AwardItem.end());
        }
        return awards.AwardItem.empty() ? kErrNotReached : 0;
      });
}

}  // namespace

void PushAchievementProgress(GameContext& context, const StoredRole& role) {
  std::lock_guard lock(EventsMutex());
  PushAchievements(context, role, EventsStateOf(context.connection.roleId));
}

void AddAchieveHandlers(GameService& service) {
  service.Handle(net::CSDrawnAchieveAwardReq::kCmd, ClaimOne);
  service.Handle(net::CSAchieveAllAwardReq::kCmd, ClaimAll);
}

}  // namespace devserver
