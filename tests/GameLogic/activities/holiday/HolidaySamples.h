#pragma once

// Sample festival and fireworks state for the window tests: the open strands, every strand's configuration and
// the role's progress, on the welfare samples' server clock.

#include <cstdint>
#include <initializer_list>

namespace LumoGame::testing {

constexpr uint32_t kFirework = 86001;

// A role holding words and fireworks, the activity types open, and every strand's configuration and state.
void FillHolidaySamples(std::initializer_list<int32_t> types = {34, 35, 36, 37, 38});
void FillFireworksSamples();
void ClearHolidaySamples();

}  // namespace LumoGame::testing
