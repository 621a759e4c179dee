/*
 * Checks the controllers that write points into a line renderer: a polyline, a wave or jagged beam
 * between two points, and a trail behind a moving object. Input arrives either as followed nodes
 * or as points added between BeginSetPoint and EndSetPoint, and the results are read back from the
 * renderer. Most checks step the world first, since the components start and update there;
 * SetPosition and SetAnchorTransform are checked without a step after them.
 */
#include "GameComponents/effects/LineControllers.h"

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "Engine/effects/LineRenderer.h"

namespace LumoGame {
namespace {

using engine::Node;
using engine::Vec3;

// Compares part by part, with a tolerance for float rounding.
void ExpectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class LineControllersTest : public engine::testing::EngineTest {};

TEST_F(LineControllersTest, APolylineFollowsItsTwoObjectsOrTakesEveryPointGiven) {
  Node& beam = world.CreateNode("beam");
  auto& line = beam.AddComponent<engine::LineRenderer>();
  auto& controller = beam.AddComponent<LineRenderController>();
  Node& head = world.CreateNode("head");
  Node& tail = world.CreateNode("tail");
  tail.GetTransform().SetPosition({3, 0, 1});
  controller.Head = &head;
  controller.Tail = &tail;
  world.Step();
  ASSERT_EQ(line.PositionCount(), 2);
  // Index 0 belongs to the head and index 1 to the tail.
  ExpectNear(line.GetPosition(1), {3, 0, 1});

  // Without a head there is no pair to follow, so the points given below are drawn instead.
  controller.Head = nullptr;
  ILineRenderController& points = controller;
  points.BeginSetPoint();
  for (float x : {0.f, 1.f, 2.f}) points.AddPoint({x, 0, 0});
  points.EndSetPoint();
  world.Step();
  EXPECT_EQ(line.PositionCount(), 3);
}

TEST_F(LineControllersTest, AWaveRunsFromTheStartToTheEndAndIgnoresAThirdPoint) {
  Node& beam = world.CreateNode("beam");
  auto& wave = beam.AddComponent<ComplexLineRenderController>();
  wave.scaleCircla = 2;
  wave.BeginSetPoint();
  wave.AddPoint({0, 0, 0});  // given before the start: drawn when the component starts
  wave.AddPoint({11, 0, 0});
  // A wave has only a start and an end, so this point must not move the end away from x = 11.
  wave.AddPoint({50, 50, 50});
  wave.EndSetPoint();
  world.Step();
  auto* line = beam.GetComponent<engine::LineRenderer>();
  ASSERT_NE(line, nullptr) << "a renderer is added when the object has none";
  // 12 points leave 11 gaps, so over a length of 11 they lie 1 apart.
  ASSERT_EQ(line->PositionCount(), 12);
  ExpectNear(line->GetPosition(0), {0, 0, 0});
  ExpectNear(line->GetPosition(11), {11, 0, 0});
  // Halfway along, the default curve (cos of t x pi / 2) peaks at the amplitude.
  EXPECT_NEAR(line->GetPosition(5).x + line->GetPosition(6).x, 11, 1e-4f);
  // An even number of points puts none exactly on the middle, so the check allows a little less
  // than the amplitude of 2.
  EXPECT_GT(line->GetPosition(5).y, 1.9f);

  // Start and end coincide, so the direction has no length. A NaN from normalizing it would fail
  // the comparison below.
  wave.SetPosition({1, 1, 1}, {1, 1, 1});
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(line->GetPosition(i).x, 1, 0.01f) << "the points crowd at the start";
}

TEST_F(LineControllersTest, AJaggedBeamStaysWithinTenOfTheStartAcrossAndWalksAlongZ) {
  Node& beam = world.CreateNode("beam");
  auto& jagged = beam.AddComponent<ComplexLineRenderController>();
  jagged.typeLine = ComplexLineRenderController::LineType::ThreeD;
  // Lets the component start before SetPosition draws through it.
  world.Step();
  jagged.SetPosition({0, 0, 0}, {0, 0, 11});
  auto* line = beam.GetComponent<engine::LineRenderer>();
  for (int i = 0; i < 12; ++i) {
    // Across the beam only the bounds are checked, while z must advance evenly: point i lies at z
    // = i.
    EXPECT_LE(std::abs(line->GetPosition(i).x), 10);
    EXPECT_LE(std::abs(line->GetPosition(i).y), 10);
    EXPECT_NEAR(line->GetPosition(i).z, static_cast<float>(i), 1e-4f);
  }
}

class LocalTrailTest : public LineControllersTest {
 protected:
  // The nodes and the pointer below are initialized before this body runs. The step at the end
  // lets the trail start while the bullet still rests at the origin.
  LocalTrailTest() {
    trail.AddComponent<engine::LineRenderer>();
    render = &trail.AddComponent<LocalTrailRender>();
    render->objToFollow = &bullet;
    render->maxPositions = 4;
    world.Step();
  }
  engine::LineRenderer& Line() { return *trail.GetComponent<engine::LineRenderer>(); }

  Node& trail = world.CreateNode("trail");
  Node& bullet = world.CreateNode("bullet");
  LocalTrailRender* render = nullptr;
};

TEST_F(LocalTrailTest, AMovingObjectLeavesATrailOfLimitedLengthThatShrinksWhenItStops) {
  for (int i = 1; i <= 10; ++i) {
    bullet.GetTransform().SetPosition({0.5f * static_cast<float>(i), 0, 0});
    world.Step();
    EXPECT_LE(Line().PositionCount(), 4);
  }
  EXPECT_EQ(Line().PositionCount(), 4);
  // The last index is the newest point, at 0.5 * 10 = 5; older points were dropped to keep to the
  // limit of 4.
  ExpectNear(Line().GetPosition(3), {5, 0, 0});
  world.Step(120);
  // With the bullet at rest the trail shrinks to a single point rather than to none.
  EXPECT_EQ(Line().PositionCount(), 1);
}

TEST_F(LocalTrailTest, AnAnchorEmptiesTheTrailAndSwitchesItToLocalSpace) {
  bullet.GetTransform().SetPosition({1, 0, 0});
  world.Step();
  ASSERT_GT(Line().PositionCount(), 0);
  Node& carrier = world.CreateNode("carrier");
  carrier.GetTransform().SetPosition({10, 0, 0});
  render->SetAnchorTransform(&carrier.GetTransform());
  // The old points were world positions and would land elsewhere if read in the carrier's space.
  EXPECT_EQ(Line().PositionCount(), 0);
  EXPECT_FALSE(Line().UseWorldSpace());
  // The trail's node itself moves to the anchor.
  ExpectNear(trail.GetTransform().Position(), {10, 0, 0});
  render->SetAnchorTransform(nullptr);
  EXPECT_TRUE(Line().UseWorldSpace());
}

}  // namespace
}  // namespace LumoGame
