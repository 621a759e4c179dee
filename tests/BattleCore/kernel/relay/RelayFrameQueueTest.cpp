/*
 * Checks how received frames are put in order and how fast they may run, without a socket or a
 * battle. Frames go straight into RelayFrameDataSet, which holds back those that follow a gap, and
 * RelaySmoothTimeFrame reads that queue and the test's clock to decide whether another may run. A
 * frame is finished by fetching it and then ending it, which lowers the backlog the pacing looks
 * at.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleCore/kernel/relay/BattleRelayStep.h"
#include "BattleCore/kernel/relay/RelayFrameDataSet.h"
#include "RelayTestSupport.h"

namespace BattleCore {
namespace {

CSRelaySyncOneFrameData Frame(uint32_t id) { return {.FrameID = id}; }

// Runs every frame that can run, as the stepper does, and returns their ids.
std::vector<uint32_t> RunAll(RelayFrameDataSet& queue, uint32_t& runFrame) {
  std::vector<uint32_t> ran;
  // Asked again after each frame, because ending one can bring waiting frames into the run queue.
  // `runFrame` keeps the last id run for the caller.
  while (queue.CanRunNextFrame(runFrame + 1)) {
    ++runFrame;
    const auto* frame = queue.GetFrameData(runFrame);
    EXPECT_NE(frame, nullptr);
    if (frame) ran.push_back(frame->FrameID);
    queue.EndFrame(runFrame);
  }
  return ran;
}

TEST(RelayFrameQueueTest, FramesRunInOrderWhateverTheirArrival) {
  RelayFrameDataSet queue;
  uint32_t runFrame = 0;
  queue.ProcessFrameData(Frame(1));
  queue.ProcessFrameData(Frame(3));
  queue.ProcessFrameData(Frame(1));  // a repeat
  // Frame 1 can run, frame 3 waits for frame 2, and the repeated frame 1 adds nothing.
  EXPECT_EQ(queue.FrameCountInQueue(), 1);
  EXPECT_EQ(queue.WaitCount(), 1);
  queue.ProcessFrameData(Frame(2));
  // Frame 3 joins the run queue at the end of the first frame that runs after frame 2 arrived.
  EXPECT_EQ(queue.RecvedRunFrameId(), 2u);
  EXPECT_EQ(RunAll(queue, runFrame), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(queue.WaitCount(), 0);
}

TEST(RelayFrameQueueTest, TheWaitListIsBounded) {
  RelayFrameDataSet queue;
  // A peer naming frames far ahead of the gap cannot fill memory.
  for (uint32_t id = 2; id < 5000; ++id) queue.ProcessFrameData(Frame(id));
  // Ids from 2 up to the limit are kept, one fewer than the limit itself; frame 1 then completes
  // the run.
  EXPECT_EQ(queue.WaitCount(), static_cast<int32_t>(RelayFrameDataSet::kMaxWaitAhead) - 1);
  queue.ProcessFrameData(Frame(1));
  uint32_t runFrame = 0;
  EXPECT_EQ(RunAll(queue, runFrame).size(), RelayFrameDataSet::kMaxWaitAhead);
}

class RelaySmoothTest : public ::testing::Test {
 protected:
  // Ids continue from the previous call, so no gap arises and nothing lands in the wait list.
  void Feed(uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) queue.ProcessFrameData(Frame(++m_lastFed));
  }
  bool Ask(uint32_t frameId, int32_t engineFrame) {
    bool reduced = false;
    return smooth.CanRunNextFrame(frameId, engineFrame, reduced);
  }

  testing::ScopedDriver scoped;
  testing::ClockDriver& clock = scoped.driver;
  RelayFrameDataSet queue;
  RelaySmoothTimeFrame smooth;

 private:
  uint32_t m_lastFed = 0;
};

TEST_F(RelaySmoothTest, LargestWindowIsComputedInSinglePrecision) {
  // The expected values equal three tenths of the rate, rounded down: 30 gives 9, 15 gives 4 (from
  // 4.5) and 20 gives 6.
  for (auto [fps, expected] : {std::pair{30, 9}, {15, 4}, {20, 6}}) {
    smooth.BindSource(fps, &queue);
    EXPECT_EQ(smooth.MaxWindowCount(), expected) << fps;
  }
}

TEST_F(RelaySmoothTest, ScheduleKeepsItsCadenceUnlessItFallsBehind) {
  smooth.BindSource(30, &queue);
  Feed(3);
  clock.realTime = 10;
  ASSERT_TRUE(Ask(1, 1));
  EXPECT_EQ(smooth.NextRunFrameTime(), 10 + 1.0f / 30);
  queue.GetFrameData(1), queue.EndFrame(1);
  clock.realTime = 10 + 1.0f / 30;
  ASSERT_TRUE(Ask(2, 2));
  // The next time is counted from the planned time, not from the moment of asking. The sum repeats
  // the same float additions, so exact equality holds.
  EXPECT_EQ(smooth.NextRunFrameTime(), 10 + 1.0f / 30 + 1.0f / 30);
  queue.GetFrameData(2), queue.EndFrame(2);
  float late = smooth.NextRunFrameTime() + 0.12f;
  clock.realTime = late;
  ASSERT_TRUE(Ask(3, 3));
  // At 0.12 s behind, the plan restarts from the current time instead of chasing the missed slots.
  EXPECT_EQ(smooth.NextRunFrameTime(), late + 1.0f / 30);
}

TEST_F(RelaySmoothTest, ASecondFrameRunsOnlyPastTheWindow) {
  smooth.BindSource(30, &queue);
  Feed(10);
  clock.realTime = 10;
  ASSERT_TRUE(Ask(1, 1));  // the window grows to the backlog, at most 9
  EXPECT_EQ(smooth.SmoothWindowCount(), 9);
  queue.GetFrameData(1), queue.EndFrame(1);
  // The engine frame is still 1, so this is a second frame within it, allowed because the 9
  // waiting reach the window of 9.
  EXPECT_TRUE(Ask(2, 1));  // 9 still wait
  queue.GetFrameData(2), queue.EndFrame(2);
  EXPECT_FALSE(Ask(3, 1));  // 8 wait
}

TEST_F(RelaySmoothTest, ASteadyQueueNarrowsTheWindowOneFrameAtATime) {
  smooth.BindSource(30, &queue);
  Feed(5);
  clock.realTime = 10;
  ASSERT_TRUE(Ask(1, 1));
  ASSERT_EQ(smooth.SmoothWindowCount(), 5);
  uint32_t next = 1;
  queue.GetFrameData(next), queue.EndFrame(next);
  // The queue stays between 2 and 3 for the measuring period of 0.2 s.
  std::vector<int32_t> windows;
  for (int32_t engineFrame = 2; engineFrame < 40 && windows.size() < 3; ++engineFrame) {
    clock.realTime += 1.0f / 30;
    // One frame is added whenever the backlog has dropped to 2, which keeps supply level with use.
    Feed(queue.FrameCountInQueue() == 2 ? 1 : 0);
    // Read before the call, since the call itself may narrow the window. The expected record is 5,
    // then 4, which leaves 3 or less.
    int32_t before = smooth.SmoothWindowCount();
    bool reduced = false;
    if (smooth.CanRunNextFrame(next + 1, engineFrame, reduced)) {
      ++next;
      queue.GetFrameData(next), queue.EndFrame(next);
    }
    if (reduced) windows.push_back(before);
  }
  ASSERT_GE(windows.size(), 2u);
  EXPECT_EQ(windows[0], 5);
  EXPECT_EQ(windows[1], 4);
  EXPECT_EQ(smooth.SmoothWindowCount() <= 3, true);
}

}  // namespace
}  // namespace BattleCore
