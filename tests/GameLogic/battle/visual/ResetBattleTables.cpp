// Drops the battle tables that a test read from rows of its own, so the next one reads the built content.

#include "GameLogic/battle/level/BattleDisplayCfg.h"
#include "GameLogic/battle/level/LevelCfgMgr.h"
#include "GameLogic/battle/visual/CollectItemVisual.h"

namespace LumoGame::testing {

void ResetBattleTables() {
  LevelCfgMgr::Instance() = LevelCfgMgr();
  MonsterCfgMgr::Instance() = MonsterCfgMgr();
  CollectItemConfigMgr::Instance() = CollectItemConfigMgr();
}

}  // namespace LumoGame::testing
