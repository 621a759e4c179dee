/*
 * Collects changes to an actor's attributes and applies them to its attribute record. Added
 * impacts go into one list ordered by priority, merging where they can; a refresh then groups them
 * by add type and applies each to the record in place. The record's switches are all generated
 * from LUMO_ACTOR_ATTRS, so setting, reading and calculating cover the same attributes.
 */
#include "BattleCore/actors/ActorAttr.h"

#include "GameProto/battle/ActorAttr.h"

namespace BattleCore {

namespace {
// The attribute's storage as FP, converted back by floor for the int ones.
void Store(FP& field, FP value) { field = value; }
void Store(int32_t& field, FP value) { field = value.AsInt(); }
FP Load(FP field) { return field; }
FP Load(int32_t field) { return FP(field); }
}  // namespace

void ActorAttrData::SetAttr(ActorAttrDataType type, FP value) {
  switch (type) {
#define LUMO_ATTR_SET(field, enumerator, id, kind) \
  case ActorAttrDataType::enumerator:              \
    Store(field, value);                           \
    break;
    LUMO_ACTOR_ATTRS(LUMO_ATTR_SET)
#undef LUMO_ATTR_SET
    default:
      break;
  }
}

FP ActorAttrData::GetAttr(ActorAttrDataType type) const {
  switch (type) {
#define LUMO_ATTR_GET(field, enumerator, id, kind) \
  case ActorAttrDataType::enumerator:              \
    return Load(field);
    LUMO_ACTOR_ATTRS(LUMO_ATTR_GET)
#undef LUMO_ATTR_GET
    default:
      return FP::Zero;
  }
}

// The result is stored after each impact, so an int field drops its fraction every time, not once
// at the end: 6 with two separate 0.25 percent impacts goes 7.5 to 7, then 8.75 to 8, where an FP
// field reaches 9.375.
void ActorAttrData::CalImpact(const ActorAttrImpactData& impact) {
  switch (impact.m_dataType) {
#define LUMO_ATTR_CAL(field, enumerator, id, kind) \
  case ActorAttrDataType::enumerator:              \
    Store(field, impact.CalAddVal(Load(field)));   \
    break;
    LUMO_ACTOR_ATTRS(LUMO_ATTR_CAL)
#undef LUMO_ATTR_CAL
    default:
      break;
  }
}

FP ActorAttrImpactData::CalAddVal(FP base) const {
  switch (m_addType) {
    case ActorAttrAddType::ABSOLUTE_VAL:
      return base + m_value;
    case ActorAttrAddType::SUM_PERCENT_VAL:
    case ActorAttrAddType::MUL_PERCENT_VAL:
      // The value is a fraction of the current base: 0.25 on 200 gives 250. Entries of either
      // percent type that were not merged therefore compound.
      return base + base * m_value;
    default:
      return base;
  }
}

void ActorAttrImpactData::UpdateData(ActorAttrDataType dataType, ActorAttrAddType addType, FP value) {
  m_dataType = dataType;
  m_addType = addType;
  m_value = value;
}

void ActorAttrImpactMgr::InitFromPool() {
  m_changed = {};
  m_name.clear();
  ClearImpact();
}

void ActorAttrImpactMgr::AddAttrImpact(ActorAttrDataType dataType, ActorAttrAddType addType, FP value) {
  if (dataType == ActorAttrDataType::None) return;
  MergeAttrImpact(ActorAttrImpactData(dataType, addType, value));
}

void ActorAttrImpactMgr::AddAttrImpact(const ResAttrImpactData& resData, FP addedValue) {
  if (resData.DataType == 0 || resData.Value == FP::Zero) return;
  AddAttrImpact(static_cast<ActorAttrDataType>(resData.DataType), static_cast<ActorAttrAddType>(resData.AddType),
                resData.Value + addedValue);
}

// Keeps m_listEffect in ascending priority. The scan stops at the first higher priority, so a new
// entry lands behind its equals: 2 added to 1, 2, 2, 5 goes in at index 3.
void ActorAttrImpactMgr::MergeAttrImpact(const ActorAttrImpactData& impact) {
  size_t at = 0;
  for (; at < m_listEffect.size(); ++at) {
    ActorAttrImpactData& effect = m_listEffect[at];
    if (effect.m_priority > impact.m_priority) break;
    if (effect.CanMerge(impact)) {
      effect.Merge(impact);
      return;
    }
  }
  m_listEffect.insert(m_listEffect.begin() + static_cast<std::ptrdiff_t>(at), impact.Clone());
}

void ActorAttrImpactMgr::ClearImpact() {
  m_listEffect.clear();
  m_listAbEffect.clear();
  m_listRelEffect.clear();
  m_listMulEffect.clear();
}

// Works on the values already in attrs, so a second call on the same record applies every impact
// again. The three lists point into m_listEffect, whose elements can move on insertion, and so are
// rebuilt here each time.
void ActorAttrImpactMgr::RefreshFinalAttr(ActorAttrData& attrs) {
  m_listAbEffect.clear();
  m_listRelEffect.clear();
  m_listMulEffect.clear();
  for (const ActorAttrImpactData& effect : m_listEffect) {
    switch (effect.m_addType) {
      case ActorAttrAddType::ABSOLUTE_VAL:
        m_listAbEffect.push_back(&effect);
        break;
      case ActorAttrAddType::SUM_PERCENT_VAL:
        m_listRelEffect.push_back(&effect);
        break;
      case ActorAttrAddType::MUL_PERCENT_VAL:
        m_listMulEffect.push_back(&effect);
        break;
      default:
        break;
    }
  }
  // Absolute values go first so that percentages also scale them: 100 with +20 and 0.5 gives 180,
  // while the reverse order would give 170.
  CalAttrList(attrs, m_listAbEffect);
  CalAttrList(attrs, m_listRelEffect);
  CalAttrList(attrs, m_listMulEffect);
}

void ActorAttrImpactMgr::CalAttrList(ActorAttrData& attrs, const std::vector<const ActorAttrImpactData*>& list) {
  for (const ActorAttrImpactData* effect : list) attrs.CalImpact(*effect);
}

}  // namespace BattleCore
