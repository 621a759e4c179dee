/*
 * Times normalising two-dimensional vectors in fixed point against the same sum in doubles. Both
 * benchmarks cycle through one set of 1024 vectors from a fixed seed, and the double one converts
 * them before its loop, so the two figures cover the same inputs.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "FixedMath/TSRandom.h"
#include "FixedMath/TSVector2.h"

namespace {

using BattleCore::FP;
using BattleCore::TSVector2;

// Must stay a power of two, since kCount - 1 serves as the index mask: 1024 & 1023 wraps to 0.
constexpr int kCount = 1024;

std::array<TSVector2, kCount> FixedInputs() {
  std::array<TSVector2, kCount> inputs;
  BattleCore::TSRandom random(42u);
  for (auto& v : inputs) v = {random.Next(FP(-100), FP(100)), random.Next(FP(-100), FP(100))};
  return inputs;
}

struct DoubleVector {
  double x;
  double y;
};

void FixedNormalize(benchmark::State& state) {
  auto inputs = FixedInputs();
  size_t i = 0;
  for (auto _ : state) {
    TSVector2 n = inputs[i++ & (kCount - 1)].Normalized();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(FixedNormalize)->Name("Fixed/Normalize");

void FixedNormalizeDouble(benchmark::State& state) {
  auto fixed = FixedInputs();
  std::array<DoubleVector, kCount> inputs;
  for (int k = 0; k < kCount; ++k) inputs[k] = {fixed[k].x.AsDouble(), fixed[k].y.AsDouble()};
  size_t i = 0;
  for (auto _ : state) {
    DoubleVector v = inputs[i++ & (kCount - 1)];
    double length = std::sqrt(v.x * v.x + v.y * v.y);
    // A zero vector stays zero instead of being divided by zero.
    DoubleVector n = length == 0 ? DoubleVector{0, 0} : DoubleVector{v.x / length, v.y / length};
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(FixedNormalizeDouble)->Name("Fixed/NormalizeDouble");

}  // namespace
