#pragma once

// The role's own attributes and the fighting value they make: its base, which the battle gives every role, its
// worn equipment, its mount and its wing, weighed by the client's attribute table; and the power that each growth
// feature lists in its own window, which the total counts as it stands.

#include <cstdint>
#include <map>

#include "devserver/AccountStore.h"

namespace devserver {

// The health and damage every role fights with before its growth.
constexpr int32_t kRoleBaseHp = 3000;
constexpr int32_t kRoleBaseDamage = 150;

// One attribute of the worn equipment, summed over the worn pieces.
float EquipAttr(const StoredRole& role, int32_t attrId);

// The role's attributes by attribute id: every attribute of the client's attribute table that the role has.
std::map<int32_t, double> RoleAttributes(const StoredRole& role);

// The fight score of a set of attributes: flat (1), joint rate (2) and separate rate (3) attributes by their
// fight type and weight; an attribute without a row counts nothing.
uint32_t FightScore(const std::map<int32_t, double>& attributes);

// The power each growth feature lists: the summons, the magic treasures, the formations, the TianGong, the ShenJi,
// the five-element tokens, the seals and the pets on the battle cards (each defined beside its feature's handlers).
uint32_t SummonsFight(const StoredRole& role);
uint32_t TreasuresFight(const StoredRole& role);
uint32_t FormationsFight(const StoredRole& role);
uint32_t TianGongFight(const StoredRole& role);
uint32_t ShenJiFight(const StoredRole& role);
uint32_t TokenFight(const StoredRole& role);
uint32_t SealsFight(const StoredRole& role);
uint32_t BattlePetsFight(const StoredRole& role);

// The role's fighting value, as its base data and the other players see it: its attributes' score and the power
// of every growth feature, one figure wherever it is shown.
uint32_t RoleFight(const StoredRole& role);

}  // namespace devserver
