#include "GameBase/physics/ZPhysics.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "Engine/scene/Node.h"

namespace LumoGame {
namespace {

bool Cast(const engine::Vec3& origin, const engine::Vec3& dir, float maxDistance, float radius, uint32_t mask,
          QueryTriggerInteraction trigger, RaycastHit& best) {
  float length = glm::length(dir);
  if (length <= 0 || maxDistance < 0) return false;
  engine::Vec3 unit = dir / length;
  bool found = false;
  for (ZCollider* collider : ZCollider::Live()) {
    if (((mask >> collider->GetNode().Layer()) & 1u) == 0) continue;
    if (collider->IsTrigger() && trigger == QueryTriggerInteraction::Ignore) continue;
    RaycastHit hit;
    if (!collider->Cast(origin, unit, maxDistance, radius, hit)) continue;
    if (!found || hit.distance < best.distance) {
      hit.collider = collider;
      best = hit;
      found = true;
    }
  }
  return found;
}

}  // namespace

bool ZPhysics::LinecastCheck(const engine::Vec3& startPos, const engine::Vec3& endPos, uint32_t layerMask) {
  RaycastHit hit;
  return Linecast(startPos, endPos, hit, layerMask);
}

bool ZPhysics::Linecast(const engine::Vec3& startPos, const engine::Vec3& endPos, RaycastHit& hit, uint32_t layerMask) {
  engine::Vec3 d = endPos - startPos;
  return Cast(startPos, d, glm::length(d), 0, layerMask, QueryTriggerInteraction::UseGlobal, hit);
}

bool ZPhysics::Linecast(const engine::Vec3& startPos, const engine::Vec3& endPos, uint32_t layerMask,
                        engine::Vec3& hitPos) {
  RaycastHit hit;
  bool found = Linecast(startPos, endPos, hit, layerMask);
  hitPos = found ? hit.point : engine::Vec3(0, 0, 0);
  return found;
}

bool ZPhysics::Raycast(const engine::Vec3& origin, const engine::Vec3& direction, RaycastHit& hitInfo,
                       float maxDistance, uint32_t layerMask, QueryTriggerInteraction trigger) {
  return Cast(origin, direction, maxDistance, 0, layerMask, trigger, hitInfo);
}

bool ZPhysics::SphereCast(const engine::Vec3& origin, float radius, const engine::Vec3& dir, RaycastHit& hitInfo,
                          float maxDistance, uint32_t layerMask, QueryTriggerInteraction trigger) {
  return Cast(origin, dir, maxDistance, radius, layerMask, trigger, hitInfo);
}

bool ZPhysics::SphereOrLineCast(const engine::Vec3& origin, float radius, const engine::Vec3& dir, RaycastHit& hitInfo,
                                float maxDistance, uint32_t layerMask, QueryTriggerInteraction trigger) {
  if (SphereCast(origin, radius, dir, hitInfo, maxDistance, layerMask, trigger)) return true;
  return Raycast(origin, dir, hitInfo, radius + maxDistance, layerMask, trigger);
}

bool ZPhysics::SphereOrLineCastForActor(engine::Vec3 origin, float radius, engine::Vec3 dir, float& dist,
                                        float maxDistance, uint32_t layerMask) {
  dist = 0;
  origin.y = ZMoveUtil::MoveCheckHeight;
  dir.y = 0;
  RaycastHit hit;
  if (SphereCast(origin, radius, dir, hit, maxDistance, layerMask)) {
    dist = hit.distance;
    return true;
  }
  if (Raycast(origin, dir, hit, radius + maxDistance, layerMask)) {
    dist = std::max(0.0f, hit.distance - radius);
    return true;
  }
  return false;
}

bool ZPhysics::CastPositionOntoGround(float x, float, float z, engine::Vec3& ground, float maxHeight,
                                      uint32_t layerMask) {
  RaycastHit hit;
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
