#pragma once

// The tip of an item short, naming the item ("Not enough: <item>"), as the growth windows show it when a cost's
// material is missing.

#include <cstdint>

namespace LumoGame {

void ShowItemShortTip(uint32_t itemId);

}  // namespace LumoGame
