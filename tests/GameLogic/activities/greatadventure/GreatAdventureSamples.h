#pragma once

// Sample state of the dice board for the window tests: its activity open, a board of twenty cells with the
// marker on cell 4 after one lap, five shop tiers (tier 2 open, tier 3 four purchases short), tasks, gifts and
// a role holding dice.

namespace LumoGame::testing {

void FillGreatAdventureSamples();

}  // namespace LumoGame::testing
