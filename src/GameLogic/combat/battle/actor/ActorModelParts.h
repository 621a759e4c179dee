#pragma once

// Steps that the model kinds of ActorModel.h share; only their sources include this.

#include <string>

#include "Engine/render/Renderer.h"
#include "Engine/scene/Node.h"
#include "GameLogic/combat/battle/actor/ActorModel.h"
#include "GameProto/res/Monster.h"

namespace LumoGame::ActorModelParts {

inline void SetLayerRecursive(engine::Node& node, int layer) {
  node.SetLayer(layer);
  for (size_t i = 0; i < node.ChildCount(); ++i) SetLayerRecursive(*node.Child(i), layer);
}

inline std::string ModelFileOf(const ResDef::ModelConfig* row) { return row ? row->ModelFile : std::string(); }

// Within the actor's sorting group: mount, wings, body, weapon, treasure, back to front.
inline void SetRendererOrder(engine::Node& node, int order) {
  for (auto* renderer : node.GetComponentsInChildren<engine::Renderer>(true)) renderer->SetSortingOrder(order);
}

// Battle models stand up from the x/z ground plane.
inline engine::Quat StandUp() { return engine::rotation::Euler(engine::Vec3(90, 0, 0)); }

}  // namespace LumoGame::ActorModelParts
