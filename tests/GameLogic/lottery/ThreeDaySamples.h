#pragma once

// Sample state of the three-day event for the window tests: its two activities open, the development server's
// sample configuration and the state a role begins with, and a role holding grid shards and shop coins.

#include <cstdint>

namespace LumoGame::testing {

// The shard that lights the board's grids and the coin of the event's shop.
inline constexpr uint32_t kThreeDayShard = 81001;
inline constexpr uint32_t kThreeDayCoin = 81002;

// The activities 108 and 109 open, ending `secondsLeft` from now.
void OpenThreeDayActivities(uint32_t secondsLeft);
void FillThreeDaySamples(uint32_t shards = 2, uint32_t coins = 20);
void ClearThreeDaySamples();

}  // namespace LumoGame::testing
