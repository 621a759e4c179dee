// The engine layers a line effect's ray stops at. Apart from the rest of the skill helpers, whose effect headers
// name the sort layers differently from the actor sorting header.

#include "BattleCore/skills/SkillElemData.h"
#include "GameLogic/combat/battle/actor/ActorSorting.h"
#include "GameLogic/combat/battle/skill/SkillVisualUtil.h"

namespace LumoGame {

int32_t SceneColliderLayerMask(const BattleCore::SkillElemLineEffect& elem) {
  const auto* mask = elem.m_raycastMask.get();
  return mask ? static_cast<int32_t>(ActorLayer::GetSceneColliderLayerMask(*mask)) : 0;
}

}  // namespace LumoGame
