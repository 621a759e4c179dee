#pragma once

// A level-30 role with the azure bell active at star 1 and level 1 (resonating with the crimson mirror), the
// mirror's eight chips ready to activate, two chips of the thunder seal, draw tokens, a resonance stone and
// refining ore, two draw records, and the treasures open.

namespace LumoGame::testing {

void FillTreasureSamples();

}  // namespace LumoGame::testing
