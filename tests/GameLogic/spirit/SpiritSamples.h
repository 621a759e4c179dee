#pragma once

// A role with 5000 attack and 800 guard that owns the jade fox (level 2, second star, fighting) and the ember
// crane (level 1, first star), with the crane and the moon hare in the complete "Fox and crane" formation and a
// lone fox in "Three moons".

namespace LumoGame::testing {

void FillSpiritSamples();

}  // namespace LumoGame::testing
