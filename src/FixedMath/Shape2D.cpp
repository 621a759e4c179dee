/*
 * Answers bounding-box, ray, circle-sweep and overlap queries in fixed-point arithmetic for a
 * shape that is a circle or a convex polygon. The public functions choose a routine by the
 * variant's alternative. Polygon ray, sweep and overlap tests run in the body's frame: query
 * points go in through InverseApply, and a hit normal comes back through Rotate. A circle sweep
 * becomes a ray against the shape grown by the radius, once OverlapCircleShape has ruled out a
 * start in contact. Nothing is stored between calls.
 */
#include "FixedMath/Shape2D.h"

namespace BattleCore {
namespace {

// Narrows the caller's interval [tMin, tMax] to the part of the segment between lower and upper on
// one axis. From start 0 with delta 10, the slab 2 to 4 leaves 0.2 to 0.4.
bool SlabMayHit(FP start, FP delta, FP lower, FP upper, FP& tMin, FP& tMax) {
  // A segment parallel to the slab has no crossing to divide for: it lies within the bounds all
  // along or not at all.
  if (delta == FP::Zero) return start >= lower && start <= upper;
  FP t1 = (lower - start) / delta;
  FP t2 = (upper - start) / delta;
  // With a negative delta the upper bound is met first, so the pair is put in order of entry and
  // exit.
  if (t1 > t2) std::swap(t1, t2);
  tMin = FP::Max(tMin, t1);
  tMax = FP::Min(tMax, t2);
  return tMin <= tMax;
}

// Takes the smaller root of |s + d × t|² = radius². For a unit circle at the origin and a ray from
// (−3, 0) to (1, 0): b = 8, c = −12, rr = 16, sigma = 16, a = 8, so the fraction is 0.5 and the
// normal (−1, 0).
std::optional<ShapeRayHit2D> RayCastCircle(const CircleShape2D& circle, const Transform2D& transform, TSVector2 p1,
                                           TSVector2 p2, FP maxFraction) {
  TSVector2 s = p1 - transform.Apply(circle.center);
  FP b = TSVector2::Dot(s, s) - circle.radius * circle.radius;
  TSVector2 d = p2 - p1;
  FP c = TSVector2::Dot(s, d);
  FP rr = TSVector2::Dot(d, d);
  FP sigma = c * c - rr * b;
  if (sigma < FP::Zero || rr == FP::Zero) return std::nullopt;
  FP a = -(c + FP::Sqrt(sigma));
  // Here a is still the fraction times rr, so the range is checked before dividing. A start inside
  // the circle makes the smaller root negative and is rejected here, as is a circle behind the
  // start.
  if (a < FP::Zero || a > maxFraction * rr) return std::nullopt;
  FP fraction = a / rr;
  return ShapeRayHit2D{fraction, (s + d * fraction).Normalized()};
}

// Clips the interval [lower, upper] of the ray by the half-plane of each edge; what remains is the
// part inside the polygon, and index remembers the edge that set the entry.
std::optional<ShapeRayHit2D> RayCastPolygon(const PolygonShape2D& polygon, const Transform2D& transform,
                                            TSVector2 p1World, TSVector2 p2World, FP maxFraction) {
  TSVector2 p1 = transform.InverseApply(p1World);
  TSVector2 d = transform.InverseApply(p2World) - p1;
  FP lower = FP::Zero, upper = maxFraction;
  int index = -1;
  for (size_t i = 0; i < polygon.vertices.size(); ++i) {
    FP numerator = TSVector2::Dot(polygon.normals[i], polygon.vertices[i] - p1);
    FP denominator = TSVector2::Dot(polygon.normals[i], d);
    if (denominator == FP::Zero) {
      // Parallel to this edge: a negative numerator puts the whole ray on its outer side.
      if (numerator < FP::Zero) return std::nullopt;
    } else if (denominator < FP::Zero && numerator < lower * denominator) {
      // The test above multiplies instead of dividing; since the denominator is negative, it means
      // that numerator / denominator is greater than lower.
      lower = numerator / denominator;
      index = static_cast<int>(i);
    } else if (denominator > FP::Zero && numerator < upper * denominator) {
      upper = numerator / denominator;
    }
    if (upper < lower) return std::nullopt;
  }
  // No edge raised lower above zero, so the ray starts inside or on the border and has no entry to
  // report.
  if (index < 0) return std::nullopt;
  return ShapeRayHit2D{lower, transform.Rotate(polygon.normals[index])};
}

FP SegmentDistanceSquare(TSVector2 p, TSVector2 a, TSVector2 b) {
  TSVector2 ab = b - a;
  FP length = TSVector2::Dot(ab, ab);
  // Clamping the projection makes points beyond an end measure to that end; an edge of zero length
  // measures to a.
  FP t = length == FP::Zero ? FP::Zero : FP::Clamp01(TSVector2::Dot(p - a, ab) / length);
  return TSVector2::DistanceSquare(p, a + ab * t);
}

bool OverlapCirclePolygon(const PolygonShape2D& polygon, const Transform2D& transform, TSVector2 centerWorld,
                          FP radius) {
  TSVector2 center = transform.InverseApply(centerWorld);
  // The inside test is needed besides the edge distances: a circle of radius 1 at the middle of a
  // 10 × 10 square is 5 away from every edge.
  bool inside = true;
  size_t count = polygon.vertices.size();
  for (size_t i = 0; i < count; ++i) {
    if (TSVector2::Dot(polygon.normals[i], center - polygon.vertices[i]) > FP::Zero) inside = false;
  }
  if (inside) return true;
  FP radiusSquare = radius * radius;
  for (size_t i = 0; i < count; ++i) {
    if (SegmentDistanceSquare(center, polygon.vertices[i], polygon.vertices[(i + 1) % count]) <= radiusSquare) {
      return true;
    }
  }
  return false;
}

// The sweep p1 → p1 + d against the polygon grown by `radius`, in the polygon's frame: its edges moved out
// along their normals, and circles at its corners.
std::optional<ShapeRayHit2D> SweepGrownPolygon(const PolygonShape2D& polygon, TSVector2 p1, TSVector2 d, FP radius,
                                               FP maxFraction) {
  std::optional<ShapeRayHit2D> best;
  auto keep = [&](FP fraction, TSVector2 normal) {
    // The strict comparison keeps the earlier candidate on a tie, so an edge normal wins over a
    // corner normal at the same fraction.
    if (fraction >= FP::Zero && fraction <= maxFraction && (!best || fraction < best->fraction)) {
      best = ShapeRayHit2D{fraction, normal};
    }
  };
  size_t count = polygon.vertices.size();
  for (size_t i = 0; i < count; ++i) {
    TSVector2 n = polygon.normals[i];
    FP denominator = TSVector2::Dot(n, d);
    // Only edges that the motion runs against can be entered; this also keeps the division below
    // away from zero.
    if (denominator >= FP::Zero) continue;
    TSVector2 a = polygon.vertices[i] + n * radius;
    TSVector2 edge = polygon.vertices[(i + 1) % count] - polygon.vertices[i];
    FP fraction = TSVector2::Dot(n, a - p1) / denominator;
    // Both sides of the range check carry the factor of the edge length, so the position along the
    // edge needs no division. Hits beyond the ends are left to the corner circles.
    FP along = TSVector2::Dot(p1 + d * fraction - a, edge);
    if (along >= FP::Zero && along <= TSVector2::Dot(edge, edge)) keep(fraction, n);
  }
  // The vertices and the sweep already share the polygon's frame, so this serves as the identity.
  Transform2D local;
  for (const TSVector2& vertex : polygon.vertices) {
    if (auto hit = RayCastCircle(CircleShape2D{radius, vertex}, local, p1, p1 + d, maxFraction)) {
      keep(hit->fraction, hit->normal);
    }
  }
  return best;
}

}  // namespace

bool AABB2D::SegmentMayHit(TSVector2 p1, TSVector2 p2, FP maxFraction) const {
  FP tMin = FP::Zero, tMax = maxFraction;
  TSVector2 d = p2 - p1;
  // Both calls narrow the same interval, so the segment must be within the x and y bounds at a
  // common fraction, not merely at some fraction for each.
  return SlabMayHit(p1.x, d.x, lower.x, upper.x, tMin, tMax) && SlabMayHit(p1.y, d.y, lower.y, upper.y, tMin, tMax);
}

PolygonShape2D PolygonShape2D::Rectangle(FP halfWidth, FP halfHeight) {
  PolygonShape2D shape;
  shape.vertices = {
      {-halfWidth, -halfHeight}, {halfWidth, -halfHeight}, {halfWidth, halfHeight}, {-halfWidth, halfHeight}};
  // The order matters: normals[i] belongs to the edge from vertices[i] to the next vertex, so the
  // bottom edge comes first.
  shape.normals = {TSVector2::down, TSVector2::right, TSVector2::up, TSVector2::left};
  return shape;
}

AABB2D ComputeAABB(const Shape2D& shape, const Transform2D& transform) {
  if (const auto* circle = std::get_if<CircleShape2D>(&shape)) {
    TSVector2 center = transform.Apply(circle->center);
    TSVector2 extent{circle->radius, circle->radius};
    return {center - extent, center + extent};
  }
  const auto& polygon = std::get<PolygonShape2D>(shape);
  // Starting from a real vertex keeps the origin out of the box; a polygon without vertices gives
  // a box of zero size at the body's position.
  TSVector2 first = polygon.vertices.empty() ? transform.position : transform.Apply(polygon.vertices[0]);
  AABB2D box{first, first};
  for (const TSVector2& vertex : polygon.vertices) {
    TSVector2 point = transform.Apply(vertex);
    box.lower = TSVector2::Min(box.lower, point);
    box.upper = TSVector2::Max(box.upper, point);
  }
  return box;
}

std::optional<ShapeRayHit2D> RayCastShape(const Shape2D& shape, const Transform2D& transform, TSVector2 p1,
                                          TSVector2 p2, FP maxFraction) {
  if (const auto* circle = std::get_if<CircleShape2D>(&shape))
    return RayCastCircle(*circle, transform, p1, p2, maxFraction);
  return RayCastPolygon(std::get<PolygonShape2D>(shape), transform, p1, p2, maxFraction);
}

std::optional<ShapeRayHit2D> CircleCastShape(const Shape2D& shape, const Transform2D& transform, TSVector2 p1,
                                             TSVector2 p2, FP radius, FP maxFraction) {
  // Must come first: a sweep starting inside the polygon could otherwise enter a corner circle
  // from within and be reported as a hit.
  if (OverlapCircleShape(shape, transform, p1, radius)) return std::nullopt;
  if (const auto* circle = std::get_if<CircleShape2D>(&shape)) {
    // A circle of radius 1 touches one of radius 2 when its centre is 3 away, so its centre is
    // cast as a ray against radius 3.
    return RayCastCircle(CircleShape2D{circle->radius + radius, circle->center}, transform, p1, p2, maxFraction);
  }
  TSVector2 localStart = transform.InverseApply(p1);
  // Subtracting two transformed points cancels the translation and leaves just the rotated motion.
  TSVector2 localDelta = transform.InverseApply(p2) - localStart;
  auto hit = SweepGrownPolygon(std::get<PolygonShape2D>(shape), localStart, localDelta, radius, maxFraction);
  if (hit) hit->normal = transform.Rotate(hit->normal);
  return hit;
}

bool OverlapCircleShape(const Shape2D& shape, const Transform2D& transform, TSVector2 center, FP radius) {
  if (const auto* circle = std::get_if<CircleShape2D>(&shape)) {
    FP reach = circle->radius + radius;
    // Compares squares to avoid a root; radii 2 and 1 with centres 3 apart give 9 <= 9, so
    // touching counts.
    return TSVector2::DistanceSquare(transform.Apply(circle->center), center) <= reach * reach;
  }
  return OverlapCirclePolygon(std::get<PolygonShape2D>(shape), transform, center, radius);
}

}  // namespace BattleCore
