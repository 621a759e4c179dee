#pragma once

// The bone behind an attach point of a skeleton: placed from the point's side, and either following its bone
// (the point copies the bone) or overriding it (the bone copies the point, as a rider's bind bone does on a mount).

#include "Engine/scene/Transform.h"

namespace LumoGame {

class ActorBoneOverride {
 public:
  // Puts the point's bone at a local position and sets whether the point follows the bone again. A point that
  // rides on no bone is left alone.
  static void Set(engine::Transform& point, engine::Vec2 bonePos, bool follow);
};

}  // namespace LumoGame
