/*
 * Checks how tasks, which are coroutines run by a host component, behave on a stepped world.
 * StartTask runs the body at once up to its first wait, and later world steps resume it when that
 * wait is over. The bodies write into a journal, which the tests compare to learn what ran and in
 * what order. Further tests end tasks from outside, by handle, host or node, and from inside, by
 * destroying their own node or throwing.
 */
#include "Engine/tasks/Task.h"

#include <stdexcept>

#include "Engine/EngineTest.h"
#include "Engine/tasks/Completion.h"
#include "Engine/tasks/TaskHost.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

class TaskTest : public testing::EngineTest {
 protected:
  Node& node = world.CreateNode("host");
  TaskHost& host = node.AddComponent<TaskHost>();
};

Task Steps(Journal* journal, int count) {
  for (int i = 0; i < count; ++i) {
    journal->push_back("step " + std::to_string(i) + " frame " + std::to_string(Time::FrameCount()));
    co_await NextFrame();
  }
  journal->push_back("done");
}

TEST_F(TaskTest, RunsAtOnceToItsFirstWaitThenOnceAFrame) {
  int64_t start = Time::FrameCount();
  // With a count of 2, step 0 is written here in the start frame, step 1 one frame later and
  // "done" in the frame after that.
  TaskHandle handle = host.StartTask("Steps", Steps(&journal, 2));
  EXPECT_EQ(journal, (Journal{"step 0 frame " + std::to_string(start)}));
  EXPECT_TRUE(handle.IsRunning());
  world.Step(2);
  EXPECT_EQ(journal.back(), "done");
  EXPECT_EQ(journal[1], "step 1 frame " + std::to_string(start + 1));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(host.RunningCount(), 0u);
}

Task Wait(Journal* journal, WaitUntilReady wait) {
  co_await std::move(wait);
  journal->push_back("resumed");
}

// Counts from 1, so a task resumed by the first step gives 1; -1 means that nothing came within
// 600 frames, ten seconds at 60 a second.
int FramesUntilResumed(World& world, Journal& journal) {
  for (int frame = 1; frame <= 600; ++frame) {
    world.Step();
    if (!journal.empty()) {
      return frame;
    }
  }
  return -1;
}

TEST_F(TaskTest, TimedWaitsFollowTheirClock) {
  // 60 frames a second on the stepped clock.
  struct Case {
    const char* name;
    std::function<WaitUntilReady()> wait;
    float timeScale;
    int frames;
  };
  // Half a second is 0.5 * 60 = 30 frames; at time scale 0.5 each frame adds half as much scaled
  // time, so the same wait takes 60.
  std::vector<Case> cases = {
      {"one frame", [] { return NextFrame(); }, 1, 1},
      {"scaled", [] { return WaitSeconds(0.5f); }, 1, 30},
      {"scaled at half speed", [] { return WaitSeconds(0.5f); }, 0.5f, 60},
      {"unscaled at time scale 0", [] { return WaitUnscaledSeconds(0.5f); }, 0, 30},
      {"zero seconds waits a frame", [] { return WaitSeconds(0); }, 1, 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    Time::SetTimeScale(c.timeScale);
    host.StartTask(c.name, Wait(&journal, c.wait()));
    // Float steps may add up to the limit a frame early or late. A timeout still fails even where
    // 1 is expected, since -1 is 2 away.
    EXPECT_NEAR(FramesUntilResumed(world, journal), c.frames, 1);
  }
  Time::SetTimeScale(1);
}

TEST_F(TaskTest, ScaledWaitsStopAtTimeScaleZero) {
  Time::SetTimeScale(0);
  host.StartTask("paused", Wait(&journal, WaitSeconds(0.1f)));
  world.Step(30);
  EXPECT_TRUE(journal.empty());
  Time::SetTimeScale(1);
  // 0.1 seconds is 6 frames at 60 a second; the seventh leaves room for rounding.
  world.Step(7);
  EXPECT_EQ(journal, Journal{"resumed"});
}

TEST_F(TaskTest, RealSecondsIgnoreTheSteppedClock) {
  host.StartTask("real", Wait(&journal, WaitRealSeconds(3600)));
  world.Step(240);  // four seconds of game time, a moment of wall time
  EXPECT_TRUE(journal.empty());
}

// A lambda written inside the awaited expression would be destroyed twice by g++ 12, so it does not compile.
template <class F>
concept AcceptsTemporary = requires(F f) { WaitUntil(std::move(f)); };
// The decltype of a lambda is not a reference, so the concept's move passes a temporary, which
// must be refused; a named lambda, as isOpen below, is accepted.
static_assert(!AcceptsTemporary<decltype([] { return true; })>);

TEST_F(TaskTest, ConditionsAreCheckedOnceAFrame) {
  bool open = false;
  int checks = 0;
  auto isOpen = [&] {
    ++checks;
    return open;
  };
  host.StartTask("until", Wait(&journal, WaitUntil(isOpen)));
  world.Step(3);
  // One check for each step; an extra one at the start would make four.
  EXPECT_EQ(checks, 3);
  open = true;
  world.Step();
  EXPECT_EQ(journal, Journal{"resumed"});
}

Task Child(Journal* journal) {
  journal->push_back("child start");
  co_await NextFrame();
  journal->push_back("child end");
}

Task Parent(Journal* journal) {
  co_await Child(journal);
  journal->push_back("parent after child");
}

Task AwaitHandle(Journal* journal, TaskHandle other) {
  co_await other;
  journal->push_back("other ended");
}

TEST_F(TaskTest, ATaskWaitsForAnotherTask) {
  host.StartTask("parent", Parent(&journal));
  EXPECT_EQ(journal, Journal{"child start"});
  world.Step(3);
  EXPECT_EQ(journal, (Journal{"child start", "child end", "parent after child"}));

  journal.clear();
  Node& other = world.CreateNode("other");
  // A wait of 100 seconds cannot end within these few steps, and a "resumed" in the journal would
  // show that the task ran on instead of being stopped.
  TaskHandle slow = other.AddComponent<TaskHost>().StartTask("slow", Wait(&journal, WaitSeconds(100)));
  host.StartTask("waiter", AwaitHandle(&journal, slow));
  world.Step(5);
  EXPECT_TRUE(journal.empty());
  world.Destroy(other);  // stopping counts as ending
  world.Step(2);
  EXPECT_EQ(journal, Journal{"other ended"});
}

Task AwaitReply(Journal* journal, Completion<std::string> reply) {
  std::string text = co_await reply;
  journal->push_back("got " + text);
}

TEST_F(TaskTest, ACompletionResumesItsTaskWithTheValue) {
  Completion<std::string> reply;
  host.StartTask("reply", AwaitReply(&journal, reply));
  world.Step(3);
  EXPECT_TRUE(journal.empty());
  // The task took reply by value, so copies must share one state for a completion made here to
  // reach it.
  auto complete = reply.Completer();
  complete("pong");
  reply.Complete("ignored: the first value stays");
  world.Step();
  EXPECT_EQ(journal, Journal{"got pong"});

  // Already complete: no wait at all.
  journal.clear();
  host.StartTask("done", AwaitReply(&journal, reply));
  EXPECT_EQ(journal, Journal{"got pong"});
}

Task AwaitSignal(Journal* journal, Completion<> loaded) {
  co_await loaded;
  journal->push_back("loaded");
}

TEST_F(TaskTest, AValuelessCompletionSignalsOnce) {
  Completion<> loaded;
  host.StartTask("load", AwaitSignal(&journal, loaded));
  world.Step();
  EXPECT_TRUE(journal.empty());
  loaded.Completer()();
  world.Step();
  EXPECT_EQ(journal, Journal{"loaded"});
}

TEST_F(TaskTest, ACompletionWhoseTaskDiedIsDroppedSafely) {
  Completion<std::string> reply;
  host.StartTask("reply", AwaitReply(&journal, reply));
  world.Destroy(node);
  world.Step();
  // The waiting coroutine is gone by now, so this must record the value and resume nothing.
  reply.Complete("late");
  world.Step();
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(reply.IsDone());
}

// Notes its end, whether the task finished or was stopped.
struct Scope {
  Journal* journal;
  ~Scope() { journal->push_back("frame freed"); }
};

Task Forever(Journal* journal) {
  // A local of the coroutine, destroyed with its frame, so even a task stopped in its endless loop
  // leaves a mark in the journal.
  Scope scope{journal};
  while (true) {
    co_await NextFrame();
  }
}

TEST_F(TaskTest, StoppingByHandleOrByTheHostEndsTheTask) {
  TaskHandle a = host.StartTask("a", Forever(&journal));
  TaskHandle b = host.StartTask("b", Forever(&journal));
  world.Step();
  a.Stop();
  // A second stop must do nothing: the journal keeps a single entry, written without a world step.
  a.Stop();
  EXPECT_EQ(journal, Journal{"frame freed"});
  EXPECT_FALSE(a.IsRunning());
  EXPECT_TRUE(b.IsRunning());
  host.SetEnabled(false);
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_FALSE(b.IsRunning());
}

TEST_F(TaskTest, AnInactiveHostStartsNothing) {
  log.ExpectErrors();
  node.SetActive(false);
  // Steps creates its coroutine before StartTask can refuse it, so the empty journal also shows
  // that the body does not run by itself.
  TaskHandle handle = host.StartTask("never", Steps(&journal, 1));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(log.Contains("task never not started"));
}

Task DestroyOwnNode(Journal* journal, lumo::Ref<Node> node) {
  Scope scope{journal};
  co_await NextFrame();
  // The body goes on after this call until its next wait; there the frame is freed, and "never" is
  // not written.
  World::Current().Destroy(*node);
  journal->push_back("after destroy");
  co_await NextFrame();
  journal->push_back("never");
}

TEST_F(TaskTest, DestroyingItsOwnNodeFromInsideIsClean) {
  host.StartTask("self", DestroyOwnNode(&journal, node));
  world.Step(3);
  EXPECT_EQ(journal, (Journal{"after destroy", "frame freed"}));
}

Task DestroyImmediately(lumo::Ref<Node> node) {
  // No wait comes before this, so it runs inside StartTask, and the host is still executing the
  // body when its node is destroyed.
  World::Current().DestroyImmediate(*node);
  co_return;
}

TEST_F(TaskTest, DestroyImmediateFromInsideWaitsForTheTaskToReturn) {
  host.StartTask("now", DestroyImmediately(node));
  world.Step();
  EXPECT_EQ(world.NodeCount(), 0u);
}

Task Throws(Journal* journal) {
  Scope scope{journal};
  co_await NextFrame();
  throw std::runtime_error("boom");
}

TEST_F(TaskTest, AnExceptionEndsOnlyThatTaskAndIsLogged) {
  log.ExpectErrors();
  TaskHandle bad = host.StartTask("Throws", Throws(&journal));
  TaskHandle good = host.StartTask("Steps", Steps(&journal, 3));
  // Throws ends in the first step, while Steps needs three to write "done", so it must go on after
  // the failure beside it.
  world.Step(4);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(log.Contains("task Throws"));
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_EQ(journal.back(), "done");
}

}  // namespace
}  // namespace engine
