#pragma once

// The logged-in role's model. The data center creates it on the first successful role login (a reconnect keeps
// it), fills it from the role data and drops it at logout.

#include <cstdint>

namespace net {
struct CSRoleData;
}  // namespace net

namespace LumoGame {

class PlayerData;
class PlayerEquipData;

// The current model, or null when no role is logged in.
PlayerData* CurPlayerData();
// The current model, made when there is none.
PlayerData& CreateCurPlayerData();
void DropCurPlayerData();
// Applies the blocks that the role data carries, in the order the model relies on; nothing without a model.
void ApplyRoleData(const net::CSRoleData& roleData, bool isDirty);

// The role's body type; 1 (male) when no role is logged in.
int32_t CurrentPlayerBodyType();
// The role's level; 0 when no role is logged in.
int32_t CurrentPlayerLevel();
// What the logged-in role holds of an item, in the bag or the wallet; `otherwise` when no role is logged in. An
// item's tips read this, also when opened from a reward cell, whose count is what the reward pays.
uint32_t CurrentPlayerHeldNum(uint32_t itemId, uint32_t otherwise);
// The logged-in role's bag and equipment, or null.
PlayerEquipData* CurrentPlayerEquipData();

}  // namespace LumoGame
