/*
 * Supplies the table-based trigonometry, square roots, rounding and float and text conversion of
 * the fixed-point type. Sine and arctangent samples are summed from power series at compile time
 * with 62 fraction bits and rounded once to 32. At run time an angle is reduced to one turn,
 * folded into the first quadrant and interpolated, while an arctangent is first folded to a ratio
 * between 0 and 1. Wide intermediates are held in 128 bits before narrowing.
 */
#include "FixedMath/FP.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace BattleCore {
namespace {

using i128 = __int128;
using u128 = unsigned __int128;

// Table arithmetic runs in Q2.62 at compile time and is rounded to Q32.32 once.
constexpr int kQ = 62;
constexpr i128 kOneQ62 = i128{1} << kQ;
constexpr i128 kPiOver2Q62 = 7244019458077122842;

constexpr i128 MulQ62(i128 a, i128 b) { return (a * b) >> kQ; }
constexpr int64_t RoundQ62ToQ32(i128 v) { return static_cast<int64_t>((v + (i128{1} << 29)) >> 30); }

constexpr i128 SinQ62(i128 x) {
  i128 x2 = MulQ62(x, x);
  i128 term = x;
  i128 sum = x;
  for (int n = 1; term != 0; ++n) {
    // Derives each term from the one before: n = 1 divides by 2 * 3 = 6. The truncating division
    // finally leaves 0, which ends the loop.
    term = -term * x2 / (i128{2 * n} * (2 * n + 1) * kOneQ62);
    sum += term;
  }
  return sum;
}

// Sums u - u^3/3 + u^5/5 - ... until the power is 0. This needs u well below 1: at 1/2 the power
// starts at 2^61 and loses two bits a round, so it is gone after 31 rounds, but at 1 it would
// never shrink.
constexpr i128 AtanSeriesQ62(i128 u) {
  i128 u2 = MulQ62(u, u);
  i128 power = u;
  i128 sum = 0;
  for (int n = 0; power != 0; ++n) {
    i128 term = power / (2 * n + 1);
    sum += (n % 2 == 0) ? term : -term;
    power = MulQ62(power, u2);
  }
  return sum;
}

// Keeps the series argument at 1/2 or below: t = 1 becomes u = (1/2) / (3/2) = 1/3.
constexpr i128 AtanQ62(i128 t) {  // 0 <= t <= 1
  constexpr i128 half = kOneQ62 / 2;
  if (t <= half) return AtanSeriesQ62(t);
  // atan(t) = atan(1/2) + atan((t - 1/2) / (1 + t/2))
  i128 u = ((t - half) << kQ) / (kOneQ62 + t / 2);
  return AtanSeriesQ62(half) + AtanSeriesQ62(u);
}

constexpr int kSinSteps = 2048;   // samples per quarter turn
constexpr int kAtanSteps = 1024;  // samples of atan over [0, 1]

constexpr std::array<int64_t, kSinSteps + 1> MakeSinTable() {
  std::array<int64_t, kSinSteps + 1> table{};
  for (int k = 0; k <= kSinSteps; ++k) table[k] = RoundQ62ToQ32(SinQ62(kPiOver2Q62 * k / kSinSteps));
  table[kSinSteps] = FP::kOneRaw;
  return table;
}

constexpr std::array<int64_t, kAtanSteps + 1> MakeAtanTable() {
  std::array<int64_t, kAtanSteps + 1> table{};
  for (int k = 0; k <= kAtanSteps; ++k) table[k] = RoundQ62ToQ32(AtanQ62(kOneQ62 * k / kAtanSteps));
  return table;
}

constexpr auto kSinTable = MakeSinTable();
constexpr auto kAtanTable = MakeAtanTable();
static_assert(kSinTable[0] == 0 && kSinTable[kSinSteps] == FP::kOneRaw);
// Atan and Atan2 change at ratio 1 to kQuarter minus the inverse ratio; with exactly half of
// kQuarter here, both sides agree.
static_assert(kAtanTable[kAtanSteps] == 6746518852 / 2, "atan(1) must be the eighth turn");

// Must equal the raw value of FP::PiOver2, or Sin(PiOver2) would miss the last sample.
constexpr int64_t kQuarter = 6746518852;

// Sine over the first quadrant, t in [0, kQuarter], by linear interpolation of the table.
int64_t SinQuadrant(int64_t t) {
  i128 scaled = static_cast<i128>(t) * kSinSteps;
  int64_t index = static_cast<int64_t>(scaled / kQuarter);
  // t = kQuarter gives index 2048, which has no right-hand neighbour to interpolate towards.
  // SinReduced passes it exactly at the first and third quarter turns.
  if (index >= kSinSteps) return kSinTable[kSinSteps];
  int64_t rest = static_cast<int64_t>(scaled % kQuarter);
  int64_t low = kSinTable[index];
  return low + static_cast<int64_t>(static_cast<i128>(kSinTable[index + 1] - low) * rest / kQuarter);
}

// Sine of an angle already reduced to [0, 4 quarters).
int64_t SinReduced(int64_t r) {
  int64_t quadrant = r / kQuarter;
  int64_t rest = r % kQuarter;
  switch (quadrant) {
    case 0:
      return SinQuadrant(rest);
    case 1:
      return SinQuadrant(kQuarter - rest);
    case 2:
      return -SinQuadrant(rest);
    default:
      return -SinQuadrant(kQuarter - rest);
  }
}

int64_t ReduceAngle(int64_t raw) {
  int64_t r = raw % (4 * kQuarter);
  // The remainder takes the sign of raw, so -1 becomes 4 * kQuarter - 1.
  return r < 0 ? r + 4 * kQuarter : r;
}

// atan of t / One for 0 <= t <= One.
int64_t AtanUnit(int64_t t) {
  i128 scaled = static_cast<i128>(t) * kAtanSteps;
  int64_t index = static_cast<int64_t>(scaled >> FP::kFractionBits);
  if (index >= kAtanSteps) return kAtanTable[kAtanSteps];
  int64_t rest = static_cast<int64_t>(scaled & (FP::kOneRaw - 1));
  int64_t low = kAtanTable[index];
  return low + static_cast<int64_t>(static_cast<i128>(kAtanTable[index + 1] - low) * rest / FP::kOneRaw);
}

// atan(small / large) for 0 <= small <= large, large > 0.
int64_t AtanRatio(uint64_t small, uint64_t large) {
  // The shift needs 128 bits because small can reach 2^63. With small <= large the quotient is at
  // most One, the end of the table.
  return AtanUnit(static_cast<int64_t>((static_cast<u128>(small) << FP::kFractionBits) / large));
}

using fixed_detail::Magnitude;

bool ParseDigits(std::string_view text, size_t& pos, u128& value, int& count, int maxCount) {
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    // The caller's limit of 38 digits keeps the whole part below 10^38, which fits in 128 bits.
    if (++count > maxCount) return false;
    value = value * 10 + static_cast<unsigned>(text[pos] - '0');
    ++pos;
  }
  return true;
}

}  // namespace

namespace fixed_detail {

FP ExactLength(int64_t a, int64_t b, int64_t c) {
  auto square = [](int64_t v) {
    u128 m = v < 0 ? u128{0} - static_cast<u128>(v) : static_cast<u128>(v);
    return m * m;
  };
  // Three squares of at most 2^126 each cannot overflow the sum. The root is already in raw scale:
  // 3 * 2^32 and 4 * 2^32 give 5 * 2^32.
  uint64_t root = Isqrt128(square(a) + square(b) + square(c));
  return FP::FromRaw(root > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(root));
}

}  // namespace fixed_detail

FP FP::FromFloat(float value) {
  uint32_t bits = std::bit_cast<uint32_t>(value);
  bool negative = (bits >> 31) != 0;
  int exponent = static_cast<int>((bits >> 23) & 0xFF);
  uint64_t mantissa = bits & 0x7FFFFF;
  if (exponent == 0xFF) {
    if (mantissa != 0) return Zero;  // NaN
    return negative ? MinValue : MaxValue;
  }
  if (exponent == 0) {
    exponent = 1;  // subnormal
  } else {
    mantissa |= 0x800000;
  }
  // value = mantissa * 2^(exponent - 150); raw = value * 2^32.
  int shift = exponent - 150 + kFractionBits;
  u128 magnitude;
  // 1.0f has exponent 127 and mantissa 2^23, so shift is 9 and the raw value 2^32.
  if (shift >= 0) {
    if (shift > 64) return negative ? MinValue : MaxValue;
    magnitude = static_cast<u128>(mantissa) << shift;
  } else {
    magnitude = shift <= -64 ? 0 : mantissa >> -shift;
  }
  if (negative) return magnitude >= (u128{1} << 63) ? MinValue : FromRaw(-static_cast<int64_t>(magnitude));
  return magnitude > INT64_MAX ? MaxValue : FromRaw(static_cast<int64_t>(magnitude));
}

std::optional<FP> FP::Parse(std::string_view text) {
  size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
  u128 whole = 0, ignored = 0;
  int wholeDigits = 0, fractionDigits = 0;
  if (!ParseDigits(text, pos, whole, wholeDigits, 38)) return std::nullopt;
  std::string_view fraction;
  if (pos < text.size() && text[pos] == '.') {
    size_t start = ++pos;
    ParseDigits(text, pos, ignored, fractionDigits, INT32_MAX);
    fraction = text.substr(start, pos - start);
  }
  // A whole part of 2^31 passes here because -2147483648 is valid; the range test below refuses it
  // without the minus. The digit count rejects empty text, a lone sign and a lone point.
  if (pos != text.size() || wholeDigits + fractionDigits == 0 || whole > (u128{1} << 31)) return std::nullopt;
  // floor(0.d1 d2 ... dn × 2^32): multiply the decimal fraction by 2^32 from its last digit up; the carry
  // out of the first digit is the result.
  u128 carry = 0;
  // For ".25" the 5 gives 5 * 2^32 / 10 = 2^31, then the 2 gives (2 * 2^32 + 2^31) / 10 = 2^30, a
  // quarter of One.
  for (size_t i = fraction.size(); i-- > 0;) carry = (static_cast<u128>(fraction[i] - '0') * kOneRaw + carry) / 10;
  u128 magnitude = (whole << kFractionBits) + carry;
  if (magnitude > (negative ? (u128{1} << 63) : static_cast<u128>(INT64_MAX))) return std::nullopt;
  return FromRaw(negative ? static_cast<int64_t>(u128{0} - magnitude) : static_cast<int64_t>(magnitude));
}

FP FP::ParseOrThrow(std::string_view text) {
  if (auto value = Parse(text)) return *value;
  throw std::invalid_argument("not a fixed-point number: \"" + std::string(text) + "\"");
}

std::string FP::ToString() const {
  uint64_t magnitude = Magnitude(m_raw);
  std::string text = m_raw < 0 ? "-" : "";
  text += std::to_string(magnitude >> kFractionBits);
  uint64_t fraction = magnitude & (kOneRaw - 1);
  if (fraction != 0) text += '.';
  while (fraction != 0) {
    // Lifts the next decimal digit above the fraction bits. Each multiplication by ten also
    // supplies a factor of two, so at most 32 digits follow the point.
    fraction *= 10;
    text += static_cast<char>('0' + (fraction >> kFractionBits));
    fraction &= kOneRaw - 1;
  }
  return text;
}

FP FP::Ceiling(FP value) {
  i128 raised = static_cast<i128>(value.m_raw) + (kOneRaw - 1);
  return FromRaw(Saturate(raised & ~static_cast<i128>(kOneRaw - 1)));
}

FP FP::Round(FP value) {
  int64_t floor = value.m_raw & ~(kOneRaw - 1);
  int64_t fraction = value.m_raw & (kOneRaw - 1);
  // The fraction is measured up from the floor, also for negatives: -2.5 has the odd floor -3 and
  // goes up to -2, while 2.5 has the even floor 2 and stays there.
  bool up = fraction > kOneRaw / 2 || (fraction == kOneRaw / 2 && ((floor >> kFractionBits) & 1) != 0);
  if (!up) return FromRaw(floor);
  return FromRaw(Saturate(static_cast<i128>(floor) + kOneRaw));
}

FP FP::Sqrt(FP value) {
  if (value.m_raw <= 0) return Zero;
  // The extra 32-bit shift restores the scale that the root halves: 4.0 is 2^34, shifted 2^66,
  // with root 2^33, or 2.0.
  return FromRaw(static_cast<int64_t>(fixed_detail::Isqrt128(static_cast<u128>(value.m_raw) << kFractionBits)));
}

FP FP::Sin(FP radians) { return FromRaw(SinReduced(ReduceAngle(radians.m_raw))); }

FP FP::Cos(FP radians) {
  // Cosine is sine a quarter turn ahead. Adding the quarter after the reduction avoids overflow
  // near the ends of the range.
  int64_t r = ReduceAngle(radians.m_raw) + kQuarter;
  return FromRaw(SinReduced(r >= 4 * kQuarter ? r - 4 * kQuarter : r));
}

FP FP::Tan(FP radians) { return Sin(radians) / Cos(radians); }

FP FP::Atan(FP value) {
  uint64_t magnitude = Magnitude(value.m_raw);
  int64_t angle = magnitude <= static_cast<uint64_t>(kOneRaw) ? AtanRatio(magnitude, kOneRaw)
                                                              : kQuarter - AtanRatio(kOneRaw, magnitude);
  return FromRaw(value.m_raw < 0 ? -angle : angle);
}

FP FP::Atan2(FP y, FP x) {
  if (x.m_raw == 0) return y.m_raw > 0 ? PiOver2 : (y.m_raw < 0 ? -PiOver2 : Zero);
  if (y.m_raw == 0) return x.m_raw > 0 ? Zero : Pi;
  uint64_t ax = Magnitude(x.m_raw), ay = Magnitude(y.m_raw);
  int64_t angle = ay <= ax ? AtanRatio(ay, ax) : kQuarter - AtanRatio(ax, ay);
  // Mirrors the angle into the left half-plane: for (-1, 1) half a quarter becomes one and a half
  // quarters. The sign of y is applied last.
  if (x.m_raw < 0) angle = 2 * kQuarter - angle;
  return FromRaw(y.m_raw < 0 ? -angle : angle);
}

}  // namespace BattleCore
