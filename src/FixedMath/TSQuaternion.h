#pragma once

#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

// A fixed-point rotation (unit quaternion). Rotations about the vertical axis by a positive angle turn
// forward (0, 0, 1) towards right (1, 0, 0).
struct TSQuaternion {
  FP x;
  FP y;
  FP z;
  FP w = FP::One;

  constexpr TSQuaternion() = default;
  constexpr TSQuaternion(FP x_, FP y_, FP z_, FP w_) : x(x_), y(y_), z(z_), w(w_) {}

  static const TSQuaternion identity;
  // Exact quarter turns about the vertical axis: Left90Rotate × forward = left (−1, 0, 0),
  // Right90Rotate × forward = right (1, 0, 0).
  static const TSQuaternion Left90Rotate, Right90Rotate;

  friend constexpr bool operator==(const TSQuaternion&, const TSQuaternion&) = default;

  // The rotation whose forward axis is `forward` and whose up axis lies in the plane of `forward` and `up`.
  // A zero forward gives the identity; a forward along `up` takes right (1, 0, 0) as its side axis.
  static TSQuaternion LookRotation(const TSVector& forward, const TSVector& up = TSVector::up);

  // The vector rotated by the quaternion.
  friend TSVector operator*(const TSQuaternion& q, const TSVector& v);
};

}  // namespace BattleCore
