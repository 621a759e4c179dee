#pragma once

// A role of level 12 with summon materials, two freed summons (the dragon awakened and worn, on the fight list)
// and a furnace of level 2, as the summon windows and their tests show them.

namespace LumoGame::testing {

void FillSummonSamples();

}  // namespace LumoGame::testing
