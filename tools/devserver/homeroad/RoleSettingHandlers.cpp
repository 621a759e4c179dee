// Renaming a role, changing its body type and clearing the settings' red dots. Each answers with a result and, on
// success, pushes the changed role data the way the game server does.

#include <algorithm>
#include <ctime>
#include <string>

#include "Engine/text/NameText.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Task.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/ClientText.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// As the sample item table's rename card, the client's parameter RenameCardItemID.
constexpr uint32_t kRenameCardItem = 1003;
// As the client's parameter ModifyBodyTypeTime: a role may change its body type for seven days.
constexpr uint32_t kModifyBodyTypeSeconds = 7 * 24 * 3600;
// The signature's room in the role's base data, in bytes, its terminator left out.
constexpr size_t kMaxSignBytes = 127;
constexpr int32_t kErrNoRole = 2;

constexpr int32_t Err(TextDefine id) { return static_cast<int32_t>(id); }

// Takes one rename card from the bag; false when there is none.
bool TakeRenameCard(StoredRole& role) {
  auto card = std::find_if(role.items.begin(), role.items.end(),
                           [](const StoredItem& item) { return item.itemId == kRenameCardItem && item.count > 0; });
  if (card == role.items.end()) return false;
  if (--card->count == 0) role.items.erase(card);
  return true;
}

// The renames a role may make a day, as the client's parameter RenameCardDailyUseNum; 0 sets no limit.
uint32_t RenamesADay() {
  const auto* row = FindRow<ResDef::FuncParamConfig>(
      [](const auto& r) { return r.FuncID == static_cast<int32_t>(ResDef::FuncIdDef::RenameCardDailyUseNum); });
  return row == nullptr || row->FuncVal <= 0 ? 0 : static_cast<uint32_t>(row->FuncVal);
}

// The day's limit holds whether the rename is free or paid with a card, as the client checks it before either.
net::ProtoResult Rename(const AccountStore& accounts, StoredRole& role, const std::string& name) {
  if (int32_t refusal = NameRuleRefusal(name); refusal != 0) return {refusal};
  if (accounts.IsRoleNameTaken(role.worldId, name, role.roleId)) return {Err(TextDefine::ID_TIPS_ROLE_NAME_TAKEN)};
  if (MoveToLaterDay(role.renameDay, DayOf(Now()))) role.renamesToday = 0;
  const uint32_t limit = RenamesADay();
  if (limit != 0 && role.renamesToday >= limit) {
    return {Err(TextDefine::ID_TIPS_CHANGE_NAME_NUM_LIMIT), {std::to_string(limit)}};
  }
  if (role.freeRenames > 0) {
    --role.freeRenames;
  } else if (!TakeRenameCard(role)) {
    return ShortOfItem(kRenameCardItem);
  }
  ++role.renamesToday;
  role.name = name;
  return {};
}

int32_t ModifyBodyType(StoredRole& role, int32_t bodyType) {
  if (bodyType != static_cast<int32_t>(net::RoleBodyType::ROLE_BODY_MALE) &&
      bodyType != static_cast<int32_t>(net::RoleBodyType::ROLE_BODY_FEMALE)) {
    return Err(TextDefine::ID_TIPS_CHANGE_SEX_INVALID);
  }
  if (bodyType == role.bodyType) return Err(TextDefine::LabelId21180013);
  if (Now() > role.createTime + kModifyBodyTypeSeconds) {
    return Err(TextDefine::ID_TIPS_CHANGE_SEX_INVALID);
  }
  role.bodyType = bodyType;
  return 0;
}

// The signature is kept as valid text, which must still fit its room.
int32_t SetSign(StoredRole& role, const std::string& sign) {
  if (sign.empty()) return Err(TextDefine::ID_LABEL_SETTING_SIGN_EMPTY);
  std::string valid = ValidText(sign);
  if (valid.size() > kMaxSignBytes) return Err(TextDefine::ID_LABEL_SETTING_SIGN_TOO_LONG);
  role.sign = std::move(valid);
  return 0;
}

void PushRoleData(GameContext& context, const StoredRole& role, bool bodyTypeChanged) {
  net::CSNotifyRoleDataDirty notify;
  notify.RoleData = RoleData(role);
  notify.RoleData.BaseData->IsModifyBodyType = bodyTypeChanged ? 1 : 0;
  context.Push(std::move(notify));
}

// Runs `change` on the connection's role and keeps it when the change succeeds.
template <class Res, class Change>
void ChangeRole(GameContext& context, Change change, bool bodyType) {
  Res res;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  res.Result = role ? AsResult(change(*role)) : AsResult(kErrNoRole);
  const bool changed = res.Result.Ret == 0;
  if (changed) context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(std::move(res));
  if (changed) PushRoleData(context, *role, bodyType);
}

void RoleRename(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSRoleRenameReq>();
  // Trimmed as a new role's name is: one of blanks only is refused as empty.
  std::string name = req ? std::string(engine::names::Trim(req->RoleName)) : std::string();
  ChangeRole<net::CSRoleRenameRes>(
      context, [&](StoredRole& role) { return Rename(context.accounts, role, name); }, false);
}

void RoleModifyBodyType(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSRoleModifyBodyTypeReq>();
  int32_t bodyType = req ? static_cast<int32_t>(req->BodyType) : 0;
  ChangeRole<net::CSRoleModifyBodyTypeRes>(
      context, [&](StoredRole& role) { return ModifyBodyType(role, bodyType); }, true);
}

// The signature is shown in the profile and the role's details, from the role data pushed after it.
void SetPersonalSign(GameContext& context) {
  const std::string sign = Body<net::CSSetPersonalSignReq>(context).Sign;
  ChangeRole<net::CSSetPersonalSignRes>(context, [&](StoredRole& role) { return SetSign(role, sign); }, false);
}

// The personal settings clear a red dot once its button is pressed. This server lights none, so clearing one is
// answered at once for a role.
void ClearRedNode(GameContext& context) {
  net::CSClearRedNodeRes res;
  if (!context.accounts.RoleOf(context.connection.uin, context.connection.worldId)) res.Result.Ret = kErrNoRole;
  context.Reply(std::move(res));
}

}  // namespace

void AddRoleSettingHandlers(GameService& service) {
  service.Handle(net::CSRoleRenameReq::kCmd, RoleRename);
  RefuseUndecodableName(service, net::CSRoleRenameReq::kCmd);
  service.Handle(net::CSRoleModifyBodyTypeReq::kCmd, RoleModifyBodyType);
  service.Handle(net::CSClearRedNodeReq::kCmd, ClearRedNode);
  service.Handle(net::CSSetPersonalSignReq::kCmd, SetPersonalSign);
}

}  // namespace devserver
