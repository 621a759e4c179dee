#pragma once

// The attributes that the growth features give the role itself, gathered as the client's attribute lists gather
// them: flat amounts, and percentages that scale the flat amount of their type.

#include <array>
#include <cstdint>
#include <map>

#include "GameProto/res/SharedSub.h"
#include "devserver/store/AccountStore.h"

namespace devserver {

// Impacts by add type (1 flat, 2 summed percentage, 3 multiplied percentage) and attribute id, each summed.
struct AttrImpacts {
  std::map<int32_t, double> flat;
  std::map<int32_t, double> sumPercent;
  std::map<int32_t, double> mulPercent;

  void Add(int32_t attrId, int32_t addType, double value);
  template <size_t N>
  void AddList(const std::array<ResDef::ResAttrImpactData, N>& list, double scale = 1) {
    for (const auto& entry : list) Add(entry.DataType, entry.AddType, entry.Value * scale);
  }
  // A flat amount scaled by the percentages of its type; a percentage without a flat amount stays a percentage.
  std::map<int32_t, double> Fold() const;
};

// The realm's current level, the active techniques, the pills eaten, the meridians, the worn talent pieces, the
// spirit root's souls and the bonus each spirit's level and star give the role.
void AddRealmAttrs(const StoredRole& role, AttrImpacts& impacts);
void AddTechniqueAttrs(const StoredRole& role, AttrImpacts& impacts);
void AddPillAttrs(const StoredRole& role, AttrImpacts& impacts);
void AddMeridianAttrs(const StoredRole& role, AttrImpacts& impacts);
void AddTalentAttrs(const StoredRole& role, AttrImpacts& impacts);
void AddSpiritRootAttrs(const StoredRole& role, AttrImpacts& impacts);
void AddSpiritRoleAttrs(const StoredRole& role, AttrImpacts& impacts);
// The bonds and the completed chapters of the role's hero cards (defined beside the hero cards' handlers).
void AddHeroCardAttrs(const StoredRole& role, AttrImpacts& impacts);
// What each pet gives the role at its level (scaled by its quality step's factor) and its skins at their stars
// (defined beside the pets' handlers); the owned head frames, chat frames and titles (beside the heads' handlers).
void AddPetRoleAttrs(const StoredRole& role, AttrImpacts& impacts);
void AddHeadAttrs(const StoredRole& role, AttrImpacts& impacts);
// The quality suit of the six worn pieces' lowest grade and quality and the wake-up suit of their lowest star
// level (beside the equipment's handlers).
void AddEquipSuitAttrs(const StoredRole& role, AttrImpacts& impacts);
// The percentages that the fed souls of the mount, the wing and the spirit root give, which scale the role's own
// amounts of their attributes (beside the souls' handlers; their flat amounts count with their owners').
void AddSoulPercentAttrs(const StoredRole& role, AttrImpacts& impacts);
// What the favour levels reached with the sect's NPCs give (beside the sect's handlers).
void AddSectNpcAttrs(const StoredRole& role, AttrImpacts& impacts);

// Every growth feature's attributes of the role, as above.
void AddGrowthAttrs(const StoredRole& role, AttrImpacts& impacts);

// The power the spirit window lists for each of the role's spirits, summed; a relative star entry counts as that
// share of the role's own attribute.
uint32_t SpiritsFight(const StoredRole& role, const std::map<int32_t, double>& roleAttributes);

}  // namespace devserver
