/*
 * Holds the random generator to the published MT19937 outputs, then checks how draws in a range
 * are derived from them. Equality between generators compares their state, which shows how many
 * numbers a call consumed.
 */
#include "FixedMath/TSRandom.h"

#include <gtest/gtest.h>

namespace BattleCore {
namespace {

TEST(TSRandomTest, MatchesTheStandardSequence) {
  TSRandom random(5489u);
  EXPECT_EQ(random.NextUInt(), 3499211612u);
  // One output is already taken, so these 9998 draws leave the 10000th for the next line.
  for (int i = 2; i < 10000; ++i) random.NextUInt();
  EXPECT_EQ(random.NextUInt(), 4123659995u);  // the 10000th output
  TSRandom other(1u);
  EXPECT_EQ(other.NextUInt(), 1791095845u);
}

TEST(TSRandomTest, DrawFormulas) {
  TSRandom random(5489u);
  // 3499211612 >> 1 = 1749605806; 1749605806 mod 10 = 6.
  EXPECT_EQ(random.Next(10, 20), 16);
  TSRandom reversed(5489u);
  EXPECT_EQ(reversed.Next(20, 10), 16);
  // Equal bounds draw nothing.
  TSRandom a(7u), b(7u);
  EXPECT_EQ(a.Next(FP(3), FP(3)), FP(3));
  EXPECT_EQ(a.Next(4, 4), 4);
  EXPECT_EQ(a, b);
  // FP draw: lo + (v / (2^31 − 1)) × ((hi − lo) + one raw step).
  TSRandom fp(5489u);
  FP f = FP(1749605806) / FP(2147483647);
  EXPECT_EQ(fp.Next(FP(-1), FP(1)), FP(-1) + f * (FP(2) + FP::Epsilon));
  for (int i = 0; i < 1000; ++i) {
    FP x = fp.Next01();
    EXPECT_GE(x, FP::Zero);
    EXPECT_LE(x, FP::One);
    // Unlike the fixed-point draw, the integer draw excludes its upper bound.
    int32_t n = fp.Next(-3, 3);
    EXPECT_GE(n, -3);
    EXPECT_LT(n, 3);
  }
}

TEST(TSRandomTest, InsideCircleDrawsXThenY) {
  TSRandom random(99u), replay(99u);
  TSVector2 v = random.RandomInsideCircle(FP(2));
  FP x = replay.Next(FP(-2), FP(2));
  FP y = replay.Next(FP(-2), FP(2));
  EXPECT_EQ(v, (TSVector2{x, y}));
  // Equal states prove that exactly two draws were made.
  EXPECT_EQ(random, replay);
}

}  // namespace
}  // namespace BattleCore
