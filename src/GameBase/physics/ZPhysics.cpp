/*
 * Runs the engine's casts with shapes around the start point skipped, and turns each optional
 * result into a bool plus an output parameter. The line, ray and sphere casts pass their result
 * through `Keep`; the combined casts build on these, trying a sphere first and then a ray, or
 * aiming straight down for the ground. The actor cast takes its height from a mutable static of
 * `ZMoveUtil`, so changing that moves later casts.
 */
#include "GameBase/physics/ZPhysics.h"

#include <algorithm>

namespace LumoGame {
namespace {

constexpr auto kSkip = engine::StartInside::Skip;

// On a miss `hit` keeps what the caller had in it, so its fields mean something only after true.
bool Keep(const std::optional<RaycastHit>& found, RaycastHit& hit) {
  if (found) hit = *found;
  return found.has_value();
}

}  // namespace

bool ZPhysics::LinecastCheck(const engine::Vec3& startPos, const engine::Vec3& endPos, uint32_t layerMask) {
  RaycastHit hit;
  return Linecast(startPos, endPos, hit, layerMask);
}

bool ZPhysics::Linecast(const engine::Vec3& startPos, const engine::Vec3& endPos, RaycastHit& hit, uint32_t layerMask) {
  return Keep(engine::Physics::Linecast(startPos, endPos, layerMask, kSkip), hit);
}

bool ZPhysics::Linecast(const engine::Vec3& startPos, const engine::Vec3& endPos, uint32_t layerMask,
                        engine::Vec3& hitPos) {
  RaycastHit hit;
  bool found = Linecast(startPos, endPos, hit, layerMask);
  // Unlike the `RaycastHit` overload, a miss overwrites the output here.
  hitPos = found ? hit.point : engine::Vec3(0, 0, 0);
  return found;
}

bool ZPhysics::Raycast(const engine::Vec3& origin, const engine::Vec3& direction, RaycastHit& hitInfo,
                       float maxDistance, uint32_t layerMask, QueryTriggerInteraction trigger) {
  return Keep(engine::Physics::Raycast(origin, direction, maxDistance, layerMask, trigger, kSkip), hitInfo);
}

bool ZPhysics::SphereCast(const engine::Vec3& origin, float radius, const engine::Vec3& dir, RaycastHit& hitInfo,
                          float maxDistance, uint32_t layerMask, QueryTriggerInteraction trigger) {
  return Keep(engine::Physics::SphereCast(origin, radius, dir, maxDistance, layerMask, trigger, kSkip), hitInfo);
}

bool ZPhysics::SphereOrLineCast(const engine::Vec3& origin, float radius, const engine::Vec3& dir, RaycastHit& hitInfo,
                                float maxDistance, uint32_t layerMask, QueryTriggerInteraction trigger) {
  if (SphereCast(origin, radius, dir, hitInfo, maxDistance, layerMask, trigger)) return true;
  // The sphere's front reaches radius + maxDistance from the origin, so the thin ray needs that
  // length to cover the same stretch.
  return Raycast(origin, dir, hitInfo, radius + maxDistance, layerMask, trigger);
}

bool ZPhysics::SphereOrLineCastForActor(engine::Vec3 origin, float radius, engine::Vec3 dir, float& dist,
                                        float maxDistance, uint32_t layerMask) {
  // A miss also leaves 0 here, so only the return value tells a clear path from a touching
  // obstacle.
  dist = 0;
  origin.y = ZMoveUtil::MoveCheckHeight;
  dir.y = 0;
  RaycastHit hit;
  if (SphereCast(origin, radius, dir, hit, maxDistance, layerMask)) {
    dist = hit.distance;
    return true;
  }
  if (Raycast(origin, dir, hit, radius + maxDistance, layerMask)) {
    // The ray measures from the centre, the sphere cast from the front: with radius 0.5, a ray hit
    // at 2.0 gives 1.5, and one at 0.3 is clamped to 0.
    dist = std::max(0.0f, hit.distance - radius);
    return true;
  }
  return false;
}

bool ZPhysics::CastPositionOntoGround(float x, float, float z, engine::Vec3& ground, float maxHeight,
                                      uint32_t layerMask) {
  RaycastHit hit;
  // Twice the height makes the ray end as far below zero as it began above: from 10001 it reaches
  // -10001. A miss leaves `ground` untouched.
  if (!Raycast(engine::Vec3(x, maxHeight, z), engine::Vec3(0, -1, 0), hit, 2 * maxHeight, layerMask)) return false;
  ground = hit.point;
  return true;
}

bool ZMoveUtil::MoveToGround(const engine::Vec3& pos, engine::Vec3& groundPos) {
  groundPos = pos;
  if (groundPos.y < GroundHeight) groundPos.y = GroundHeight;
  return true;
}

}  // namespace LumoGame
