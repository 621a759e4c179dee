#pragma once

// Hero-road pushes for the tests: three levels (1011 with a cap of 50, 1012 of 60, 1021 without a cap), value
// earned on the first and the last, 25 of today's 100.

#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/modes/xiakeroad/XiaKeRoadDataMgr.h"
#include "GameProto/net/HeroRoad.h"

namespace LumoGame::testing {

inline net::CSNotifyXiaKeRoadValueConfig HeroRoadConfig() {
  return {.XiaKeRoadValueCfg = {{.LevelID = 1011, .PassValue = 10, .ValueMax = 50},
                                {.LevelID = 1012, .PassValue = 15, .ValueMax = 60},
                                {.LevelID = 1021, .PassValue = 25, .ValueMax = 0}},
          .AllLevelDailyValueMax = 100,
          .XiaKeDiffFightVal = 5000};
}

inline net::CSNotifyXiaKeRoadData HeroRoadData(bool on) {
  return {.IsXiaKe = static_cast<uint8_t>(on ? 1 : 0),
          .XiaKeValue = 120,
          .DailyXiaKeValue = 25,
          .XiaKeValueList = {{.LevelID = 1011, .XiaKeValue = 20}, {.LevelID = 1021, .XiaKeValue = 5}}};
}

inline void FillHeroRoad(bool on) {
  if (CurPlayerData() == nullptr) CreateCurPlayerData();
  XiaKeRoadDataMgr::Instance().UpdateXiaKeRoldCfgData(HeroRoadConfig());
  XiaKeRoadDataMgr::Instance().UpdateXiaKeRoldData(HeroRoadData(on));
}

}  // namespace LumoGame::testing
