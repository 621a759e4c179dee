/*
 * Checks the vector, quaternion and smoothing helpers built on the fixed-point type. Results that
 * must not change are compared exactly, while those that pass through angles or several roundings
 * get a tolerance. Random vectors from a fixed seed back up the hand-picked ones for
 * normalisation, and multi-step tests feed each result into the next call, as a running simulation
 * would.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FixedMath/TSMath.h"
#include "FixedMath/TSQuaternion.h"
#include "FixedMath/TSRandom.h"
#include "FixedMath/TSVector.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {
namespace {

// Components are divided by the length and truncated: 0.6 is 2576980377.6 raw steps and is stored
// as 2576980377.
TEST(VectorTest, NormalizeGoldenValues) {
  TSVector2 n = TSVector2{FP(3), FP(4)}.Normalized();
  EXPECT_EQ(n.x.RawValue(), 2576980377);  // 0.6, truncated
  EXPECT_EQ(n.y.RawValue(), 3435973836);
  TSVector2 w{FP::FromRaw(123456789), FP(-7)};
  EXPECT_EQ(w.Magnitude().RawValue(), 30065024549);
  EXPECT_EQ(w.Normalized(), (TSVector2{FP::FromRaw(17636535), FP::FromRaw(-4294931085)}));
  // A zero vector has no direction and comes back as zero, so callers need no check of their own.
  EXPECT_EQ(TSVector2::zero.Normalized(), TSVector2::zero);
  EXPECT_EQ(TSVector::zero.Normalized(), TSVector::zero);
  EXPECT_EQ((TSVector{FP(0), FP(-5), FP(0)}.Normalized()), TSVector::down);
  // The length is exact even where the squares would overflow FP.
  EXPECT_EQ((TSVector2{FP(60000), FP(80000)}.Magnitude()), FP(100000));
}

// The fast path of the plane normalisation is exactly the per-component division by the magnitude.
TEST(VectorTest, NormalizedIsDivisionByTheMagnitude) {
  TSRandom random(2024u);
  // These are the extremes: vectors whose true length exceeds the largest value, the shortest
  // possible one, and one with components of very different size.
  std::vector<TSVector2> vectors = {{FP::MaxValue, FP::MinValue},
                                    {FP::MinValue, FP(0)},
                                    {FP::Epsilon, FP(0)},
                                    {FP(-1), FP::Epsilon},
                                    {FP(1 << 30), FP(-(1 << 30))}};
  for (int i = 0; i < 500; ++i) {
    // The range runs through the powers of two from 1 to 2^30, so short and long vectors are both
    // sampled.
    FP range = FP(1 << (i % 31));
    vectors.push_back({random.Next(-range, range), random.Next(-range, range)});
  }
  for (const TSVector2& v : vectors) {
    FP length = v.Magnitude();
    // The comparison is exact, so a faster method may not differ even in the last bit.
    EXPECT_EQ(v.Normalized(), (TSVector2{v.x / length, v.y / length})) << v.x.ToString() << ", " << v.y.ToString();
  }
}

TEST(VectorTest, ProductsAndHelpers) {
  TSVector a{FP(1), FP(2), FP(3)}, b{FP(4), FP(5), FP(6)};
  EXPECT_EQ(TSVector::Dot(a, b), FP(32));
  EXPECT_EQ(TSVector::Cross(a, b), (TSVector{FP(-3), FP(6), FP(-3)}));
  EXPECT_EQ(TSVector::DistanceSquare(a, b), FP(27));
  EXPECT_EQ(TSVector::Lerp(a, b, FP::Half), (TSVector{FP(5) / FP(2), FP(7) / FP(2), FP(9) / FP(2)}));
  EXPECT_EQ(TSVector::Reflect(TSVector{FP(1), FP(-1), FP(0)}, TSVector::up), (TSVector{FP(1), FP(1), FP(0)}));
  EXPECT_EQ(TSVector2::Cross(TSVector2::right, TSVector2::up), FP::One);
  EXPECT_TRUE(TSVector::IsSameDir(TSVector::forward, TSVector::forward));
  // The second vector is 45 degrees off, so a shared forward part is not enough.
  EXPECT_FALSE(TSVector::IsSameDir(TSVector::forward, TSVector{FP::Half, FP(0), FP::Half}));
  // The tolerance lies between 0.0001, which still passes, and 0.001, which does not.
  EXPECT_TRUE(TSVector::IsNearlyZero(TSVector{FP::EN4, FP(0), -FP::EN4}));
  EXPECT_FALSE(TSVector::IsNearlyZero(TSVector{FP::EN3, FP(0), FP(0)}));
}

TEST(VectorTest, RotateTowardsTurnsByDegrees) {
  // An aim rate of 180 degrees a second held in radians, at 30 steps a second, converted back to degrees.
  FP rate = FP(180) * FP::Deg2Rad;
  // 180 degrees a second over 30 steps is 6 degrees a step. The detour through radians truncates
  // several times, hence the tolerance below.
  FP stepDegrees = rate * (FP::One / FP(30)) * FP::Rad2Deg;
  EXPECT_NEAR(stepDegrees.AsDouble(), 6.0, 1e-6);
  TSVector facing = TSVector::forward;
  facing = TSVector::RotateTowards(facing, TSVector::right, stepDegrees);
  EXPECT_NEAR(TSVector::Angle(TSVector::forward, facing).AsDouble(), 6.0, 1e-5);
  EXPECT_GT(facing.x, FP::Zero);
  // Turning between two horizontal directions must not add any height, not even one raw step.
  EXPECT_EQ(facing.y, FP::Zero);
  EXPECT_NEAR(facing.Magnitude().AsDouble(), 1.0, 1e-8);
  // With the step already taken this makes 15 turns of 6 degrees, or 90. Rounding adds up over the
  // steps, so the check below is looser than the one for a single step.
  for (int step = 1; step < 15; ++step) facing = TSVector::RotateTowards(facing, TSVector::right, stepDegrees);
  EXPECT_NEAR(TSVector::Angle(TSVector::forward, facing).AsDouble(), 90.0, 1e-4);
  // Within the limit it points along the target, keeping its own length.
  EXPECT_EQ(TSVector::RotateTowards(TSVector::forward * FP(2), TSVector::right * FP(5), FP(90)),
            TSVector::right * FP(2));
  // Opposite directions turn about the vertical axis.
  TSVector turned = TSVector::RotateTowards(TSVector::forward, TSVector::back, FP(90));
  EXPECT_NEAR(turned.x.AsDouble(), 1.0, 1e-6);
  EXPECT_EQ(turned.y, FP::Zero);
  // A zero vector has no direction to turn and stays zero.
  EXPECT_EQ(TSVector::RotateTowards(TSVector::zero, TSVector::right, FP(6)), TSVector::zero);
}

TEST(QuaternionTest, QuarterTurnsAndLookRotation) {
  EXPECT_EQ(TSQuaternion::Left90Rotate * TSVector::forward, TSVector::left);
  EXPECT_EQ(TSQuaternion::Right90Rotate * TSVector::forward, TSVector::right);
  EXPECT_EQ(TSQuaternion::Right90Rotate * TSVector::right, TSVector::back);
  EXPECT_EQ(TSQuaternion::LookRotation(TSVector::forward), TSQuaternion::identity);
  // With no direction to look in, the result is no rotation at all.
  EXPECT_EQ(TSQuaternion::LookRotation(TSVector::zero), TSQuaternion::identity);
  // Width across the facing, length along it.
  TSQuaternion q = TSQuaternion::LookRotation(TSVector{FP(1), FP(0), FP(1)});
  // Looking along (1, 0, 1) is a 45 degree turn about the vertical axis, so y and w are the sine
  // and cosine of half of it, 22.5 degrees: about 0.383 and 0.924.
  EXPECT_EQ(q, (TSQuaternion{FP(0), FP::FromRaw(1643612826), FP(0), FP::FromRaw(3968032377)}));
  TSVector corner = q * TSVector{FP(-1), FP(0), FP(-2)};
  // Turned by 45 degrees, (-1, 0, -2) has x = (-1 - 2) * 0.7071 = -2.1213 and z = (1 - 2) * 0.7071
  // = -0.7071.
  EXPECT_NEAR(corner.x.AsDouble(), -2.1213203, 1e-6);
  EXPECT_NEAR(corner.z.AsDouble(), -0.7071068, 1e-6);
  TSVector side = TSQuaternion::LookRotation(TSVector::right) * TSVector::right;
  EXPECT_NEAR(side.z.AsDouble(), -1.0, 1e-6);
}

TEST(MathTest, SmoothDampApproachesWithoutOvershoot) {
  FP velocity = FP::Zero;
  FP value = FP(10);
  FP dt = FP::One / FP(30);
  // The velocity is passed by reference and carried from step to step, so the caller must keep it
  // for as long as the motion lasts. The 90 steps cover 3 seconds at a smoothing time of half a
  // second.
  for (int i = 0; i < 90; ++i) {
    FP next = TSMath::SmoothDamp(value, FP::Zero, velocity, FP::Half, FP::MaxValue, dt);
    EXPECT_LE(next, value);
    // The target is zero, so a negative value would be an overshoot.
    EXPECT_GE(next, FP::Zero);
    value = next;
  }
  EXPECT_LT(value, FP::EN1);
  FP v2 = FP::Zero;
  FP first = TSMath::SmoothDamp(FP(10), FP::Zero, v2, FP::Half, FP::MaxValue, dt);
  // Repeats the first step with the used velocity set back to zero. Equal bits show that the
  // result depends on the arguments alone.
  EXPECT_EQ(first.RawValue(),
            TSMath::SmoothDamp(FP(10), FP::Zero, velocity = FP::Zero, FP::Half, FP::MaxValue, dt).RawValue());
  // The target lies below the start, so the velocity written back is negative.
  EXPECT_LT(v2, FP::Zero);
}

}  // namespace
}  // namespace BattleCore
