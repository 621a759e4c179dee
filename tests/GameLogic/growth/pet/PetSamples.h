#pragma once

// A level-30 role with the dusk bat (level 30, first step, its phantom skin at its top star) on the left card,
// nine stripe tiger fragments (one short of the tiger), pet food, the shell token and gold, with the pet window's
// functions open except the second card.

namespace LumoGame::testing {

void FillPetSamples();

}  // namespace LumoGame::testing
