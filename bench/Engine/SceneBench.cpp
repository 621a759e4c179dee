#include <benchmark/benchmark.h>

#include "Engine/scene/World.h"

namespace engine {
namespace {

// A component with an update, as a window's widgets have.
struct SceneTicker : Component {
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

// A screen as the game keeps it: 200 closed windows of 60 nodes, four deep, whose widgets would update, and 300
// shown ones that do, stepped one frame.
void FrameOverHiddenWindows(benchmark::State& state) {
  World world;
  Node& canvas = world.CreateNode("Canvas");
  for (int w = 0; w < 200; ++w) {
    Node& window = world.CreateNode("window", &canvas.GetTransform());
    window.SetActive(false);
    for (int g = 0; g < 15; ++g) {
      Transform* parent = &window.GetTransform();
      for (int depth = 0; depth < 4; ++depth) {
        Node& node = world.CreateNode("widget", parent);
        node.AddComponent<SceneTicker>();
        parent = &node.GetTransform();
      }
    }
  }
  for (int i = 0; i < 300; ++i) {
    world.CreateNode("shown", &canvas.GetTransform()).AddComponent<SceneTicker>();
  }
  world.Step();
  for (auto _ : state) {
    world.Step();
  }
  state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(FrameOverHiddenWindows)->Name("Scene/FrameOverHiddenWindows")->Unit(benchmark::kMicrosecond);

// Showing and hiding one of those windows, a frame between, as a player opens and closes it.
void ShowAndHideAWindow(benchmark::State& state) {
  World world;
  Node& canvas = world.CreateNode("Canvas");
  Node& window = world.CreateNode("window", &canvas.GetTransform());
  for (int i = 0; i < 60; ++i) {
    world.CreateNode("widget", &window.GetTransform()).AddComponent<SceneTicker>();
  }
  for (int i = 0; i < 3000; ++i) {
    world.CreateNode("other", &canvas.GetTransform()).AddComponent<SceneTicker>().SetEnabled(i % 2 == 0);
  }
  world.Step();
  for (auto _ : state) {
    window.SetActive(false);
    world.Step();
    window.SetActive(true);
    world.Step();
  }
}
BENCHMARK(ShowAndHideAWindow)->Name("Scene/ShowAndHideAWindow")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
