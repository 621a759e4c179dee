#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "FixedMath/FP.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

// An axis-aligned box of the plane.
struct AABB2D {
  TSVector2 lower;
  TSVector2 upper;

  bool Overlaps(const AABB2D& other) const {
    return !(other.lower.x > upper.x || other.lower.y > upper.y || lower.x > other.upper.x || lower.y > other.upper.y);
  }
  bool Contains(const AABB2D& other) const {
    return lower.x <= other.lower.x && lower.y <= other.lower.y && other.upper.x <= upper.x && other.upper.y <= upper.y;
  }
  AABB2D Union(const AABB2D& other) const {
    return {TSVector2::Min(lower, other.lower), TSVector2::Max(upper, other.upper)};
  }
  FP Perimeter() const { return FP::Two * ((upper.x - lower.x) + (upper.y - lower.y)); }
  // Whether the segment p1 → p1 + (p2 − p1) × maxFraction can meet the box (slab test).
  bool SegmentMayHit(TSVector2 p1, TSVector2 p2, FP maxFraction) const;
};

// A body's placement: position and rotation as its cosine and sine.
struct Transform2D {
  TSVector2 position;
  FP cos = FP::One;
  FP sin;

  TSVector2 Apply(TSVector2 local) const {
    return {cos * local.x - sin * local.y + position.x, sin * local.x + cos * local.y + position.y};
  }
  TSVector2 Rotate(TSVector2 local) const { return {cos * local.x - sin * local.y, sin * local.x + cos * local.y}; }
  TSVector2 InverseRotate(TSVector2 world) const {
    return {cos * world.x + sin * world.y, -sin * world.x + cos * world.y};
  }
  TSVector2 InverseApply(TSVector2 world) const { return InverseRotate(world - position); }
};

struct CircleShape2D {
  FP radius;
  TSVector2 center;  // in the body's frame
};

// A convex polygon, vertices counter-clockwise in the body's frame, with its outward unit edge normals.
struct PolygonShape2D {
  std::vector<TSVector2> vertices;
  std::vector<TSVector2> normals;

  // The rectangle of half extents (hx, hy) centred on the body.
  static PolygonShape2D Rectangle(FP halfWidth, FP halfHeight);
};

using Shape2D = std::variant<CircleShape2D, PolygonShape2D>;

// A ray hit on a shape: the fraction along p1 → p2 and the world normal.
struct ShapeRayHit2D {
  FP fraction;
  TSVector2 normal;
};

AABB2D ComputeAABB(const Shape2D& shape, const Transform2D& transform);
// The first crossing of the segment p1 → p2 into the shape, up to maxFraction; a segment that starts
// inside the shape does not hit it.
std::optional<ShapeRayHit2D> RayCastShape(const Shape2D& shape, const Transform2D& transform, TSVector2 p1,
                                          TSVector2 p2, FP maxFraction);
// The first contact of a circle of `radius` swept from p1 to p2 with the shape, up to maxFraction; the normal
// points from the shape to the circle. A circle that starts overlapping the shape does not hit it.
std::optional<ShapeRayHit2D> CircleCastShape(const Shape2D& shape, const Transform2D& transform, TSVector2 p1,
                                             TSVector2 p2, FP radius, FP maxFraction);
// Whether the circle (center, radius) touches or overlaps the shape.
bool OverlapCircleShape(const Shape2D& shape, const Transform2D& transform, TSVector2 center, FP radius);

}  // namespace BattleCore
