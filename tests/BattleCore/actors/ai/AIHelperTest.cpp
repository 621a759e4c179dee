#include <gtest/gtest.h>

#include <array>

#include "../ActorTestSupport.h"
#include "BattleCore/actors/ai/AIHelper.h"
#include "BattleCore/actors/move/ActorMoveCmpt.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"

namespace BattleCore::test {
namespace {

TEST(AIHelperTest, RetryCountsAreClampedToOneToFourAttempts) {
  EXPECT_EQ(AIHelper::Attempts(FP::Zero), 1);
  EXPECT_EQ(AIHelper::Attempts(FP(3) + FP::Half), 3);
  EXPECT_EQ(AIHelper::Attempts(FP(9)), 4);
}

TEST(AIHelperTest, OnlyALoneMapBorderIsTested) {
  const FP ten = FP(10), five = FP(5);
  struct Case {
    FP p2, p3, x, z;
    bool inside;
  };
  for (Case c : {Case{FP::Zero, FP::Zero, FP(11), FP::Zero, false}, Case{FP::Zero, FP::Zero, FP(-11), FP(40), false},
                 Case{FP::Zero, FP::Zero, FP(9), FP(40), true}, Case{five, -five, FP(11), FP(40), true}}) {
    EXPECT_EQ(AIHelper::InsideMapBorderParam(ten, -ten, c.p2, c.p3, TSVector(c.x, FP::Zero, c.z)), c.inside)
        << c.x.AsInt() << "," << c.z.AsInt();
  }
  EXPECT_FALSE(AIHelper::InsideMapBorderParam(FP::Zero, FP::Zero, five, -five, TSVector(FP::Zero, FP::Zero, FP(6))));
}

TEST(AIHelperTest, WaveBordersKeepAMarginInside) {
  AIWaveBorder circle{.areaType = 3, .outsideX = FP(6), .outsideY = FP(4)};  // radius 5
  EXPECT_TRUE(AIHelper::InsideWaveBorder(circle, TSVector(FP(3), FP::Zero, FP::Zero)));
  EXPECT_FALSE(AIHelper::InsideWaveBorder(circle, TSVector(FP(4), FP::Zero, FP::Zero)));  // 1 from the edge
  AIWaveBorder rect{.areaType = 2, .insideX = FP(3), .insideY = FP(2)};
  EXPECT_TRUE(AIHelper::InsideWaveBorder(rect, TSVector(FP(2), FP::Zero, FP::One)));
  EXPECT_FALSE(AIHelper::InsideWaveBorder(rect, TSVector(FP::Zero, FP::Zero, FP(2))));
  EXPECT_TRUE(AIHelper::InsideWaveBorder(AIWaveBorder{.areaType = 5}, TSVector(FP(99), FP::Zero, FP::Zero)));
}

TEST(AIHelperTest, ASearchWithoutAFreeDistanceTakesItsFirstDraw) {
  ActorBattle world;
  TSRandom expected = world.context->random;
  TSVector forward;
  EXPECT_TRUE(AIHelper::GetRandomForward(*world.context, FP::Zero, FP(90), TSVector::zero, forward, FP::Zero, FP(3)));
  EXPECT_EQ(forward, AIHelper::ForwardTurnedBy(expected.Next(FP::Zero, FP(90))));
  EXPECT_EQ(world.context->random, expected);  // one draw only

  TSVector dir = TSVector::forward, pos;
  EXPECT_TRUE(AIHelper::GetMovePosByDir(*world.context, TSVector(FP::One, FP(3), FP::Zero), dir, pos, FP(4), FP::Half,
                                        true, 0));
  EXPECT_EQ(pos, TSVector(FP::One, FP::Zero, FP(4)));  // on the ground, the full distance
  EXPECT_EQ(dir, TSVector::forward);
}

TEST(AIHelperTest, TurnsAboutTheVerticalAxisGoClockwiseFromAhead) {
  const TSVector right = AIHelper::ForwardTurnedBy(FP(90));
  EXPECT_LT(FP::Abs(right.x - FP::One), FP::EN4);
  EXPECT_LT(FP::Abs(right.z), FP::EN4);
  EXPECT_EQ(AIHelper::ForwardTurnedBy(FP::Zero), TSVector::forward);
}

// A wander inside a walled yard ends at the wall it would cross, or not at all when the wall is too near.
TEST(AIHelperTest, WanderingStopsAtTheWallInTheWay) {
  ActorBattle world;
  ActorEntity* walker = world.Player();
  walker->SetPosition(TSVector::zero);
  auto* grid = world.context->levelMapGrid2dMgr;
  const int32_t wall = BattleLayer::BounderLayer();
  // Thick walls, 2.5 to 8.5 from the centre: the grid tests boxes by their corners and the end circle, so a thin
  // wall would be passed through.
  for (const auto& [x, z, w, h] :
       {std::array{0, 11, 40, 12}, std::array{0, -11, 40, 12}, std::array{11, 0, 12, 40}, std::array{-11, 0, 12, 40}})
    grid->AddBoxCollider(TSVector2(FP(x) * FP::Half, FP(z) * FP::Half), TSVector2(FP(w) * FP::Half, FP(h) * FP::Half),
                         wall, 0, nullptr);
  MoveAgent* agent = walker->MoveCmpt->Agent();
  TSVector pos;
  ASSERT_TRUE(AIHelper::GetRandomMovePos(*world.context, agent, FP(6), FP(7), TSVector::zero, FP::Half, pos, FP::One,
                                         FP(4), false));
  EXPECT_LT(FP::Abs(pos.x), FP(3));  // short of the wall by about the radius
  EXPECT_LT(FP::Abs(pos.z), FP(3));
  EXPECT_GT(TSVector::Distance(pos, TSVector::zero), FP::One);

  EXPECT_FALSE(AIHelper::GetRandomMovePos(*world.context, agent, FP(6), FP(7), TSVector::zero, FP::Half, pos, FP(5),
                                          FP(4), false));
  EXPECT_EQ(pos, TSVector::zero);
}

// A wander that meets a wall ends where the walker's body, with the room its own wall test keeps, still fits: a point
// on the wall's face is one the walker can never reach, and it would tread against the wall for good.
TEST(AIHelperTest, AWanderThatMeetsAWallEndsWhereTheWalkerCanArrive) {
  ActorBattle world;
  ActorEntity* walker = world.Player();
  walker->SetPosition(TSVector::zero);
  const int32_t wall = BattleLayer::BounderLayer();
  // One wall, its face at x = 2.5.
  world.context->levelMapGrid2dMgr->AddBoxCollider(TSVector2(FP(5) + FP::Half, FP::Zero), TSVector2(FP(6), FP(40)),
                                                   wall, 0, nullptr);
  MoveAgent* agent = walker->MoveCmpt->Agent();
  agent->Param().checkWallRadius = FP::Half + FP::EN1;
  agent->Param().colliderMask = 1 << (wall & 31);
  int32_t atTheWall = 0;
  for (int32_t draw = 0; draw < 24; ++draw) {
    walker->SetPosition(TSVector::zero);
    TSVector pos;
    if (!AIHelper::GetRandomMovePos(*world.context, agent, FP(4), FP(5), TSVector::zero, FP::Half, pos, FP::One,
                                    FP::One, false))
      continue;
    if (pos.x < FP::One) continue;  // this draw went away from the wall
    ++atTheWall;
    EXPECT_LE(pos.x, FP(2) - FP::EN1) << "the wander ends on the wall's face";
    ASSERT_FALSE(agent->StartMoveToPoint(pos, FP::EN1));
    for (int32_t step = 0; step < 120 && !agent->IsMoveFinished(); ++step)
      agent->MoveByPathList(FP(3), FP::One / FP(30));
    EXPECT_TRUE(agent->IsMoveFinished()) << "the walker treads against the wall at x "
                                         << walker->Position().x.AsFloat();
    agent->ResetMove();
  }
  EXPECT_GT(atTheWall, 0);
}

}  // namespace
}  // namespace BattleCore::test
