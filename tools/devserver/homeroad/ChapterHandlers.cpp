// Chapter progress for the chapter window: a role of an account named "wayfarer..." has finished chapter 101
// and opened chapter 102. The wins are stored at its first role login and sent right after it, as the game
// server's role-data push.

#include <string>

#include "GameProto/net/Account.h"
#include "devserver/frame/GameService.h"
#include "devserver/rules/StageProgress.h"

namespace devserver {

namespace {

constexpr const char* kWayfarerPrefix = "wayfarer";

// Chapter 101's stages, each won once, unless the role has won stages of its own.
StoredRole WayfarerRole(GameContext& context) {
  StoredRole role = *context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (role.stageWins.empty()) {
    for (uint32_t id : {1011u, 1012u, 1013u, 1031u}) role.stageWins[id] = 1;
    context.accounts.UpdateRole(context.connection.uin, role);
  }
  return role;
}

bool IsWayfarer(const GameContext& context) {
  const auto account = context.accounts.Account(context.connection.uin);
  return account && account->name.starts_with(kWayfarerPrefix);
}

}  // namespace

void AddChapterHandlers(GameService& service) {
  GameHandler login = service.HandlerOf(net::CSRoleLoginReq::kCmd);
  service.Handle(net::CSRoleLoginReq::kCmd, [login](GameContext& context) {
    login(context);
    if (context.connection.roleId == 0 || !IsWayfarer(context)) return;
    net::CSNotifyRoleDataDirty dirty;
    dirty.RoleData.LevelData = LevelDataOf(WayfarerRole(context));
    context.Push(std::move(dirty));
  });
}

}  // namespace devserver
