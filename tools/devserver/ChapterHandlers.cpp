// Chapter progress for the chapter window: a role of an account named "wayfarer..." has finished chapter 101
// and opened chapter 102, sent right after its role login as the game server's role-data push.

#include <string>

#include "GameProto/net/Account.h"
#include "devserver/GameService.h"

namespace devserver {

namespace {

constexpr const char* kWayfarerPrefix = "wayfarer";

net::CSLevelData WayfarerProgress() {
  net::CSUnLockChapterInfo first{.ChapterID = 101};
  for (int32_t id : {1011, 1012, 1013, 1031}) first.UnlockLevelList.push_back({.LevelID = id, .FinLevelCnt = 1});
  net::CSUnLockChapterInfo second{.ChapterID = 102};
  second.UnlockLevelList.push_back({.LevelID = 1021});
  return {.UnlockList = {first, second}};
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
    if (!IsWayfarer(context)) return;
    net::CSNotifyRoleDataDirty dirty;
    dirty.RoleData.LevelData = WayfarerProgress();
    context.Push(std::move(dirty));
  });
}

}  // namespace devserver
