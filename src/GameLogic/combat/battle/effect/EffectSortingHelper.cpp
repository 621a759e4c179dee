/*
 * Chooses the sorting layer for all renderers found under an effect: the actor-back value gives
 * "Shadow", every other value gives "Default", and a null effect is ignored.
 */
#include "GameLogic/combat/battle/effect/EffectSortingHelper.h"

#include "BattleCore/skills/SkillElemData.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Node.h"

namespace LumoGame {

void EffectSortingHelper::RefreshEffectOrder(engine::Node* effect, BattleCore::SkillEffectSortlayer layer) {
  if (!effect) return;
  const char* name = layer == BattleCore::SkillEffectSortlayer::SORTLAYER_ACTOR_BACK ? "Shadow" : "Default";
  for (engine::Renderer* renderer : effect->GetComponentsInChildren<engine::Renderer>(true)) {
    renderer->SetSortingLayerName(name);
  }
}

}  // namespace LumoGame
