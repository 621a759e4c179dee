/*
 * Answers ray, closest-point and bounding queries for boxes, spheres and capsules in world space,
 * and enters colliders in Physics while they are enabled. Sizes and positions are worked out from
 * the transform on each call, so a move or a new scale counts at once. Ray queries give the
 * distance along the ray, 0 from inside the shape and -1 for a miss or a hit beyond the limit.
 * Directions must have unit length, as the sphere test relies on it.
 */
#include "Engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/physics/Physics.h"
#include "Engine/scene/Node.h"

namespace engine {
namespace {

// Absolute values let mirrored scales work, and the largest one keeps a sphere round: a scale of
// (1, -3, 2) gives 3.
float MaxScale(const Transform& t) {
  Vec3 s = glm::abs(t.LossyScale());
  return std::max({s.x, s.y, s.z});
}

// The nearest t >= 0 where the ray meets a sphere; 0 when it starts inside; negative when it misses. Measured
// from the closest approach, which stays exact for origins far from the sphere.
float RaySphere(const Vec3& origin, const Vec3& dir, const Vec3& center, float radius) {
  Vec3 m = center - origin;
  float r2 = radius * radius;
  if (glm::dot(m, m) <= r2) {
    return 0;
  }
  // With the centre at (10, 3, 0) from the origin, direction +x and radius 5, along is 10, the
  // offset is 3, disc is 25 - 9 = 16 and the hit lies at 10 - 4 = 6.
  float along = glm::dot(m, dir);
  Vec3 off = m - dir * along;
  float disc = r2 - glm::dot(off, off);
  if (along < 0 || disc < 0) {
    return -1;
  }
  return along - std::sqrt(disc);
}

// The nearest t >= 0 where the ray meets the side of the cylinder between a and b; negative when it misses.
float RayCylinderSide(const Vec3& origin, const Vec3& dir, const Vec3& a, const Vec3& b, float radius) {
  Vec3 axis = b - a;
  float length = glm::length(axis);
  if (length < 1e-6f) {
    return -1;
  }
  axis /= length;
  Vec3 m = origin - a;
  // Without their parts along the axis, the vectors leave a flat ray-and-circle problem. A ray
  // parallel to the axis has nothing left and cannot cross the side.
  Vec3 dPerp = dir - axis * glm::dot(dir, axis);
  Vec3 mPerp = m - axis * glm::dot(m, axis);
  float qa = glm::dot(dPerp, dPerp);
  float qb = 2 * glm::dot(dPerp, mPerp);
  float qc = glm::dot(mPerp, mPerp) - radius * radius;
  if (qa < 1e-12f) {
    return -1;
  }
  float disc = qb * qb - 4 * qa * qc;
  if (disc < 0) {
    return -1;
  }
  // Only the entry root counts. A ray starting within the endless cylinder but beyond the
  // segment's ends is left to the capsule's end spheres.
  float t = (-qb - std::sqrt(disc)) / (2 * qa);
  if (t < 0) {
    return -1;
  }
  float along = glm::dot(m + dir * t, axis);
  return along >= 0 && along <= length ? t : -1;
}

Vec3 ClosestOnSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
  Vec3 ab = b - a;
  float len2 = glm::dot(ab, ab);
  // A segment with almost no length counts as the point a, which avoids dividing by zero.
  float t = len2 < 1e-12f ? 0 : std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

Vec3 TowardsWithin(const Vec3& center, const Vec3& p, float radius) {
  Vec3 d = p - center;
  float len = glm::length(d);
  return len <= radius ? p : center + d * (radius / len);
}

float Within(float t, float maxDistance) { return t >= 0 && t <= maxDistance ? t : -1; }

}  // namespace

Vec3 Collider::WorldCenter() const { return GetTransform().TransformPoint(center_); }

void Collider::OnEnable() { Physics::Register(*this); }
void Collider::OnDisable() { Physics::Unregister(*this); }

float BoxCollider::Intersect(const Vec3& origin, const Vec3& direction, float maxDistance, float inflate) const {
  const Transform& t = GetTransform();
  // Only the rotation is undone; the scale goes into the half extents, so distances stay in world
  // units.
  Quat inverse = glm::inverse(t.Rotation());
  Vec3 o = inverse * (origin - WorldCenter());
  Vec3 d = inverse * direction;
  Vec3 half = glm::abs(size_ * t.LossyScale()) * 0.5f + Vec3(inflate);
  // Each axis narrows the stretch of ray inside the box. With half extent 1, a start at -5 and
  // direction 1, it runs from 4 to 6. Starting at 0 gives 0 from inside and rules out boxes
  // behind.
  float enter = 0;
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never changes its coordinate here, so it misses unless it
    // already lies between them.
    if (std::abs(d[axis]) < 1e-9f) {
      if (o[axis] < -half[axis] || o[axis] > half[axis]) {
        return -1;
      }
      continue;
    }
    float t1 = (-half[axis] - o[axis]) / d[axis];
    float t2 = (half[axis] - o[axis]) / d[axis];
    enter = std::max(enter, std::min(t1, t2));
    leave = std::min(leave, std::max(t1, t2));
    if (enter > leave) {
      return -1;
    }
  }
  return Within(enter, maxDistance);
}

Vec3 BoxCollider::ClosestPoint(const Vec3& p) const {
  const Transform& t = GetTransform();
  Quat rotation = t.Rotation();
  Vec3 half = glm::abs(size_ * t.LossyScale()) * 0.5f;
  Vec3 local = glm::clamp(glm::inverse(rotation) * (p - WorldCenter()), -half, half);
  return WorldCenter() + rotation * local;
}

// Half the diagonal: a scaled size of (2, 4, 4) has length 6 and gives 3.
float BoxCollider::BoundingRadius() const { return glm::length(glm::abs(size_ * GetTransform().LossyScale())) * 0.5f; }

float SphereCollider::WorldRadius() const { return radius_ * MaxScale(GetTransform()); }

float SphereCollider::Intersect(const Vec3& origin, const Vec3& direction, float maxDistance, float inflate) const {
  return Within(RaySphere(origin, direction, WorldCenter(), WorldRadius() + inflate), maxDistance);
}

Vec3 SphereCollider::ClosestPoint(const Vec3& p) const { return TowardsWithin(WorldCenter(), p, WorldRadius()); }

float SphereCollider::BoundingRadius() const { return WorldRadius(); }

float CapsuleCollider::WorldRadius() const { return radius_ * MaxScale(GetTransform()); }

std::pair<Vec3, Vec3> CapsuleCollider::Segment() const {
  const Transform& t = GetTransform();
  Vec3 axis(0);
  axis[direction_] = 1;
  float scaledHeight = height_ * std::abs(t.LossyScale()[direction_]);
  // The height includes both round ends: height 2 and radius 0.5 leave 0.5 on each side of the
  // centre. A height below the diameter gives 0, and the capsule becomes a sphere.
  float half = std::max(0.0f, scaledHeight * 0.5f - WorldRadius());
  Vec3 worldAxis = t.Rotation() * axis;
  Vec3 c = WorldCenter();
  return {c - worldAxis * half, c + worldAxis * half};
}

float CapsuleCollider::Intersect(const Vec3& origin, const Vec3& direction, float maxDistance, float inflate) const {
  auto [a, b] = Segment();
  float r = WorldRadius() + inflate;
  // Tested first, because a ray from the middle of the capsule could otherwise report an end
  // sphere's surface inside the shape.
  if (glm::length(ClosestOnSegment(origin, a, b) - origin) <= r) {
    return 0;
  }
  float best = -1;
  for (float t : {RayCylinderSide(origin, direction, a, b, r), RaySphere(origin, direction, a, r),
                  RaySphere(origin, direction, b, r)}) {
    if (t >= 0 && (best < 0 || t < best)) {
      best = t;
    }
  }
  return Within(best, maxDistance);
}

Vec3 CapsuleCollider::ClosestPoint(const Vec3& p) const {
  auto [a, b] = Segment();
  return TowardsWithin(ClosestOnSegment(p, a, b), p, WorldRadius());
}

float CapsuleCollider::BoundingRadius() const {
  auto [a, b] = Segment();
  return glm::length(b - a) * 0.5f + WorldRadius();
}

}  // namespace engine
