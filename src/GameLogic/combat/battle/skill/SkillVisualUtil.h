#pragma once

// Small helpers shared by the skill, impact and buff visuals.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <variant>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/EntityVisual.h"
#include "Engine/scene/Transform.h"
#include "GameLogic/combat/battle/actor/GameActor.h"

namespace BattleCore {
class SkillElemLineEffect;
}

namespace LumoGame {

class EffectSys;

// The effect system while it runs, else null.
EffectSys* Effects();
// A uniform pick in [0, count) from the presentation's own generator; the battle's generator is never touched.
size_t PresentationRandom(size_t count);
engine::Quat LookRotationOrIdentity(const engine::Vec3& forward);
// The actor's kernel facing as a float vector (+z when it has no entity).
engine::Vec3 KernelForward(GameActor* actor);
engine::Quat KernelFacingRotation(GameActor* actor);
int32_t SceneColliderLayerMask(const BattleCore::SkillElemLineEffect& elem);

uint32_t PlaySkillSound(int32_t soundResId);
uint32_t PlayingSkillSound(int32_t soundResId);
void StopSkillSound(uint32_t audioGID);

// The parameter of the event being delivered to the actor, when it is an object of type T.
template <class T>
const T* CurrentParamAs(GameActor* actor, int32_t eventId) {
  if (GameActor::IsNull(actor) || !actor->BindEntity()) return nullptr;
  const BattleCore::VisualEventParam& param = actor->BindEntity()->EventParam().GetCurrentParam(eventId);
  const BattleCore::VisualParamObject* obj = nullptr;
  if (const auto* raw = std::get_if<const BattleCore::VisualParamObject*>(&param)) obj = *raw;
  if (const auto* shared = std::get_if<std::shared_ptr<const BattleCore::VisualParamObject>>(&param))
    obj = shared->get();
  if (const auto* pooled = std::get_if<BattleCore::PooledVisualParam>(&param)) obj = pooled->obj;
  return dynamic_cast<const T*>(obj);
}

}  // namespace LumoGame
