#pragma once

// What the item model needs to know of the logged-in role, read from the data center.

#include <cstdint>

namespace LumoGame {

class PlayerEquipData;

// The role's body type; 1 (male) when no role is logged in.
int32_t CurrentPlayerBodyType();
// The logged-in role's bag and equipment, or null.
PlayerEquipData* CurrentPlayerEquipData();

}  // namespace LumoGame
