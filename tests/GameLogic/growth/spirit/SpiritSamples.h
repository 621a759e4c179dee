#pragma once

// A role with 5000 attack and 800 guard that owns the jade fox (level 2, second star, fighting) and the ember
// crane (level 1, first star), with the crane and the moon hare in the complete "Fox and crane" formation and a
// lone fox in "Three moons".

namespace LumoGame::testing {

void FillSpiritSamples();
// The same with the fox fire in slot 1, slot 2 locked at 30 of 100, the crane's call in the skill bag, three spirit
// seals and six spirit essences.
void FillSpiritSkillSamples();

}  // namespace LumoGame::testing
