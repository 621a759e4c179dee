// The relive in a running level (4102, answered by 4103): the n-th relive of a battle costs the diamonds of the
// n-th relive-cost row, paid from the role's wallet; a row-less relive is free. A battle has the relives of its
// level's row, as the client's relive window counts them, and none past them; they are counted with the battle,
// which its role's kept state holds across a reconnect and a restart.

#include "GameProto/net/Account.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/rules/EquipRules.h"

namespace devserver {

namespace {

constexpr int32_t kErrNoRole = 2;
constexpr int32_t kErrNoBattle = 4102;
constexpr int32_t kErrCannotPay = 6;  // the role lacks the diamonds
constexpr int32_t kErrNoReliveLeft = static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_SRV_NO_RELIVE_LEFT);

// The relives the level allows a battle, as its row gives them: none without a row.
int32_t RelivesAllowed(uint32_t levelId) {
  const auto* level = FindRow<ResDef::LevelBaseConfig>([levelId](const auto& row) { return row.LevelID == levelId; });
  return level ? static_cast<int32_t>(level->MaxReliveCount) : 0;
}

uint32_t ReliveCost(int32_t reliveNumber) {
  for (const auto& row : ClientTable<ResDef::ReliveCostConfig>()) {
    if (row.ReliveCnt == reliveNumber) return row.Diamond > 0 ? static_cast<uint32_t>(row.Diamond) : 0;
  }
  return 0;
}

int32_t PayRelive(GameContext& context) {
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role || role->roleId != context.connection.roleId) return kErrNoRole;
  std::optional<int32_t> number = NextRelive(context.accounts, role->roleId);
  const std::optional<uint32_t> levelId = RunningLevelOf(context.accounts, role->roleId);
  if (!number || !levelId) return kErrNoBattle;
  if (*number > RelivesAllowed(*levelId)) return kErrNoReliveLeft;
  const uint32_t cost = ReliveCost(*number);
  if (role->diamond < cost) return kErrCannotPay;
  CountRelive(context.accounts, role->roleId);
  if (cost == 0) return 0;
  equip::PayDiamonds(*role, cost);
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  return 0;
}

void Relive(GameContext& context) {
  net::CSLevelReliveRes res;
  res.Result.Ret = PayRelive(context);
  context.Reply(res);
}

}  // namespace

void AddReliveHandlers(GameService& service) { service.Handle(net::CSLevelReliveReq::kCmd, Relive); }

}  // namespace devserver
