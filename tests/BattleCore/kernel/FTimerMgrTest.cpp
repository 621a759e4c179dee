/*
 * Checks when and in which order FTimerMgr fires its timers. The tests create timers whose actions
 * append a name to a shared log, then call Pass, which sets the context time for a frame and runs
 * one FixedUpdate. Time moves only through Pass, so the log after each pass shows exactly what
 * that pass fired.
 */
#include <gtest/gtest.h>

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/FTimerMgr.h"

namespace BattleCore {
namespace {

class FTimerMgrTest : public ::testing::Test {
 protected:
  FTimerMgrTest() : context(BattleCoreMgr::CreateContext(30, 1)) {
    BattleCoreMgr::CreateBattle(*context);
    timers = context->timerMgr;
  }

  // One timer pass at the time of the frame.
  void Pass(int frame) {
    // The time is computed from the frame number and not added up, so a test can jump from frame 1
    // to frame 30.
    context->time = context->deltaTime * FP(frame);
    timers->FixedUpdate();
  }
  FTimerAction Log(std::string name) {
    return FTimerAction([this, name] { fired.push_back(name); });
  }

  std::unique_ptr<BattleContext> context;
  FTimerMgr* timers = nullptr;
  std::vector<std::string> fired;
};

TEST_F(FTimerMgrTest, EqualDueTimesFireNewestFirstThenFrameTimersThenOnceTimers) {
  timers->CreateOnceFrameTimer("once", Log("once"));
  FTimerSlot frame;
  timers->CreateLoopFrameTimer(frame, "frame", Log("frame"));
  // Both timers are due at time zero; b was created later and so fires before a.
  timers->CreateOnceTimer("a", FP::Zero, Log("a"));
  timers->CreateOnceTimer("b", FP::Zero, Log("b"));
  timers->CreateOnceTimer("late", FP(1), Log("late"));
  Pass(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"b", "a", "frame", "once"}));
  fired.clear();
  Pass(30);  // 30 truncated steps of 1/30 fall just short of one second
  EXPECT_EQ(fired, (std::vector<std::string>{"frame"}));
  fired.clear();
  Pass(31);
  EXPECT_EQ(fired, (std::vector<std::string>{"late", "frame"}));
}

TEST_F(FTimerMgrTest, ZeroElapseCreatedAfterThePassFiresInTheNextFrame) {
  Pass(1);
  // Due at once, but the pass of frame 1 is over, so it waits for frame 2.
  auto timer = timers->CreateOnceTimer("t", FP::Zero, Log("t"));
  EXPECT_TRUE(fired.empty());
  Pass(2);
  EXPECT_EQ(fired, std::vector<std::string>{"t"});
  // The handle held by the caller reads as null once a once timer has fired.
  EXPECT_TRUE(FTimer::IsNull(timer));
}

TEST_F(FTimerMgrTest, LoopIntervalHasAFloorAndFiresOncePerPass) {
  FTimerSlot loop;
  timers->CreateLoopTimer(loop, "loop", FP::Zero, Log("loop"));
  // An interval of zero is raised to this minimum.
  EXPECT_EQ(loop->m_interval, FP::EN3);
  for (int f = 1; f <= 3; ++f) Pass(f);
  EXPECT_EQ(fired.size(), 3u);
  // A live slot refuses a second loop timer.
  timers->CreateLoopTimer(loop, "again", FP(1), Log("again"));
  EXPECT_EQ(loop->m_sourceName, "loop");
}

TEST_F(FTimerMgrTest, DestroyingFromActionsSkipsAndStops) {
  FTimerSlot victim;
  // The negative delay makes this timer due before the victim. With equal due times the newer
  // victim would fire first. The action captures the slot by reference, so it sees the timer
  // assigned on the next line.
  timers->CreateOnceTimer("killer", -FP::One, FTimerAction([&] { timers->DestroyTimer(victim); }));
  victim = timers->CreateOnceTimer("victim", FP::Zero, Log("victim"));  // due in the same pass, after the killer
  FTimerSlot self;
  timers->CreateLoopTimer(self, "self", FP::EN3, FTimerAction([&] {
                            fired.push_back("self");
                            // A loop timer may destroy itself from its own action; the second pass
                            // then no longer fires it.
                            timers->DestroyTimer(self);
                          }));
  Pass(1);
  Pass(2);
  EXPECT_EQ(fired, std::vector<std::string>{"self"});
  EXPECT_TRUE(FTimer::IsNull(self));
  // A destroyed slot takes a new loop timer.
  timers->CreateLoopTimer(self, "new", FP(1), Log("new"));
  EXPECT_FALSE(FTimer::IsNull(self));
  timers->DestroyTimer(self);
  // Destroying a slot that is already empty changes nothing, and the count stays at zero.
  timers->DestroyTimer(self);
  EXPECT_EQ(timers->GetAllLoopTimerCount(), 0);
}

TEST_F(FTimerMgrTest, TimersAddedInsideFramePassesRunByTheirKind) {
  FTimerSlot outer, inner;
  timers->CreateLoopFrameTimer(outer, "outer", FTimerAction([&] {
                                 fired.push_back("outer");
                                 // A loop frame timer added during the pass still runs in that
                                 // pass. The null check keeps later passes from adding it again.
                                 if (FTimer::IsNull(inner)) timers->CreateLoopFrameTimer(inner, "inner", Log("inner"));
                               }));
  timers->CreateOnceFrameTimer("once", FTimerAction([&] {
                                 fired.push_back("once");
                                 // Unlike a loop frame timer, a once timer added by a once timer
                                 // waits for the next pass.
                                 timers->CreateOnceFrameTimer("next", Log("next"));
                               }));
  Pass(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"outer", "inner", "once"}));
  fired.clear();
  Pass(2);
  EXPECT_EQ(fired, (std::vector<std::string>{"outer", "inner", "next"}));
}

}  // namespace
}  // namespace BattleCore
