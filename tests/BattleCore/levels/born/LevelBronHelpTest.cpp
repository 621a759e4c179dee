/*
 * Checks where LevelBronHelp places births for each kind of area, and what it does at the level's
 * border. A test starts a small level, calls Init with a born pool and an amount, then asks for a
 * position; asking also builds the candidate list that Positions shows. Init can be called again
 * on the same helper, but the bound type carries over between calls. Random areas are compared
 * with a copy of the battle's generator taken before the request.
 */
#include "BattleCore/levels/born/LevelBronHelp.h"

#include <gtest/gtest.h>

#include "../LevelTestSupport.h"
#include "BattleCore/kernel/camera/BattleCameraMgr.h"
#include "BattleCore/kernel/grid/BoundaryBoxData.h"

namespace BattleCore::test {
namespace {

constexpr uint32_t kLevel = 9200;       // a border on every side: x in -10 … 10, z in -10 … 10
constexpr uint32_t kOpenZLevel = 9201;  // left and right only
// The ids run from 1 to 12 and share one table with the born pools 31 and 32 of the level tables,
// so new entries must stay clear of those.
enum Pool : uint32_t {
  kPoint = 1,
  kFixed,
  kRandomBox,
  kEvenCircle,
  kRandomRing,
  kZeroGap,
  kEvenBox,
  kFarStrict,
  kFarRandom,
  kFollow,
  kPair,
  kAboveInView
};

// Areas are 1 for a point, 2 a box, 3 a circle, 4 a ring and 5 a fixed point. Box sizes are
// measured from the centre to the side, and circles and rings take their radius from X.
BornPoolConfig Born(uint32_t id, uint8_t area, uint32_t spread, LevelPos center = {}, LevelPos inside = {},
                    LevelPos outside = {}, FP gap = {}) {
  return BornPoolConfig{.PoolID = id,
                        .AreaType = area,
                        .DistributeByte = spread,
                        .CenterPos = center,
                        .InsideSize = inside,
                        .OutsideSize = outside,
                        .Gap = gap};
}

// The border is given as left, right, top and bottom. A pair of zeros means that the level has no
// border on that axis.
LevelBaseConfig Level(uint32_t id, std::array<FP, 4> border) {
  LevelBaseConfig row{.LevelID = id};
  row.MapBorderParam = border;
  return row;
}

const bool kRows =
    AddLevelRows(std::vector{Level(kLevel, {FP(-10), FP(10), FP(10), FP(-10)}),
                             Level(kOpenZLevel, {FP(-10), FP(10), FP::Zero, FP::Zero})}) &&
    AddLevelRows(std::vector{
        Born(kPoint, 1, 1, {FP(1), FP(2)}), Born(kFixed, 5, 2, {FP(50), FP(50)}),
        Born(kRandomBox, 2, 1, {}, {FP(2), FP(2)}, {FP(4), FP(4)}), Born(kEvenCircle, 3, 2, {}, {}, {FP(2), {}}),
        Born(kRandomRing, 4, 3, {}, {FP(1), {}}, {FP(3), {}}), Born(kZeroGap, 2, 2, {}, {}, {FP(4), FP(4)}),
        Born(kEvenBox, 2, 2, {}, {FP(1), FP(1)}, {FP(2), FP(2)}, FP::One), Born(kFarStrict, 1, 2, {FP(20), {}}),
        Born(kFarRandom, 1, 1, {FP(20), {}}), Born(kPair, 3, 2, {}, {}, {FP(1), {}}),
        Born(kAboveInView, 1, 1, {{}, FP(4)})});
// Born has no argument for the follow flag, so this row is built by a lambda that runs at start-up
// like the other rows.
const bool kFollowRow = [] {
  BornPoolConfig row = Born(kFollow, 1, 1, {FP(1), {}});
  row.IsFollowGetPlayerPos = 1;
  return AddLevelRows(std::vector{row});
}();

const TSVector kAt(FP(3), FP::Zero, FP::Zero);

struct Placed {
  bool ok = false;
  TSVector pos;
};

// The position starts at zero, so a test that must see an untouched output calls GetBronVector
// itself.
Placed Ask(LevelBronHelp& help, ActorEntity& actor) {
  Placed placed;
  TSVector center;
  placed.ok = help.GetBronVector(actor, placed.pos, center, false);
  return placed;
}

TEST(LevelBronHelpTest, PointsFixedPointsAndFollowingAreasPlaceExactly) {
  LevelTestBattle h(kLevel, {LevelTestPlayer::At(kAt)});
  PlayerEntity& player = *h.logic->players[0];
  LevelBronHelp help(*h.logic);
  help.Init(kPoint, FP::One, 0, 0);
  Placed point = Ask(help, player);
  EXPECT_TRUE(point.ok);
  // The pool's centre is an offset from the player: (3, 0) plus (1, 2) gives x 4, z 2.
  EXPECT_EQ(point.pos, TSVector(FP(4), FP::Zero, FP(2)));
  help.Init(kFixed, FP::One, 0, 0);
  Placed fixed = Ask(help, player);
  EXPECT_TRUE(fixed.ok);  // taken even outside the border
  EXPECT_EQ(fixed.pos, TSVector(FP(50), FP::Zero, FP(50)));
  help.Init(kFollow, FP::One, 0, 0);
  EXPECT_EQ(Ask(help, player).pos, TSVector(FP(4), FP::Zero, FP::Zero));
  // Only the player moves here, without another Init, so the area is read around the player's
  // place at each request: (-3, 1) plus (1, 0) gives x -2, z 1.
  player.SetPosition(TSVector(FP(-3), FP::Zero, FP(1)));
  EXPECT_EQ(Ask(help, player).pos, TSVector(FP(-2), FP::Zero, FP(1)));  // the same offset, around the new place
}

// The amount is rounded up to whole rounds of four bands: 3 gives four positions and 8 gives
// eight.
TEST(LevelBronHelpTest, ARandomBoxDrawsFourBandsPerFourThings) {
  LevelTestBattle h(kLevel);
  LevelBronHelp help(*h.logic);
  help.Init(kRandomBox, FP(3), 0, 0);
  // Copied after Init and before the request, so the copy replays exactly the draws that the
  // request makes.
  TSRandom probe = h.context->random;
  Ask(help, *h.logic->players[0]);
  ASSERT_EQ(help.Positions().size(), 4u);
  const FP r1 = probe.Next(FP(-4), FP(4));
  const FP r2 = probe.Next(FP(2), FP(4));
  EXPECT_EQ(help.Positions()[0], TSVector(r2, FP::Zero, r1));  // the z offset is drawn first
  // Right, left, upper and lower band, two draws each, in that order.
  const auto& p = help.Positions();
  EXPECT_TRUE(p[0].x >= FP(2) && p[0].x <= FP(4));
  EXPECT_TRUE(p[1].x >= FP(-4) && p[1].x <= FP(-2));
  EXPECT_TRUE(p[2].z >= FP(2) && p[2].z <= FP(4));
  EXPECT_TRUE(p[3].z >= FP(-4) && p[3].z <= FP(-2));
  // The raw values are compared bit for bit, so a change in the order of the draws shows here.
  // They belong to the default seed of LevelTestBattle.
  EXPECT_EQ(p[0].x.RawValue(), 10542762376);  // the battle's draws, frozen
  EXPECT_EQ(p[3].z.RawValue(), -13266424628);
  help.Init(kRandomBox, FP(8), 0, 0);
  Ask(help, *h.logic->players[0]);
  EXPECT_EQ(help.Positions().size(), 8u);
}

// This level lacks the top and bottom pair, so one Init sets the bound type to 1. The second Init
// adds another 1 and the 2 is read as the other axis, which moves the candidates from the upper
// and lower bands to the right and left ones.
TEST(LevelBronHelpTest, MissingBorderPairsNarrowTheBoxAndAddUpOverInits) {
  LevelTestBattle h(kOpenZLevel);
  LevelBronHelp help(*h.logic);
  help.Init(kRandomBox, FP(3), 0, 0);
  Ask(help, *h.logic->players[0]);
  EXPECT_EQ(help.CurBoundType(), 1u);
  EXPECT_EQ(help.Positions().size(), 2u);  // the upper and lower bands only
  EXPECT_GE(help.Positions()[0].z, FP(2));
  help.Init(kRandomBox, FP(3), 0, 0);
  Ask(help, *h.logic->players[0]);
  EXPECT_EQ(help.CurBoundType(), 2u);  // kept from the first Init: now read as no left and right border
  ASSERT_EQ(help.Positions().size(), 2u);
  EXPECT_GE(help.Positions()[0].x, FP(2));
}

TEST(LevelBronHelpTest, CirclesAndRingsSpreadAroundTheCentre) {
  LevelTestBattle h(kLevel);
  LevelBronHelp help(*h.logic);
  help.Init(kEvenCircle, FP(4), 0, 0);
  Ask(help, *h.logic->players[0]);
  ASSERT_EQ(help.Positions().size(), 4u);
  // The angles are worked out in fixed point, so positions on the circle are compared with a small
  // tolerance.
  const FP near = FP::EN3;
  EXPECT_LT(FP::Abs(help.Positions()[0].x), near);  // one step past angle 0: a quarter turn
  EXPECT_LT(FP::Abs(help.Positions()[0].z - FP(2)), near);
  // Four things give quarter turns, so the last one has come full circle to angle 0, at x 2.
  EXPECT_LT(FP::Abs(help.Positions()[3].x - FP(2)), near);
  help.Init(kRandomRing, FP(5), 0, 0);
  Ask(help, *h.logic->players[0]);
  ASSERT_EQ(help.Positions().size(), 5u);
  for (const TSVector& pos : help.Positions()) {
    EXPECT_GE(pos.Magnitude(), FP::One - near);
    EXPECT_LE(pos.Magnitude(), FP(3) + near);
  }
}

TEST(LevelBronHelpTest, AnEvenBoxNeedsAPositiveGap) {
  LevelTestBattle h(kLevel);
  LevelBronHelp help(*h.logic);
  help.Init(kEvenBox, FP(4), 0, 0);
  Ask(help, *h.logic->players[0]);
  // Right and left band: x from 2 down to -2, z offsets -2 and ±; then the upper and lower band at x ±2.
  EXPECT_EQ(help.Positions().size(), 16u);
  help.Init(kZeroGap, FP(4), 0, 0);
  // The output starts at a value that the helper would not produce, so an untouched position can
  // be told from one set to zero.
  TSVector pos(FP(7), FP::Zero, FP(7)), center;
  help.GetBronVector(*h.logic->players[0], pos, center, false);
  EXPECT_TRUE(help.Positions().empty());
  EXPECT_EQ(pos, TSVector(FP(7), FP::Zero, FP(7)));
}

// Both pools ask for x 20 beyond the border at 10 and differ only in their spread: 2 refuses the
// place without a draw, 1 moves it inside.
TEST(LevelBronHelpTest, PositionsOutsideTheBorderAreRefusedOrMovedInside) {
  LevelTestBattle h(kLevel);
  LevelBronHelp help(*h.logic);
  help.Init(kFarStrict, FP::One, 0, 0);
  const TSRandom before = h.context->random;
  EXPECT_FALSE(Ask(help, *h.logic->players[0]).ok);
  EXPECT_TRUE(h.context->random == before);
  help.Init(kFarRandom, FP::One, 0, 0);
  Placed moved = Ask(help, *h.logic->players[0]);
  EXPECT_TRUE(moved.ok);
  EXPECT_TRUE(moved.pos.x >= FP(-10) && moved.pos.x <= FP(10));
}

// The views reach past the field's top, as the hero's head needs them to: a point that the player sees but that lies
// beyond the top border is moved to the view's corner inside the field, not left past the wall.
TEST(LevelBronHelpTest, APointInViewButPastTheBorderIsMovedInside) {
  LevelTestBattle h(kLevel);
  ActorEntity& player = *h.logic->players[0];
  // The pool lies 4 above the player, so from z 8 it asks for z 12: past the field's top at 10,
  // but inside a view that reaches up to 14.
  player.SetPosition(TSVector(FP::Zero, FP::Zero, FP(8)));
  std::vector<FP> viewBorder{FP(-12), FP(12), FP(14), FP(-12)};
  BoundaryBoxData view;
  view.InitBoundaryBox(&viewBorder, TSVector::zero);
  h.battle->CameraMgr->Start(nullptr, &view);
  h.battle->CameraMgr->AddCameraBox(&player);
  // Makes sure that the point really is in view; otherwise the test would pass through the plain
  // case of a place outside the border.
  ASSERT_TRUE(h.battle->CameraMgr->GetBattleCameraEntity(player.ActorID())
                  ->CheckPosInBox(TSVector(FP::Zero, FP::Zero, FP(12)), false));
  LevelBronHelp help(*h.logic);
  help.Init(kAboveInView, FP::One, 0, 0);
  TSVector pos, center;
  EXPECT_TRUE(help.GetBronVector(player, pos, center, true));
  EXPECT_LE(pos.z, FP(10));
  EXPECT_GE(pos.z, FP(-10));
}

// A circle of radius 1 with two things has two candidates, at x -1 and x 1. Both players stand at
// the same spot, so their positions can be compared directly.
TEST(LevelBronHelpTest, EachRoleWalksTheCandidatesOnItsOwnCursor) {
  LevelTestBattle h(kLevel, {LevelTestPlayer{}, LevelTestPlayer{}});
  LevelBronHelp help(*h.logic);
  help.Init(kPair, FP(2), 0, 0);
  PlayerEntity& first = *h.logic->players[0];
  PlayerEntity& second = *h.logic->players[1];
  // The initialisers of one declaration run from left to right, so a is the first candidate and b
  // the second.
  const TSVector a = Ask(help, first).pos, b = Ask(help, first).pos;
  EXPECT_NE(a, b);
  EXPECT_EQ(Ask(help, first).pos, a);  // wraps
  // The first role has made three requests by now, and the second still begins at the first
  // candidate.
  EXPECT_EQ(Ask(help, second).pos, a);
}

}  // namespace
}  // namespace BattleCore::test
