#pragma once

#include <cstdint>

namespace LumoGame {

// The session's status of the level it runs, from loading to the return home. The kernel's level logic has its
// own BattleCore::LevelStatus.
enum class LevelStatus : int32_t {
  StatusInit = 0,          // no level, or the level was left
  StatusLoading = 1,       // the level-start task is running
  StatusLoadingErr = 2,    // a table row of the level is missing
  StatusLoaded = 3,        // the battle runs
  StatusWaitFinLevel = 4,  // the finish request is out; waiting for its answer
  StatusFinLevel = 5,      // finished; nothing sets it, but it counts as finished
  StatusWaitExitHome = 6,  // the server accepted the finish; the result screen is up
};

const char* LevelStatusName(LevelStatus status);

}  // namespace LumoGame
