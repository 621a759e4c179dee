#pragma once

// Texts the form pages share.

#include <cstdint>
#include <string>

namespace LumoGame {

// "held/needed" of an item, green when enough is held and red when not.
std::string HeldOfNeeded(uint32_t itemId, uint32_t need);
// The goods name of an item, empty without a goods row.
std::string GoodsName(uint32_t itemId);

}  // namespace LumoGame
