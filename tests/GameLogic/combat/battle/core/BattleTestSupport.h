#pragma once

// The kernel driver of the game with the built content's battle tables and authored data.

#include <fstream>
#include <iterator>

#include "Engine/content/ContentLibrary.h"
#include "GameLogic/combat/battle/core/BattleCoreDriver.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/testing/BuiltTables.h"

namespace LumoGame::testing {

inline BattleCoreSys& ContentBattleCore() {
  BattleCoreSys& core = BattleCoreSys::Instance();
  static bool initialised = false;
  if (!initialised) {
    initialised = true;
    core.OnInit();
  }
  core.Driver().SetDataSource(std::make_shared<FolderBattleDataSource>(engine::ContentLibrary::DefaultRoot().string()));
  return core;
}

}  // namespace LumoGame::testing
