#include <gtest/gtest.h>

#include "BattleCore/kernel/grid/ActorPhysics.h"
#include "BattleCore/kernel/grid/BoundaryBoxData.h"
#include "BattleCore/kernel/grid/CircleCastHelper.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"

namespace BattleCore {
namespace {

FP D(const char* text) { return FP::ParseOrThrow(text); }
TSVector2 V(const char* x, const char* y) { return {D(x), D(y)}; }

TEST(GridGeometryTest, CellsOfHalfUnitsBelongToTheNeighbourFartherFromZero) {
  const std::pair<const char*, int32_t> cases[] = {{"0.24", 0}, {"0.25", 1}, {"-0.25", -1}, {"-0.24", 0},
                                                   {"0.74", 1}, {"0.75", 2}, {"-0.75", -2}, {"100", 200}};
  for (auto [pos, cell] : cases) {
    int32_t grid = 99;
    LevelMapGrid2dMgr::GetGridPos(FP::Half, D(pos), grid);
    EXPECT_EQ(grid, cell) << pos;
  }
  int32_t none = 99;
  LevelMapGrid2dMgr::GetGridPos(FP::Zero, D("3"), none);
  EXPECT_EQ(none, 0);
  EXPECT_EQ(LevelMapGrid2dMgr::Make64Key(1, -1), 0x00000001FFFFFFFFull);  // y does not spill into x
}

TEST(GridGeometryTest, SegmentsAgainstCirclesAndBoxes) {
  using P = ActorPhysics;
  TSVector2 c = V("2", "0");
  EXPECT_TRUE(P::CheckLineOverlapCircle(V("0", "0"), V("4", "0"), c, D("0.5")));
  EXPECT_FALSE(P::CheckLineOverlapCircle(V("0", "1"), V("4", "1"), c, D("0.5")));
  EXPECT_TRUE(P::CheckLineOverlapCircle(V("2", "0.1"), V("9", "9"), c, D("0.5")));  // starts inside
  // A zero-length segment outside the circle passes: t = 0 = a.
  EXPECT_TRUE(P::CheckLineOverlapCircle(V("0", "0"), V("0", "0"), c, D("0.5")));
  // Crossing is tested against the box's diagonals with the crossing formula the battle has always used: a
  // diagonal pass hits, a level pass straight through the centre does not.
  EXPECT_TRUE(P::CheckLineOverlapAABBBox(V("-2", "-2"), V("2", "2"), V("0", "0"), V("1", "1")));
  EXPECT_FALSE(P::CheckLineOverlapAABBBox(V("-2", "0"), V("2", "0"), V("0", "0"), V("1", "1")));
  EXPECT_TRUE(P::CheckLineOverlapAABBBox(V("-2", "0"), V("0.1", "0.1"), V("0", "0"), V("1", "1")));
  EXPECT_FALSE(P::CheckLineOverlapAABBBox(V("-2", "2"), V("2", "2"), V("0", "0"), V("1", "1")));
}

TEST(GridGeometryTest, BoxesOverlapOnlyByCorners) {
  using P = ActorPhysics;
  // A plus shape: neither box has a corner inside the other.
  EXPECT_FALSE(P::CheckAABBOverlapAABBBox(V("0", "0"), V("4", "1"), V("0", "0"), V("1", "4")));
  EXPECT_FALSE(P::CheckAABBOverlapAABBBox(V("0", "0"), V("1", "1"), V("0", "0"), V("1", "1")));  // equal boxes
  EXPECT_TRUE(P::CheckAABBOverlapAABBBox(V("0", "0"), V("2", "2"), V("0.5", "0.5"), V("1", "1")));
  BoxVers plus = P::GetAABBBoxVers(V("0", "0"), V("4", "1"));
  EXPECT_FALSE(P::CheckBoxOverlapAABBBox(plus, V("0", "0"), V("1", "4")));
  EXPECT_TRUE(P::CheckBoxOverlapCircle(V("0", "0"), V("4", "1"), V("0", "0.9"), D("0.5")));
  EXPECT_TRUE(P::CheckBoxOverlapCircle(V("0", "0"), V("4", "4"), V("0", "0"), D("0.1")));  // inside, no edge
  EXPECT_FALSE(P::CheckBoxOverlapCircle(std::span<const TSVector2>(plus.data(), 3), V("0", "0"), D("9")));
}

TEST(GridGeometryTest, BandFilterStopsFilteringAfterAnAxisCast) {
  CircleCastHelper helper;
  GridCell s0{0, 0}, s1{1, 1}, e0{8, 4}, e1{9, 5};
  helper.Reset(V("2", "1"), s0, s1, e0, e1);
  EXPECT_TRUE(helper.IsFilter(0, 9));  // far off the diagonal band
  EXPECT_FALSE(helper.IsFilter(4, 2));
  helper.Reset(V("1", "0"), s0, s1, e0, e1);
  helper.Reset(V("2", "1"), s0, s1, e0, e1);
  EXPECT_FALSE(helper.IsFilter(0, 9));  // for the rest of the battle
}

TEST(GridGeometryTest, BoundariesReadZeroAsNoLimit) {
  BoundaryBoxData box;
  std::vector<FP> param = {D("-10"), D("10"), D("0"), D("-5")};
  box.InitBoundaryBox(&param, TSVector::zero);
  EXPECT_TRUE(box.IsLimitLeft() && box.IsLimitRight() && box.IsLimitDown());
  EXPECT_FALSE(box.IsLimitUp());
  EXPECT_TRUE(box.CheckYSafe(D("100")));
  EXPECT_TRUE(box.CheckYSafe(D("-5")));
  EXPECT_FALSE(box.CheckYSafe(D("-5.1")));
  EXPECT_FALSE(box.CheckXSafe(D("10.5")));
  EXPECT_EQ(box.m_width(), D("20"));
  EXPECT_EQ(box.m_height(), D("5"));

  BoundaryBoxData none;
  std::vector<FP> zeros(4);
  none.InitBoundaryBox(&zeros, TSVector::zero);
  EXPECT_FALSE(none.EnableLimit());
  EXPECT_TRUE(none.CheckXSafe(D("-1000000")) && none.CheckYSafe(D("1000000")));
}

}  // namespace
}  // namespace BattleCore
