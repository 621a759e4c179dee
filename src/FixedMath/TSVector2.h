#pragma once

#include "FixedMath/FP.h"

namespace BattleCore {

// A fixed-point vector of the battle plane.
struct TSVector2 {
  FP x;
  FP y;

  constexpr TSVector2() = default;
  constexpr TSVector2(FP x_, FP y_) : x(x_), y(y_) {}

  static const TSVector2 zero, one, up, down, left, right;

  // Presentation input only (engine vectors to the plane); exact per component, as FP::FromFloat.
  static TSVector2 FromFloat(float x, float y) { return {FP::FromFloat(x), FP::FromFloat(y)}; }

  friend constexpr bool operator==(const TSVector2&, const TSVector2&) = default;
  friend constexpr TSVector2 operator+(TSVector2 a, TSVector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr TSVector2 operator-(TSVector2 a, TSVector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr TSVector2 operator-(TSVector2 a) { return {-a.x, -a.y}; }
  friend constexpr TSVector2 operator*(TSVector2 a, FP s) { return {a.x * s, a.y * s}; }
  friend constexpr TSVector2 operator*(FP s, TSVector2 a) { return {a.x * s, a.y * s}; }
  friend constexpr TSVector2 operator/(TSVector2 a, FP s) { return {a.x / s, a.y / s}; }
  TSVector2& operator+=(TSVector2 b) { return *this = *this + b; }
  TSVector2& operator-=(TSVector2 b) { return *this = *this - b; }
  TSVector2& operator*=(FP s) { return *this = *this * s; }

  // x² + y² with FP products.
  FP SqrMagnitude() const { return x * x + y * y; }
  // Exact: the floor of the root of the unrounded sum of squares.
  FP Magnitude() const;
  // The vector divided by its magnitude (truncating division); the zero vector stays zero.
  TSVector2 Normalized() const;
  void Normalize() { *this = Normalized(); }

  static FP Dot(TSVector2 a, TSVector2 b) { return a.x * b.x + a.y * b.y; }
  // The z of the 3D cross product: a.x × b.y − a.y × b.x.
  static FP Cross(TSVector2 a, TSVector2 b) { return a.x * b.y - a.y * b.x; }
  static FP Distance(TSVector2 a, TSVector2 b) { return (a - b).Magnitude(); }
  static FP DistanceSquare(TSVector2 a, TSVector2 b) { return (a - b).SqrMagnitude(); }
  static TSVector2 Lerp(TSVector2 a, TSVector2 b, FP t) {
    t = FP::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static TSVector2 Min(TSVector2 a, TSVector2 b) { return {FP::Min(a.x, b.x), FP::Min(a.y, b.y)}; }
  static TSVector2 Max(TSVector2 a, TSVector2 b) { return {FP::Max(a.x, b.x), FP::Max(a.y, b.y)}; }
  // a − 2 (a · n) n, for a unit normal n.
  static TSVector2 Reflect(TSVector2 a, TSVector2 normal) { return a - normal * (FP(2) * Dot(a, normal)); }
};

inline const TSVector2 TSVector2::zero{FP::FromRaw(0), FP::FromRaw(0)};
inline const TSVector2 TSVector2::one{FP::FromRaw(FP::kOneRaw), FP::FromRaw(FP::kOneRaw)};
inline const TSVector2 TSVector2::up{FP::FromRaw(0), FP::FromRaw(FP::kOneRaw)};
inline const TSVector2 TSVector2::down{FP::FromRaw(0), FP::FromRaw(-FP::kOneRaw)};
inline const TSVector2 TSVector2::left{FP::FromRaw(-FP::kOneRaw), FP::FromRaw(0)};
inline const TSVector2 TSVector2::right{FP::FromRaw(FP::kOneRaw), FP::FromRaw(0)};

}  // namespace BattleCore
