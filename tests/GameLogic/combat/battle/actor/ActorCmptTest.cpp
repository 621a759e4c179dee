// Actor components: started at the scheduler's next frame, updated only on request, destroyed once in reverse
// order; and the actor's equality, which reads a destroyed actor as absent.

#include "GameLogic/combat/battle/actor/ActorCmpt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/framework/core/GameTimer.h"

namespace LumoGame {
namespace {

// Shared by all probes, so calls on different components are recorded in one sequence.
std::vector<std::string> g_journal;

class BareActor : public GameActor {
 public:
  ActorType GetActorType() const override { return ActorType::eMonster; }
};

// Self is still incomplete while this base is instantiated; kName is read only inside Note, whose
// body is compiled later, when Self is complete.
template <class Self>
class Probe : public ActorCmptOf<Self> {
 public:
  bool requestInAwake = false;

 protected:
  void Awake() override {
    Note("awake");
    if (requestInAwake) this->RequestLoopUpdate();
  }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* what) { g_journal.push_back(std::string(Self::kName) + "." + what); }
};

struct First : Probe<First> {
  static constexpr const char* kName = "first";
};
struct Second : Probe<Second> {
  static constexpr const char* kName = "second";
};
struct Updating : ActorCmptOf<Updating> {
  void Awake() override { RequestLoopUpdate(); }
  void Update() override { ++updates; }
  int updates = 0;
};

class ActorCmptTest : public ::testing::Test {
 protected:
  ActorCmptTest() { g_journal.clear(); }
  // The component pool is shared between tests, so an actor left alive is taken down here.
  ~ActorCmptTest() override {
    if (!actor.IsDestroyed()) actor.Destroy();
  }
  // The pool runs before the timers, so a component started in this frame can already get its
  // first Update in it; the update counts below depend on that order.
  void Frame() {
    ActorCmptPool::Instance().Update();
    GameTimerMgr::Instance().Update();
    GameTimerMgr::Instance().LateUpdate();
  }
  BareActor actor;
};

TEST_F(ActorCmptTest, StartsAtTheNextFrameAndDestroysInReverseOrderOnce) {
  First* first = actor.AddCmpt<First>();
  actor.AddCmpt<Second>();
  EXPECT_EQ(actor.AddCmpt<First>(), first);  // one component per type
  EXPECT_EQ(g_journal, (std::vector<std::string>{"first.awake", "second.awake"}));
  Frame();
  EXPECT_TRUE(first->IsStarted());
  // Drops the awake and start entries, so whatever the second frame adds would have to come from
  // an update.
  g_journal.clear();
  Frame();
  EXPECT_TRUE(g_journal.empty());  // nothing asked for updates
  actor.Destroy();
  EXPECT_EQ(g_journal, (std::vector<std::string>{"second.destroy", "first.destroy"}));
  EXPECT_EQ(actor.AddCmpt<First>(), nullptr);  // refused on a destroyed actor
}

// Awake runs inside AddCmpt, before any frame, which is why the journal holds it although Start
// never follows.
TEST_F(ActorCmptTest, AComponentRemovedInItsFirstFrameNeverStarts) {
  actor.AddCmpt<First>();
  actor.RemoveCmpt<First>();
  // The second removal finds nothing and must not record another destroy.
  actor.RemoveCmpt<First>();
  Frame();
  Frame();
  EXPECT_EQ(g_journal, (std::vector<std::string>{"first.awake", "first.destroy"}));
  EXPECT_EQ(actor.GetCmpt<First>(), nullptr);
  EXPECT_EQ(ActorCmptPool::Instance().WaitingCount(), 0u);
}

// Awake, the call below and the later one make three requests, yet the count grows by one a frame:
// 2 after two frames, 3 after the third. A second timer would push it higher.
TEST_F(ActorCmptTest, AnUpdateAskedForInAwakeRunsFromTheFrameAfterStart) {
  Updating* cmpt = actor.AddCmpt<Updating>();
  cmpt->RequestLoopUpdate();
  Frame();  // started, and its frame timer runs in this frame's timer update
  Frame();
  EXPECT_EQ(cmpt->updates, 2);
  cmpt->RequestLoopUpdate();  // still one timer
  Frame();
  EXPECT_EQ(cmpt->updates, 3);
  cmpt->StopLoopUpdate();
  // The count stays at 3 because stopping removes the timer despite the repeated requests.
  Frame();
  EXPECT_EQ(cmpt->updates, 3);
}

// Two distinct live actors differ, but once destroyed each compares as null, so they also equal
// one another. The objects themselves still exist here, which keeps the pointers valid to pass.
TEST_F(ActorCmptTest, ADestroyedActorReadsAsAbsent) {
  BareActor other;
  EXPECT_FALSE(GameActor::Same(&actor, nullptr));
  EXPECT_FALSE(GameActor::Same(&actor, &other));
  actor.Destroy();
  other.Destroy();
  EXPECT_TRUE(GameActor::Same(&actor, nullptr));
  EXPECT_TRUE(GameActor::Same(&actor, &other));
  EXPECT_TRUE(actor.Equals(nullptr));
}

}  // namespace
}  // namespace LumoGame
