/*
 * Checks tweens frame by frame on a world whose clock moves when a test calls `Step`. A test
 * starts a tween, steps a known number of frames and then compares what the callbacks recorded, or
 * the node's transform, with the value due at that time. Tweens belong to the current world, so
 * `Tween::Count` tells whether finished, cancelled or orphaned ones are really gone. Callbacks
 * write into the fixture's or the test's own variables, which have to live as long as the tween
 * may still run.
 */
#include "Engine/tween/Tween.h"

#include <cmath>
#include <glm/gtc/epsilon.hpp>
#include <numbers>
#include <stdexcept>

#include "Engine/EngineTest.h"
#include "Engine/render/Color.h"
#include "Engine/template/UiEffects.h"

namespace engine {
namespace {

class TweenTest : public testing::EngineTest {
 protected:
  Node& node = world.CreateNode("target");
  std::vector<float> values;
  int completed = 0;
};

// The stepped clock runs 60 frames a second: 30 frames is half a second.
TEST_F(TweenTest, AValueTweenStartsNextFrameAndEndsExactlyOnItsEndValue) {
  Tween::Value(nullptr, 10, 20, 0.5f, [this](float v) { values.push_back(v); }).OnComplete([this] { ++completed; });
  EXPECT_TRUE(values.empty());
  world.Step(15);
  ASSERT_EQ(values.size(), 15u);
  EXPECT_NEAR(values.back(), 15, 0.01);
  // Goes five frames past the end: the count must stop at 30 values, with no extra update after
  // the last.
  world.Step(20);
  EXPECT_EQ(values.size(), 30u);
  EXPECT_FLOAT_EQ(values.back(), 20);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tween::Count(), 0u);
}

TEST_F(TweenTest, EasesStartAtZeroEndAtOneAndHaveTheirShape) {
  for (int i = 0; i < kEaseCount; ++i) {
    Ease ease = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(EaseName(ease)));
    EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5);
    EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5);
  }
  struct Case {
    Ease ease;
    float t, expected;
  };
  // Worked from the formulas: OutExpo at 0.5 is 1 - 2^-5 = 0.96875, InCirc at 0.6 is 1 - sqrt(1 -
  // 0.36) = 0.2, and InOutQuart at 0.25 is 8 * 0.25^4 = 0.03125.
  for (auto c :
       {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutCubic, 0.5f, 0.875f},
        Case{Ease::InOutQuart, 0.25f, 0.03125f}, Case{Ease::InOutSine, 0.5f, 0.5f}, Case{Ease::OutExpo, 0.5f, 0.96875f},
        Case{Ease::InCirc, 0.6f, 0.2f}, Case{Ease::InOutQuint, 0.5f, 0.5f}, Case{Ease::OutBounce, 0.5f, 0.765625f}}) {
    SCOPED_TRACE(std::string(EaseName(c.ease)));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4);
  }
  EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0);      // pulls back first
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);     // overshoots
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1);  // springs past the end
}

TEST_F(TweenTest, NodeTweensStartFromTheValueAtTheirStart) {
  Node& child = world.CreateNode("child", &node.GetTransform());
  node.GetTransform().SetPosition({100, 0, 0});
  child.GetTransform().SetLocalPosition({1, 2, 3});
  Tween::Move(child, {0, 0, 0}, 1);  // ends after its parent stopped moving
  Tween::Scale(node, {2, 2, 2}, 0.5f).SetDelay(0.25f);
  Tween::MoveLocalY(node, 40, 0.5f);
  node.GetTransform().SetLocalScale({4, 4, 4});  // before the scale tween starts: it starts from here
  world.Step(15);
  EXPECT_NEAR(node.GetTransform().LocalPosition().y, 20, 0.01);
  // After 15 frames the delay of 0.25 s has only just run out, so the scale is still the one set
  // by hand.
  EXPECT_EQ(node.GetTransform().LocalScale(), Vec3(4, 4, 4));
  world.Step(45);
  // The target is a world position: the child ends at the origin although its parent has moved to
  // (100, 40, 0) and doubled in scale.
  EXPECT_TRUE(glm::all(glm::epsilonEqual(child.GetTransform().Position(), Vec3(0, 0, 0), 1e-4f)));
  EXPECT_EQ(node.GetTransform().LocalScale(), Vec3(2, 2, 2));
  EXPECT_EQ(node.GetTransform().LocalPosition(), Vec3(100, 40, 0));
}

// An effect is placed at its configured scale after it is made, while its pulse already runs: the pulse breathes
// around that scale, and leaves it as it was when the pulse stops.
TEST_F(TweenTest, APulseBreathesAroundTheScaleItsNodeIsGiven) {
  auto& pulse = node.AddComponent<tpl::UiTweener>();  // from 1 to 1.15 and back in 0.6 s each way
  world.Step(1);
  node.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  float smallest = 10, largest = 0;
  // 180 frames are 3 s, two and a half round trips of 1.2 s. Both extremes are passed, 0.5 and 0.5
  // * 1.15 = 0.575, and the pulse is near its top when it is disabled, so the scale has to be put
  // back.
  for (int frame = 0; frame < 180; ++frame) {
    world.Step(1);
    smallest = std::min(smallest, node.GetTransform().LocalScale().x);
    largest = std::max(largest, node.GetTransform().LocalScale().x);
  }
  EXPECT_NEAR(smallest, 0.5f, 0.01f);
  EXPECT_NEAR(largest, 0.575f, 0.01f);
  pulse.SetEnabled(false);
  EXPECT_NEAR(node.GetTransform().LocalScale().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, AnEulerRotationToSevenHundredTwentyTurnsTwice) {
  // As a quaternion 720 degrees equals no turn at all, so the end pose alone could not tell two
  // turns from none; the test adds up the turn of each frame.
  Tween::RotateLocal(node, {0, 720, 0}, 1);
  double turned = 0;
  Vec3 last = node.GetTransform().Forward();
  for (int i = 0; i < 60; ++i) {
    world.Step();
    Vec3 now = node.GetTransform().Forward();
    // The signed angle about y between two frames. At 720 / 60 = 12 degrees a frame it stays far
    // below 180, where the sign would become ambiguous.
    turned += std::atan2(glm::cross(last, now).y, glm::dot(last, now)) * 180 / std::numbers::pi;
    last = now;
  }
  EXPECT_NEAR(std::abs(turned), 720, 0.1);
  EXPECT_NEAR(glm::dot(node.GetTransform().Forward(), Vec3(0, 0, 1)), 1, 1e-4);
}

TEST_F(TweenTest, RotateAroundTurnsByTheAngleAboutALocalAxis) {
  node.GetTransform().SetLocalEulerAngles({0, 90, 0});
  Quat start = node.GetTransform().LocalRotation();
  Tween::RotateAround(node, {0, 0, -1}, 450, 0.5f).SetEase(Ease::OutExpo);
  world.Step(30);
  // 450 degrees end where 90 do. The turn is multiplied on the right because the axis is local,
  // and the start yaw of 90 makes a mix-up with the parent's axis show.
  Quat expected = start * rotation::AngleAxis(90, {0, 0, -1});
  // `q` and `-q` are the same rotation, and the extra full turn can flip the sign, hence the
  // absolute value.
  EXPECT_NEAR(std::abs(glm::dot(node.GetTransform().LocalRotation(), expected)), 1, 1e-4);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
  Tween::Value(nullptr, 0, 1, 0.5f, [this](float v) { values.push_back(v); });
  float unscaled = 0;
  Tween::Value(nullptr, 0, 1, 0.5f, [&](float v) { unscaled = v; }).SetUnscaled();
  Time::SetTimeScale(0);
  world.Step(30);
  Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(unscaled, 1);
  // Scaled time stands still, so the tween may either send no value or keep sending its start
  // value.
  EXPECT_TRUE(values.empty() || values.back() == 0);
}

TEST_F(TweenTest, LoopsRepeatOrGoBackAndForth) {
  struct Case {
    const char* name;
    int cycles;
    LoopType type;
    int framesToComplete;  // -1: never
    float endValue;
  };
  // One play of 0.5 s is 30 frames. A PingPong cycle counts there and back, so it takes 60 and
  // ends on the start value; five of them take 300, within the 400 stepped below.
  for (auto c :
       {Case{"once", 1, LoopType::Restart, 30, 1}, Case{"three plays", 3, LoopType::Restart, 90, 1},
        Case{"one round trip", 1, LoopType::PingPong, 60, 0}, Case{"five round trips", 5, LoopType::PingPong, 300, 0},
        Case{"forever", -1, LoopType::PingPong, -1, 0}}) {
    SCOPED_TRACE(c.name);
    values.clear();
    completed = 0;
    int frames = 0;
    int id = Tween::Value(nullptr, 0, 1, 0.5f, [this](float v) { values.push_back(v); })
                 .SetLoops(c.cycles, c.type)
                 .OnComplete([&] { frames = static_cast<int>(values.size()); })
                 .Id();
    world.Step(400);
    EXPECT_EQ(frames, c.framesToComplete < 0 ? 0 : c.framesToComplete);
    if (c.framesToComplete > 0) {
      EXPECT_FLOAT_EQ(values.back(), c.endValue);
    }
    if (c.type == LoopType::PingPong) {
      EXPECT_NEAR(values[29], 1, 0.001);  // the far end at the middle of a round trip
    }
    EXPECT_EQ(Tween::IsTweening(id), c.framesToComplete < 0);
    // The endless tween would otherwise outlive `frames`, a local of this loop that its completion
    // callback refers to.
    Tween::Cancel(id);
  }
}

TEST_F(TweenTest, TheStartCallbackWaitsForTheDelay) {
  int startedAt = -1;
  int frame = 0;
  Tween::Value(nullptr, 0, 1, 0.5f, [](float) {}).SetDelay(0.5f).OnStart([&] { startedAt = frame; });
  // `frame` is set before each step, so the callback records the number of the frame it runs in;
  // 0.5 s of delay is 30 frames.
  for (frame = 1; frame <= 40; ++frame) {
    world.Step();
  }
  EXPECT_NEAR(startedAt, 30, 1);
}

TEST_F(TweenTest, CancellingByIdOrByTargetEndsWithoutCompletion) {
  Node& other = world.CreateNode("other");
  int a = Tween::MoveLocal(node, {1, 0, 0}, 1).OnComplete([this] { ++completed; }).Id();
  Tween::Scale(other, {2, 2, 2}, 1).OnComplete([this] { ++completed; });
  Tween::RotateLocal(other, {0, 90, 0}, 1).OnComplete([this] { ++completed; });
  world.Step(10);
  Tween::Cancel(a);
  EXPECT_FALSE(Tween::IsTweening(a));
  EXPECT_TRUE(Tween::IsTweening(other));
  // Cancelling by target takes both the scale and the rotation tween of `other`.
  Tween::Cancel(other);
  EXPECT_FALSE(Tween::IsTweening(other));
  Vec3 where = node.GetTransform().LocalPosition();
  // 60 more frames would have finished all three tweens, so a late completion or movement would
  // show.
  world.Step(60);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(node.GetTransform().LocalPosition(), where);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsQuietly) {
  Tween::MoveLocal(node, {1, 0, 0}, 1).OnComplete([this] { ++completed; });
  // An owner that dies mid-tween, and a tween that destroys its own node from its update.
  Node& owner = world.CreateNode("owner");
  // The node passed here lends only its lifetime: the tween writes to `values`, not to the node.
  // Alpha falls from 1 to 0 in 60 frames, so the last value before the owner dies is 1 - 10 / 60.
  Tween::To<Color>(&owner, colors::White, colors::Clear, 1, [this](Color c) { values.push_back(c.a); });
  Node& self = world.CreateNode("self");
  Tween::MoveLocalX(self, 5, 1).OnUpdate([&self](float e) {
    if (e > 0.5f) {
      World::Current().Destroy(self);
    }
  });
  world.Step(10);
  world.Destroy(node);
  world.Destroy(owner);
  world.Step(100);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(values.size(), 10u);
  EXPECT_NEAR(values.back(), 1 - 10 / 60.0, 0.01);
  EXPECT_EQ(Tween::Count(), 0u);
}

TEST_F(TweenTest, AnExceptionEndsOnlyItsTween) {
  log.ExpectErrors();
  Tween::Value(nullptr, 0, 1, 1, [](float) { throw std::runtime_error("bad step"); });
  Tween::Value(nullptr, 0, 1, 0.1f, [this](float v) { values.push_back(v); });
  // The throw must not escape from `Step`: it ends up in the log, and the second tween, 6 frames
  // long, still reaches 1.
  world.Step(10);
  EXPECT_TRUE(log.Contains("bad step"));
  EXPECT_FLOAT_EQ(values.back(), 1);
  EXPECT_EQ(Tween::Count(), 0u);
}

TEST_F(TweenTest, CallbacksOfAGoneOwnerAreSkipped) {
  auto owner = std::make_unique<Node>(world, "plain");
  // The tween itself has no target; the owner is given to the callback, so it is the callback's
  // link to the dead node that stops the calls after the first value.
  Tween::Value(nullptr, 0, 1, 0.1f, lumo::Callback<void(float)>(owner.get(), [this](float v) { values.push_back(v); }));
  world.Step();
  owner.reset();
  world.Step(10);
  EXPECT_EQ(values.size(), 1u);
}

TEST_F(TweenTest, EachWorldHasItsOwnTweens) {
  Tween::Value(nullptr, 0, 1, 1, [](float) {});
  for (int i = 0; i < 2; ++i) {
    World inner;  // the same stack slot both times: a new world must not inherit the old one's tweens
    EXPECT_EQ(Tween::Count(), 0u);
    Tween::Value(nullptr, 0, 1, 1, [](float) {});
    EXPECT_EQ(Tween::Count(), 1u);
  }
  // The outer world is current again once `inner` is gone, and its own tween is still there.
  EXPECT_EQ(Tween::Count(), 1u);
}

}  // namespace
}  // namespace engine
