/*
 * Sends events to an actor's state machine and checks the resulting state, the change events and
 * the side effects of dying, reviving and timed states. A component added while the actor is built
 * records the changes as pairs of old and new state. Time moves only when a test sets it or calls
 * RunFor, which advances the battle clock and steps the actor directly, so the manager never
 * removes the actor here.
 */
#include "BattleCore/actors/ActorSM.h"

#include <gtest/gtest.h>

#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorTestSupport.h"

namespace BattleCore::test {
namespace {

using S = ActorStateID;
using T = ActorStateEvent;

class StateLog : public ActorEntityCmpt {
 public:
  // Listens from Awake, which runs during Build, so a state change made later in the build would
  // be recorded too.
  void Awake() override { AddEventListener(ActorEntityEventType::ActorStateChanged, &StateLog::OnChanged); }
  void OnChanged(ActorStateID from, ActorStateID to) { changes.emplace_back(from, to); }
  std::vector<std::pair<ActorStateID, ActorStateID>> changes;
};

// Puts an actor in a state by the shortest road from Idle.
void Reach(ActorEntity& actor, S state) {
  static const std::map<S, T> road = {{S::Move, T::Actor_Move},
                                      {S::Skill, T::Actor_Skill_Cast},
                                      {S::Die, T::Actor_Die},
                                      {S::Stun, T::Actor_Enter_Stun},
                                      {S::Appear, T::Actor_EnterAppear}};
  // Expects an actor that is still Idle, since the events in the table are those that lead out of
  // Idle. A state without an entry makes at() throw.
  if (state != S::Idle) ActorEntityEventHelper::SendStateEvent(actor, road.at(state));
}

class ActorSMTest : public ::testing::Test {
 protected:
  void SetUp() override {
    actor.enterMap = [this](TestActor& self) {
      log = self.AddCmpt<StateLog>();
      return true;
    };
    ASSERT_TRUE(actor.Build());
  }
  void Enter(S state) {
    Reach(actor, state);
    ASSERT_EQ(actor.CurrState(), state);
  }
  void Send(T event) { ActorEntityEventHelper::SendStateEvent(actor, event); }
  // Steps the actor's components as the manager steps a player, at frame times.
  void RunFor(int frames) {
    for (int i = 0; i < frames; ++i) {
      // The clock moves before the components step, so they see the time of the frame they are in.
      world.context->time += world.context->deltaTime;
      actor.CallFixedUpdate(world.context->deltaTime);
    }
  }

  ActorBattle world;
  TestActor actor{*world.context};
  StateLog* log = nullptr;
};

TEST_F(ActorSMTest, AFreshActorIsIdleWithoutAChange) {
  EXPECT_EQ(actor.CurrState(), S::Idle);
  // Entering the first state is not announced as a change, so listeners must not wait for one to
  // learn that the actor is Idle.
  EXPECT_TRUE(log->changes.empty());
}

TEST_F(ActorSMTest, EachStateFollowsItsTransitionTable) {
  struct Case {
    S from;
    T event;
    S to;
  };
  // Rows whose two states are equal are events that leave the state as it is: Stun does not give
  // way to Actor_Move, Appear does not give way to Actor_Die, and Die yields only to Actor_Relive
  // among the events tried.
  const Case cases[] = {
      {S::Idle, T::Actor_Move, S::Move},
      {S::Idle, T::Actor_Arrived, S::Idle},
      {S::Idle, T::Actor_EnterAppear, S::Appear},
      {S::Move, T::Actor_StopMove, S::Idle},
      {S::Move, T::Actor_Arrived, S::Idle},
      {S::Move, T::Actor_Skill_Cast, S::Skill},
      {S::Move, T::Actor_EnterAppear, S::Move},
      {S::Skill, T::Actor_Move, S::Move},
      {S::Skill, T::Actor_Skill_Cast, S::Skill},
      {S::Skill, T::Actor_Finish_Cast, S::Idle},
      {S::Stun, T::Actor_Move, S::Stun},
      {S::Stun, T::Actor_Finish_Stun, S::Idle},
      {S::Stun, T::Actor_Die, S::Die},
      {S::Die, T::Actor_Move, S::Die},
      {S::Die, T::Actor_Die, S::Die},
      {S::Die, T::Actor_Relive, S::Idle},
      {S::Appear, T::Actor_Die, S::Appear},
      {S::Appear, T::Actor_Skill_Cast, S::Skill},
      {S::Appear, T::Actor_LeaveAppear, S::Idle},
      {S::Idle, T::Actor_Relive, S::Idle},
  };
  for (const Case& c : cases) {
    // A new actor for each row, so that no state or timer carries over from the row before.
    TestActor fresh(*world.context);
    ASSERT_TRUE(fresh.Build());
    Reach(fresh, c.from);
    ActorEntityEventHelper::SendStateEvent(fresh, c.event);
    // All rows share this one check, so the message names the state and event by number to tell
    // which row failed.
    EXPECT_EQ(fresh.CurrState(), c.to) << static_cast<int>(c.from) << " + " << static_cast<int>(c.event);
    fresh.Destroy();
  }
}

TEST_F(ActorSMTest, DeathIsAnnouncedBeforeTheStateShowsIt) {
  std::vector<std::string> order;
  ActorEntity* seen = nullptr;
  struct Watcher : lumo::Tracked {
  } watcher;
  // The callback runs before the switch to Die, so IsDied is still false inside it. Handlers have
  // to use the actor they are given and not ask for its state.
  world.Mgr().OnActorDieAction.Add({&watcher, [&](ActorEntity* dead) {
                                      seen = dead;
                                      order.push_back(dead->IsDied() ? "died" : "still idle");
                                    }});
  Send(T::Actor_Die);
  EXPECT_EQ(seen, &actor);
  EXPECT_EQ(order, std::vector<std::string>{"still idle"});
  ASSERT_EQ(log->changes.size(), 1u);
  EXPECT_EQ(log->changes[0], std::make_pair(S::Idle, S::Die));
  // Dying turns the collider off, and reviving turns it on again below.
  EXPECT_FALSE(actor.ColliderEnable());
  Send(T::Actor_Relive);
  EXPECT_EQ(log->changes.back(), std::make_pair(S::Die, S::Idle));
  EXPECT_TRUE(actor.ColliderEnable());
}

TEST_F(ActorSMTest, DyingSetsTheWaitAndReliveClearsIt) {
  actor.ConfigData().m_diedDestroyTime = FP(3);
  world.context->time = FP(5);
  Send(T::Actor_Die);
  // The wait is stored as a point in battle time, not as a duration: death at 5 s plus 3 s gives 8
  // s.
  EXPECT_EQ(actor.m_waitDestroyTime, FP(8));
  Send(T::Actor_Relive);
  EXPECT_EQ(actor.m_waitDestroyTime, FP::Zero);
}

TEST_F(ActorSMTest, DestroyingADeadActorKeepsItsWait) {
  actor.ConfigData().m_diedDestroyTime = FP(3);
  Send(T::Actor_Die);
  const FP wait = actor.m_waitDestroyTime;
  actor.Destroy();
  // Reviving resets the wait to zero; destroying the actor must not have that effect.
  EXPECT_EQ(actor.m_waitDestroyTime, wait);
}

TEST_F(ActorSMTest, AnUnendedSkillTimesOutAfterTenSecondsOfSteps) {
  Enter(S::Skill);
  RunFor(300);  // 300 frames of 1/30 s: not yet above 10 s
  EXPECT_EQ(actor.CurrState(), S::Skill);
  Send(T::Actor_Skill_Cast);  // a second cast neither leaves nor restarts the count
  // Step 301 brings the total to about 10.03 s, over the limit. Had the second cast restarted the
  // count, it would stand at one frame and the actor would still be in Skill.
  RunFor(1);
  EXPECT_EQ(actor.CurrState(), S::Idle);
}

TEST_F(ActorSMTest, AppearLastsOneAndAHalfSeconds) {
  // Starts away from zero to show that the time counts from entering the state: Appear should end
  // at 3.5 s, not at 1.5 s, which has already passed.
  world.context->time = FP(2);
  Enter(S::Appear);
  RunFor(45);  // the frame time is rounded down, so 45 of them stay just below 1.5 s
  EXPECT_EQ(actor.CurrState(), S::Appear);
  // Frame 46 brings the time in the state to about 1.53 s.
  RunFor(1);
  EXPECT_EQ(actor.CurrState(), S::Idle);
  EXPECT_FALSE(actor.IsDied());
}

TEST_F(ActorSMTest, TryMoveStateAsksOnlyWhenNotMoving) {
  EXPECT_TRUE(ActorEntityHelper::TryMoveState(actor));
  EXPECT_TRUE(ActorEntityHelper::TryMoveState(actor));
  // The second call finds the actor already in Move and returns true without a further change.
  EXPECT_EQ(log->changes.size(), 1u);
  Send(T::Actor_Enter_Stun);
  // Stun does not give way to Actor_Move, so the actor does not reach Move and the helper reports
  // failure.
  EXPECT_FALSE(ActorEntityHelper::TryMoveState(actor));
}

}  // namespace
}  // namespace BattleCore::test
