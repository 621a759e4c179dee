/*
 * Runs a benchmark over three inactive template nodes and checks its progress through the runner's
 * counters and through the lines it logs. A run advances only as the world is stepped, so the
 * tests choose step counts that land inside a run or beyond its end. Viewing one effect and
 * running the benchmark exclude each other, which is tried in both directions.
 */
#include "GameComponents/debug/EffectBenchmarkRunner.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/EngineTest.h"

namespace LumoGame {
namespace {

class EffectBenchmarkRunnerTest : public engine::testing::EngineTest {
 protected:
  EffectBenchmarkRunnerTest() {
    log.ExpectErrors();  // the runner writes its results at error level
    runner.m_effectNode = &world.CreateNode("EffectNode");
    for (const char* name : {"fire", "ice", "wind"}) {
      engine::Node& effect = world.CreateNode(name);
      effect.SetActive(false);
      templates.push_back(&effect);
    }
  }
  // Counts the result lines whose figures are all zero. That is one line per tested effect, half
  // of what a full run logs.
  size_t ResultLines() const {
    return static_cast<size_t>(std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
      return line.find("max drawcall:0(frame:0, time:0), max verts:0, max tris:0") != std::string::npos;
    }));
  }

  // Initialized before the constructor body runs, which is why the body can already use the
  // runner.
  EffectBenchmarkRunner& runner = world.CreateNode("Bench").AddComponent<EffectBenchmarkRunner>();
  std::vector<lumo::Ref<engine::Node>> templates;
};

TEST_F(EffectBenchmarkRunnerTest, ARunTestsEveryTemplateAndLogsTwoLinesEach) {
  // Taken after the templates exist, so an instance left over from the run would raise the later
  // count.
  const size_t nodes = world.NodeCount();
  runner.StartBenchmark(templates, {});
  world.Step(2);
  EXPECT_TRUE(runner.IsRunning());
  runner.ViewEffect(0, {});
  EXPECT_EQ(runner.CurrViewing(), -1) << "no viewing during a run";
  world.Step(20);
  EXPECT_FALSE(runner.IsRunning());
  EXPECT_EQ(runner.CurrProcess(), 1);
  EXPECT_EQ(runner.EffectCurrCount(), 3);
  EXPECT_EQ(ResultLines(), 3u);
  // Three templates with two lines each give 6.
  EXPECT_EQ(log.lines.size(), 6u);
  EXPECT_EQ(world.NodeCount(), nodes) << "every instance is gone";

  runner.ViewEffect(5, {});
  EXPECT_EQ(runner.CurrViewing(), -1);
  runner.ViewEffect(1, {});
  EXPECT_EQ(runner.CurrViewing(), 1);
  runner.StartBenchmark(templates, {});  // ignored while viewing
  world.Step(10);
  EXPECT_EQ(runner.CurrViewing(), -1);
  // Still 6 lines: the start requested during the viewing was dropped, not postponed.
  EXPECT_EQ(log.lines.size(), 6u);
}

TEST_F(EffectBenchmarkRunnerTest, AStopLogsTheEffectsTestedSoFar) {
  runner.StartBenchmark(templates, {});
  world.Step(3);
  runner.StopRun();
  world.Step(20);
  EXPECT_FALSE(runner.IsRunning());
  EXPECT_EQ(runner.EffectCurrCount(), 1);
  EXPECT_EQ(ResultLines(), 1u);
}

}  // namespace
}  // namespace LumoGame
