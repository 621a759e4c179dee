#pragma once

// The highlight that walks round a wheel of cells: fast until it has reached cell 0 a number of times, then
// slower with every step for the laps that follow, stopping on the target and beating on it a few times. The
// vault, the treasure hunt and the fireworks share the walk and differ in its pace.

#include <cstdint>
#include <vector>

namespace LumoGame {

struct WheelStepData {
  int32_t index = 0;
  float waitTime = 0;  // seconds after the step before it
};

struct WheelPace {
  int32_t fastPasses = 2;    // arrivals at cell 0 before the walk slows
  float fastWait = 0.02f;    // wait of a fast step
  float slowGrowth = 0.01f;  // growth of the wait per slow step
  int32_t slowLaps = 1;      // slow arrivals at cell 0 before the target stops it
  float stopWait = 0.12f;    // wait of a closing beat
  int32_t stopBeats = 4;     // beats on the target
};

// The steps from `start` to `target` on a wheel of `cells`; none when either lies off the wheel.
std::vector<WheelStepData> BuildWheelSteps(const WheelPace& pace, int32_t cells, int32_t start, int32_t target);

}  // namespace LumoGame
