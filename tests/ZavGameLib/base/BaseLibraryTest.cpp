/*
 * Exercises the base library: singleton behaviours under a persistent root, log levels, interval
 * timers, operation tokens, nested profiler samples and a millisecond clock. Tests that need
 * nodes, frames or the console use the fixture, which resets engine time first and advances it in
 * tenths of a second; the others run without a world.
 */
#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "ZavGameLib/base/BBehaviourSingleton.h"
#include "ZavGameLib/base/BTimerTick.h"
#include "ZavGameLib/base/EngineLogHandler.h"

namespace {

// Two types, because the test uses Probe up: once destroyed it is never made again. Later shows
// that a request refused outside play mode does not count as such an end.
class Probe : public BBehaviourSingleton<Probe> {};
class Later : public BBehaviourSingleton<Later> {};

class BaseLibraryTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override { engine::Time::Reset(); }
  // Frames of exactly 1/10 s of game time.
  void Seconds(float seconds) {
    engine::Time::SetTargetFrameRate(10);
    // The 0.5f rounds to the nearest frame before the cast drops the fraction: 0.1f gives 1.5 and
    // so one frame, 3.5f gives 35.5 and so 35.
    world.Step(static_cast<int>(seconds * 10 + 0.5f));
    engine::Time::SetTargetFrameRate(60);
  }
};

}  // namespace

TEST_F(BaseLibraryTest, BehaviourSingletonsLiveUnderThePersistentRoot) {
  UBehhaviourRoot::SetPlaying(false);
  EXPECT_EQ(Later::Instance(), nullptr);  // outside play mode: nothing is made, and it can be made later
  UBehhaviourRoot::SetPlaying(true);
  EXPECT_NE(Later::Instance(), nullptr);

  Probe* probe = Probe::Instance();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(Probe::Instance(), probe);
  engine::Node& child = probe->GetNode();
  EXPECT_EQ(child.Name(), "_(anonymous namespace).Probe");
  engine::Transform* root = UBehhaviourRoot::GetRootGo();
  EXPECT_EQ(child.GetTransform().Parent(), root);
  EXPECT_EQ(root->GetNode().Name(), "__instset_root");
  EXPECT_TRUE(root->GetNode().IsPersistent());

  world.Destroy(child);
  EXPECT_FALSE(Probe::HasInstance());
  EXPECT_EQ(Probe::Instance(), nullptr);  // never made again
  // The root does not follow the singletons' rule alone: after its node is destroyed, GetRootGo
  // must no longer hand out the old transform.
  world.Destroy(root->GetNode());
  EXPECT_NE(UBehhaviourRoot::GetRootGo(), root);
}

// Each line reaches the console once, marked with its own level.
TEST_F(BaseLibraryTest, EngineLogHandlerKeepsEachLinesLevel) {
  EngineLogHandler handler;
  // Comes before the fatal line, which reaches the console as an error.
  log.ExpectErrors();
  handler.Log({BLogLevel::INFO, "info line", 0});
  handler.Log({BLogLevel::WARNING, "warning line", 0});
  handler.Log({BLogLevel::FATAL, "fatal line", 0});
  handler.Log({BLogLevel::DEBUG, "debug line", 0});
  EXPECT_TRUE(log.Contains("info: info line"));
  EXPECT_FALSE(log.Contains("error: info line"));
  EXPECT_TRUE(log.Contains("warning: warning line"));
  EXPECT_FALSE(log.Contains("error: warning line"));
  EXPECT_TRUE(log.Contains("error: fatal line"));
  EXPECT_TRUE(log.Contains("debug: debug line"));
}

TEST_F(BaseLibraryTest, TimerTickFiresOnlyAfterItsInterval) {
  int ticks = 0;
  BTimerTick tick(1.0f, [&ticks] { ++ticks; });
  // Updates the timer after every single frame, so it sees time move in tenths; the ticks below
  // fall at 1.1 s and 2.2 s, and 2.0 s is too early because the second interval starts at 1.1 s.
  auto run = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) {
      Seconds(0.1f);
      tick.OnUpdate();
    }
  };
  run(1.0f);
  EXPECT_EQ(ticks, 0);  // exactly at the interval: not yet
  run(0.1f);
  EXPECT_EQ(ticks, 1);
  run(0.9f);
  EXPECT_EQ(ticks, 1);  // reset mode counts from the frame of the tick
  run(0.2f);
  EXPECT_EQ(ticks, 2);

  // Catching up one interval per frame when reset mode is off.
  int late = 0;
  BTimerTick behind(1.0f, nullptr);
  behind.Init(1.0f, false, false, [&late] { ++late; });
  // One jump of 3.5 s holds three whole intervals. Each update pays off one, and the fourth finds
  // only 0.5 s left.
  Seconds(3.5f);
  behind.OnUpdate();
  behind.OnUpdate();
  behind.OnUpdate();
  behind.OnUpdate();
  EXPECT_EQ(late, 3);
}

TEST(BaseLibrary, AsyncOperTokens) {
  BAsyncOper oper;
  oper.Begin();
  uint32_t first = oper.CurrOperId();
  EXPECT_TRUE(oper.IsCurrOperValid(first));
  // A new Begin makes the earlier id stale, so a late result can be told from the current one;
  // Cancel does the same without starting another operation.
  oper.Begin();
  EXPECT_FALSE(oper.IsCurrOperValid(first));
  uint32_t second = oper.CurrOperId();
  oper.Cancel();
  EXPECT_FALSE(oper.IsCurrOperValid(second));
}

TEST(BaseLibrary, ProfilerCountsLevelsUpToItsDepth) {
  BProfiler::SetProfileLevel(2);
  // With a depth of 2, CurrLevel counts all three nested samples while SampleLevel stops at 2;
  // matching ends bring both back to 0.
  for (int i = 0; i < 3; ++i) BProfiler::BeginSample("s");
  EXPECT_EQ(BProfiler::CurrLevel(), 3);
  EXPECT_EQ(BProfiler::SampleLevel(), 2);
  for (int i = 0; i < 3; ++i) BProfiler::EndSample();
  EXPECT_EQ(BProfiler::CurrLevel(), 0);
  EXPECT_EQ(BProfiler::SampleLevel(), 0);
  // The level is static and would otherwise stay at 2 for later tests in this process.
  BProfiler::SetProfileLevel(-1);
}

TEST(BaseLibrary, TickWatcherReadsWholeMilliseconds) {
  BTickWatcher watch;
  float elapsed = watch.ElapseTime();
  EXPECT_GE(elapsed, 0);
  EXPECT_FLOAT_EQ(elapsed * 1000, std::round(elapsed * 1000));
}
