/*
 * Runs the timer service on clocks that the test moves by hand. Frame advances the scaled and
 * unscaled time and then makes one Update and one LateUpdate pass, while callbacks note their
 * names in `calls_`, so both order and number of runs can be checked. The cases cover ties, timers
 * killed or added during a pass, exceptions, and the two clocks.
 */
#include "GameLogic/framework/core/GameTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "GameLogic/framework/core/GameTime.h"

namespace LumoGame {
namespace {

// A service of its own per test, on a clock the test moves.
class GameTimerTest : public ::testing::Test {
 protected:
  // GameTime is static and outlives the fixture, so without this reset a test would begin at the
  // time the last one reached.
  void SetUp() override {
    GameTime::time = 0;
    GameTime::unscaledTime = 0;
  }
  void Frame(float scaledStep, float unscaledStep) {
    GameTime::time += scaledStep;
    GameTime::unscaledTime += unscaledStep;
    mgr_.Update();
    mgr_.LateUpdate();
  }
  void Frame(float step = 0.1f) { Frame(step, step); }
  // The callback copies the text but keeps a pointer to the fixture, so it must not run after the
  // fixture is gone.
  GameTimerMgr::Action Note(std::string what) {
    return [this, what] { calls_.push_back(what); };
  }

  std::shared_ptr<testing::RecordingLogHandler> log_ = testing::InstallRecordingLog();
  GameTimerMgr mgr_;
  std::vector<std::string> calls_;
};

TEST_F(GameTimerTest, EqualDueTimesRunNewestFirst) {
  mgr_.CreateOnceTimer("t", 0.1f, Note("first"));
  mgr_.CreateOnceTimer("t", 0.1f, Note("second"));
  mgr_.CreateOnceTimer("t", 0.05f, Note("early"));
  Frame();
  // One pass reaches all three: the earliest due time, 0.05, goes first, and of the two at 0.1 the
  // one made later.
  EXPECT_EQ(calls_, (std::vector<std::string>{"early", "second", "first"}));
  Frame();
  EXPECT_EQ(calls_.size(), 3u);  // once timers die
}

TEST_F(GameTimerTest, ALoopOfIntervalZeroRunsOncePerUpdate) {
  GameTimerPtr loop;
  mgr_.CreateLoopTimer(loop, "t", 0, Note("loop"));
  // Zero is raised to 0.001. A frame of 0.1 spans a hundred such intervals, yet each Update runs
  // the loop once.
  EXPECT_FLOAT_EQ(loop->Interval(), 0.001f);
  Frame();
  Frame();
  EXPECT_EQ(calls_.size(), 2u);
  EXPECT_EQ(mgr_.GetAllLoopTimerCount(), 1);
}

TEST_F(GameTimerTest, ALoopThatKillsItselfStops) {
  GameTimerPtr loop;
  mgr_.CreateLoopTimer(loop, "t", 0.1f, [&] {
    calls_.push_back("loop");
    // The lambda captures `loop` by reference, so DestroyTimer clears the test's own handle, which
    // is null afterwards.
    mgr_.DestroyTimer(loop);
  });
  Frame();
  Frame();
  EXPECT_EQ(calls_.size(), 1u);
  EXPECT_EQ(loop, nullptr);
  EXPECT_EQ(mgr_.GetAllLoopTimerCount(), 0);
}

TEST_F(GameTimerTest, KillingATimerDueInTheSamePassStopsIt) {
  // Both fall due within the single 0.1 frame, but the killer, due at 0.05, runs first and must
  // still be able to stop the victim.
  GameTimerPtr victim = mgr_.CreateOnceTimer("t", 0.1f, Note("victim"));
  GameTimerPtr killer = mgr_.CreateOnceTimer("t", 0.05f, [&] {
    calls_.push_back("killer");
    mgr_.DestroyTimer(victim);
  });
  Frame();
  EXPECT_EQ(calls_, (std::vector<std::string>{"killer"}));
  // A once timer that has run counts as null through IsNull, even though nobody passed this handle
  // to DestroyTimer.
  EXPECT_TRUE(GameTimer::IsNull(killer));
}

TEST_F(GameTimerTest, FrameTimersKillAndAddMidPass) {
  GameTimerPtr self, other, added;
  mgr_.CreateLoopFrameTimer(self, "self", [&] {
    calls_.push_back("self");
    mgr_.DestroyTimer(self);
    mgr_.DestroyTimer(other);  // the next one in the list
    mgr_.CreateLoopFrameTimer(added, "added", Note("added"));
  });
  mgr_.CreateLoopFrameTimer(other, "other", Note("other"));
  Frame();
  // "other" dies before its turn, while "added" joins the list being walked and runs in the same
  // pass.
  EXPECT_EQ(calls_, (std::vector<std::string>{"self", "added"}));
  Frame();
  EXPECT_EQ(calls_, (std::vector<std::string>{"self", "added", "added"}));
  EXPECT_EQ(mgr_.GetAllLoopTimerCount(), 1);
}

TEST_F(GameTimerTest, OnceFrameTimersMadeInTheirPassWaitForTheNext) {
  mgr_.CreateOnceFrameTimer("t", [&] {
    calls_.push_back("outer");
    // Unlike a loop frame timer, a once timer made here waits a frame. Run in the same pass, one
    // that makes itself anew each time would keep that pass from ending.
    mgr_.CreateOnceFrameTimer("t", Note("inner"));
  });
  Frame();
  EXPECT_EQ(calls_, (std::vector<std::string>{"outer"}));
  Frame();
  EXPECT_EQ(calls_, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(GameTimerTest, ALiveHandleRefusesASecondLoop) {
  GameTimerPtr loop;
  mgr_.CreateLoopTimer(loop, "Owner", 0.1f, Note("old"));
  GameTimerPtr first = loop;
  mgr_.CreateLoopTimer(loop, "Owner", 0.1f, Note("new"));
  // The handle still points to a live timer, so the call leaves it alone and logs the refusal.
  // After DestroyTimer the same call succeeds.
  EXPECT_EQ(loop, first);
  EXPECT_TRUE(log_->Contains("GameTimer CreateLoopFrameTimer failed, not destory loop timer: Owner"));
  mgr_.DestroyTimer(loop);
  mgr_.CreateLoopTimer(loop, "Owner", 0.1f, Note("new"));
  Frame();
  EXPECT_EQ(calls_, (std::vector<std::string>{"new"}));
}

TEST_F(GameTimerTest, TimeScaleZeroHoldsScaledTimersOnly) {
  mgr_.CreateOnceTimer("t", 0.1f, Note("scaled"));
  mgr_.CreateUnscaleOnceTimer("t", 0.1f, Note("unscaled"));
  // Only the unscaled clock moves, to 0.2, past the due time of both timers.
  Frame(0, 0.2f);
  EXPECT_EQ(calls_, (std::vector<std::string>{"unscaled"}));
}

TEST_F(GameTimerTest, AThrowingCallbackLeavesTheRestForTheNextPass) {
  mgr_.CreateOnceTimer("t", 0.1f, Note("later"));
  mgr_.CreateOnceTimer("t", 0.05f, [] { throw std::runtime_error("boom"); });
  // The clocks are set directly because Frame would also run LateUpdate, and the exception is
  // expected from Update alone.
  GameTime::time = GameTime::unscaledTime = 0.1f;
  EXPECT_THROW(mgr_.Update(), std::runtime_error);
  // No time passes here: "later" was already due in the failed pass and had stayed in the queue.
  Frame(0);
  EXPECT_EQ(calls_, (std::vector<std::string>{"later"}));
}

TEST_F(GameTimerTest, ATimerKilledBeforeAFailureStaysDead) {
  GameTimerPtr victim = mgr_.CreateOnceTimer("t", 0.1f, Note("victim"));
  mgr_.CreateOnceTimer("t", 0.05f, [&] {
    mgr_.DestroyTimer(victim);
    throw std::runtime_error("boom");
  });
  GameTime::time = GameTime::unscaledTime = 0.1f;
  EXPECT_THROW(mgr_.Update(), std::runtime_error);
  Frame();
  // The victim was due in the pass that failed, so a kill that was lost with the exception would
  // show up here as a call.
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(mgr_.GetAllLoopTimerCount(), 0);
}

TEST_F(GameTimerTest, TickCatchesUpOneIntervalPerCall) {
  int ticks = 0;
  GameTimerTick tick(1, [&] { ++ticks; });
  GameTime::time = 10;
  tick.Init(1, false, false, [&] { ++ticks; });
  GameTime::time = 13.5f;
  tick.OnUpdate();
  tick.OnUpdate();
  tick.OnUpdate();
  tick.OnUpdate();
  // Init starts the count at 10 with interval 1, so by 13.5 the ticks for 11, 12 and 13 are due.
  // Three calls take one each, and the fourth finds the next one, 14, still ahead.
  EXPECT_EQ(ticks, 3);
}

TEST(GameTickWatcherTest, StampsTicksSinceYearOne) {
  GameTickWatcher watcher;
  // The bound is the start of 1970 in 100-nanosecond ticks since year one, so a stamp counted from
  // 1970 would fall far below it.
  EXPECT_GT(watcher.StartTick(), 621'355'968'000'000'000);
}

}  // namespace
}  // namespace LumoGame
