// The hero road (function 227): the sample road of four levels, each role's hero state, the value it holds and
// has earned today and on each level, the switch, and the value a verified win of a listed level earns while the
// hero state is on, up to the level's cap (0: none) and the daily cap.

#include <algorithm>
#include <ctime>
#include <vector>

#include "GameProto/net/HeroRoad.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/modes/RoadModes.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr int32_t kErrDailyFull = 89101;  // a row of the hero road's own texts
constexpr int32_t kErrBadState = static_cast<int32_t>(TextDefine::ID_TIPS_NOT_OPEN);
constexpr uint32_t kDaySeconds = 86400;
constexpr uint32_t kDailyCap = 100;
constexpr uint32_t kFightValueGap = 5000;

// The hero road's day begins at 00:00 UTC, when its home icon's dot comes back, and the day's cap starts again.
uint32_t Today() { return Now() / kDaySeconds; }

const net::CSNotifyXiaKeRoadValueConfig& RoadConfig() {
  static const net::CSNotifyXiaKeRoadValueConfig config = [] {
    net::CSNotifyXiaKeRoadValueConfig c{.AllLevelDailyValueMax = kDailyCap, .XiaKeDiffFightVal = kFightValueGap};
    c.XiaKeRoadValueCfg = {{.LevelID = 1011, .PassValue = 10, .ValueMax = 50},
                           {.LevelID = 1012, .PassValue = 15, .ValueMax = 60},
                           {.LevelID = 1013, .PassValue = 20, .ValueMax = 80},
                           {.LevelID = 1021, .PassValue = 25, .ValueMax = 0}};
    return c;
  }();
  return config;
}

StoredHeroRoad& RoadToday(StoredRole& role) {
  if (MoveToLaterDay(role.heroRoad.day, Today())) role.heroRoad.dailyValue = 0;
  return role.heroRoad;
}

net::CSNotifyXiaKeRoadData RoadPush(StoredRole role) {
  const StoredHeroRoad& h = RoadToday(role);
  net::CSNotifyXiaKeRoadData push{
      .IsXiaKe = static_cast<uint8_t>(h.isXiaKe ? 1 : 0), .XiaKeValue = h.value, .DailyXiaKeValue = h.dailyValue};
  for (const auto& [level, value] : h.levelValues)
    push.XiaKeValueList.push_back({.LevelID = level, .XiaKeValue = value});
  return push;
}

// The state asked for must be 0 or 1; the hero state cannot be switched on once today's value is full.
int32_t SetState(StoredRole& role, uint8_t state) {
  if (state > 1) return kErrBadState;
  StoredHeroRoad& h = RoadToday(role);
  if (state == 1 && h.dailyValue >= RoadConfig().AllLevelDailyValueMax) return kErrDailyFull;
  h.isXiaKe = state == 1;
  return 0;
}

void SetXiaKeState(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSSetXiaKeStateReq>();
  const uint8_t state = req ? req->IsXiaKe : 2;
  ChangeRole(
      context, net::CSSetXiaKeStateRes{}, [state](StoredRole& role) { return SetState(role, state); },
      [&context](const StoredRole& role) { context.Push(RoadPush(role)); });
}

uint32_t Earned(uint32_t pass, uint32_t cap, uint32_t held) {
  return cap == 0 ? pass : std::min(pass, cap - std::min(cap, held));
}

}  // namespace

// A win of a listed level while the hero state is on earns its pass value, within the level's and the day's caps.
void SettleHeroRoadBattle(GameContext& context, StoredRole& role, const ServerBattle& battle,
                          const net::CSFinLevelRes& res) {
  if (res.IsWin == 0 || !role.heroRoad.isXiaKe) return;
  const auto& levels = RoadConfig().XiaKeRoadValueCfg;
  const auto entry =
      std::find_if(levels.begin(), levels.end(), [&](const auto& e) { return e.LevelID == battle.levelId; });
  if (entry == levels.end()) return;
  StoredHeroRoad& h = RoadToday(role);
  uint32_t& onLevel = h.levelValues[entry->LevelID];
  uint32_t gain = Earned(static_cast<uint32_t>(std::max(entry->PassValue, 0)),
                         static_cast<uint32_t>(std::max(entry->ValueMax, 0)), onLevel);
  gain = Earned(gain, RoadConfig().AllLevelDailyValueMax, h.dailyValue);
  if (gain == 0) return;
  onLevel += gain;
  h.dailyValue += gain;
  h.value += gain;
  context.Push(RoadPush(role));
}

void AddHeroRoadHandlers(GameService& service) { service.Handle(net::CSSetXiaKeStateReq::kCmd, SetXiaKeState); }

void PushHeroRoadAtLogin(GameContext& context, const StoredRole& role) {
  context.Push(RoadConfig());
  context.Push(RoadPush(role));
}

}  // namespace devserver
