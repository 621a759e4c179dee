// The edge arrows count the open band between the HUD's top strip and its controls as the screen: a boss or a
// chest under a strip is off the screen and gets its arrow, which sits on the band's edge toward it.

#include <gtest/gtest.h>

#include <cmath>

#include "GameLogic/combat/battleui/BattleArrows.h"

namespace LumoGame {
namespace {

// The design screen's band in viewport rows: 520 of 1334 from the bottom to 230 from the top.
const BandRows kBand{520.0f / 1334, 1 - 230.0f / 1334};

struct SightCase {
  const char* where;
  engine::Vec2 target;
  bool offTheBand;
  bool offTheWholeScreen;
};

class ArrowSightTest : public ::testing::TestWithParam<SightCase> {};

TEST_P(ArrowSightTest, ATargetUnderAStripIsOffTheScreen) {
  const SightCase& c = GetParam();
  EXPECT_EQ(BattleArrowGeometry::IsOffScreen(c.target, kBand), c.offTheBand) << c.where;
  EXPECT_EQ(BattleArrowGeometry::IsOffScreen(c.target, BandRows{}), c.offTheWholeScreen) << c.where;
}

INSTANTIATE_TEST_SUITE_P(Targets, ArrowSightTest,
                         ::testing::Values(SightCase{"in the band", {0.5f, 0.6f}, false, false},
                                           SightCase{"under the top strip", {0.3f, 0.9f}, true, false},
                                           SightCase{"under the controls", {0.7f, 0.2f}, true, false},
                                           SightCase{"beyond the side", {1.2f, 0.6f}, true, true},
                                           SightCase{"above the screen", {0.5f, 1.3f}, true, true}));

TEST(BattleArrowGeometry, TheArrowSitsOnTheBandsEdgeTowardTheTarget) {
  const engine::Vec2 hero(0.5f, 0.6f);
  const engine::Vec2 up = BattleArrowGeometry::EdgeCrossing({0.5f, 0.95f}, hero, kBand);
  EXPECT_NEAR(up.x, 0.5f, 1e-3);
  EXPECT_NEAR(up.y, kBand.high, 2e-3);
  const engine::Vec2 down = BattleArrowGeometry::EdgeCrossing({0.5f, 0.05f}, hero, kBand);
  EXPECT_NEAR(down.y, kBand.low, 2e-3);
  // Toward a target beyond the side, at the band's height, the arrow is on the side edge.
  const engine::Vec2 side = BattleArrowGeometry::EdgeCrossing({1.5f, 0.6f}, hero, kBand);
  EXPECT_NEAR(side.x, 1, 1e-3);
  EXPECT_NEAR(side.y, 0.6f, 1e-3);
  // A target level with her on a row between two thousandths, or straight above her on such a column (the world
  // boss left behind as she walked off): the rounded crossing still lies on its line.
  const engine::Vec2 level = BattleArrowGeometry::EdgeCrossing({1.706714f, 0.608696f}, {0.463755f, 0.608696f}, kBand);
  EXPECT_NEAR(level.x, 1, 1e-3);
  EXPECT_NEAR(level.y, 0.6087f, 1e-3);
  const engine::Vec2 above = BattleArrowGeometry::EdgeCrossing({0.463755f, 0.95f}, {0.463755f, 0.6f}, kBand);
  EXPECT_NEAR(above.x, 0.4638f, 1e-3);
  EXPECT_NEAR(above.y, kBand.high, 2e-3);
  // With the whole screen as the screen, the arrow toward the same target above is on the screen's top edge.
  EXPECT_NEAR(BattleArrowGeometry::EdgeCrossing({0.5f, 1.3f}, hero).y, 1, 1e-3);
}

// On the design screen (one unit a pixel) the teammate's arrow stays whole inside the screen toward a target in any
// direction, also in a corner, and when the hero herself is under a strip (no band edge between them, where the arrow
// once stood in the screen's top-right corner).
TEST(BattleArrowGeometry, TheTeammatesArrowStaysWholeInsideTheScreen) {
  const engine::Vec2 reach(BattlePlayerArrow::kReachSideways, BattlePlayerArrow::kReachDown);
  const struct {
    const char* where;
    engine::Vec2 target;
    engine::Vec2 hero;
  } cases[] = {{"beyond the top-right corner", {1.6f, 1.4f}, {0.5f, 0.6f}},
               {"beyond the right side", {1.5f, 0.6f}, {0.5f, 0.6f}},
               {"below the left", {-0.4f, -0.3f}, {0.5f, 0.6f}},
               {"under the top strip, the hero too", {0.9f, 0.95f}, {0.8f, 0.9f}}};
  for (const auto& c : cases) {
    const engine::Vec2 cross = BattleArrowGeometry::EdgeCrossing(c.target, c.hero, kBand);
    EXPECT_TRUE(cross.y >= kBand.low - 1e-3f && cross.y <= kBand.high + 1e-3f) << c.where << ": " << cross.y;
    const engine::Vec3 edge = BattleArrowGeometry::CanvasPoint(cross, 750, 1334, 0, 0);
    const engine::Vec3 point = BattleArrowGeometry::KeepWhole(edge, reach, 750, 1334, 0);
    EXPECT_LE(std::abs(point.x) + reach.x, 375.0f) << c.where;
    EXPECT_LE(std::abs(point.y) + reach.y, 667.0f) << c.where;
    // Moved in only as far as it must: still on the side it points to.
    EXPECT_EQ(point.x > 0, edge.x > 0) << c.where;
  }
  // A point well inside the screen stays where it is.
  const engine::Vec3 inside(100, -200, 0);
  EXPECT_EQ(BattleArrowGeometry::KeepWhole(inside, reach, 750, 1334, 0), inside);
}

}  // namespace
}  // namespace LumoGame
