/*
 * Pins the fixed-point type down to its bits: values enter through FromRaw or an integer, and most
 * results are compared as raw 64-bit integers, so a change of one step of 2^-32 fails. Arithmetic,
 * parsing and float conversion are held to frozen numbers. The square root is instead checked
 * against the inequality that defines a floored root, and trigonometry against the standard
 * library within a tolerance. The tests share no state, only the raw value of one.
 */
#include "FixedMath/FP.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FixedMath/TSVector2.h"

namespace BattleCore {
namespace {

// Raw 1.0 is 2^32 = 4294967296, so kOne / 2 is exactly 0.5, while kOne / 10 is cut to 429496729,
// slightly below 0.1.
constexpr int64_t kOne = FP::kOneRaw;

// The operands and the expected result are raw values, not whole numbers: a = 1 means 2^-32.
struct BinaryCase {
  char op;
  int64_t a;
  int64_t b;
  int64_t expected;
};

// Frozen results: every battle depends on these bits.
TEST(FPTest, ArithmeticGoldenValues) {
  // The second row shows the flooring: -1.5 times (2.5 + one step) is -16106127361.5 raw steps,
  // which becomes ...362, where truncation would give ...361. Division goes the other way, so -1/3
  // ends in ...765 and not ...766.
  const BinaryCase cases[] = {
      {'*', 13 * kOne, kOne / 10, 5583457477},        // 13 × 0.1 kept composite: not 1.3's own raw
      {'*', -6442450944, 10737418241, -16106127362},  // products floor towards minus infinity
      {'*', -1, 1, -1},
      {'*', int64_t{1} << 62, 4 * kOne, INT64_MAX},  // saturates
      {'*', -(int64_t{1} << 62), 4 * kOne + 1, INT64_MIN},
      {'*', 6746518852, 6746518852, 10597407030},
      {'/', kOne, 3 * kOne, 1431655765},
      {'/', -kOne, 3 * kOne, -1431655765},  // division truncates towards zero
      {'/', 7 * kOne, -2 * kOne, -15032385536},
      {'/', 100 * kOne, 7 * kOne, 61356675657},
      {'/', int64_t{1} << 62, 1, INT64_MAX},
      {'/', 5 * kOne, 0, INT64_MAX},  // zero divisor: by the dividend's sign
      {'/', -5 * kOne, 0, INT64_MIN},
      {'/', 0, 0, 0},
      {'+', INT64_MAX, 1, INT64_MIN},  // addition wraps
      {'-', INT64_MIN, 1, INT64_MAX},
  };
  for (const auto& c : cases) {
    FP a = FP::FromRaw(c.a), b = FP::FromRaw(c.b);
    // A character other than '*', '/' and '+' falls through to subtraction, so a new operator
    // needs its own branch here.
    FP result = c.op == '*' ? a * b : c.op == '/' ? a / b : c.op == '+' ? a + b : a - b;
    EXPECT_EQ(result.RawValue(), c.expected) << c.a << ' ' << c.op << ' ' << c.b;
  }
  // The positive counterpart of MinValue does not fit in 64 bits, so negation wraps back to
  // MinValue, as addition does, instead of saturating.
  EXPECT_EQ((-FP::MinValue).RawValue(), INT64_MIN);
}

// A tenth is 429496729.6 raw steps and is stored as 429496729. Pi and PiTimes2 must be exact
// multiples of PiOver2, even if that costs the last bit, because the exact quarter turns tested
// below rely on it.
TEST(FPTest, ConstantsAreTruncatedFractions) {
  EXPECT_EQ(FP::EN1.RawValue(), 429496729);
  EXPECT_EQ(FP::EN2.RawValue(), 42949672);
  EXPECT_EQ(FP::Half.RawValue(), kOne / 2);
  EXPECT_EQ(FP::Pi.RawValue(), 2 * FP::PiOver2.RawValue());
  EXPECT_EQ(FP::PiTimes2.RawValue(), 4 * FP::PiOver2.RawValue());
  EXPECT_NEAR(FP::Pi.AsDouble(), M_PI, 1e-9);
  EXPECT_NEAR(FP::Deg2Rad.AsDouble(), M_PI / 180, 1e-9);
  EXPECT_NEAR(FP::Rad2Deg.AsDouble(), 180 / M_PI, 1e-9);
}

// Both conversions must round towards minus infinity, so a single raw step below zero already
// gives -1. The end values show that the result spans the whole int32 range without overflow.
TEST(FPTest, ToIntegerFloors) {
  const std::pair<int64_t, int32_t> cases[] = {{0, 0},
                                               {kOne / 2, 0},
                                               {-1, -1},
                                               {-kOne / 2, -1},
                                               {-kOne, -1},
                                               {-kOne - 1, -2},
                                               {5 * kOne - 1, 4},
                                               {INT64_MAX, INT32_MAX},
                                               {INT64_MIN, INT32_MIN}};
  for (auto [raw, expected] : cases) {
    EXPECT_EQ(FP::FromRaw(raw).AsInt(), expected) << raw;
    EXPECT_EQ(FP::FromRaw(raw).ToInt(), expected) << raw;
  }
}

TEST(FPTest, Rounding) {
  auto raw = [](FP v) { return v.RawValue(); };
  EXPECT_EQ(raw(FP::Floor(FP::FromRaw(-kOne / 2))), -kOne);
  EXPECT_EQ(raw(FP::Ceiling(FP::FromRaw(kOne + 1))), 2 * kOne);
  EXPECT_EQ(raw(FP::Ceiling(FP::FromRaw(-kOne - 1))), -kOne);
  EXPECT_EQ(raw(FP::Ceiling(FP(3))), 3 * kOne);
  // The true ceiling, 2^31, is not representable, so the result stays at MaxValue instead of
  // wrapping to a negative number.
  EXPECT_EQ(raw(FP::Ceiling(FP::MaxValue)), INT64_MAX);
  // Round: nearest, ties to even.
  EXPECT_EQ(raw(FP::Round(FP::FromRaw(kOne / 2))), 0);
  // Ties go to the even neighbour: 1.5 becomes 2 while 0.5 above becomes 0. One raw step beyond
  // the tie, as in the last two checks, is enough to go to the nearer integer.
  EXPECT_EQ(raw(FP::Round(FP::FromRaw(3 * kOne / 2))), 2 * kOne);
  EXPECT_EQ(raw(FP::Round(FP::FromRaw(-kOne / 2))), 0);
  EXPECT_EQ(raw(FP::Round(FP::FromRaw(-3 * kOne / 2))), -2 * kOne);
  EXPECT_EQ(raw(FP::Round(FP::FromRaw(kOne / 2 + 1))), kOne);
  EXPECT_EQ(raw(FP::Round(FP::FromRaw(-kOne / 2 - 1))), -kOne);
}

// The root is floored to a raw step: sqrt(2) is about 6074000999.95 steps and gives 6074000999. A
// negative argument gives zero, not an error.
TEST(FPTest, SqrtIsExact) {
  EXPECT_EQ(FP::Sqrt(FP(2)).RawValue(), 6074000999);
  EXPECT_EQ(FP::Sqrt(FP(4)).RawValue(), 2 * kOne);
  EXPECT_EQ(FP::Sqrt(FP::Zero).RawValue(), 0);
  EXPECT_EQ(FP::Sqrt(FP(-4)).RawValue(), 0);
  using u128 = unsigned __int128;
  for (int64_t raw : {int64_t{1}, int64_t{2}, int64_t{3}, kOne - 1, kOne + 1, int64_t{123456789012345}, INT64_MAX,
                      INT64_MAX - 1, int64_t{1} << 40}) {
    // With raw r the value is r / 2^32, so the raw root must be the floor of sqrt(r * 2^32). For r
    // = 1 that is sqrt(2^32) = 65536. The shifted value needs more than 64 bits, hence the 128-bit
    // type.
    u128 root = static_cast<u128>(FP::Sqrt(FP::FromRaw(raw)).RawValue());
    u128 value = static_cast<u128>(raw) << 32;
    EXPECT_LE(root * root, value) << raw;
    EXPECT_GT((root + 1) * (root + 1), value) << raw;
  }
}

TEST(FPTest, IntegerRootIsExactOverTheWholeRange) {
  using u128 = unsigned __int128;
  std::vector<u128> values = {1, 2, 3, 4, 15, 16, 17, ~u128{0}, ~u128{0} - 1, u128{1} << 127, (u128{1} << 100) - 1};
  for (uint64_t root : {uint64_t{3037000499}, uint64_t{1} << 50, (uint64_t{1} << 50) + 12345, UINT64_MAX - 1,
                        uint64_t{0xFFFFFFFFFFF}, uint64_t{0x123456789ABCDEF}}) {
    // A floored root changes exactly at a perfect square, so an error of one shows up at square -
    // 1 or at square itself.
    u128 square = static_cast<u128>(root) * root;
    values.insert(values.end(), {square - 1, square, square + 1});
  }
  for (u128 value : values) {
    u128 root = fixed_detail::Isqrt128(value);
    EXPECT_LE(root * root, value);
    // For the largest root, 2^64 - 1, the square of root + 1 would be 2^128 and wrap to zero, so
    // the upper bound is skipped there.
    EXPECT_TRUE(root == UINT64_MAX || (root + 1) * (root + 1) > value);
  }
  // The true length is about 1.41 times MaxValue, so Magnitude has to saturate.
  EXPECT_EQ((TSVector2{FP::MaxValue, FP::MaxValue}.Magnitude()), FP::MaxValue);
}

TEST(FPTest, ParseGoesStraightToFixedPoint) {
  // Digits beyond the last raw step are dropped: 0.15 is 644245094.4 steps and yields 644245094.
  // The long entries are exactly MaxValue and minus one raw step; the first needs 63 significant
  // bits, more than a double holds.
  const std::pair<const char*, int64_t> good[] = {{"0.15", 644245094},
                                                  {"-2.5", -10737418240},
                                                  {"+3", 3 * kOne},
                                                  {"12.", 12 * kOne},
                                                  {".5", kOne / 2},
                                                  {"0.1", 429496729},
                                                  {"-2147483648", INT64_MIN},
                                                  {"2147483647.99999999976716935634613037109375", INT64_MAX},
                                                  {"0", 0},
                                                  {"0.0000000000000000000000000000000000001", 0},
                                                  {"-0.00000000023283064365386962890625", -1}};
  for (auto [text, raw] : good) {
    auto value = FP::Parse(text);
    ASSERT_TRUE(value.has_value()) << text;
    EXPECT_EQ(value->RawValue(), raw) << text;
  }
  // Refused are text without a digit, exponents, hex, leading blanks, trailing characters and
  // values outside the range. The range is lopsided: -2147483648 parses, +2147483648 does not.
  for (const char* text : {"", "-", ".", "1e5", "1.2.3", " 1", "2147483648", "-2147483648.1", "0x10", "1.5x"}) {
    EXPECT_FALSE(FP::Parse(text).has_value()) << text;
  }
  EXPECT_THROW(FP::ParseOrThrow("abc"), std::invalid_argument);
}

// Since Parse truncates, the text must carry every decimal digit: raw 1 is
// 0.00000000023283064365386962890625, and dropping its last digit would read back as 0.
TEST(FPTest, ToStringIsExactAndParsesBack) {
  EXPECT_EQ(FP(-2).ToString(), "-2");
  EXPECT_EQ(FP::Half.ToString(), "0.5");
  for (int64_t raw : {int64_t{1}, int64_t{-1}, int64_t{429496729}, int64_t{-10737418240}, INT64_MAX, INT64_MIN}) {
    EXPECT_EQ(FP::Parse(FP::FromRaw(raw).ToString())->RawValue(), raw) << raw;
  }
}

// The float's own binary value is converted, not the decimal it was written as: 0.1f is 13421773 /
// 2^27, which is 429496736 raw steps, whereas parsing "0.1" gives 429496729. Values out of range
// saturate, and NaN becomes zero.
TEST(FPTest, FromFloatIsExactTruncation) {
  EXPECT_EQ(FP::FromFloat(1.4143f).RawValue(), 6074372096);
  EXPECT_EQ(FP::FromFloat(-0.1f).RawValue(), -429496736);
  EXPECT_EQ(FP::FromFloat(0.5f).RawValue(), kOne / 2);
  EXPECT_EQ(FP::FromFloat(1e-20f).RawValue(), 0);
  EXPECT_EQ(FP::FromFloat(1e20f).RawValue(), INT64_MAX);
  EXPECT_EQ(FP::FromFloat(-INFINITY).RawValue(), INT64_MIN);
  EXPECT_EQ(FP::FromFloat(NAN).RawValue(), 0);
}

TEST(FPTest, HelpersOnTheRange) {
  EXPECT_EQ(FP::Sign(FP(-3)), -1);
  EXPECT_EQ(FP::Sign(FP::Zero), 0);
  EXPECT_EQ(FP::Abs(FP(-3)), FP(3));
  EXPECT_EQ(FP::Clamp(FP(5), FP(0), FP(2)), FP(2));
  EXPECT_EQ(FP::Min(FP(-1), FP(1)), FP(-1));
  EXPECT_EQ(FP::Lerp(FP(0), FP(10), FP::Half), FP(5));
  // The weight is clamped to one, so 2 gives the end value and not 20.
  EXPECT_EQ(FP::Lerp(FP(0), FP(10), FP(2)), FP(10));
}

// These are exact comparisons, so the quarter turns may not carry even one step of table error.
// Atan2 takes y first; the negative x axis gives +Pi, and the origin, which has no angle, gives
// zero.
TEST(FPTest, TrigonometryQuarterTurnsAreExact) {
  EXPECT_EQ(FP::Sin(FP::Zero), FP::Zero);
  EXPECT_EQ(FP::Sin(FP::PiOver2), FP::One);
  EXPECT_EQ(FP::Sin(FP::Pi), FP::Zero);
  EXPECT_EQ(FP::Sin(-FP::PiOver2), FP::NegativeOne);
  EXPECT_EQ(FP::Sin(FP::Pi + FP::PiOver2), FP::NegativeOne);
  EXPECT_EQ(FP::Cos(FP::Zero), FP::One);
  EXPECT_EQ(FP::Cos(FP::PiOver2), FP::Zero);
  EXPECT_EQ(FP::Cos(FP::Pi), FP::NegativeOne);
  EXPECT_EQ(FP::Cos(FP::PiTimes2), FP::One);
  EXPECT_EQ(FP::Atan2(FP::One, FP::Zero), FP::PiOver2);
  EXPECT_EQ(FP::Atan2(FP::NegativeOne, FP::Zero), -FP::PiOver2);
  EXPECT_EQ(FP::Atan2(FP::Zero, FP::NegativeOne), FP::Pi);
  EXPECT_EQ(FP::Atan2(FP::Zero, FP::Zero), FP::Zero);
  EXPECT_EQ(FP::Atan2(FP(3), FP(3)), FP::PiOver4);
  EXPECT_EQ(FP::Atan(FP::One), FP::PiOver4);
  // The cosine is exactly zero here, so the tangent has no finite value and MaxValue stands in for
  // it.
  EXPECT_EQ(FP::Tan(FP::PiOver2), FP::MaxValue);
}

TEST(FPTest, TrigonometryFollowsTheFunctions) {
  double worstSin = 0, worstAtan = 0;
  // The angle step is just under a thousandth of Pi, which covers two turns each way and lands
  // beside the quarter turns rather than on them.
  for (int i = -4000; i <= 4000; ++i) {
    FP angle = FP::FromRaw(static_cast<int64_t>(i) * 13493037);  // about -12.6 ... 12.6 radians
    worstSin = std::max(worstSin, std::abs(FP::Sin(angle).AsDouble() - std::sin(angle.AsDouble())));
    worstSin = std::max(worstSin, std::abs(FP::Cos(angle).AsDouble() - std::cos(angle.AsDouble())));
    // The point travels from the fourth quadrant through the first into the second, crossing the
    // positive x axis at i = 0 and the positive y axis at i = 2000.
    FP y = FP::FromRaw(static_cast<int64_t>(i) * 3000000), x = FP::FromRaw(static_cast<int64_t>(2000 - i) * 1700000);
    worstAtan = std::max(worstAtan, std::abs(FP::Atan2(y, x).AsDouble() - std::atan2(y.AsDouble(), x.AsDouble())));
  }
  EXPECT_LT(worstSin, 1e-6);
  EXPECT_LT(worstAtan, 1e-6);
  // Frozen samples of the tables.
  EXPECT_EQ(FP::Sin(FP::One).RawValue(), 3614090188);
  EXPECT_EQ(FP::Cos(FP::One).RawValue(), 2320580623);
  EXPECT_EQ(FP::Atan2(FP(1), FP(2)).RawValue(), 1991351318);
  EXPECT_EQ(FP::Atan(FP(3)).RawValue(), 5364610990);
  // The symmetries must hold to the bit, not just within the tolerance above.
  EXPECT_EQ(FP::Sin(FP::Pi - FP::One), FP::Sin(FP::One));
  EXPECT_EQ(FP::Sin(-FP::One), -FP::Sin(FP::One));
}

}  // namespace
}  // namespace BattleCore
