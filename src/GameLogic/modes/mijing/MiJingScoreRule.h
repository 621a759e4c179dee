#pragma once

// How a secret-realm battle is scored: a fixed number of points for every monster the hero fells. The battle
// screen counts the score as it goes and the finish reports it; the server scores the re-run the same way and
// records only a report that agrees.

#include <algorithm>
#include <cstdint>

namespace LumoGame {

inline constexpr int32_t kMiJingPointsPerKill = 10;

// The score of a battle with this many kills, held at the largest score the report can carry.
constexpr int32_t MiJingScoreOfKills(uint64_t kills) {
  constexpr uint64_t most = static_cast<uint64_t>(INT32_MAX) / kMiJingPointsPerKill;
  return static_cast<int32_t>(std::min(kills, most) * kMiJingPointsPerKill);
}

}  // namespace LumoGame
