#include <benchmark/benchmark.h>

#include "Engine/scene/World.h"
#include "Engine/tasks/TaskHost.h"
#include "Engine/tween/Tween.h"

namespace engine {
namespace {

// 1,000 running tweens (moves with eases, endless back and forth) stepped one frame.
void TweenUpdate1000(benchmark::State& state) {
  World world;
  for (int i = 0; i < 1000; ++i) {
    Node& node = world.CreateNode("n");
    Tween::MoveLocal(node, {1, 2, 3}, 0.5f + i * 0.001f).SetEase(Ease::InOutCubic).SetPingPong();
  }
  world.Step();
  for (auto _ : state) {
    world.Step();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(TweenUpdate1000)->Name("Tween/Update1000");

Task EveryFrame(int* counter) {
  while (true) {
    ++*counter;
    co_await NextFrame();
  }
}

// 1,000 tasks that wait one frame each, resumed one frame.
void TasksResume1000(benchmark::State& state) {
  World world;
  TaskHost& host = world.CreateNode("host").AddComponent<TaskHost>();
  int counter = 0;
  for (int i = 0; i < 1000; ++i) {
    host.StartTask("EveryFrame", EveryFrame(&counter));
  }
  for (auto _ : state) {
    world.Step();
  }
  benchmark::DoNotOptimize(counter);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(TasksResume1000)->Name("Tasks/Resume1000");

}  // namespace
}  // namespace engine
