#pragma once

// The role's own attributes and the fighting value they make: its base, which the battle gives every role, its
// worn equipment with its suits, its mount and its wing, its realm, techniques, pills, meridians, talents, spirit root,
// hero cards, what its pets give it, its owned head frames, chat frames and titles, the percentages of its fed souls
// and the favour of the sect's NPCs, weighed by the client's attribute table; and the power that each companion and
// collection feature lists in its own window, which the total counts as it stands.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "GameProto/res/SharedSub.h"
#include "devserver/store/AccountStore.h"

namespace devserver {

// The health and damage every role fights with before its growth.
constexpr int32_t kRoleBaseHp = 3000;
constexpr int32_t kRoleBaseDamage = 150;
// The attribute ids of health and damage.
constexpr int32_t kRoleHealthAttr = 1;
constexpr int32_t kRoleDamageAttr = 2;

// One attribute of the worn equipment, summed over the worn pieces.
float EquipAttr(const StoredRole& role, int32_t attrId);

// The role's attributes by attribute id: every attribute of the client's attribute table that the role has, from
// every source above. The battle takes its health and damage from here, so the fight value and the fight agree.
std::map<int32_t, double> RoleAttributes(const StoredRole& role);

// The fight score of a set of attributes: flat (1), joint rate (2) and separate rate (3) attributes by their
// fight type and weight; an attribute without a row counts nothing.
uint32_t FightScore(const std::map<int32_t, double>& attributes);

// The fight weight of an attribute in the client's attribute table; 1 for an attribute without a row.
float AttrFightWeight(int32_t attrId);
// The attributes of the client's attribute table, each once.
std::vector<int32_t> FightAttrIds();

// The weighed sum of the positive flat entries of a list of attributes: the power that the windows of the forms
// and the costumes list for them.
template <size_t N>
double WeighedFlatFight(const std::array<ResDef::ResAttrImpactData, N>& attrs) {
  double fight = 0;
  for (const auto& entry : attrs) {
    if (entry.DataType != 0 && entry.AddType == 1 && entry.Value > 0)
      fight += entry.Value * AttrFightWeight(entry.DataType);
  }
  return fight;
}

// The attributes of one growth feature (its sum of an attribute type) weighed as the total weighs them: the power
// that the mount's and the wing's windows list.
template <class SumOfType>
uint32_t WeighedAttrFight(SumOfType sumOfType) {
  double fight = 0;
  for (const int32_t attrId : FightAttrIds())
    fight += sumOfType(static_cast<int16_t>(attrId)) * AttrFightWeight(attrId);
  return fight <= 0 ? 0 : static_cast<uint32_t>(fight);
}

// The power each growth feature lists: the summons, the magic treasures with their suits, the formations, the TianGong,
// the ShenJi, the five-element tokens, the seals, the pets on the battle cards, the forms and the costumes with their
// bonds (each defined beside its feature's handlers); the spirits' in GrowthAttrs.h.
uint32_t SummonsFight(const StoredRole& role);
uint32_t TreasuresFight(const StoredRole& role);
uint32_t FormationsFight(const StoredRole& role);
uint32_t TianGongFight(const StoredRole& role);
uint32_t ShenJiFight(const StoredRole& role);
uint32_t TokenFight(const StoredRole& role);
uint32_t SealsFight(const StoredRole& role);
uint32_t BattlePetsFight(const StoredRole& role);
uint32_t FormsFight(const StoredRole& role);
uint32_t CostumesFight(const StoredRole& role);

// The role's fighting value, as its base data and the other players see it: its attributes' score and the power
// of every growth feature, one figure wherever it is shown.
uint32_t RoleFight(const StoredRole& role);

}  // namespace devserver
