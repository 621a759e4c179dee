#pragma once

#include <cstdint>

namespace LumoGame {

// How an item cell arranges its equipment marks for a use.
enum class EquipItemShowType : int32_t { Equipped = 0, BagEquip = 1, BagItem = 2, Forge = 3, Tips = 4, Max = 5 };

}  // namespace LumoGame
