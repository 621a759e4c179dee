/*
 * Moves actors by stick, path order, translation and push, and checks where they end up, which way
 * they face and what state they are in. A test places actors through the fixture, gives an order
 * through ActorEntityEventHelper or the move component, runs Frame a few times and reads the
 * result. Frame steps the systems first and runs the frame's job second; paths are walked in that
 * job, so both halves are needed for a path to advance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../ActorTestSupport.h"
#include "../kinds/SampleTables.h"
#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/move/ActorMoveCmpt.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"

namespace BattleCore::test {
namespace {

// Numbers are parsed from decimal text so that no floating point enters the exact comparisons
// below; text that does not parse throws and fails the test.
FP D(const char* text) { return FP::ParseOrThrow(text); }
TSVector P(const char* x, const char* z) { return {D(x), FP::Zero, D(z)}; }
int32_t WallLayer() { return BattleLayer::BounderLayer(); }

class ActorMoveCmptTest : public testing::Test {
 protected:
  // gtest runs this after the battle member is built and before the test body, so the tables are
  // there when the body places its first actor.
  void SetUp() override { InstallSampleTables(); }

  // An actor of the battle at a point, with move speed 3, recorded in the grid.
  ActorEntity& Place(ActorEntity* actor, const TSVector& at) {
    actor->SetPosition(at);
    actor->SetForward(TSVector::forward);
    actor->ConfigData().RuntimeWalkRadius = D("0.5");
    actor->Data().BaseData().MoveSpeed = D("3");
    // The speed was written straight into the base data, so the attributes are marked stale and
    // recomputed before the first frame moves by them.
    actor->Data().MarkBaseImpactDirty();
    actor->Data().RefreshAttr();
    actor->transform->DisableGridRecord();
    actor->transform->EnableGridRecord(TSVector2(D("0.5"), D("0.5")), FP::Zero,
                                       ActorEntityHelper::SideGridLayer(actor->Side()), 0);
    actor->transform->UpdateGrid();
    ActorMoveCmpt& move = *actor->MoveCmpt;
    move.Agent()->Param().checkWallRadius = D("0.3");
    return *actor;
  }
  ActorEntity& Player(const TSVector& at) { return Place(battle.Player(++m_roles), at); }
  ActorEntity& Monster(const TSVector& at) { return Place(battle.Monster(), at); }
  void Wall(const char* x, const char* z, const char* w, const char* h) {
    battle.context->levelMapGrid2dMgr->AddBoxCollider(TSVector2(D(x), D(z)), TSVector2(D(w), D(h)), WallLayer(), 0,
                                                      nullptr);
  }
  // One frame as the stepper runs it: the systems, then the frame's job.
  void Frame() {
    ++m_frame;
    battle.Step(m_frame);
    battle.battle->JobUpdate(m_frame);
  }
  // Appends x and z only. Raw values are exact, so a difference of a single unit fails the
  // comparison.
  static void Raws(const ActorEntity& actor, std::vector<int64_t>& out) {
    out.push_back(actor.Position().x.RawValue());
    out.push_back(actor.Position().z.RawValue());
  }

  ActorBattle battle;

 private:
  uint64_t m_roles = 0;
  uint32_t m_frame = 0;
};

TEST_F(ActorMoveCmptTest, TheStickMovesAlongItsDirectionUntilReleased) {
  ActorEntity& player = Player(P("0", "0"));
  // The stick vector has length 1, so a step of 0.1 splits into 0.06 and 0.08. In units of 2^-32,
  // 0.06 is 257698037.76, and the truncated products leave 257698036.
  ActorEntityEventHelper::SendCtrlMove(player, true, TSVector2(D("0.6"), D("0.8")));
  std::vector<int64_t> raws;
  for (int i = 0; i < 3; ++i) {
    Frame();
    Raws(player, raws);
  }
  // Golden values: a change here changes recorded battles. Speed 3 at 30 frames a second is 0.1 a frame.
  EXPECT_EQ(raws, (std::vector<int64_t>{257698036, 343597382, 515396072, 687194764, 773094108, 1030792146}));
  EXPECT_EQ(player.Forward(), P("0.6", "0.8"));
  EXPECT_EQ(player.CurrState(), ActorStateID::Move);
  ActorEntityEventHelper::SendCtrlMove(player, false, TSVector2());
  // Taken after the release and before the next frame, so it shows that no further step follows
  // the release.
  const TSVector stopped = player.Position();
  Frame();
  EXPECT_EQ(player.CurrState(), ActorStateID::Idle);
  EXPECT_EQ(player.Position(), stopped);
}

TEST_F(ActorMoveCmptTest, APathIsWalkedInTheJobAndAnnouncedByTheNextUpdate) {
  ActorEntity& player = Player(P("0", "0"));
  ActorEntityEventHelper::SendCtrlMoveToPos(player, P("1", "2"), D("0.1"));
  ASSERT_TRUE(player.MoveCmpt->HaveTargetPos());
  std::vector<int64_t> raws;
  int frames = 0;
  // The bound of 100 makes a path that never ends fail the frame count below instead of hanging
  // the run.
  while (player.MoveCmpt->HaveTargetPos() && frames < 100) {
    Frame();
    ++frames;
    if (frames <= 2) Raws(player, raws);
    if (player.MoveCmpt->HaveTargetPos()) {
      EXPECT_EQ(player.CurrState(), ActorStateID::Move);
    }
  }
  Raws(player, raws);
  // Golden values: the first two steps and the stop within 0.1 of the point, after 23 frames.
  EXPECT_EQ(raws, (std::vector<int64_t>{192076775, 384153551, 384153550, 768307102, 4225689062, 8451378126}));
  // The way is 2.236 long: after 21 steps 0.136 is left, still over 0.1; the 22nd leaves 0.036,
  // and the path is cleared in frame 23.
  EXPECT_EQ(frames, 23);
  // The job cleared the path; the state still says Move until the next update announces the arrival.
  EXPECT_EQ(player.CurrState(), ActorStateID::Move);
  Frame();
  EXPECT_EQ(player.CurrState(), ActorStateID::Idle);
}

TEST_F(ActorMoveCmptTest, AMonsterThatNeverTurnsWalksFacingAhead) {
  ActorEntity& still = Place(
      battle.Mgr().CreateActorEntity(
          ActorEntityCreateData::CreateMonsterCreateData(*battle.context, kNoTurnMonster, ActorEntitySide::SideDef),
          false),
      P("0", "0"));
  ActorEntity& turning = Monster(P("5", "0"));
  ASSERT_TRUE(still.MoveCmpt->StartMoveToPos(P("-3", "0"), D("0.1")));
  ASSERT_TRUE(turning.MoveCmpt->StartMoveToPos(P("8", "0"), D("0.1")));
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_LT(still.Position().x, FP::Zero);
  EXPECT_EQ(still.Forward(), TSVector::forward);
  EXPECT_EQ(turning.Forward(), TSVector::right);
}

TEST_F(ActorMoveCmptTest, AnOrderToWhereTheActorStandsArrivesAtOnce) {
  ActorEntity& player = Player(P("1", "1"));
  // Being there already counts as a successful order: it returns true, but no target is left and
  // the state stays Idle.
  EXPECT_TRUE(player.MoveCmpt->StartMoveToPos(P("1", "1"), D("0.1")));
  EXPECT_FALSE(player.MoveCmpt->HaveTargetPos());
  EXPECT_EQ(player.CurrState(), ActorStateID::Idle);
}

TEST_F(ActorMoveCmptTest, LeavingMoveDropsTheStickAndThePath) {
  ActorEntity& player = Player(P("0", "0"));
  ActorEntityEventHelper::SendCtrlMoveToPos(player, P("5", "0"), D("0.1"));
  Frame();
  ASSERT_EQ(player.CurrState(), ActorStateID::Move);
  // The stun comes in the middle of the path, and both the component's target and the agent's own
  // path must be gone at once, without another frame.
  ActorEntityEventHelper::SendStateEvent(player, ActorStateEvent::Actor_Enter_Stun);
  ASSERT_EQ(player.CurrState(), ActorStateID::Stun);
  EXPECT_FALSE(player.MoveCmpt->HaveTargetPos());
  EXPECT_TRUE(player.MoveCmpt->Agent()->IsMoveFinished());

  ActorEntityEventHelper::SendStateEvent(player, ActorStateEvent::Actor_Finish_Stun);
  ActorEntityEventHelper::SendCtrlMove(player, true, TSVector2(FP::One, FP::Zero));
  Frame();
  ASSERT_TRUE(player.MoveCmpt->HaveDirMove());
  ActorEntityEventHelper::SendStateEvent(player, ActorStateEvent::Actor_Die);
  EXPECT_FALSE(player.MoveCmpt->HaveDirMove());
  EXPECT_EQ(player.CurrState(), ActorStateID::Die);
}

TEST_F(ActorMoveCmptTest, TranslationsAndBackOffsStopAtWallsOrReflect) {
  Wall("0", "3", "20", "2");
  ActorEntity& player = Player(P("0", "0"));
  ActorMoveCmpt& move = *player.MoveCmpt;
  EXPECT_TRUE(move.StartTranslateDir(TSVector::right, D("1.5"), false, false));
  EXPECT_EQ(player.Position(), P("1.5", "0"));
  // The wall lies ahead within 3 units, so the back-off is refused as a whole: it returns false
  // and the actor does not go part of the way.
  EXPECT_FALSE(move.OnBackOff(TSVector::forward, D("3")));
  EXPECT_EQ(player.Position(), P("1.5", "0"));
  // With the last flag set the same wall turns the move round instead: all 3 units are covered the
  // other way, from z 0 to -3, and the facing turns as well.
  EXPECT_TRUE(move.StartTranslateDir(TSVector::forward, D("3"), false, true));
  EXPECT_EQ(player.Position(), P("1.5", "-3"));
  EXPECT_EQ(player.Forward(), TSVector::back);

  player.SetPosition(TSVector(D("1.5"), D("2"), D("-3")));
  move.MoveToGround();
  EXPECT_EQ(player.Position(), P("1.5", "-3"));
  move.SetForwardToTarget(TSVector(D("1.5"), D("9"), D("-3.005")));  // too close: the facing stays
  EXPECT_EQ(player.Forward(), TSVector::back);
  // From (1.5, -3) to (4.5, 1) the offset is (3, 4), which normalizes to (0.6, 0.8).
  move.SetForwardToTarget(P("4.5", "1"));
  EXPECT_EQ(player.Forward(), P("3", "4").Normalized());
}

TEST_F(ActorMoveCmptTest, PlayersPushTheMonstersInTheirWay) {
  ActorEntity& player = Player(P("0", "0"));
  ActorEntity& monster = Monster(P("0", "0.6"));
  ActorEntityEventHelper::SendCtrlMove(player, true, TSVector2(FP::Zero, FP::One));
  std::vector<int64_t> raws;
  for (int i = 0; i < 3; ++i) {
    Frame();
    Raws(player, raws);
    Raws(monster, raws);
  }
  // Golden values: the player walks at half speed (the push scale of the parameters) and the monster ahead moves
  // with it, 0.05 a frame.
  EXPECT_EQ(raws, (std::vector<int64_t>{0, 214748364, 0, 2791728741, 0, 429496728, 0, 3006477105, 0, 644245092, 0,
                                        3221225469}));
}

TEST_F(ActorMoveCmptTest, ADisabledColliderNeitherBlocksNorPushesNorFlocks) {
  ActorEntity& monster = Monster(P("0", "0"));
  MoveAgent& agent = *monster.MoveCmpt->Agent();
  monster.MoveCmpt->CanPushOtherEnemy(true);
  monster.MoveCmpt->NeedFlockWithSelfSide(true);
  ASSERT_TRUE(agent.m_canBlockOther);
  ActorEntityEventHelper::SendStateEvent(monster, ActorStateEvent::Actor_Die);  // the dead have no collider
  ASSERT_FALSE(monster.ColliderEnable());
  EXPECT_FALSE(agent.m_canBlockOther || agent.m_canPushOtherEnemy || agent.m_needFlockWithSelfSide);
  // Neither setter is called again after the revival, so the wishes given before the death must
  // have been kept while the flags were off.
  ActorEntityEventHelper::SendStateEvent(monster, ActorStateEvent::Actor_Relive);
  ASSERT_TRUE(monster.ColliderEnable());
  EXPECT_TRUE(agent.m_canBlockOther && agent.m_canPushOtherEnemy && agent.m_needFlockWithSelfSide);
}

}  // namespace
}  // namespace BattleCore::test
