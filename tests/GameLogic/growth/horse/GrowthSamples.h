#pragma once

// Sample mount, wing and pill states for the window tests: a role of level 30 whose mount is at level 11 of stage 2
// with three skills and a fed soul, whose wing is at level 12 and worn, and who has eaten two Qi pills.

namespace LumoGame {
class UIManager;
}

namespace LumoGame::testing {

void FillGrowthSamples();
// The same role with the spirit root's pool at level 2 with its five elements, four metal essences and one fire
// essence in the bag, and two metal essences fed.
void FillSpiritRootSamples();
// What a logout clears of the two above, so that the next test's role starts from nothing: the mount, the souls,
// the wing, the spirit root, the pills, the opened features and the role.
void ClearGrowthSamples();
// The pill page, which lives in the realm window, on a window of its own.
void OpenPillPage(UIManager& mgr);

}  // namespace LumoGame::testing
