#pragma once

// The effects a model carries: a costume's effect group and a treasure's effects, each on its attach point of the
// model object (the object itself when the point is missing).

#include <cstdint>
#include <vector>

#include "Engine/scene/Node.h"
#include "Support/Ref.h"

namespace LumoGame {

using ModelEffectList = std::vector<lumo::Ref<engine::Node>>;

class ActorModelEffects {
 public:
  // The rows of the group that fit the place (battle or window); nothing for id 0.
  static ModelEffectList CreateFashionKindEffectByEffID(engine::Node& model, uint32_t effectId, int layer,
                                                        bool inBattle);
  // The effects the treasure's base row lists, in order, up to the first that names no row.
  static ModelEffectList CreateFaBaoEffect(engine::Node& model, uint32_t faBaoId, int layer);
  static void DestroyEffect(ModelEffectList& list);
};

}  // namespace LumoGame
