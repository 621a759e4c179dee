/*
 * Passes the kill event on to the IBattleLogic interface, doing nothing when the lookup returns
 * null.
 */
#include "GameLogic/combat/battle/level/LevelEvents.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleLogic.h"

namespace LumoGame::LevelEvents {

void OnKillAny() {
  if (auto* logic = GameEvent::Get<IBattleLogic>()) logic->OnKillAny();
}

}  // namespace LumoGame::LevelEvents
