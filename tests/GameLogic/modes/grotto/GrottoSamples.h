#pragma once

// Sample state of the grotto: its activity open and a run of tier 1 on layout 9101 (five by four) with the
// entrance and a few cells opened, two buffs among them, and three skills.

#include <ctime>
#include <vector>

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/modes/grotto/MysticalGrottoDataMgr.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Grotto.h"

namespace LumoGame::testing {

inline net::CSMysticalGrottoGridEntry GrottoCell(int32_t x, int32_t y, uint32_t type, int32_t state, uint32_t id) {
  return {.PosX = x, .PosY = y, .Type = type, .State = state, .ID = id};
}

inline void OpenGrottoActivity(bool open = true) {
  const auto now = static_cast<uint32_t>(std::time(nullptr));
  TimeUtil::SetServerTime(now, 0);
  net::CSNotifyActivityOpenConfig config;
  if (open)
    config.ActivityList.push_back(
        {.ActivityID = 9198, .ActivityType = 98, .OpenTime = now - 3600, .EndTime = now + 90000});
  ActivityDataMgr::Instance().OnActivityOpenConfig(config);
}

// A full push of a started run.
inline net::CSNotifyMysticalGrottoData GrottoRun(std::vector<net::CSMysticalGrottoGridEntry> cells,
                                                 uint8_t dirty = 255) {
  return {.DirtyBit = dirty,
          .IsStart = 1,
          .Tier = 1,
          .GridID = 9101,
          .LevelID = 0,
          .WeaponLevel = 1,
          .Stma = 8,
          .BuyStmaCnt = 2,
          .RandomSkillCnt = 1,
          .ResetCnt = 1,
          .Crystal = 40,
          .SkillList = {6201, 6211, 2201},
          .GridList = std::move(cells),
          .GiftList = {{.GoodsID = 91102, .BuyCnt = 1}}};
}

inline std::vector<net::CSMysticalGrottoGridEntry> SampleGrottoCells() {
  return {GrottoCell(3, 4, 1, 1, 91001), GrottoCell(2, 4, 7, 1, 91008), GrottoCell(3, 3, 3, 2, 91007),
          GrottoCell(4, 4, 4, 1, 91002), GrottoCell(4, 3, 6, 1, 91004), GrottoCell(5, 3, 8, 1, 91009),
          GrottoCell(5, 2, 6, 1, 91005), GrottoCell(1, 1, 2, 0, 91010)};
}

inline void FillGrottoSample() {
  OpenGrottoActivity();
  MysticalGrottoDataMgr::Instance().OnRoleLogout();
  const net::CSNotifyMysticalGrottoData run = GrottoRun(SampleGrottoCells());
  MysticalGrottoDataMgr::Instance().UpdateDataFromSrv(&run);
}

}  // namespace LumoGame::testing
