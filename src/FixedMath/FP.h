#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace BattleCore {

// A deterministic fixed-point number: Q32.32 in a signed 64-bit raw value (value = raw / 2^32).
//
// Every operation is integer arithmetic and gives the same bits on every compiler and machine:
// - addition, subtraction and negation wrap (two's complement);
// - multiplication takes the full 128-bit product, shifts it down (towards minus infinity) and saturates;
// - division truncates towards zero and saturates; a zero divisor gives MaxValue for a positive dividend,
//   MinValue for a negative one and 0 for 0;
// - conversion to an integer floors (towards minus infinity).
class FP {
 public:
  static constexpr int kFractionBits = 32;
  static constexpr int64_t kOneRaw = int64_t{1} << kFractionBits;

  constexpr FP() = default;
  // Integers convert exactly (values outside the 32-bit range wrap).
  constexpr FP(int32_t value) : m_raw(static_cast<int64_t>(static_cast<uint64_t>(value) << kFractionBits)) {}
  constexpr explicit FP(int64_t value) : m_raw(static_cast<int64_t>(static_cast<uint64_t>(value) << kFractionBits)) {}

  static constexpr FP FromRaw(int64_t raw) {
    FP result;
    result.m_raw = raw;
    return result;
  }
  constexpr int64_t RawValue() const { return m_raw; }

  // Exact conversion of a single-precision value: value × 2^32 truncated towards zero, saturated.
  // NaN gives 0. Integer arithmetic on the value's bits, so the result is the same everywhere.
  static FP FromFloat(float value);
  // Decimal text ("0.15", "-2.5", "+3", "12.") straight to FP: value × 2^32 truncated towards zero.
  // Any number of fraction digits is exact. Returns nothing for malformed text or a value outside the range.
  static std::optional<FP> Parse(std::string_view text);
  // Parse, throwing std::invalid_argument naming the text when it fails.
  static FP ParseOrThrow(std::string_view text);

  // Presentation only: never feed these back into a battle.
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  double AsDouble() const { return static_cast<double>(m_raw) / static_cast<double>(kOneRaw); }
  // Shortest exact decimal text of the value (for logs and dumps; Parse gives the value back).
  std::string ToString() const;

  // The largest integer not above the value.
  constexpr int32_t AsInt() const { return static_cast<int32_t>(m_raw >> kFractionBits); }
  constexpr int32_t ToInt() const { return AsInt(); }
  constexpr int64_t AsLong() const { return m_raw >> kFractionBits; }

  static const FP Zero, One, Two, Half, NegativeOne, Ten, EN1, EN2, EN3, EN4, MaxValue, MinValue, Epsilon;
  static const FP Pi, PiTimes2, PiOver2, PiOver4, Deg2Rad, Rad2Deg;

  friend constexpr auto operator<=>(FP a, FP b) = default;
  friend constexpr bool operator==(FP a, FP b) = default;

  friend constexpr FP operator+(FP a, FP b) {
    return FromRaw(static_cast<int64_t>(static_cast<uint64_t>(a.m_raw) + static_cast<uint64_t>(b.m_raw)));
  }
  friend constexpr FP operator-(FP a, FP b) {
    return FromRaw(static_cast<int64_t>(static_cast<uint64_t>(a.m_raw) - static_cast<uint64_t>(b.m_raw)));
  }
  friend constexpr FP operator-(FP a) {
    return FromRaw(static_cast<int64_t>(uint64_t{0} - static_cast<uint64_t>(a.m_raw)));
  }
  friend constexpr FP operator*(FP a, FP b) {
    __int128 product = static_cast<__int128>(a.m_raw) * b.m_raw;
    return FromRaw(Saturate(product >> kFractionBits));
  }
  friend constexpr FP operator/(FP a, FP b);
  FP& operator+=(FP b) { return *this = *this + b; }
  FP& operator-=(FP b) { return *this = *this - b; }
  FP& operator*=(FP b) { return *this = *this * b; }
  FP& operator/=(FP b) { return *this = *this / b; }

  // Rounding to whole numbers; results saturate at the ends of the range.
  static FP Floor(FP value) { return FromRaw(value.m_raw & ~(kOneRaw - 1)); }
  static FP Ceiling(FP value);
  // Nearest whole number; a tie (x.5) goes to the even neighbour.
  static FP Round(FP value);

  static FP Abs(FP value) { return value.m_raw < 0 ? -value : value; }  // Abs(MinValue) stays MinValue (wraps)
  // -1, 0 or 1.
  static int32_t Sign(FP value) { return value.m_raw > 0 ? 1 : value.m_raw < 0 ? -1 : 0; }
  static FP Min(FP a, FP b) { return b < a ? b : a; }
  static FP Max(FP a, FP b) { return a < b ? b : a; }
  static FP Clamp(FP value, FP min, FP max) { return value < min ? min : (value > max ? max : value); }
  static FP Clamp01(FP value) { return Clamp(value, FP(0), FP(1)); }
  static FP Lerp(FP a, FP b, FP t) { return a + (b - a) * Clamp01(t); }

  // The largest FP whose square is not above the value (exact); 0 for a negative value.
  static FP Sqrt(FP value);

  // Trigonometry from built-in tables (angles in radians). Quarter turns are exact:
  // Sin(PiOver2) = 1, Sin(Pi) = 0, Cos(Pi) = -1, Atan2(1, 0) = PiOver2, Atan2(0, -1) = Pi.
  static FP Sin(FP radians);
  static FP Cos(FP radians);
  static FP Tan(FP radians);  // Sin / Cos, saturating at the quarter turns
  static FP FastSin(FP radians) { return Sin(radians); }
  static FP FastCos(FP radians) { return Cos(radians); }
  static FP Atan(FP value);
  // The angle of (x, y) in (-Pi, Pi]; 0 for (0, 0).
  static FP Atan2(FP y, FP x);

 private:
  static constexpr int64_t Saturate(__int128 value) {
    return value > INT64_MAX ? INT64_MAX : (value < INT64_MIN ? INT64_MIN : static_cast<int64_t>(value));
  }

  int64_t m_raw = 0;
};

namespace fixed_detail {
// n / d for n < d × 2^64, so that the quotient fits 64 bits.
constexpr uint64_t DivideFits64(unsigned __int128 n, uint64_t d) {
#if defined(__x86_64__)
  if (!std::is_constant_evaluated()) {
    uint64_t quotient, remainder;
    asm("divq %4"
        : "=a"(quotient), "=d"(remainder)
        : "a"(static_cast<uint64_t>(n)), "d"(static_cast<uint64_t>(n >> 64)), "rm"(d));
    return quotient;
  }
#endif
  return static_cast<uint64_t>(n / d);
}

constexpr uint64_t Magnitude(int64_t raw) {
  return raw < 0 ? uint64_t{0} - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
}

// Floor of the square root of a 128-bit unsigned value (exact).
inline uint64_t Isqrt128(unsigned __int128 value) {
  using u128 = unsigned __int128;
  if (value == 0) return 0;
  uint64_t high = static_cast<uint64_t>(value >> 64);
  // The double root is only a first guess; a Newton step and the integer steps below make the result exact
  // whatever the guess was.
  // Halves converted as signed values where they fit (one instruction each); the low half loses only its last bit.
  double highPart = high > static_cast<uint64_t>(INT64_MAX) ? static_cast<double>(high)
                                                            : static_cast<double>(static_cast<int64_t>(high));
  double root = std::sqrt(highPart * 18446744073709551616.0 +
                          static_cast<double>(static_cast<int64_t>(static_cast<uint64_t>(value) >> 1)) * 2.0);
  uint64_t guess = root >= 18446744073709551615.0 ? UINT64_MAX : static_cast<uint64_t>(root);
  if (guess == 0) guess = 1;
  // Below 2^50 the double guess is already within a step or two.
  if (guess >= (uint64_t{1} << 50) && high < guess) {
    uint64_t quotient = DivideFits64(value, guess);
    guess = (guess >> 1) + (quotient >> 1) + (guess & quotient & 1);
  }
  // One branch-free step each way settles nearly every case; the loops then almost never run.
  guess -= static_cast<uint64_t>(static_cast<u128>(guess) * guess > value);
  guess += static_cast<uint64_t>(guess < UINT64_MAX && static_cast<u128>(guess + 1) * (guess + 1) <= value);
  while (static_cast<u128>(guess) * guess > value) --guess;
  while (guess < UINT64_MAX && static_cast<u128>(guess + 1) * (guess + 1) <= value) ++guess;
  return guess;
}

// Floor of sqrt(a² + b² + c²) of raw values, without rounding the squares.
FP ExactLength(int64_t a, int64_t b, int64_t c);
}  // namespace fixed_detail

// Truncating division through the magnitudes; a quotient beyond the range saturates.
constexpr FP operator/(FP a, FP b) {
  if (b.m_raw == 0) return a.m_raw > 0 ? FP::FromRaw(INT64_MAX) : a.m_raw < 0 ? FP::FromRaw(INT64_MIN) : FP::FromRaw(0);
  using u128 = unsigned __int128;
  bool negative = (a.m_raw < 0) != (b.m_raw < 0);
  uint64_t divisor = fixed_detail::Magnitude(b.m_raw);
  u128 dividend = static_cast<u128>(fixed_detail::Magnitude(a.m_raw)) << FP::kFractionBits;
  if (static_cast<uint64_t>(dividend >> 64) >= divisor)
    return negative ? FP::FromRaw(INT64_MIN) : FP::FromRaw(INT64_MAX);
  uint64_t quotient = fixed_detail::DivideFits64(dividend, divisor);
  if (negative) {
    return quotient > (uint64_t{1} << 63) ? FP::FromRaw(INT64_MIN)
                                          : FP::FromRaw(static_cast<int64_t>(uint64_t{0} - quotient));
  }
  return quotient > static_cast<uint64_t>(INT64_MAX) ? FP::FromRaw(INT64_MAX)
                                                     : FP::FromRaw(static_cast<int64_t>(quotient));
}

}  // namespace BattleCore

namespace BattleCore {

inline const FP FP::Zero = FP::FromRaw(0);
inline const FP FP::One = FP::FromRaw(FP::kOneRaw);
inline const FP FP::Two = FP::FromRaw(2 * FP::kOneRaw);
inline const FP FP::Half = FP::FromRaw(FP::kOneRaw / 2);
inline const FP FP::NegativeOne = FP::FromRaw(-FP::kOneRaw);
inline const FP FP::Ten = FP::FromRaw(10 * FP::kOneRaw);
// One tenth, hundredth, ... of One, divided with truncation.
inline const FP FP::EN1 = FP::FromRaw(FP::kOneRaw / 10);
inline const FP FP::EN2 = FP::FromRaw(FP::kOneRaw / 100);
inline const FP FP::EN3 = FP::FromRaw(FP::kOneRaw / 1000);
inline const FP FP::EN4 = FP::FromRaw(FP::kOneRaw / 10000);
inline const FP FP::MaxValue = FP::FromRaw(INT64_MAX);
inline const FP FP::MinValue = FP::FromRaw(INT64_MIN);
inline const FP FP::Epsilon = FP::FromRaw(1);
// The quarter turn is pi / 2 rounded to the nearest raw step; the others are exact multiples of it, so that
// the trigonometric tables meet the quarter turns exactly.
inline const FP FP::PiOver2 = FP::FromRaw(6746518852);
inline const FP FP::Pi = FP::FromRaw(2 * 6746518852);
inline const FP FP::PiTimes2 = FP::FromRaw(4 * 6746518852);
inline const FP FP::PiOver4 = FP::FromRaw(6746518852 / 2);
inline const FP FP::Deg2Rad = FP::FromRaw(74961320);      // pi / 180, truncated
inline const FP FP::Rad2Deg = FP::FromRaw(246083499207);  // 180 / pi, truncated

}  // namespace BattleCore
