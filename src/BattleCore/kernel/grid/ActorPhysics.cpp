/*
 * Answers overlap questions between segments, circles, upright boxes and turned boxes in the
 * plane. The larger tests are built from the smaller ones: a box against a circle is four segment
 * tests plus a point test, and box against box is corner tests in both directions. Nothing is
 * stored, so an answer depends on the arguments alone. Circle tests count touching as overlap,
 * while the point-in-box tests leave out the border.
 */
#include "BattleCore/kernel/grid/ActorPhysics.h"

namespace BattleCore {

namespace {

bool AnyCornerInAABB(std::span<const TSVector2> corners, TSVector2 center, TSVector2 size) {
  TSVector2 min = center - size * FP::Half;
  TSVector2 max = center + size * FP::Half;
  for (const TSVector2& corner : corners) {
    if (ActorPhysics::IsPosInAABBBox(corner, min, max)) return true;
  }
  return false;
}

}  // namespace

bool ActorPhysics::CheckLineOverlapCircle(TSVector2 linePos1, TSVector2 linePos2, TSVector2 center, FP radius) {
  FP radiusSqr = radius * radius;
  if ((center - linePos1).SqrMagnitude() <= radiusSqr || (center - linePos2).SqrMagnitude() <= radiusSqr) return true;
  TSVector2 u = linePos1 - center;
  FP k = TSVector2::Dot(u, u) - radiusSqr;
  TSVector2 w = linePos2 - linePos1;
  FP b = TSVector2::Dot(u, w);
  FP a = TSVector2::Dot(w, w);
  // With both ends outside, only the entry point matters. The root is kept multiplied by a, which
  // spares a division and its rounding. Segment (-2, 0) to (2, 0) against radius 1 at the origin:
  // k = 3, b = -8, a = 16, disc = 16, t = 4, so entry is a quarter of the way along, at x = -1.
  FP disc = b * b - a * k;
  if (disc < FP::Zero) return false;
  FP t = -(b + FP::Sqrt(disc));
  return FP::Zero <= t && t <= a;
}

bool ActorPhysics::CheckLineOverlapAABBBox(TSVector2 linePos1, TSVector2 linePos2, TSVector2 center, TSVector2 size) {
  TSVector2 min = center - size * FP::Half;
  TSVector2 max = center + size * FP::Half;
  if (IsPosInAABBBox(linePos1, min, max) || IsPosInAABBBox(linePos2, min, max)) return true;
  // With both ends outside, the segment is tried against the two diagonals of the box instead of
  // its four edges.
  return IsLineIntersection(linePos1, linePos2, min, max) ||
         IsLineIntersection(linePos1, linePos2, TSVector2(min.x, max.y), TSVector2(max.x, min.y));
}

bool ActorPhysics::CheckBoxOverlapCircle(std::span<const TSVector2> vers, TSVector2 circleCenter, FP circleRadius) {
  if (vers.size() < 4) return false;
  // The modulo closes the outline with the edge from corner 3 back to corner 0.
  for (size_t i = 0; i < 4; ++i) {
    if (CheckLineOverlapCircle(vers[i], vers[(i + 1) % 4], circleCenter, circleRadius)) return true;
  }
  // A small circle wholly inside the box touches no edge, so its centre is tested too.
  return IsPosInBox(circleCenter, vers);
}

bool ActorPhysics::CheckBoxOverlapCircle(TSVector2 boxCenter, TSVector2 boxSize, TSVector2 circleCenter,
                                         FP circleRadius) {
  BoxVers vers = GetAABBBoxVers(boxCenter, boxSize);
  return CheckBoxOverlapCircle(vers, circleCenter, circleRadius);
}

bool ActorPhysics::CheckBoxOverlapAABBBox(std::span<const TSVector2> vers, TSVector2 box2Center, TSVector2 box2Size) {
  if (AnyCornerInAABB(vers, box2Center, box2Size)) return true;
  for (const TSVector2& corner : GetAABBBoxVers(box2Center, box2Size)) {
    if (IsPosInBox(corner, vers)) return true;
  }
  return false;
}

bool ActorPhysics::CheckAABBOverlapAABBBox(TSVector2 curBoxCeter, TSVector2 curBoxSize, TSVector2 targetBoxCenter,
                                           TSVector2 targetBoxSize) {
  return AnyCornerInAABB(GetAABBBoxVers(curBoxCeter, curBoxSize), targetBoxCenter, targetBoxSize) ||
         AnyCornerInAABB(GetAABBBoxVers(targetBoxCenter, targetBoxSize), curBoxCeter, curBoxSize);
}

bool ActorPhysics::CheckCircleOverlapCircle(TSVector2 circleCenter1, FP circleRadius1, TSVector2 circleCenter2,
                                            FP circleRadius2) {
  FP reach = circleRadius1 + circleRadius2;
  // Squares are compared, so no root is taken: radii 1 and 2 at distance 3 give 9 <= 9, an
  // overlap.
  return (circleCenter1 - circleCenter2).SqrMagnitude() <= reach * reach;
}

BoxVers ActorPhysics::GetAABBBoxVers(TSVector2 boxCenter, TSVector2 boxSize) {
  TSVector2 min = boxCenter - boxSize * FP::Half;
  TSVector2 max = boxCenter + boxSize * FP::Half;
  // Neighbours in this order share an edge. The edge loop of the circle test and the opposite
  // pairs in IsPosInBox depend on that.
  return {TSVector2(min.x, min.y), TSVector2(max.x, min.y), TSVector2(max.x, max.y), TSVector2(min.x, max.y)};
}

bool ActorPhysics::IsPosInAABBBox(TSVector2 pos, TSVector2 min, TSVector2 max) {
  return min.x < pos.x && pos.x < max.x && min.y < pos.y && pos.y < max.y;
}

bool ActorPhysics::IsPosInBox(TSVector2 pos, std::span<const TSVector2> vers) {
  if (vers.size() < 4) return false;
  const TSVector2 &a = vers[0], &b = vers[1], &c = vers[2], &d = vers[3];
  // Opposite edges run in opposite directions, so a point between them lies on the same side of
  // both and the product is positive, whichever way round the corners go. For corners (0, 0), (2,
  // 0), (2, 2), (0, 2), the point (1, 1) gives 2 * 2 = 4, while (1, 3) gives 6 * -2 = -12. A point
  // on an edge gives 0 and is outside.
  return TSVector2::Cross(b - a, pos - a) * TSVector2::Cross(d - c, pos - c) > FP::Zero &&
         TSVector2::Cross(c - b, pos - b) * TSVector2::Cross(a - d, pos - d) > FP::Zero;
}

bool ActorPhysics::IsLineIntersection(TSVector2 line1BeginPos, TSVector2 line1EndPos, TSVector2 line2BeginPos,
                                      TSVector2 line2EndPos) {
  TSVector2 d1 = line1EndPos - line1BeginPos;
  TSVector2 d2 = line2EndPos - line2BeginPos;
  FP den = (-d1.x) * d2.y + d1.y * d2.x;
  // Parallel segments and segments of no length end here, before the divisions; they count as not
  // crossing even when they lie on one line.
  if (den == FP::Zero) return false;
  TSVector2 w = line2BeginPos - line1BeginPos;
  // Both products are added: the crossing test the battle has always used.
  FP s = (w.x * d2.y + w.y * d2.x) / den;
  if (s < FP::Zero || s > FP::One) return false;
  FP u = (d1.x * w.y - d1.y * w.x) / den;
  return FP::Zero <= u && u <= FP::One;
}

}  // namespace BattleCore
