/*
 * Checks ray casts, circle sweeps and circle overlaps in a two-dimensional fixed-point world, and
 * the tree that speeds them up. Each world test starts with an empty world, fills it through
 * helpers that give a static body a single fixture, then queries it and compares the hit with
 * geometry worked out by hand. Queries report hits through a callback whose return value shortens
 * the ray, which is how the closest hit is found. The larger tests add, move and remove many
 * bodies, then compare the tree with a plain scan or bound its height.
 */
#include "FixedMath/PhysicsWorld2D.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "FixedMath/TSRandom.h"

namespace BattleCore {
namespace {

// A null fixture means that nothing was hit; the other fields are then not to be read.
struct ClosestHit {
  PhysicsFixture2D* fixture = nullptr;
  TSVector2 point;
  TSVector2 normal;
  FP fraction;
};

class PhysicsWorld2DTest : public ::testing::Test {
 protected:
  // The size is the full width and height, halved here because Rectangle takes half extents. The
  // width lies along the facing. The returned reference stays usable while further bodies are
  // added, and until the body is removed.
  PhysicsBody2D& AddBox(TSVector2 center, TSVector2 size, int32_t layer, int32_t tag = 0,
                        TSVector2 facing = TSVector2::right) {
    PhysicsBody2D& body = world.CreateBody(center, facing, BodyType2D::Static, &world);
    body.CreateFixture({PolygonShape2D::Rectangle(size.x * FP::Half, size.y * FP::Half), false, LayerBit(layer), tag});
    return body;
  }
  PhysicsBody2D& AddCircle(TSVector2 center, FP radius, int32_t layer) {
    PhysicsBody2D& body = world.CreateBody(center, TSVector2::right, BodyType2D::Static, &world);
    body.CreateFixture({CircleShape2D{radius, TSVector2::zero}, false, LayerBit(layer), 0});
    return body;
  }
  // Returns the closest hit although the callback compares nothing and simply overwrites the last
  // one.
  ClosestHit Cast(TSVector2 p1, TSVector2 p2, uint32_t mask = UINT32_MAX, int32_t exceptTag = 0) {
    ClosestHit hit;
    world.RayCast(
        [&](PhysicsFixture2D& fixture, TSVector2 point, TSVector2 normal, FP fraction) {
          hit = {&fixture, point, normal, fraction};
          // Returning the hit's fraction cuts the ray off at that point, so a later report can
          // only be as near or nearer, and the last one stored is the closest whatever order the
          // tree is walked in.
          return fraction;
        },
        p1, p2, mask, exceptTag);
    return hit;
  }

  PhysicsWorld2D world;
};

TEST_F(PhysicsWorld2DTest, RayHitsTheNearestFixture) {
  EXPECT_EQ(world.Gravity(), TSVector2::zero);
  // The nearest box is added between two farther ones, so neither the first nor the last insertion
  // can pass for the answer. The box at 12 begins at x = 11, beyond the end of the ray.
  AddBox({FP(8), FP(0)}, {FP(2), FP(2)}, 3);
  PhysicsBody2D& nearBox = AddBox({FP(5), FP(0)}, {FP(2), FP(2)}, 3);
  AddBox({FP(12), FP(0)}, {FP(2), FP(2)}, 3);
  ClosestHit hit = Cast({FP(0), FP(0)}, {FP(10), FP(0)});
  ASSERT_NE(hit.fixture, nullptr);
  EXPECT_EQ(&hit.fixture->Body(), &nearBox);
  // The near face is at 5 - 1 = 4 on a ray of length 10. The fraction is compared exactly, but the
  // point only nearly, since 0.4 is not exact in binary.
  EXPECT_EQ(hit.fraction, FP(4) / FP(10));
  EXPECT_EQ(hit.normal, TSVector2::left);
  EXPECT_NEAR(hit.point.x.AsDouble(), 4.0, 1e-8);
}

TEST_F(PhysicsWorld2DTest, CircleHitAndStartInside) {
  AddCircle({FP(5), FP(0)}, FP(1), 0);
  ClosestHit hit = Cast({FP(0), FP(0)}, {FP(10), FP(0)});
  ASSERT_NE(hit.fixture, nullptr);
  EXPECT_NEAR(hit.fraction.AsDouble(), 0.4, 1e-8);
  EXPECT_NEAR(hit.normal.x.AsDouble(), -1.0, 1e-8);
  // A ray that starts inside a shape does not hit it; one that ends before it neither.
  EXPECT_EQ(Cast({FP(5), FP(0)}, {FP(10), FP(0)}).fixture, nullptr);
  // The circle begins at x = 4, one unit beyond the end of this ray.
  EXPECT_EQ(Cast({FP(0), FP(0)}, {FP(3), FP(0)}).fixture, nullptr);
  AddBox({FP(0), FP(5)}, {FP(2), FP(2)}, 0);
  EXPECT_EQ(Cast({FP(0), FP(5)}, {FP(0), FP(10)}).fixture, nullptr);
}

TEST_F(PhysicsWorld2DTest, LayerMaskAndExceptTagFilter) {
  // The shield covers x from 2 to 4 and the wall x from 5 to 7, so the shield hides the wall
  // unless its tag is excluded.
  AddBox({FP(3), FP(0)}, {FP(2), FP(2)}, 5, 3);                      // a shield of tag 3
  PhysicsBody2D& wall = AddBox({FP(6), FP(0)}, {FP(2), FP(2)}, 37);  // layer 37 & 31 = 5
  EXPECT_EQ(LayerBit(37), 1u << 5);
  EXPECT_EQ(Cast({FP(0), FP(0)}, {FP(10), FP(0)}, LayerBit(4)).fixture, nullptr);
  EXPECT_EQ(&Cast({FP(0), FP(0)}, {FP(10), FP(0)}, LayerBit(5), 3).fixture->Body(), &wall);
  // Excluding tag 2 matches nothing, so the shield of tag 3 is hit first.
  EXPECT_NE(&Cast({FP(0), FP(0)}, {FP(10), FP(0)}, LayerBit(5), 2).fixture->Body(), &wall);
  // Tag 0 is never excluded, even by except tag 0.
  ClosestHit past = Cast({FP(9) / FP(2), FP(0)}, {FP(10), FP(0)}, LayerBit(5), 0);
  // The ray starts at x = 4.5, in the gap between shield and wall, so only the wall, which has tag
  // 0, can be hit.
  ASSERT_NE(past.fixture, nullptr);
  EXPECT_EQ(&past.fixture->Body(), &wall);
}

TEST_F(PhysicsWorld2DTest, RotatedBodiesAndMoves) {
  // A 4 × 2 box facing up stands 2 wide and 4 tall.
  PhysicsBody2D& box = AddBox({FP(0), FP(0)}, {FP(4), FP(2)}, 0, 0, TSVector2::up);
  ClosestHit hit = Cast({FP(0), FP(-10)}, {FP(0), FP(10)});
  ASSERT_NE(hit.fixture, nullptr);
  EXPECT_NEAR(hit.point.y.AsDouble(), -2.0, 1e-8);
  EXPECT_EQ(hit.normal, TSVector2::down);
  // At x = -1.5 the ray passes outside the upright box, which reaches only to -1. Once the box
  // faces right it reaches to -2, and the same ray hits.
  EXPECT_EQ(Cast({FP(-3) / FP(2), FP(-10)}, {FP(-3) / FP(2), FP(10)}).fixture, nullptr);
  box.SetFacing(TSVector2::right);
  EXPECT_NE(Cast({FP(-3) / FP(2), FP(-10)}, {FP(-3) / FP(2), FP(10)}).fixture, nullptr);
  // The old place must come up empty after the move, which fails if the tree keeps the body's
  // former bounds.
  box.SetPosition({FP(20), FP(0)});
  EXPECT_EQ(Cast({FP(0), FP(-10)}, {FP(0), FP(10)}).fixture, nullptr);
  // Removal must take the body out of both the list and the tree. The reference is not used after
  // this.
  world.RemoveBody(box);
  EXPECT_TRUE(world.Bodies().empty());
  EXPECT_EQ(world.Tree().ProxyCount(), 0);
  EXPECT_EQ(Cast({FP(20), FP(-10)}, {FP(20), FP(10)}).fixture, nullptr);
}

TEST_F(PhysicsWorld2DTest, ReportCanStopOrIgnore) {
  AddBox({FP(3), FP(0)}, {FP(2), FP(2)}, 0);
  AddBox({FP(6), FP(0)}, {FP(2), FP(2)}, 0);
  int calls = 0;
  // Returning zero shortens the ray to nothing, so the cast ends after one report. Returning one,
  // below, leaves it at full length, and both boxes are reported.
  world.RayCast([&](PhysicsFixture2D&, TSVector2, TSVector2, FP) { return ++calls, FP::Zero; }, {FP(0), FP(0)},
                {FP(10), FP(0)});
  EXPECT_EQ(calls, 1);
  calls = 0;
  world.RayCast([&](PhysicsFixture2D&, TSVector2, TSVector2, FP) { return ++calls, FP::One; }, {FP(0), FP(0)},
                {FP(10), FP(0)});
  EXPECT_EQ(calls, 2);
}

// The tree answers exactly what a scan of every body answers, after insertions, moves and removals.
TEST_F(PhysicsWorld2DTest, TreeQueriesMatchAFullScan) {
  // The fixed seed makes every run build the same scene, so a failing query can be repeated.
  TSRandom random(12345u);
  std::vector<PhysicsBody2D*> bodies;
  for (int i = 0; i < 300; ++i) {
    TSVector2 center{random.Next(FP(-50), FP(50)), random.Next(FP(-50), FP(50))};
    if (i % 3 == 0) {
      bodies.push_back(&AddCircle(center, random.Next(FP::EN1, FP(3)), i % 4));
    } else {
      // The facing (0.6, 0.8) tilts the boxes, so their upright bounds are larger than the boxes
      // themselves, and a query that trusted the bounds alone would report too much.
      bodies.push_back(&AddBox(center, {random.Next(FP::EN1, FP(6)), random.Next(FP::EN1, FP(6))}, i % 4, 0,
                               TSVector2{FP(3), FP(4)} / FP(5)));
    }
  }
  // Moves have to come before removals: index 16, for one, is in both loops, and its pointer is
  // dead once the body is removed.
  for (int i = 0; i < 300; i += 4) bodies[i]->SetPosition({random.Next(FP(-50), FP(50)), FP(0)});
  for (int i = 1; i < 300; i += 5) world.RemoveBody(*bodies[i]);
  EXPECT_LE(world.Tree().Height(), 20);
  for (int q = 0; q < 50; ++q) {
    TSVector2 center{random.Next(FP(-50), FP(50)), random.Next(FP(-50), FP(50))};
    FP radius = random.Next(FP(1), FP(10));
    // Two of the four layers are selected, wrapping round: q = 3 gives layers 3 and 0.
    uint32_t mask = LayerBit(q % 4) | LayerBit((q + 1) % 4);
    std::vector<PhysicsFixture2D*> found = world.OverlapCircle(center, radius, mask);
    std::vector<PhysicsFixture2D*> expected;
    for (const auto& body : world.Bodies()) {
      const auto& fixture = *body->Fixtures().front();
      // The reference answer applies the filter and the exact shape test to every remaining body
      // without using the tree. Looking at the front fixture is enough, as the helpers create just
      // one for each body.
      if (fixture.PassesFilter(mask, 0) && OverlapCircleShape(fixture.Shape(), body->Transform(), center, radius)) {
        expected.push_back(body->Fixtures().front().get());
      }
    }
    // The tree reports in its own walking order, so both lists are sorted by address before they
    // are compared.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected) << q;
  }
}

TEST_F(PhysicsWorld2DTest, ALineOfWallsStaysShallow) {
  // Inserting in sorted order is the hard case for a tree that does not rebalance: it could become
  // a chain about 1000 deep, whereas a balanced one needs about 10 levels.
  for (int i = 0; i < 1000; ++i) AddBox({FP(i), FP(0)}, {FP::Half, FP::Half}, 0);
  EXPECT_LE(world.Tree().Height(), 20);
  ClosestHit hit = Cast({FP(-10), FP(0)}, {FP(2000), FP(0)});
  ASSERT_NE(hit.fixture, nullptr);
  EXPECT_EQ(&hit.fixture->Body(), world.Bodies().front().get());
  // The list shrinks by one on each pass, so index i / 2 lands on wall i: after wall 0 goes, index
  // 1 holds wall 2. This counts on RemoveBody keeping the order of the rest.
  for (int i = 0; i < 1000; i += 2) world.RemoveBody(*world.Bodies()[i / 2]);
  EXPECT_EQ(world.Tree().ProxyCount(), 500);
  EXPECT_LE(world.Tree().Height(), 20);
  // Walls 497 and 503 are centred right on the circle's rim and reach a quarter unit inside it.
  EXPECT_EQ(world.OverlapCircle({FP(500), FP(0)}, FP(3)).size(), 4u);  // the odd walls 497 ... 503
}

TEST_F(PhysicsWorld2DTest, SweptCircleTouchesEdgesAndCorners) {
  PhysicsBody2D& box = AddBox({FP(5), FP(0)}, {FP(2), FP(2)}, 1);
  ClosestHit hit;
  auto sweep = [&](TSVector2 p1, TSVector2 p2, FP radius) {
    // The result outlives each sweep, so without this reset a miss would still show the previous
    // hit.
    hit = {};
    world.CircleCast(
        [&](PhysicsFixture2D& fixture, TSVector2 point, TSVector2 normal, FP fraction) {
          hit = {&fixture, point, normal, fraction};
          return fraction;
        },
        p1, p2, radius);
  };
  // Face on: the circle stops half a unit before the face x = 4.
  sweep({FP(0), FP(0)}, {FP(10), FP(0)}, FP::Half);
  ASSERT_NE(hit.fixture, nullptr);
  EXPECT_EQ(&hit.fixture->Body(), &box);
  // The centre travels from 0 to 3.5 out of 10. The reported point is the contact on the box, at x
  // = 4, not the circle's centre.
  EXPECT_NEAR(hit.fraction.AsDouble(), 0.35, 1e-8);
  EXPECT_EQ(hit.normal, TSVector2::left);
  EXPECT_NEAR(hit.point.x.AsDouble(), 4.0, 1e-8);
  // Past the corner (4, 1): a ray would miss, the swept circle grazes the corner.
  sweep({FP(0), FP(3) / FP(2)}, {FP(10), FP(3) / FP(2)}, FP(1));
  ASSERT_NE(hit.fixture, nullptr);
  EXPECT_NEAR(hit.point.x.AsDouble(), 4.0, 1e-6);
  EXPECT_NEAR(hit.point.y.AsDouble(), 1.0, 1e-6);
  // The normal points from the corner to the circle's centre, which stops near (3.13, 1.5), so it
  // leans left and up.
  EXPECT_LT(hit.normal.x, FP::Zero);
  EXPECT_GT(hit.normal.y, FP::Zero);
  // The path runs 1.5 above the top face at y = 1, out of reach for a radius of 1.
  sweep({FP(0), FP(5) / FP(2)}, {FP(10), FP(5) / FP(2)}, FP(1));
  EXPECT_EQ(hit.fixture, nullptr);
  // A circle against a circle, and one that starts overlapping.
  AddCircle({FP(0), FP(10)}, FP(1), 1);
  sweep({FP(0), FP(5)}, {FP(0), FP(15)}, FP(1));
  ASSERT_NE(hit.fixture, nullptr);
  // The circles touch when their centres are 2 apart, at y = 8, which is 3 of the 10 units
  // travelled.
  EXPECT_NEAR(hit.fraction.AsDouble(), 0.3, 1e-8);
  EXPECT_NEAR(hit.point.y.AsDouble(), 9.0, 1e-7);
  sweep({FP(5), FP(0)}, {FP(10), FP(0)}, FP::Half);
  EXPECT_EQ(hit.fixture, nullptr);
}

TEST(Shape2DTest, CircleOverlapAgainstBoxes) {
  Transform2D at{{FP(0), FP(0)}, FP::One, FP::Zero};
  // These are half extents, so the box runs from -1 to 1 on both axes.
  Shape2D box = PolygonShape2D::Rectangle(FP(1), FP(1));
  EXPECT_TRUE(OverlapCircleShape(box, at, {FP(0), FP(0)}, FP::EN1));  // centre inside
  EXPECT_TRUE(OverlapCircleShape(box, at, {FP(2), FP(0)}, FP(1)));    // touching an edge
  EXPECT_FALSE(OverlapCircleShape(box, at, {FP(2), FP(2)}, FP(1)));   // corner 1.41 away
  EXPECT_TRUE(OverlapCircleShape(box, at, {FP(2), FP(2)}, FP(3) / FP(2)));
  Shape2D circle = CircleShape2D{FP(1), TSVector2::zero};
  // Touching counts as overlap: the distance 2 equals the sum of the radii. In the next check it
  // is about 2.24, which is too far.
  EXPECT_TRUE(OverlapCircleShape(circle, at, {FP(2), FP(0)}, FP(1)));
  EXPECT_FALSE(OverlapCircleShape(circle, at, {FP(2), FP(1)}, FP(1)));
}

}  // namespace
}  // namespace BattleCore
