/*
 * Passes a boss HP change to the battle logic event, or does nothing without its interface.
 */
#include "GameLogic/combat/battle/skill/SkillLogicEvents.h"

#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/framework/events/IBattleLogic.h"

namespace LumoGame {

void RaiseBossHpChange(GameActor& actor) {
  if (auto* logic = GameEvent::Get<IBattleLogic>()) logic->BossHpChange(actor);
}

}  // namespace LumoGame
