/*
 * Implements the vector operations that need more than a line: normalising, blending, angles and
 * limited turning. Angle and RotateTowards normalise their inputs first and share one angle
 * helper, so the input lengths do not affect the angle.
 */
#include "FixedMath/TSVector.h"

namespace BattleCore {
namespace {

// The cross product's length is the sine and the dot product the cosine, so the result covers 0 to
// 180: right and forward give Atan2(1, 0), 90 degrees.
FP AngleBetweenUnits(const TSVector& a, const TSVector& b) {
  return FP::Atan2(TSVector::Cross(a, b).Magnitude(), TSVector::Dot(a, b)) * FP::Rad2Deg;
}

// Rodrigues' rotation formula; the axis must have unit length.
TSVector RotateAbout(const TSVector& v, const TSVector& axis, FP radians) {
  FP c = FP::Cos(radians);
  FP s = FP::Sin(radians);
  return v * c + TSVector::Cross(axis, v) * s + axis * (TSVector::Dot(axis, v) * (FP::One - c));
}

}  // namespace

TSVector TSVector::Normalized() const {
  FP length = Magnitude();
  if (length == FP::Zero) return zero;
  return {x / length, y / length, z / length};
}

TSVector TSVector::Lerp(const TSVector& a, const TSVector& b, FP t) {
  t = FP::Clamp01(t);
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

FP TSVector::Angle(const TSVector& a, const TSVector& b) {
  TSVector na = a.Normalized(), nb = b.Normalized();
  if (na == zero || nb == zero) return FP::Zero;
  return AngleBetweenUnits(na, nb);
}

TSVector TSVector::RotateTowards(const TSVector& current, const TSVector& target, FP maxDegreesDelta) {
  FP length = current.Magnitude();
  TSVector from = current.Normalized(), to = target.Normalized();
  if (from == zero || to == zero || maxDegreesDelta <= FP::Zero) return current;
  // Also catches equal directions, so a zero cross product below means opposite ones.
  if (AngleBetweenUnits(from, to) <= maxDegreesDelta) return to * length;
  TSVector axis = Cross(from, to).Normalized();
  // For up turning to down, up itself is no usable axis, so right is taken.
  if (axis == zero) axis = Cross(from, up) == zero ? right : up;  // opposite directions
  // Renormalised, so that turning step by step does not shrink the vector.
  return RotateAbout(from, axis, maxDegreesDelta * FP::Deg2Rad).Normalized() * length;
}

bool TSVector::IsSameDir(const TSVector& a, const TSVector& b) { return Dot(a, b) >= FP(96) * FP::EN2; }

bool TSVector::IsNearlyZero(const TSVector& v) {
  FP limit = FP::EN4;
  return FP::Abs(v.x) <= limit && FP::Abs(v.y) <= limit && FP::Abs(v.z) <= limit;
}

}  // namespace BattleCore
