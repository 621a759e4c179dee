#pragma once

// Line, ray and sphere casts against the engine's colliders, with layer masks, and the cast that finds the
// ground under a point. Directions need not be unit length. A shape that already holds a cast's start is not hit,
// so an actor's own volume never blocks its casts.

#include <cstdint>

#include "Engine/physics/Physics.h"

namespace LumoGame {

using engine::QueryTriggerInteraction;
using engine::RaycastHit;

class ZPhysics {
 public:
  static constexpr float MAX_SCENE_SIZE = 10000.0f;

  static bool LinecastCheck(const engine::Vec3& startPos, const engine::Vec3& endPos, uint32_t layerMask);
  static bool Linecast(const engine::Vec3& startPos, const engine::Vec3& endPos, RaycastHit& hit, uint32_t layerMask);
  // The hit point, or (0, 0, 0) and false.
  static bool Linecast(const engine::Vec3& startPos, const engine::Vec3& endPos, uint32_t layerMask,
                       engine::Vec3& hitPos);
  static bool Raycast(const engine::Vec3& origin, const engine::Vec3& direction, RaycastHit& hitInfo, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction trigger = QueryTriggerInteraction::UseGlobal);
  static bool SphereCast(const engine::Vec3& origin, float radius, const engine::Vec3& dir, RaycastHit& hitInfo,
                         float maxDistance, uint32_t layerMask,
                         QueryTriggerInteraction trigger = QueryTriggerInteraction::UseGlobal);
  // A sphere cast, else a ray of radius + maxDistance.
  static bool SphereOrLineCast(const engine::Vec3& origin, float radius, const engine::Vec3& dir, RaycastHit& hitInfo,
                               float maxDistance, uint32_t layerMask,
                               QueryTriggerInteraction trigger = QueryTriggerInteraction::UseGlobal);
  // The free distance in front of an actor on the ground plane, never negative.
  static bool SphereOrLineCastForActor(engine::Vec3 origin, float radius, engine::Vec3 dir, float& dist,
                                       float maxDistance, uint32_t layerMask);
  // Straight down from maxHeight over (x, z); y is not used.
  static bool CastPositionOntoGround(float x, float y, float z, engine::Vec3& ground, float maxHeight,
                                     uint32_t layerMask);
  static bool CastPositionOntoGround(float x, float y, float z, engine::Vec3& ground, uint32_t layerMask) {
    return CastPositionOntoGround(x, y, z, ground, MAX_SCENE_SIZE + 1, layerMask);
  }
};

class ZMoveUtil {
 public:
  static inline float GroundHeight = 0;
  static inline float MoveCheckHeight = 0.5f;
  static inline float ActorPosScale = 1.23f;
  static engine::Quat Left90Rotate() { return engine::rotation::AngleAxis(-90, engine::Vec3(0, 1, 0)); }
  static engine::Quat Right90Rotate() { return engine::rotation::AngleAxis(90, engine::Vec3(0, 1, 0)); }

  // Raises y to the ground height when it is lower; always true.
  static bool MoveToGround(const engine::Vec3& pos, engine::Vec3& groundPos);
};

}  // namespace LumoGame
