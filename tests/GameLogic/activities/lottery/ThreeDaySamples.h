#pragma once

// Sample state of the three-day event for the window tests: its two activities open, the development server's
// sample configuration, a role's state part way through the event, and a role holding grid shards and shop coins.

#include <cstdint>

#include "GameProto/net/EventThreeDay.h"

namespace LumoGame::testing {

// The shard that lights the board's grids and the coin of the event's shop.
inline constexpr uint32_t kThreeDayShard = 81001;
inline constexpr uint32_t kThreeDayCoin = 81002;

// The activities 108 and 109 open, ending `secondsLeft` from now.
void OpenThreeDayActivities(uint32_t secondsLeft);
// A role part way through: grid 5 lit, tasks at various progress with task 4 claimed, 300 diamonds topped up and
// ten of the second goods exchanged.
net::CSNotifyThreeDayActData ThreeDayMidEventData();
void FillThreeDaySamples(uint32_t shards = 2, uint32_t coins = 20);
void ClearThreeDaySamples();

}  // namespace LumoGame::testing
