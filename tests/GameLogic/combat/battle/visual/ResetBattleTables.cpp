// Drops the battle tables that a test read from rows of its own and reads every one of them again from the built
// content: a table left unread would be read by whichever test reaches it first, from that test's source.

#include <memory>

#include "../../../FeatureTables.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/visual/CollectItemVisual.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/testing/BuiltTables.h"

namespace LumoGame::testing {

// Leaves the built content as the source, as its caller set it.
void ResetBattleTables() {
  test::LoadBuiltLevelTables();
  ResBinUtil::SetSource(std::make_shared<BuiltGameTables>());
  MonsterCfgMgr::Instance() = MonsterCfgMgr();
  MonsterCfgMgr::Instance().GetMonsterCfg(0);
  MonsterCfgMgr::Instance().GetMapItemCfg(0);
  CollectItemConfigMgr::Instance() = CollectItemConfigMgr();
  CollectItemConfigMgr::Instance().GetItemCfg(0);
}

}  // namespace LumoGame::testing
