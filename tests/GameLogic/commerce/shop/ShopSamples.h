#pragma once

// A role with shop data as the development server sends it, for the shop's window tests: diamond packs of 6,
// 30 and 30 (the second bought), a gift bag, box state, quick-buy entries and the advertisement rows.

namespace LumoGame::testing {

void FillShopSamples();

}  // namespace LumoGame::testing
