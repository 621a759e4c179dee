#pragma once

// A level-20 role in the robe (star 1), owning the ten-star coat at star 7, holding the cloak's item and two robe
// fragments, with the wardrobe and the bonds open and, when asked, the weapon tabs too.

namespace LumoGame::testing {

void FillCostumeSamples(bool weaponTabs);

}  // namespace LumoGame::testing
