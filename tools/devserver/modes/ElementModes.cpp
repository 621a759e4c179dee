// What the custom boss, the element team and the cellar share on the development server: their server day, the
// activities they run in, and the entry points the level flow, the login and the charge call.

#include "devserver/modes/ElementModes.h"

#include <ctime>

#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ServerClock.h"

namespace devserver {

namespace {

constexpr uint32_t kDaySeconds = 86400;
constexpr uint32_t kDayStart = 75600;  // the server day begins at 21:00 UTC
constexpr int32_t kCustomBossActivity = 32;
constexpr int32_t kCellarActivity = 50;
constexpr int32_t kActivityIdBase = 8700;

}  // namespace

uint32_t ElementModeNow() { return Now(); }
uint32_t ElementModeDay(uint32_t seconds) { return (seconds - kDayStart) / kDaySeconds; }

int32_t StartElementModeBattle(GameContext& context, uint32_t levelId, uint64_t battleGid) {
  const int32_t refused = StartTowerBattle(context, levelId, battleGid);
  return refused != 0 ? refused : StartCellarBattle(context, levelId, battleGid);
}

void SettleElementModeBattle(GameContext& context, StoredRole& role, const ServerBattle& battle, bool win,
                             net::CSFinLevelRes& res) {
  SettleCustomBossBattle(context, role, battle, win);
  SettleTowerBattle(context, role, battle, win);
  SettleCellarBattle(context, role, battle, win, res);
}

void AddElementModeHandlers(GameService& service) {
  AddCustomBossHandlers(service);
  AddElementTeamHandlers(service);
  AddCellarHandlers(service);
}

void PushElementModesAtLogin(GameContext& context, const StoredRole& role) {
  PushCustomBossAtLogin(context, role);
  PushElementTeamAtLogin(context, role);
  PushCellarAtLogin(context, role);
}

void AddElementModeActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now) {
  const uint32_t dayStart = ElementModeDay(now) * kDaySeconds + kDayStart;
  for (int32_t type : {kCustomBossActivity, kCellarActivity}) {
    activities.ActivityList.push_back({.ActivityID = kActivityIdBase + type,
                                       .ActivityType = type,
                                       .OpenTime = dayStart,
                                       .EndTime = dayStart + kDaySeconds - 1});
  }
}

}  // namespace devserver
