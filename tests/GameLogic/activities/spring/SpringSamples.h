#pragma once

// Sample spring festival, totem challenge and snatch treasure state for the window tests, on the welfare samples'
// server clock.

#include <cstdint>
#include <initializer_list>

namespace LumoGame::testing {

// A role with words, the festival's activity types open, and every page's configuration and state.
void FillSpringSamples(std::initializer_list<int32_t> types = {41, 42, 43, 45});
// The totem's awards and a day of 3 free and 2 buyable challenges, 1 bought and 4 fought.
void FillTotemSamples();
// Three cells (the second drawn a minute ago), two coming prizes, 12 tickets and 5 to fetch.
void FillSnatchSamples();
void ClearBoardEventSamples();

}  // namespace LumoGame::testing
