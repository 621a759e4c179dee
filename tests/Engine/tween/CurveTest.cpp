/*
 * Checks keyframe curves by evaluating them at chosen times: a curve is built from keys of time,
 * value, in-tangent and out-tangent, then read between its keys, on them and beyond them.
 */
#include "Engine/tween/Curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(CurveTest, HermiteSegmentsFollowValuesAndTangents) {
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
  // A single key makes a constant curve, even before its time.
  EXPECT_EQ(AnimationCurve({{2, 7, 0, 0}}).Evaluate(-5), 7);

  AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
  EXPECT_NEAR(line.Evaluate(0.5f), 1, 1e-5);
  EXPECT_NEAR(line.Evaluate(1.5f), 3, 1e-5);

  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5);
  EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-5);  // smoothstep

  // A squash that rises steeply and settles: tangents shape the middle, keys pin the ends.
  AnimationCurve squash({{0, 1, 0, 4}, {0.5f, 1.3f, 0, 0}, {1, 1, 0, 0}});
  // The out-tangent of 4 over a segment of 0.5 lifts the value at 0.1 from about 1.03 to about
  // 1.29.
  EXPECT_GT(squash.Evaluate(0.1f), AnimationCurve({{0, 1, 0, 0}, {0.5f, 1.3f, 0, 0}}).Evaluate(0.1f));
  EXPECT_FLOAT_EQ(squash.Evaluate(0.5f), 1.3f);
  EXPECT_FLOAT_EQ(squash.Evaluate(1), 1);

  float inf = std::numeric_limits<float>::infinity();
  AnimationCurve step({{0, 2, 0, inf}, {1, 5, 0, 0}});
  // An infinite tangent holds the left key's value until the next key's time is reached.
  EXPECT_EQ(step.Evaluate(0.99f), 2);
  EXPECT_EQ(step.Evaluate(1), 5);
}

TEST(CurveTest, KeysStaySortedAndATimeHasOneKey) {
  AnimationCurve curve;
  curve.AddKey(1, 10);
  curve.AddKey(0, 0);
  // The key at time 1 is replaced, not doubled, and its index is returned.
  EXPECT_EQ(curve.AddKey(1, 20), 1);
  ASSERT_EQ(curve.Length(), 2);
  EXPECT_EQ(curve.Keys()[0].time, 0);
  EXPECT_EQ(curve.Keys()[1].value, 20);
  curve.RemoveKey(0);
  curve.RemoveKey(5);
  EXPECT_EQ(curve.Length(), 1);
}

TEST(CurveTest, WrapModesDecideOutsideTheKeys) {
  struct Case {
    WrapMode mode;
    float time, expected;
  };
  // The keys span 0 to 2, so at 2.5 Loop reads time 0.5, while PingPong is on its way back and
  // reads 1.5.
  for (auto c : {Case{WrapMode::Clamp, 3, 2}, Case{WrapMode::Clamp, -1, 0}, Case{WrapMode::Loop, 2.5f, 0.5f},
                 Case{WrapMode::Loop, -0.5f, 1.5f}, Case{WrapMode::PingPong, 2.5f, 1.5f},
                 Case{WrapMode::PingPong, 4.5f, 0.5f}, Case{WrapMode::PingPong, -0.5f, 0.5f}}) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << " at " << c.time);
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 2);
    curve.SetPreWrapMode(c.mode);
    curve.SetPostWrapMode(c.mode);
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5);
  }
}

}  // namespace
}  // namespace engine
