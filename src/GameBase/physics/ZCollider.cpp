/*
 * Tests rays and swept spheres against sphere and box colliders, and keeps the list of enabled
 * ones. A swept sphere is handled as a ray against a shape grown by the cast radius, after which
 * the contact point is moved back by that radius. Directions must have unit length, as the results
 * are used as distances.
 */
#include "GameBase/physics/ZCollider.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "Engine/scene/Node.h"

namespace LumoGame {
namespace {

std::vector<ZCollider*>& Registry() {
  static std::vector<ZCollider*> live;
  return live;
}

// Like the engine casts, a shape that already holds the origin is not hit. Measured from the closest approach,
// which stays exact for origins far from the shape.
bool RaySphere(const engine::Vec3& origin, const engine::Vec3& dir, const engine::Vec3& c, float r, float& t) {
  engine::Vec3 m = c - origin;
  if (glm::dot(m, m) <= r * r) return false;
  float along = glm::dot(m, dir);
  // The centre lies behind the origin, and the origin is outside, so the ray can only move away.
  if (along < 0) return false;
  engine::Vec3 off = m - dir * along;
  float disc = r * r - glm::dot(off, off);
  if (disc < 0) return false;
  // Steps back from the closest approach to the entry point: a centre 10 ahead on the ray with
  // radius 2 gives 10 - 2 = 8.
  t = along - std::sqrt(disc);
  return true;
}

}  // namespace

const std::vector<ZCollider*>& ZCollider::Live() { return Registry(); }

void ZCollider::OnEnable() { Registry().push_back(this); }

void ZCollider::OnDisable() { std::erase(Registry(), this); }

engine::Vec3 ZSphereCollider::WorldCenter() const { return GetTransform().TransformPoint(center); }

float ZSphereCollider::WorldRadius() const {
  // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5 with scale
  // (1, 3, 2) gives 1.5.
  engine::Vec3 s = glm::abs(GetTransform().LossyScale());
  return radius * std::max({s.x, s.y, s.z});
}

bool ZSphereCollider::Cast(const engine::Vec3& origin, const engine::Vec3& dir, float maxDistance, float castRadius,
                           RaycastHit& hit) const {
  float t = 0;
  engine::Vec3 c = WorldCenter();
  // The hit is written only on success, and its collider field is not set here.
  if (!RaySphere(origin, dir, c, WorldRadius() + castRadius, t) || t > maxDistance) return false;
  engine::Vec3 at = origin + dir * t;
  hit.distance = t;
  // With a combined radius of zero the contact can coincide with the centre, where normalizing
  // would divide by zero.
  hit.normal = glm::length(at - c) > 0 ? glm::normalize(at - c) : -dir;
  hit.point = at - hit.normal * castRadius;
  return true;
}

bool ZSphereCollider::Contains(const engine::Vec3& point) const {
  return glm::length(point - WorldCenter()) <= WorldRadius();
}

bool ZBoxCollider::Cast(const engine::Vec3& origin, const engine::Vec3& dir, float maxDistance, float castRadius,
                        RaycastHit& hit) const {
  engine::Vec3 half = glm::abs(size * GetTransform().LossyScale()) * 0.5f + castRadius;
  engine::Vec3 c = GetTransform().TransformPoint(center);
  if (glm::all(glm::lessThanEqual(glm::abs(origin - c), half))) return false;  // starts inside
  // Narrows the stretch of the ray that lies within all three slabs. Starting at zero rules out
  // boxes behind the origin, since their exit distance is negative.
  float tMin = 0;
  float tMax = maxDistance;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    float lo = c[i] - half[i];
    float hi = c[i] + half[i];
    // A ray parallel to the slab never crosses its faces, so it either stays between them or
    // misses; dividing would blow up.
    if (std::abs(dir[i]) < 1e-8f) {
      if (origin[i] < lo || origin[i] > hi) return false;
      continue;
    }
    float t1 = (lo - origin[i]) / dir[i];
    float t2 = (hi - origin[i]) / dir[i];
    if (t1 > t2) std::swap(t1, t2);
    // The last slab entered decides the face that is hit. From x = -5 towards +x, faces at -1 and
    // 1 give 4 and 6, so the distance is 4 and the normal is -x.
    if (t1 > tMin) {
      tMin = t1;
      axis = i;
    }
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  hit.distance = tMin;
  hit.normal = engine::Vec3(0, 0, 0);
  if (axis >= 0) hit.normal[axis] = dir[axis] > 0 ? -1.0f : 1.0f;
  hit.point = origin + dir * tMin - hit.normal * castRadius;
  return true;
}

bool ZBoxCollider::Contains(const engine::Vec3& point) const {
  engine::Vec3 half = glm::abs(size * GetTransform().LossyScale()) * 0.5f;
  engine::Vec3 d = glm::abs(point - GetTransform().TransformPoint(center));
  return d.x <= half.x && d.y <= half.y && d.z <= half.z;
}

}  // namespace LumoGame
