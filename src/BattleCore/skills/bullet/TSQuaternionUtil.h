#pragma once

// Turns about the vertical axis, in degrees: positive degrees turn forward (0, 0, 1) toward right (1, 0, 0).

#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

struct TSQuaternionUtil {
  static TSVector RotateYAxis(const TSVector& v, FP degrees) {
    const FP rad = degrees * FP::Deg2Rad;
    const FP c = FP::Cos(rad);
    const FP s = FP::Sin(rad);
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
  }
  // atan2(z, x) in degrees.
  static FP DirToYAxisDegree(const TSVector& dir) { return FP::Atan2(dir.z, dir.x) * FP::Rad2Deg; }
};

}  // namespace BattleCore
