#pragma once

// Turns about the vertical axis, shared by skills, bullets and AI. The products run in a fixed order, since a
// regrouped fixed-point formula gives another battle.

#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

class TSQuaternionUtil {
 public:
  // dir turned by degree about the vertical axis: (0, 0, 1) by 90 is (1, 0, 0).
  static TSVector RotateYAxis(const TSVector& dir, FP degree) {
    return RotateYAxisRad(dir, degree * FP::Half * FP::Deg2Rad);
  }

  // rad is half the angle of the turn.
  static TSVector RotateYAxisRad(const TSVector& dir, FP rad) {
    const FP s = FP::FastSin(rad);
    const FP c = FP::FastCos(rad);
    const FP t = s * FP(2);
    const FP a = s * t;
    const FP b = c * t;
    const FP x = (FP::One - a) * dir.x + b * dir.z;
    const FP z = (-b) * dir.x + (FP::One - a) * dir.z;
    return {x, dir.y, z};
  }

  // The direction's angle in the plane, in radians.
  static FP DirToYAxisDag(const TSVector& dir) {
    BLogger::EditorAssert(dir.y == FP::Zero);
    return FP::Atan2(dir.z, dir.x);
  }
  static FP DirToYAxisDegree(const TSVector& dir) { return DirToYAxisDag(dir) * FP::Rad2Deg; }
};

}  // namespace BattleCore
