/*
 * Forwards a boss's HP change to IBattleLogic, and does nothing when Get returns null.
 */
#include "GameLogic/battle/skill/SkillLogicEvents.h"

#include "GameLogic/battle/actor/GameActor.h"
#include "GameLogic/events/IBattleLogic.h"

namespace LumoGame {

void RaiseBossHpChange(GameActor& actor) {
  if (auto* logic = GameEvent::Get<IBattleLogic>()) logic->BossHpChange(actor);
}

}  // namespace LumoGame
