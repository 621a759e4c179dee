#pragma once

#include "FixedMath/FP.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

// A fixed-point vector of the battle world: y is the height, the ground plane is x-z.
struct TSVector {
  FP x;
  FP y;
  FP z;

  constexpr TSVector() = default;
  constexpr TSVector(FP x_, FP y_, FP z_) : x(x_), y(y_), z(z_) {}

  static const TSVector zero, one, up, down, left, right, forward, back;

  friend constexpr bool operator==(const TSVector&, const TSVector&) = default;
  friend constexpr TSVector operator+(TSVector a, TSVector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr TSVector operator-(TSVector a, TSVector b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr TSVector operator-(TSVector a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr TSVector operator*(TSVector a, FP s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr TSVector operator*(FP s, TSVector a) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr TSVector operator/(TSVector a, FP s) { return {a.x / s, a.y / s, a.z / s}; }
  TSVector& operator+=(TSVector b) { return *this = *this + b; }
  TSVector& operator-=(TSVector b) { return *this = *this - b; }
  TSVector& operator*=(FP s) { return *this = *this * s; }

  FP SqrMagnitude() const { return x * x + y * y + z * z; }
  // Exact: the floor of the root of the unrounded sum of squares.
  FP Magnitude() const { return fixed_detail::ExactLength(x.RawValue(), y.RawValue(), z.RawValue()); }
  // The vector divided by its magnitude (truncating division); the zero vector stays zero.
  TSVector Normalized() const;
  void Normalize() { *this = Normalized(); }
  // The ground-plane part (x, z).
  TSVector2 ToPlane() const { return {x, z}; }

  static FP Dot(const TSVector& a, const TSVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static TSVector Cross(const TSVector& a, const TSVector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static FP Distance(const TSVector& a, const TSVector& b) { return (a - b).Magnitude(); }
  static FP DistanceSquare(const TSVector& a, const TSVector& b) { return (a - b).SqrMagnitude(); }
  // a + (b − a) × t, t clamped to [0, 1].
  static TSVector Lerp(const TSVector& a, const TSVector& b, FP t);
  // d − 2 (d · n) n, for a unit normal n.
  static TSVector Reflect(const TSVector& direction, const TSVector& normal) {
    return direction - normal * (FP(2) * Dot(direction, normal));
  }
  // The angle between two vectors in degrees, [0, 180]; 0 when either is zero.
  static FP Angle(const TSVector& a, const TSVector& b);
  // Turns `current` towards `target` by at most `maxDegreesDelta` degrees, about the axis
  // Cross(current, target) (the vertical axis when they are opposite), keeping the length of `current`.
  // Once within the limit the result points along `target`. A zero vector is returned unchanged.
  static TSVector RotateTowards(const TSVector& current, const TSVector& target, FP maxDegreesDelta);
  // Dot(a, b) at least 0.96 (for unit vectors: within about 16 degrees).
  static bool IsSameDir(const TSVector& a, const TSVector& b);
  // Every component within 0.0001 of zero.
  static bool IsNearlyZero(const TSVector& v);
};

inline const TSVector TSVector::zero{FP::FromRaw(0), FP::FromRaw(0), FP::FromRaw(0)};
inline const TSVector TSVector::one{FP::FromRaw(FP::kOneRaw), FP::FromRaw(FP::kOneRaw), FP::FromRaw(FP::kOneRaw)};
inline const TSVector TSVector::up{FP::FromRaw(0), FP::FromRaw(FP::kOneRaw), FP::FromRaw(0)};
inline const TSVector TSVector::down{FP::FromRaw(0), FP::FromRaw(-FP::kOneRaw), FP::FromRaw(0)};
inline const TSVector TSVector::left{FP::FromRaw(-FP::kOneRaw), FP::FromRaw(0), FP::FromRaw(0)};
inline const TSVector TSVector::right{FP::FromRaw(FP::kOneRaw), FP::FromRaw(0), FP::FromRaw(0)};
inline const TSVector TSVector::forward{FP::FromRaw(0), FP::FromRaw(0), FP::FromRaw(FP::kOneRaw)};
inline const TSVector TSVector::back{FP::FromRaw(0), FP::FromRaw(0), FP::FromRaw(-FP::kOneRaw)};

}  // namespace BattleCore
