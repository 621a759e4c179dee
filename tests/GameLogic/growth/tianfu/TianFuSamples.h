#pragma once

// A role of level 12 with 5000 diamonds, 500 QiYuan and 300 QiHun true qi and 25 talent sand; two QiYuan pieces
// worn in positions 2 and 3, a QiHun worn in the centre, four QiYuan and one QiHun in the bag; the normal track at
// position 3 and the gold track at 7.

#include <cstdint>

#include "GameProto/net/Talent.h"

namespace LumoGame::testing {

void FillTianFuSamples();
net::CSQiYuanEntry QiYuan(uint32_t gid, uint32_t id, uint32_t level, uint8_t pos = 0);

}  // namespace LumoGame::testing
