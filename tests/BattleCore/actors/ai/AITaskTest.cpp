/*
 * Builds AI task trees from sample table rows, drives them by hand with Enter and Update, and
 * checks child indexes, running flags, targets and move orders. The tests share a fixture with one
 * battle world, whose clock, finish flag and random generator steer the tasks, so a test sets
 * these before the call that depends on them. Move orders are seen through an event listener that
 * appends to a list. Cases about an actor's own AI step its AI component instead of a separate
 * tree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../ActorTestSupport.h"
#include "../kinds/SampleTables.h"
#include "BattleCore/FakeDriver.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ai/AICmpt.h"
#include "BattleCore/actors/ai/AITasks.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/buff/BuffState.h"
#include "GameProto/battle/Buff.h"
#include "Support/Ref.h"

namespace BattleCore::test {
namespace {

class AITaskTest : public testing::Test {
 protected:
  void SetUp() override { InstallSampleTables(); }

  // The id has to name an installed row, because the lookup result is dereferenced directly. The
  // returned tree can still be null, as it is for a root of unknown kind.
  std::unique_ptr<AIBaseTask> Tree(uint32_t id, ActorEntity* owner) {
    return AIBaseTask::CreateAIProcesser(*MonsterCfgMgr::Instance().GetAITaskConfig(id), owner);
  }
  MonsterEntity* Spawn(uint32_t monsterId, const TSVector& pos = TSVector::zero) {
    auto* actor = world.Mgr().CreateActorEntity(
        ActorEntityCreateData::CreateMonsterCreateData(*world.context, monsterId, ActorEntitySide::SideDef), false);
    actor->SetPosition(pos);
    // The cast holds because the actor was created from monster data.
    return static_cast<MonsterEntity*>(actor);
  }
  PlayerEntity* Enemy(const TSVector& pos) {
    // Incrementing first gives each enemy its own role id, starting at 1.
    PlayerEntity* player = world.Player(++roleId);
    player->SetPosition(pos);
    return player;
  }
  // Records the move orders the actor receives.
  void RecordMoves(ActorEntity& actor) {
    actor.Event().AddEventListener<TSVector, FP>(
        ActorEntityEventType::CtrlMoveToPos,
        lumo::Callback<void(TSVector, FP)>(&watcher, [this](TSVector pos, FP stop) { moves.push_back({pos, stop}); }),
        &watcher);
  }
  void SetTime(FP time) { world.context->time = time; }

  struct Move {
    TSVector pos;
    FP stop;
  };
  // Gives the move listener an object to be bound to. Being declared ahead of world, it is
  // destroyed after the battle whose actors hold that listener.
  struct Watcher : lumo::Tracked {
  } watcher;
  ActorBattle world;
  std::vector<Move> moves;
  uint64_t roleId = 0;
};

TEST_F(AITaskTest, ChildListsStopAtZeroOrAMissingRowAndSkipUnknownKinds) {
  MonsterEntity* owner = Spawn(kPlainMonster);
  // Zero ends the list, so the 201 behind it is not built; if zero were merely skipped, there
  // would be two children.
  EXPECT_EQ(Tree(210, owner)->Children().size(), 1u);  // 201, 0, 201
  EXPECT_TRUE(Tree(215, owner)->Children().empty());   // a missing row first
  EXPECT_EQ(Tree(216, owner), nullptr);                // a root of unknown kind
  // Unlike zero or a missing row, an unknown kind costs only its own place, and the list goes on
  // behind it.
  auto tree = Tree(217, owner);                        // an unknown child, then 201
  ASSERT_EQ(tree->Children().size(), 1u);
  EXPECT_EQ(tree->Children()[0]->Cfg().ID, 201u);
}

TEST_F(AITaskTest, RowsThatReachThemselvesAreRefused) {
  MonsterEntity* owner = Spawn(kPlainMonster);
  // A refused child is left out while its parent is still built, so the tree exists with an empty
  // child list.
  EXPECT_TRUE(Tree(910, owner)->Children().empty());
  auto tree = Tree(900, owner);  // 900 -> 901 -> (900 refused), 201
  ASSERT_EQ(tree->Children().size(), 1u);
  const AIBaseTask& inner = *tree->Children()[0];
  ASSERT_EQ(inner.Children().size(), 1u);
  EXPECT_EQ(inner.Children()[0]->Cfg().ID, 201u);

  // The same rule has to hold when the actor builds its own tree: following the cycle would never
  // end, while refusing it leaves a root that still runs after six updates.
  MonsterEntity* cyclic = Spawn(kCyclicMonster);  // its AI runs and steps
  auto* ai = cyclic->GetCmpt<AICmpt>();
  ASSERT_NE(ai, nullptr);
  ASSERT_NE(ai->Root(), nullptr);
  for (int i = 0; i < 6; ++i) ai->FixedUpdate(FP::One);
  EXPECT_TRUE(ai->Root()->IsRunning());
}

TEST_F(AITaskTest, ASequenceAdvancesOneChildPerUpdate) {
  MonsterEntity* owner = Spawn(kPlainMonster);
  for (bool loop : {false, true}) {
    auto seq = Tree(loop ? 205 : 200, owner);
    auto& sequence = static_cast<AISequeneceTask&>(*seq);
    seq->Enter();
    EXPECT_EQ(sequence.m_index, 0);  // nothing is entered on enter
    for (int i = 1; i <= 3; ++i) {
      seq->Update();
      EXPECT_EQ(sequence.m_index, i);
    }
    // Three updates have taken the index to 3, one past the last child. The fourth either finishes
    // the sequence or, in the looping row 205, starts again with child 0 and leaves the index at
    // 1.
    seq->Update();
    EXPECT_EQ(seq->IsRunning(), loop);
    if (loop) {
      EXPECT_EQ(sequence.m_index, 1);  // child 0 again
    }
  }
}

// Buff 1 stuns, for ever.
struct StunTables {
  // The table manager must be built while the fake driver is registered, so that it reads the two
  // files prepared above. The earlier driver is fetched before registration replaces it and put
  // back afterwards; otherwise the global driver would still point at this object once the test
  // has destroyed it.
  StunTables() {
    BuffConfig buff{.BuffID = 1, .TimeType = 1};
    buff.State.StateID = static_cast<uint16_t>(BuffStateID::BUFF_STATE_STUN);
    driver.files["BuffConfig"] = TableFile(std::vector{buff});
    driver.files["BuffAttrConfig"] = TableFile(std::vector{BuffAttrConfig{.BuffID = 1, .StackNum = 1}});
    IBattleCoreDriver* previous = BattleContext::Driver();
    BattleCoreMgr::RegDriver(&driver);
    tables = std::make_unique<BuffConfigMgr>();
    BattleContext::Driver(previous);
  }
  FakeDriver driver;
  std::unique_ptr<BuffConfigMgr> tables;
};

TEST_F(AITaskTest, AStunnedOwnersTreeDoesNothingForTheStep) {
  MonsterEntity* owner = Spawn(kPlainMonster);
  ASSERT_NE(owner->BuffMgr, nullptr);
  StunTables stun;
  owner->BuffMgr->SetTables(*stun.tables);
  auto seq = Tree(200, owner);
  auto& sequence = static_cast<AISequeneceTask&>(*seq);
  seq->Enter();
  seq->Update();
  ASSERT_EQ(sequence.m_index, 1);
  ASSERT_TRUE(owner->BuffMgr->AddBuff(1, nullptr, false, 0));
  ASSERT_TRUE(owner->BuffMgr->IsBuffStateSet(BuffStateID::BUFF_STATE_STUN));
  // The index already stands at 1 from the update before the stun, and three stunned updates leave
  // it there. After the buff is removed a single update moves it to 2, so the missed steps are not
  // made up.
  for (int i = 0; i < 3; ++i) seq->Update();
  EXPECT_EQ(sequence.m_index, 1);
  owner->BuffMgr->RmvBuff(1);
  seq->Update();
  EXPECT_EQ(sequence.m_index, 2);
}

// The running totals of weights 1, 0 and 3 are 1, 1 and 4. A draw of 0.5 stops at child 0, while a
// draw of 2.5 passes both totals of 1 and stops at child 2. Child 1 can't be chosen, since any
// draw its total reaches has already been taken by child 0.
TEST_F(AITaskTest, AWeightedChoiceTakesTheFirstChildWhoseTotalReachesTheDraw) {
  MonsterEntity* owner = Spawn(kPlainMonster);
  auto tree = Tree(220, owner);  // weights 1, 0, 3
  auto& choice = static_cast<AIRandomSelectTask&>(*tree);
  bool sawFirst = false, sawLast = false;
  for (int i = 0; i < 40; ++i) {
    // Drawing from a copy foretells the value Enter will get without using it up. The copy has to
    // be taken before Enter, and the range has to match the weight total of 4.
    TSRandom peek = world.context->random;
    const FP draw = peek.Next(FP::Zero, FP(4));
    tree->Enter();
    EXPECT_EQ(choice.m_index, draw <= FP::One ? 0 : 2);
    EXPECT_TRUE(tree->IsRunning());  // the child finished on entering; this one finishes at its update
    tree->Update();
    EXPECT_FALSE(tree->IsRunning());
    (choice.m_index == 0 ? sawFirst : sawLast) = true;
  }
  // Makes sure the forty draws really covered both outcomes.
  EXPECT_TRUE(sawFirst && sawLast);
}

TEST_F(AITaskTest, AChoiceByDistanceComparesTheSquaredDistance) {
  MonsterEntity* owner = Spawn(kPlainMonster);
  PlayerEntity* target = Enemy(TSVector::zero);
  owner->SetTarget(target);
  struct Case {
    int distance;
    uint32_t row;
    int32_t child;  // -1: finished at once
  };
  // The distances 4, 5 and 6 are compared as 16, 25 and 36, and row 230 picks a different child
  // for each. Row 231 has no child for 36, so its index is -1 and the task is over on entering.
  for (Case c : {Case{4, 230, 0}, Case{5, 230, 1}, Case{6, 230, 2}, Case{6, 231, -1}}) {
    target->SetPosition(TSVector(FP(c.distance), FP::Zero, FP::Zero));
    auto tree = Tree(c.row, owner);
    tree->Enter();
    EXPECT_EQ(static_cast<AIBasedPlayerDistanceTask&>(*tree).m_index, c.child) << c.distance;
    EXPECT_EQ(tree->IsRunning(), c.child >= 0);
  }
  // Without a target there is no distance to compare, and the task finishes on entering.
  owner->SetTarget(nullptr);
  auto tree = Tree(230, owner);
  tree->Enter();
  EXPECT_FALSE(tree->IsRunning());
}

TEST_F(AITaskTest, AWaitEndsWhenTheBattleTimeReachesItsEnd) {
  MonsterEntity* owner = Spawn(kPlainMonster);
  SetTime(FP(3));
  auto wait = Tree(240, owner);  // 2 to 2 seconds
  wait->Enter();
  // Entered at 3 with a wait of 2, the task ends at 5. One raw unit earlier it still runs, and at
  // exactly 5 it is done, so the end time itself counts as reached.
  SetTime(FP(5) - FP::FromRaw(1));
  wait->Update();
  EXPECT_TRUE(wait->IsRunning());
  SetTime(FP(5));
  wait->Update();
  EXPECT_FALSE(wait->IsRunning());
}

TEST_F(AITaskTest, AFollowRenewsItsOrderOnceASecondUntilTheMoveEnds) {
  MonsterEntity* owner = Spawn(kPlainMonster);
  PlayerEntity* target = Enemy(TSVector(FP(8), FP::Zero, FP::Zero));
  owner->SetTarget(target);
  RecordMoves(*owner);
  // The follow lasts while its owner is in the Move state, so the owner is put there by an event
  // before the task is entered. The Arrived event later takes it out, and the next update ends the
  // task.
  ActorEntityEventHelper::SendStateEvent(*owner, ActorStateEvent::Actor_Move);
  ASSERT_EQ(owner->CurrState(), ActorStateID::Move);
  auto follow = Tree(241, owner);
  SetTime(FP::Zero);
  follow->Enter();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].pos, target->Position());
  EXPECT_EQ(moves[0].stop, FP::One);
  // Half a second after the first order is too early for another. At 1 a full second has passed,
  // and the new order carries the target's current x of 9 instead of the 8 sent first.
  SetTime(FP::Half);
  follow->Update();
  EXPECT_EQ(moves.size(), 1u);
  target->SetPosition(TSVector(FP(9), FP::Zero, FP::Zero));
  SetTime(FP::One);
  follow->Update();
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[1].pos.x, FP(9));
  ActorEntityEventHelper::SendStateEvent(*owner, ActorStateEvent::Actor_Arrived);
  follow->Update();
  EXPECT_FALSE(follow->IsRunning());
}

TEST_F(AITaskTest, SelectingATargetTakesTheNearestEnemyAndTheFirstOfATie) {
  MonsterEntity* owner = Spawn(kPlainMonster);
  Enemy(TSVector(FP(5), FP::Zero, FP::Zero));
  // This enemy and the next one are both 2 away, and the one created first wins. The friend at
  // distance 1 is nearer than either but is passed over because it is on the owner's side.
  PlayerEntity* first = Enemy(TSVector(FP::Zero, FP::Zero, FP(2)));
  Enemy(TSVector(FP(2), FP::Zero, FP::Zero));
  Spawn(kPlainMonster, TSVector(FP::One, FP::Zero, FP::Zero));  // a friend
  auto select = Tree(301, owner);
  select->Enter();
  EXPECT_FALSE(select->IsRunning());
  EXPECT_EQ(owner->Target(), first);
}

TEST_F(AITaskTest, ACastByDistanceNeedsAnEnemyInRangeAndFarEnough) {
  world.context->IsSkillEditor = true;  // the search by side, without the grid
  MonsterEntity* owner = Spawn(kPlainMonster);
  auto alone = Tree(242, owner);  // min 3, max 10, no keep
  alone->Enter();
  EXPECT_FALSE(alone->IsRunning());  // nobody in range: finished on entering

  // At 2 the enemy is within the maximum of 10 but closer than the minimum of 3. Entering
  // therefore leaves the task running, unlike the case with nobody in range.
  PlayerEntity* enemy = Enemy(TSVector(FP(2), FP::Zero, FP::Zero));
  auto tooNear = Tree(242, owner);
  tooNear->Enter();
  EXPECT_TRUE(tooNear->IsRunning());
  tooNear->Update();  // no cast happened, the actor is idle
  EXPECT_FALSE(tooNear->IsRunning());

  auto keep = Tree(315, owner);  // keeps waiting for an enemy in range
  // At 20 the enemy is out of range, which ends row 242's task but only makes this one wait with
  // its flag set. Once the enemy stands at 6, the next update finds it and clears the flag.
  enemy->SetPosition(TSVector(FP(20), FP::Zero, FP::Zero));
  keep->Enter();
  keep->Update();
  EXPECT_TRUE(keep->IsRunning());
  EXPECT_TRUE(static_cast<AIPlaySkillByDistanceTask&>(*keep).m_curPlayNoTargetNeedKeep);
  enemy->SetPosition(TSVector(FP(6), FP::Zero, FP::Zero));
  keep->Update();
  EXPECT_FALSE(static_cast<AIPlaySkillByDistanceTask&>(*keep).m_curPlayNoTargetNeedKeep);
}

TEST_F(AITaskTest, DirectionMovesRunThirtyUnitsOrTheRowsDistance) {
  MonsterEntity* owner = Spawn(kPlainMonster);
  RecordMoves(*owner);
  // Each tree is a temporary that is destroyed at the end of its statement; that is early enough,
  // because the order is sent during Enter and recorded at once.
  Tree(319, owner)->Enter();  // degree 0, distance 5
  Tree(318, owner)->Enter();  // degree 90: along +x
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].pos, TSVector(FP::Zero, FP::Zero, FP(5)));
  EXPECT_EQ(moves[0].stop, FP::Zero);
  // The turn by a quarter is made of table sines, so it lands within a few thousand raw steps of +x.
  const FP near = FP::FromRaw(1 << 12);
  EXPECT_LE(FP::Abs(moves[1].pos.x - FP(30)), near);
  EXPECT_LE(FP::Abs(moves[1].pos.z), near);
}

TEST_F(AITaskTest, AChargeRunsParallelToTheLineFromTheSpawnCentre) {
  auto param = std::make_shared<MonsterCreateParam>();
  param->m_bronCentrPos = TSVector(FP::Zero, FP::Zero, FP(-4));
  auto* owner = static_cast<MonsterEntity*>(world.Mgr().CreateActorEntity(
      ActorEntityCreateData::CreateMonsterCreateData(*world.context, param, kPlainMonster, ActorEntitySide::SideDef),
      false));
  // The owner stands off the line on purpose. From the centre at z -4 to the target at z 6 the
  // direction is +z, so a run of 100 from x 3 ends at (3, 0, 100). Aiming from the owner at the
  // target would bend the run towards x 0.
  owner->SetPosition(TSVector(FP(3), FP::Zero, FP::Zero));
  owner->SetTarget(Enemy(TSVector(FP::Zero, FP::Zero, FP(6))));
  RecordMoves(*owner);
  auto charge = Tree(321, owner);
  charge->Enter();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].pos, TSVector(FP(3), FP::Zero, FP(100)));
  charge->Update();
  EXPECT_TRUE(charge->IsRunning());
}

// With no wall in the way the run itself ends where it was sent, a hundred units on, and the monster stands; the
// task still holds its place in the tree.
TEST_F(AITaskTest, AChargeWithNoWallInTheWayEndsItsRunAHundredUnitsOn) {
  MonsterEntity* owner = Spawn(kPlainMonster);
  owner->SetTarget(Enemy(TSVector(FP::Zero, FP::Zero, FP(6))));
  auto charge = Tree(321, owner);
  charge->Enter();
  ASSERT_EQ(owner->CurrState(), ActorStateID::Move);
  uint32_t frame = 0;
  // The cap of 18000 frames keeps a run that never ends from hanging the test; the state check
  // after the loop then reports it. Both calls must get the same frame number, so it is raised
  // only in the first.
  while (owner->CurrState() == ActorStateID::Move && frame < 30 * 600) {
    world.Step(++frame);
    world.battle->JobUpdate(frame);  // the path moves' step
  }
  EXPECT_NE(owner->CurrState(), ActorStateID::Move) << "still running after " << frame << " frames";
  // The last step stops within the path's arrival distance of its end.
  EXPECT_LE(FP::Abs(owner->Position().z - FP(100)), FP::EN3);
  EXPECT_EQ(owner->Position().x, FP::Zero);
  charge->Update();
  EXPECT_TRUE(charge->IsRunning());
}

TEST_F(AITaskTest, AHaltingCheckHoldsItsSequenceOnceTheBattleHasFinished) {
  MonsterEntity* owner = Spawn(kPlainMonster);
  auto tree = Tree(330, owner);  // check, then cast forever
  tree->Enter();
  tree->Update();
  EXPECT_EQ(static_cast<AISequeneceTask&>(*tree).m_index, 1);
  world.context->IsBattleFinish = true;
  // A new tree is needed because the first has already moved past its check. With the flag set
  // beforehand, three updates leave the index at 0, so the cast behind the check is never reached.
  auto halted = Tree(330, owner);
  halted->Enter();
  for (int i = 0; i < 3; ++i) halted->Update();
  EXPECT_EQ(static_cast<AISequeneceTask&>(*halted).m_index, 0);
  world.context->IsBattleFinish = false;
}

TEST_F(AITaskTest, ARootThatFinishedLeavesTheActorIdleUntilItsAIChanges) {
  MonsterEntity* owner = Spawn(kMeleeMonster);
  auto* ai = owner->GetCmpt<AICmpt>();
  ASSERT_NE(ai, nullptr);
  ai->ChangeAI(200);  // a sequence of three that ends
  // Once entered, a sequence of three needs four updates to finish, so five are enough.
  for (int i = 0; i < 5; ++i) ai->FixedUpdate(FP::One);
  EXPECT_FALSE(ai->Root()->IsRunning());
  ai->ChangeAI(12345);  // missing: the old tree stays
  EXPECT_EQ(ai->Root()->Cfg().ID, 200u);
  // The new root is running as soon as the change returns, with no update in between.
  ai->ChangeAI(205);
  EXPECT_TRUE(ai->Root()->IsRunning());
}

}  // namespace
}  // namespace BattleCore::test
