/*
 * Fills one particle system to a steady population before timing, then steps the world and
 * collects the system into a cleared draw list on each iteration.
 */
#include <benchmark/benchmark.h>

#include "Engine/effects/ParticleSystem.h"
#include "Engine/scene/World.h"

namespace engine {
namespace {

// A system holding 10,000 live particles under gravity with colour and size over lifetime: one frame of
// simulation and drawing.
void Particles10k(benchmark::State& state) {
  World world;
  auto& system = world.CreateNode("fountain").AddComponent<ParticleSystem>();
  auto& s = system.Settings();
  s.randomSeed = 1;
  s.maxParticles = 10000;
  s.duration = 1;
  s.startLifetime = 2;
  s.startSpeed = MinMaxCurve::Range(2, 4);
  s.startSize = MinMaxCurve::Range(0.1f, 0.2f);
  // 5,000 a second times a lifetime of 2 seconds gives 10,000 alive, exactly the maximum set
  // above.
  s.rateOverTime = 5000;
  s.gravityModifier = 0.3f;
  s.colorOverLifetimeEnabled = true;
  s.colorOverLifetime = Gradient::Between(Color(1, 0.8f, 0.2f, 1), Color(1, 0.2f, 0, 0));
  s.sizeOverLifetimeEnabled = true;
  s.sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0.2f);
  // Runs past the 2-second lifetime, so the first particles have already died and the timed frames
  // include both births and deaths.
  system.Simulate(2.5f, false, true);
  DrawList list;
  DrawContext context{list, Mat4(1), Mat4(1), Vec3(0, 0, -10), glm::ivec2(750, 1334), SortKey()};
  for (auto _ : state) {
    world.Step();
    list.Clear();
    system.Collect(context);
    benchmark::DoNotOptimize(list.TriangleCount());
  }
  state.counters["particles"] = system.ParticleCount();
}
BENCHMARK(Particles10k)->Name("Effects/Particles10k")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
