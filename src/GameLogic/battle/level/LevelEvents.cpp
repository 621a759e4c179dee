/*
 * Forwards a kill to the IBattleLogic handler, doing nothing when GameEvent returns none.
 */
#include "GameLogic/battle/level/LevelEvents.h"

#include "GameLogic/core/GameEvent.h"
#include "GameLogic/events/IBattleLogic.h"

namespace LumoGame::LevelEvents {

void OnKillAny() {
  if (auto* logic = GameEvent::Get<IBattleLogic>()) logic->OnKillAny();
}

}  // namespace LumoGame::LevelEvents
