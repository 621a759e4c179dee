/*
 * Precomputes the whole highlight run as a list of cells and waits, ending with the beats on the
 * target.
 */
#include "GameLogic/activities/lottery/WheelSteps.h"

namespace LumoGame {

std::vector<WheelStep> BuildWheelSteps(int32_t cells, int32_t start, int32_t target, const WheelPace& pace) {
  std::vector<WheelStep> steps;
  if (cells <= 0 || target < 0 || target >= cells || start < 0 || start >= cells) return steps;
  int32_t p = start;
  int32_t passes = 0;
  int32_t laps = 0;
  float sum = 0;
  bool slowBefore = false;
  while (true) {
    WheelStep& step = steps.emplace_back(WheelStep{.index = p});
    // The pass that starts the slow phase is not yet a lap. With 8 cells, start 0, target 3 and
    // the default pace, 8 fast steps and 12 slow ones lead to the 4 beats.
    if (p == 0) {
      if (slowBefore) ++laps;
      ++passes;
    }
    const bool slow = passes >= pace.fastPasses;
    if (slow) sum += pace.slowGrowth;
    step.waitTime = slow ? sum : pace.fastWait;
    if (slow && p == target && laps == pace.slowLaps) {
      for (int32_t i = 0; i < pace.stopBeats; ++i) steps.push_back({.index = target, .waitTime = pace.stopWait});
      return steps;
    }
    p = (p + 1) % cells;
    slowBefore = slow;
  }
}

}  // namespace LumoGame
