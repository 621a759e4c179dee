#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorTestSupport.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"
#include "BattleCore/kernel/move/MoveAgent.h"

namespace BattleCore {
namespace {

FP D(const char* text) { return FP::ParseOrThrow(text); }
TSVector P(const char* x, const char* z) { return {D(x), FP::Zero, D(z)}; }
constexpr int32_t kWall = 3;
constexpr int32_t kActorBox = 4;

class MoveAgentTest : public ::testing::Test {
 protected:
  // A walking actor with its agent, standing at a point and registered in the grid.
  MoveAgent& Walker(const TSVector& at, ActorEntitySide side = ActorEntitySide::SideAtk) {
    ActorEntity* actor =
        side == ActorEntitySide::SideAtk ? static_cast<ActorEntity*>(battle.Player(++m_roles)) : battle.Monster(side);
    actor->ConfigData().RuntimeWalkRadius = D("0.5");
    actor->SetPosition(at);
    actor->SetForward(TSVector::forward);
    actor->transform->EnableGridRecord(TSVector2(D("0.5"), D("0.5")), FP::Zero, kActorBox, 0);
    actor->transform->UpdateGrid();
    auto agent = std::make_unique<MoveAgent>();
    agent->Init(*actor, side, ActorEntitySideFilter(side, true));
    agent->Param().colliderMask = 1 << kWall;
    agent->Param().checkWallRadius = D("0.3");
    agents.push_back(std::move(agent));
    return *agents.back();
  }
  void Wall(const char* x, const char* z, const char* w, const char* h) {
    battle.context->levelMapGrid2dMgr->AddBoxCollider(TSVector2(D(x), D(z)), TSVector2(D(w), D(h)), kWall, 0, nullptr);
  }
  const TSVector& Pos(MoveAgent& agent) { return agent.Owner()->Position(); }
  const TSVector& Facing(MoveAgent& agent) { return agent.Owner()->Forward(); }
  void TearDown() override {
    for (auto& agent : agents) agent->Destroy();
  }

  test::ActorBattle battle;
  std::vector<std::unique_ptr<MoveAgent>> agents;
  FP dt = FP::One / FP(15);

 private:
  uint64_t m_roles = 0;
};

TEST_F(MoveAgentTest, PathMovesStepExactly) {
  MoveAgent& agent = Walker(P("0", "0"));
  ASSERT_FALSE(agent.StartMoveToPoint(P("3", "4"), D("0.1")));
  std::vector<int64_t> raws;
  for (int i = 0; i < 3; ++i) {
    agent.MoveByPathList(D("2"), dt);
    raws.push_back(Pos(agent).x.RawValue());
    raws.push_back(Pos(agent).z.RawValue());
  }
  // Golden values: a change here changes recorded battles.
  EXPECT_EQ(raws, (std::vector<int64_t>{343597383, 458129844, 687194766, 916259688, 1030792149, 1374389532}));
  EXPECT_EQ(Facing(agent), P("3", "4").Normalized());

  // Within the stop distance the path ends where the agent stands.
  for (int i = 0; i < 200 && !agent.IsMoveFinished(); ++i) agent.MoveByPathList(D("2"), dt);
  EXPECT_LE(TSVector::Distance(Pos(agent), P("3", "4")), D("0.1"));
  EXPECT_GT(TSVector::Distance(Pos(agent), P("3", "4")), D("0.05"));

  // A long enough step lands exactly on the point and keeps the facing.
  ASSERT_FALSE(agent.StartMoveToPoint(P("4", "4"), FP::Zero));
  TSVector facing;
  for (int i = 0; i < 200 && !agent.IsMoveFinished(); ++i) {
    facing = Facing(agent);
    agent.MoveByPathList(D("2"), dt);
  }
  EXPECT_EQ(Pos(agent), P("4", "4"));
  EXPECT_EQ(Facing(agent), facing);
}

TEST_F(MoveAgentTest, NearTargetsFinishWithoutMoving) {
  MoveAgent& agent = Walker(P("0", "0"));
  EXPECT_TRUE(agent.StartMoveToPoint(P("0.05", "0.05"), FP::Zero));
  ASSERT_FALSE(agent.StartMoveToPoint(P("0.5", "0"), D("1")));  // beyond 0.1, within the stop distance
  agent.MoveByPathList(D("2"), dt);
  EXPECT_TRUE(agent.IsMoveFinished());
  EXPECT_EQ(Pos(agent), P("0", "0"));

  agent.m_noTurn = true;
  agent.StartMoveToPoint(P("-3", "0"), FP::Zero);
  agent.MoveByPathList(D("2"), dt);
  EXPECT_EQ(Facing(agent), TSVector::forward);
}

TEST_F(MoveAgentTest, StickMovesSlideAlongWallsAndStopHeadOn) {
  Wall("2", "0", "1", "20");  // a wall to the right, x from 1.5
  MoveAgent& agent = Walker(P("1.2", "0"));
  agent.Param().turnSmoothly = false;
  EXPECT_FALSE(agent.StartMoveDir(D("2"), dt, FP::One, FP::Zero, TSVector::zero, true));
  EXPECT_EQ(Pos(agent), P("1.2", "0"));
  agent.Owner()->SetPosition(P("1.15", "0"));

  // Diagonally into it: along the wall at 1.3 × cos 45° of the speed.
  TSVector dir = P("1", "1").Normalized();
  EXPECT_TRUE(agent.StartMoveDir(D("2"), dt, dir.x, dir.z, TSVector::zero, false));
  EXPECT_EQ(Pos(agent).x, D("1.15"));
  FP slide = FP::Min(FP::One, TSVector::Dot(TSVector::forward, dir) * agent.Param().colliderSpeedRatio);
  EXPECT_EQ(Pos(agent).z, TSVector::forward.z * (D("2") * slide * dt));
}

TEST_F(MoveAgentTest, PushersMoveEnemiesAheadAlongTheLineBetweenThem) {
  MoveAgent& pusher = Walker(P("0", "0"));
  pusher.m_canPushOtherEnemy = true;
  pusher.m_pushOtherEnemyScale = D("0.5");
  MoveAgent& ahead = Walker(P("0", "0.6"), ActorEntitySide::SideDef);
  ahead.m_canBlockOther = true;
  MoveAgent& aside = Walker(P("0.6", "0"), ActorEntitySide::SideDef);  // at 90 degrees: outside the cone
  aside.m_canBlockOther = true;
  ASSERT_TRUE(pusher.StartMoveDir(D("3"), dt, FP::Zero, FP::One, TSVector::zero, false));
  FP moved = Pos(pusher).z;
  EXPECT_EQ(moved, D("3") * dt * D("0.5"));
  EXPECT_EQ(Pos(ahead).z - D("0.6"), moved);
  EXPECT_EQ(Pos(aside), P("0.6", "0"));
}

TEST_F(MoveAgentTest, TranslationsStopAtWallsOrReflect) {
  // A wall ahead, z from 2 to 4. (A thinner one, crossed with no corner inside the swept band and out of reach
  // of the end circle, is passed through: the grid's box test is by corners.)
  Wall("0", "3", "20", "2");
  MoveAgent& agent = Walker(P("0", "0"));
  EXPECT_FALSE(agent.StartTranslate(TSVector::forward, D("3"), false, false));
  EXPECT_EQ(Pos(agent), P("0", "0"));
  EXPECT_TRUE(agent.StartTranslate(TSVector::forward, D("3"), false, true));
  EXPECT_EQ(Pos(agent), P("0", "-3"));
  EXPECT_EQ(Facing(agent), TSVector::back);
}

TEST_F(MoveAgentTest, AimingSnapsWhenCloseAndTurnsAtItsRateOtherwise) {
  MoveAgent& agent = Walker(P("0", "0"));
  EXPECT_FALSE(agent.AimToTargetDir(P("0.2", "1"), dt));  // within about 16 degrees
  EXPECT_EQ(Facing(agent), P("0.2", "1").Normalized());
  agent.Owner()->SetForward(TSVector::forward);
  EXPECT_TRUE(agent.AimToTargetDir(TSVector::right, dt));
  FP turned = TSVector::Angle(TSVector::forward, Facing(agent));
  EXPECT_NEAR(turned.AsDouble(), 360.0 * 3 / 15, 0.01);  // aim rate × accel at 90 degrees, one step
  EXPECT_FALSE(agent.AimToTargetDir(TSVector::zero, dt));
}

}  // namespace
}  // namespace BattleCore
