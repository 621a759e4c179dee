// The skill catalogue: the push of the role's unlocked group sets at login, and the requests that put a group in
// use and activate one. A set unlocks when the role reaches its level or wins the stage that its lock text names;
// its first group is then in use. Activation
// takes the items that the group's row asks for.

#include <algorithm>
#include <vector>

#include "GameProto/net/SkillHandbook.h"
#include "GameProto/res/SkillGroup.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/StageProgress.h"

namespace devserver {

namespace {

constexpr int32_t kErrNoRole = 2;
constexpr int32_t kErrUnknown = 3;  // no such group row
constexpr int32_t kErrLocked = Refusal(ResDef::TextDefine::ID_TIPS_SRV_SKILL_SET_LOCKED);
constexpr int32_t kErrOwned = Refusal(ResDef::TextDefine::ID_TIPS_SRV_SKILL_GROUP_ACTIVE);
constexpr int32_t kErrCannotPay = Refusal(ResDef::TextDefine::ID_SkillMap_DotActivate);  // the role lacks the items
constexpr int32_t kErrNotOwned = Refusal(ResDef::TextDefine::ID_TIPS_SRV_SKILL_GROUP_INACTIVE);  // swapping to one
constexpr int32_t kErrCannotDo = Refusal(ResDef::TextDefine::ID_TIPS_SRV_SKILL_GROUP_NOT_BY_ITEMS);

const ResDef::GroupSkillBankConfig* GroupRow(uint32_t groupId) {
  return FindRow<ResDef::GroupSkillBankConfig>([&](const auto& row) { return row.GroupID == groupId; });
}

const ResDef::GroupSkillBankConfig* FirstGroupOf(uint32_t setId) {
  return FindRow<ResDef::GroupSkillBankConfig>([&](const auto& row) { return row.GroupSetID == setId; });
}

// Unlocks the sets whose level or stage the role has reached; answers the sets added.
std::vector<uint32_t> UnlockReached(StoredRole& role) {
  std::vector<uint32_t> added;
  for (const ResDef::GroupUnlockConfig& set : ClientTable<ResDef::GroupUnlockConfig>()) {
    if (role.skillGroupSets.contains(set.GroupSetID)) continue;
    const bool passed = set.UnlockPassLevelID != 0 && StageWon(role, set.UnlockPassLevelID);
    if (role.level < set.UnlockNeedLevel && !passed) continue;
    const auto* first = FirstGroupOf(set.GroupSetID);
    if (first == nullptr) continue;
    role.skillGroupSets[set.GroupSetID] = {first->GroupID, {first->GroupID}};
    added.push_back(set.GroupSetID);
  }
  return added;
}

net::CSSkillGroupSetData SetData(uint32_t setId, const StoredSkillGroupSet& set) {
  return {.GroupSetID = setId, .CurGroupID = set.curGroupId, .GroupList = set.groups};
}

void PushSets(GameContext& context, const StoredRole& role, uint8_t isAll, uint32_t onlySet = 0) {
  net::CSSkillHandbookData push{.IsAll = isAll};
  for (const auto& [id, set] : role.skillGroupSets) {
    if (onlySet != 0 && id != onlySet) continue;
    push.GroupSetList.push_back(SetData(id, set));
    push.CurGroupSetID = id;
  }
  context.Push(std::move(push));
}

bool Owns(const StoredSkillGroupSet& set, uint32_t groupId) {
  return std::find(set.groups.begin(), set.groups.end(), groupId) != set.groups.end();
}

int32_t Swap(StoredRole& role, const ResDef::GroupSkillBankConfig& group) {
  auto set = role.skillGroupSets.find(group.GroupSetID);
  if (set == role.skillGroupSets.end()) return kErrLocked;
  if (!Owns(set->second, group.GroupID)) return kErrNotOwned;
  set->second.curGroupId = group.GroupID;
  return 0;
}

int32_t Activate(StoredRole& role, const ResDef::GroupSkillBankConfig& group) {
  auto set = role.skillGroupSets.find(group.GroupSetID);
  if (set == role.skillGroupSets.end()) return kErrLocked;
  if (Owns(set->second, group.GroupID)) return kErrOwned;
  if (group.ActiveType != 2 && group.ActiveType != 4) return kErrCannotDo;
  if (!TakeItems(role, group.ActiveParam[0], group.ActiveParam[1])) return kErrCannotPay;
  set->second.groups.push_back(group.GroupID);
  return 0;
}

// Answers the request with the change's result and, when it succeeded, pushes the changed set.
template <class Req, class Res, class Change>
void ChangeGroup(GameContext& context, Change change) {
  const auto* req = context.request.Body.Get<Req>();
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  const ResDef::GroupSkillBankConfig* group = req ? GroupRow(req->GroupID) : nullptr;
  Res res;
  res.Result.Ret = !role ? kErrNoRole : group == nullptr ? kErrUnknown : change(*role, *group);
  const bool changed = res.Result.Ret == 0;
  if (changed) context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(std::move(res));
  if (changed) PushSets(context, *role, 0, group->GroupSetID);
}

}  // namespace

void PushSkillHandbook(GameContext& context, StoredRole& role) {
  if (!UnlockReached(role).empty()) context.accounts.UpdateRole(context.connection.uin, role);
  PushSets(context, role, 1);
}

// Each newly unlocked set goes alone, so that the client announces it.
void PushUnlockedSkillSets(GameContext& context, StoredRole& role) {
  const std::vector<uint32_t> added = UnlockReached(role);
  if (added.empty()) return;
  context.accounts.UpdateRole(context.connection.uin, role);
  for (uint32_t setId : added) PushSets(context, role, 0, setId);
}

void AddSkillMapHandlers(GameService& service) {
  service.Handle(net::CSSwapSkillGroupReq::kCmd,
                 [](GameContext& c) { ChangeGroup<net::CSSwapSkillGroupReq, net::CSSwapSkillGroupRes>(c, Swap); });
  service.Handle(net::CSSkillGroupActiveReq::kCmd, [](GameContext& c) {
    ChangeGroup<net::CSSkillGroupActiveReq, net::CSSkillGroupActiveRes>(c, Activate);
  });
}

}  // namespace devserver
