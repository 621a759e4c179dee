/*
 * Feeds call, return and tail-call events to the profiler by hand and checks how script memory
 * growth is charged to functions. The memory figure comes from a fake machine, so growth between
 * two events is exactly what a test adds. The profiler is reached through Instance(), and the
 * fixture installs a fresh machine in it for each test.
 */
#include "GameComponents/debug/ScriptCallProfiler.h"

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"

namespace LumoGame {
namespace {

// A script machine whose memory figure the test sets.
struct Machine : IScriptProfileNativeCallBack {
  // The figure is in KiB: a growth of 5 is expected as a block of 5 * 1024 bytes.
  int32_t GetCurrScriptMemory() override { return memory; }
  int32_t memory = 100;
};

class ScriptCallProfilerTest : public engine::testing::EngineTest {
 protected:
  ScriptCallProfilerTest() { profiler.SetProfileCallBack(machine); }
  void Call(const char* name) { profiler.Report(ScriptCallProfiler::Call, name, machine->memory); }
  void Return(const char* name) { profiler.Report(ScriptCallProfiler::Return, name, machine->memory); }

  std::shared_ptr<Machine> machine = std::make_shared<Machine>();
  ScriptCallProfiler& profiler = ScriptCallProfiler::Instance();
};

TEST_F(ScriptCallProfilerTest, EachCallIsChargedItsOwnGrowthOnly) {
  Call("outer");
  Return("outer");
  EXPECT_EQ(profiler.BlockCount(), 0u) << "no growth, no block";

  Call("outer");
  machine->memory += 3;
  Call("inner");
  machine->memory += 5;
  Return("inner");
  EXPECT_EQ(profiler.LastBlockBytes(), 5 * 1024);
  machine->memory += 2;
  Return("outer");
  EXPECT_EQ(profiler.BlockCount(), 2u);
  // Memory grew by 10 between the call and return of "outer"; taking off the 5 of "inner" leaves
  // 5.
  EXPECT_EQ(profiler.LastBlockBytes(), 5 * 1024) << "3 + 2 KiB of its own, its callee's 5 not again";
  // "outer" twice and "inner" once; the call without growth counts too.
  EXPECT_EQ(profiler.CallCount(), 3u);
  EXPECT_EQ(profiler.Depth(), 0u);
}

TEST_F(ScriptCallProfilerTest, TheReturnOfATailCallerClosesTheTailCalledRecords) {
  Call("main");
  Call("a");
  profiler.Report(ScriptCallProfiler::TailCall, "b", machine->memory);
  profiler.Report(ScriptCallProfiler::TailCall, "c", machine->memory);
  // A tail call adds a record without closing its caller's: main, a, b, c.
  EXPECT_EQ(profiler.Depth(), 4u);
  Return("c");
  EXPECT_EQ(profiler.Depth(), 1u) << "only main is left";
  world.Step();
  // Read after a step, unlike Depth(), which the test reads right after a report.
  EXPECT_EQ(profiler.CallStackCount(), 1);
  Return("unknown");
  EXPECT_EQ(profiler.Depth(), 0u) << "a return not on the stack empties it";
}

TEST_F(ScriptCallProfilerTest, BlocksAreCappedAndSilenceAllocatesNothing) {
  Call("load");
  // 20 * 1024 KiB is 20 MiB, more than one block may hold.
  machine->memory += 20 * 1024;
  Return("load");
  EXPECT_EQ(profiler.LastBlockBytes(), ScriptCallProfiler::kMaxBlockBytes);
  profiler.SetSilence(true);
  const uint32_t before = profiler.BlockCount();
  Call("load");
  machine->memory += 7;
  Return("load");
  EXPECT_EQ(profiler.BlockCount(), before);
  profiler.Report(2, "line event", 0);
  EXPECT_EQ(profiler.Depth(), 0u);
}

}  // namespace
}  // namespace LumoGame
