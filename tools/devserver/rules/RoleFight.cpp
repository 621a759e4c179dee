/*
 * Builds the role's attribute map and reduces it to one fighting value. RoleAttributes gathers
 * base, equipment, mount, wing and growth into AttrImpacts and folds them; FightScore weighs the
 * result, and RoleFight adds the powers that other features work out for themselves.
 */
#include "devserver/rules/RoleFight.h"

#include <algorithm>
#include <cstdint>

#include "GameProto/res/Attr.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/rules/GrowthAttrs.h"
#include "devserver/rules/GrowthRules.h"

namespace devserver {

namespace {

constexpr int32_t kFightFlat = 1;
constexpr int32_t kFightJointRate = 2;
constexpr int32_t kFightSeparateRate = 3;

double BaseAttr(int32_t attrId) {
  if (attrId == kRoleHealthAttr) return kRoleBaseHp;
  return attrId == kRoleDamageAttr ? kRoleBaseDamage : 0;
}

}  // namespace

std::map<int32_t, double> RoleAttributes(const StoredRole& role) {
  AttrImpacts impacts;
  for (const int32_t attrId : FightAttrIds()) {
    // These go in as flat amounts before folding, so the growth percentages scale them too.
    impacts.Add(attrId, 1,
                BaseAttr(attrId) + EquipAttr(role, attrId) + MountWingAttr(role, static_cast<int16_t>(attrId)));
  }
  AddGrowthAttrs(role, impacts);
  std::map<int32_t, double> attributes = impacts.Fold();
  std::erase_if(attributes, [](const auto& entry) { return entry.second == 0; });
  return attributes;
}

float AttrFightWeight(int32_t attrId) {
  const auto* row = FindRow<ResDef::AttrDataConfig>([&](const auto& r) { return r.AttrID == attrId; });
  return row == nullptr ? 1.0f : row->FightValWeight;
}

std::vector<int32_t> FightAttrIds() {
  std::vector<int32_t> ids;
  for (const ResDef::AttrDataConfig& row : ClientTable<ResDef::AttrDataConfig>()) {
    // An id listed twice would have its base and equipment added twice in RoleAttributes.
    if (row.AttrID != 0 && std::find(ids.begin(), ids.end(), row.AttrID) == ids.end()) ids.push_back(row.AttrID);
  }
  return ids;
}

uint32_t FightScore(const std::map<int32_t, double>& attributes) {
  double flat = 0, joint = 1, separate = 1;
  for (const auto& [attrId, value] : attributes) {
    const auto* row = FindRow<ResDef::AttrDataConfig>([&](const auto& r) { return r.AttrID == attrId; });
    if (row == nullptr) continue;
    const double weighed = value * row->FightValWeight;
    // With weighed values of 1000 flat, 0.1 and 0.2 joint, and 0.1 twice separate, the score is
    // 1000 * 1.3 * 1.21 = 1573. Without any flat value it is 0.
    if (row->FightValType == kFightFlat) flat += weighed;
    if (row->FightValType == kFightJointRate) joint += weighed;
    if (row->FightValType == kFightSeparateRate) separate *= 1 + weighed;
  }
  // Adding 0.5 makes the cast below round to the nearest whole number.
  const double score = separate * (joint * flat) + 0.5;
  return score <= 0 ? 0 : static_cast<uint32_t>(score);
}

uint32_t RoleFight(const StoredRole& role) {
  const std::map<int32_t, double> attributes = RoleAttributes(role);
  // Widening the first term makes the whole sum 64-bit, so it cannot wrap before it is capped
  // below.
  const uint64_t growth = uint64_t{SummonsFight(role)} + TreasuresFight(role) + FormationsFight(role) +
                          TianGongFight(role) + ShenJiFight(role) + TokenFight(role) + SealsFight(role) +
                          BattlePetsFight(role) + FormsFight(role) + CostumesFight(role) +
                          SpiritsFight(role, attributes);
  return static_cast<uint32_t>(std::min<uint64_t>(FightScore(attributes) + growth, UINT32_MAX));
}

}  // namespace devserver
