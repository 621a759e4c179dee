#pragma once

// The highlight of the wheel-like draws: it steps from a start cell at a fast pace until it has passed cell 0 a
// set number of times, slows by a fixed increment a step for one more lap, stops on the drawn cell and beats
// there a few times.

#include <cstdint>
#include <vector>

namespace LumoGame {

struct WheelStep {
  int32_t index = 0;
  float waitTime = 0;  // seconds after the step before
};

struct WheelPace {
  float fastWait = 0.02f;
  float slowGrowth = 0.01f;
  float stopWait = 0.12f;
  int32_t fastPasses = 2;
  int32_t slowLaps = 1;
  int32_t stopBeats = 4;
};

// No steps for a start or target outside the `cells` cells.
std::vector<WheelStep> BuildWheelSteps(int32_t cells, int32_t start, int32_t target, const WheelPace& pace = {});

}  // namespace LumoGame
