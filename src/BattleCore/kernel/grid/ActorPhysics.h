#pragma once

// The exact plane tests of the battle's collision queries. Every formula is part of the lockstep simulation, so
// each keeps its written order of operations, including its asymmetries: boxes overlap only when a corner of one
// lies inside the other, and a segment's crossing test adds two products where a textbook subtracts them.

#include <array>
#include <span>

#include "FixedMath/FP.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

using BoxVers = std::array<TSVector2, 4>;

class ActorPhysics {
 public:
  static bool CheckLineOverlapCircle(TSVector2 linePos1, TSVector2 linePos2, TSVector2 center, FP radius);
  static bool CheckLineOverlapAABBBox(TSVector2 linePos1, TSVector2 linePos2, TSVector2 center, TSVector2 size);
  // vers: the four corners of a box, in order round it.
  static bool CheckBoxOverlapCircle(std::span<const TSVector2> vers, TSVector2 circleCenter, FP circleRadius);
  static bool CheckBoxOverlapCircle(TSVector2 boxCenter, TSVector2 boxSize, TSVector2 circleCenter, FP circleRadius);
  static bool CheckBoxOverlapAABBBox(std::span<const TSVector2> vers, TSVector2 box2Center, TSVector2 box2Size);
  static bool CheckAABBOverlapAABBBox(TSVector2 curBoxCeter, TSVector2 curBoxSize, TSVector2 targetBoxCenter,
                                      TSVector2 targetBoxSize);
  static bool CheckCircleOverlapCircle(TSVector2 circleCenter1, FP circleRadius1, TSVector2 circleCenter2,
                                       FP circleRadius2);
  // (min.x, min.y), (max.x, min.y), (max.x, max.y), (min.x, max.y).
  static BoxVers GetAABBBoxVers(TSVector2 boxCenter, TSVector2 boxSize);
  // Strictly inside.
  static bool IsPosInAABBBox(TSVector2 pos, TSVector2 min, TSVector2 max);
  static bool IsPosInBox(TSVector2 pos, std::span<const TSVector2> vers);
  static bool IsLineIntersection(TSVector2 line1BeginPos, TSVector2 line1EndPos, TSVector2 line2BeginPos,
                                 TSVector2 line2EndPos);
};

}  // namespace BattleCore
