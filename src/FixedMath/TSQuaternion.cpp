/*
 * Builds a rotation from a viewing direction and applies rotations to vectors. LookRotation forms
 * three axes, treats them as a matrix and extracts the quaternion, while the product expands a
 * quaternion back into matrix terms, with a shortcut for the two quarter-turn constants.
 */
#include "FixedMath/TSQuaternion.h"

namespace BattleCore {
namespace {
// sin 45°, rounded to the nearest raw step.
constexpr int64_t kHalfSqrt2Raw = 3037000500;
}  // namespace

const TSQuaternion TSQuaternion::identity{FP::FromRaw(0), FP::FromRaw(0), FP::FromRaw(0), FP::FromRaw(FP::kOneRaw)};
// A quaternion stores the sine and cosine of half the angle, so a 90° turn has 45° values in y and
// w, and the sign of y sets the direction.
const TSQuaternion TSQuaternion::Left90Rotate{FP::FromRaw(0), FP::FromRaw(-kHalfSqrt2Raw), FP::FromRaw(0),
                                              FP::FromRaw(kHalfSqrt2Raw)};
const TSQuaternion TSQuaternion::Right90Rotate{FP::FromRaw(0), FP::FromRaw(kHalfSqrt2Raw), FP::FromRaw(0),
                                               FP::FromRaw(kHalfSqrt2Raw)};

TSQuaternion TSQuaternion::LookRotation(const TSVector& forward, const TSVector& up) {
  TSVector f = forward.Normalized();
  if (f == TSVector::zero) return identity;
  TSVector r = TSVector::Cross(up, f).Normalized();
  if (r == TSVector::zero) r = TSVector::right;
  TSVector u = TSVector::Cross(f, r);
  // Rotation matrix with columns r, u, f, converted to a quaternion.
  FP m00 = r.x, m01 = u.x, m02 = f.x;
  FP m10 = r.y, m11 = u.y, m12 = f.y;
  FP m20 = r.z, m21 = u.z, m22 = f.z;
  FP trace = m00 + m11 + m22;
  FP quarter = FP::Half * FP::Half;
  // The trace equals 4w² − 1, so here w is large enough to divide by and s is 4w. With no rotation
  // the trace is 3, s is 4 and w is 1.
  if (trace > FP::Zero) {
    FP s = FP::Sqrt(trace + FP::One) * FP::Two;
    return {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s * quarter};
  }
  if (m00 > m11 && m00 > m22) {
    FP s = FP::Sqrt(FP::One + m00 - m11 - m22) * FP::Two;
    return {s * quarter, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  }
  // The largest diagonal entry selects the component to divide by, keeping s well away from zero.
  // Looking straight back gives the diagonal −1, 1, −1, hence s = 4 and (0, 1, 0, 0).
  if (m11 > m22) {
    FP s = FP::Sqrt(FP::One + m11 - m00 - m22) * FP::Two;
    return {(m01 + m10) / s, s * quarter, (m12 + m21) / s, (m02 - m20) / s};
  }
  FP s = FP::Sqrt(FP::One + m22 - m00 - m11) * FP::Two;
  return {(m02 + m20) / s, (m12 + m21) / s, s * quarter, (m10 - m01) / s};
}

TSVector operator*(const TSQuaternion& q, const TSVector& v) {
  // The two quarter turns are applied exactly (products of the rounded sin 45° would miss by a raw step).
  if (q == TSQuaternion::Right90Rotate) return {v.z, v.y, -v.x};
  if (q == TSQuaternion::Left90Rotate) return {-v.z, v.y, v.x};
  FP x2 = q.x * FP::Two, y2 = q.y * FP::Two, z2 = q.z * FP::Two;
  FP xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  FP xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  FP wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  return {(FP::One - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (FP::One - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (FP::One - (xx + yy)) * v.z};
}

}  // namespace BattleCore
