#pragma once

// Ray casts of line effects in the battle's own physics world. The battle installs the world while it runs;
// without one every cast misses.

#include <cstdint>
#include <optional>

#include "Engine/scene/Transform.h"

namespace LumoGame {

struct EffectRayHit {
  engine::Vec3 point{0};
  engine::Vec3 normal{0};
};

class IEffectRayWorld {
 public:
  virtual ~IEffectRayWorld() = default;
  virtual std::optional<EffectRayHit> Raycast(const engine::Vec3& origin, const engine::Vec3& dir, float maxDist,
                                              int32_t layerMask) const = 0;
};

class EffectRaycaster {
 public:
  static void SetWorld(const IEffectRayWorld* world) { s_world = world; }
  static std::optional<EffectRayHit> Raycast(const engine::Vec3& origin, const engine::Vec3& dir, float maxDist,
                                             int32_t layerMask) {
    return s_world ? s_world->Raycast(origin, dir, maxDist, layerMask) : std::nullopt;
  }

 private:
  static inline const IEffectRayWorld* s_world = nullptr;
};

}  // namespace LumoGame
