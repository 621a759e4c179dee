/*
 * Keeps pooled impact records in one list, where adding an impact either sums into the record of
 * the same add type and attribute or inserts a clone. CalculateAttr spreads that list over three
 * side lists, folds percentages into flat values and puts the rest back, so the side lists are
 * empty between calls. GetOneTypeData and GetFightScore read the list as it stands, so their
 * results differ before and after CalculateAttr. Records leave through the pool's Free.
 */
#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"

#include <cmath>

#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"

namespace LumoGame {

namespace {

// Compared with the row's own value, before any ratio: 0.0005 is skipped even at ratio 10, while
// 0.5 at ratio 0.001 is still added.
constexpr float kMinRowValue = 0.001f;

GameMemPool<ActorAttrImpactData>& Pool() { return GameMemPool<ActorAttrImpactData>::Instance(); }

// Moves out the first impact of the attribute, or null.
ActorAttrImpactPtr TakeFirstOfType(std::vector<ActorAttrImpactPtr>& list, int32_t dataType) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->m_dataType != dataType) continue;
    ActorAttrImpactPtr found = std::move(*it);
    list.erase(it);
    return found;
  }
  return nullptr;
}

// Takes over the percentage and returns it to the pool, so it can't be applied twice. A flat 200
// with 0.25 becomes 250.
void Scale(ActorAttrImpactData& flat, ActorAttrImpactPtr percent) {
  if (!percent) return;
  flat.m_value = (percent->m_value + 1) * flat.m_value;
  Pool().Free(std::move(percent));
}

void FreeAll(std::vector<ActorAttrImpactPtr>& list) {
  for (auto& impact : list) Pool().Free(std::move(impact));
  list.clear();
}

}  // namespace

void ActorAttrImpactData::UpdateData(int32_t dataType, int32_t addType, float value) {
  m_dataType = dataType;
  m_addType = addType;
  m_value = value;
}

bool ActorAttrImpactData::CanMerge(const ActorAttrImpactData& other) const {
  return m_addType == other.m_addType && m_dataType == other.m_dataType;
}

ActorAttrImpactPtr ActorAttrImpactData::Clone() const {
  ActorAttrImpactPtr copy = Pool().Alloc();
  copy->UpdateData(m_dataType, m_addType, m_value);
  copy->m_priority = m_priority;
  return copy;
}

void ActorAttrImpactData::Init() {
  m_value = 0;
  m_priority = 0;
}

void ActorAttrImpactMgr::AddAttrImpact(int32_t dataType, int32_t addType, float value) {
  if (dataType == 0) return;
  ActorAttrImpactPtr record = Pool().Alloc();
  record->UpdateData(dataType, addType, value);
  // A reused record could still carry an old priority: InitFromPool does nothing and UpdateData
  // doesn't touch it.
  record->m_priority = 0;
  MergeAttrImpact(*record);
  // The merge only read or cloned the scratch record, so it can go back at once.
  Pool().Free(std::move(record));
}

void ActorAttrImpactMgr::AddAttrImpact(std::span<const ResDef::ResAttrImpactData> rows, float ratio) {
  for (const auto& row : rows) {
    if (row.DataType != 0 && std::fabs(row.Value) >= kMinRowValue)
      AddAttrImpact(row.DataType, row.AddType, row.Value * ratio);
  }
}

void ActorAttrImpactMgr::AddAttrImpact(const ResDef::ResAttrImpactData& row) {
  if (row.DataType != 0 && std::fabs(row.Value) >= kMinRowValue) AddAttrImpact(row.DataType, row.AddType, row.Value);
}

void ActorAttrImpactMgr::MergeAttrImpact(const ActorAttrImpactData& record) {
  auto it = m_listEffect.begin();
  // The search ends at the first higher priority, which is also the insertion point: with
  // priorities 0, 0, 5, a new 0 goes in third. A matching record beyond that point is not merged.
  for (; it != m_listEffect.end() && (*it)->m_priority <= record.m_priority; ++it) {
    if ((*it)->CanMerge(record)) {
      (*it)->Merge(record);
      return;
    }
  }
  m_listEffect.insert(it, record.Clone());
}

void ActorAttrImpactMgr::Merge(const ActorAttrImpactMgr& other) {
  for (const auto& impact : other.m_listEffect) MergeAttrImpact(*impact);
}

// Flat 100 with a sum percentage of 0.2 and a multiplied one of 0.5 becomes 120, then 180. The
// percentages used are gone, so a second call changes nothing, but one added later scales the
// folded 180.
void ActorAttrImpactMgr::CalculateAttr() {
  FreeAll(m_listAbEffect);
  FreeAll(m_listRelEffect);
  FreeAll(m_listMulEffect);
  for (auto& impact : m_listEffect) {
    switch (static_cast<ActorAttrAddType>(impact->m_addType)) {
      case ActorAttrAddType::ABSOLUTE_VAL:
        m_listAbEffect.push_back(std::move(impact));
        break;
      case ActorAttrAddType::SUM_PERCENT_VAL:
        m_listRelEffect.push_back(std::move(impact));
        break;
      case ActorAttrAddType::MUL_PERCENT_VAL:
        m_listMulEffect.push_back(std::move(impact));
        break;
      // Other add types, 0 included, stay in the list until this point and are dropped here.
      default:
        Pool().Free(std::move(impact));
        break;
    }
  }
  // Only emptied pointers are left; they must go before the list is filled again.
  m_listEffect.clear();
  for (auto& flat : m_listAbEffect) {
    Scale(*flat, TakeFirstOfType(m_listRelEffect, flat->m_dataType));
    Scale(*flat, TakeFirstOfType(m_listMulEffect, flat->m_dataType));
  }
  // The new order is flat values, then unmatched sum percentages, then unmatched multiplied ones,
  // whatever their priorities.
  for (auto* list : {&m_listAbEffect, &m_listRelEffect, &m_listMulEffect}) {
    for (auto& impact : *list) m_listEffect.push_back(std::move(impact));
    list->clear();
  }
}

void ActorAttrImpactMgr::ClearImpact() {
  FreeAll(m_listEffect);
  FreeAll(m_listAbEffect);
  FreeAll(m_listRelEffect);
  FreeAll(m_listMulEffect);
}

// Gives the first record of the attribute, of whichever add type. The manager still owns it, and
// CalculateAttr or ClearImpact may free it.
ActorAttrImpactData* ActorAttrImpactMgr::GetOneTypeData(int32_t dataType) const {
  for (const auto& impact : m_listEffect) {
    if (impact->m_dataType == dataType) return impact.get();
  }
  return nullptr;
}

// Weighted values of 200 (type 1), 0.1 (type 2) and 0.2 (type 3) give 200 * 1.1 * 1.2 = 264.
// Without a type 1 value the score is 0. The add type plays no part.
uint32_t ActorAttrImpactMgr::GetFightScore() const {
  double sum = 0, base = 1, mul = 1;
  for (const auto& impact : m_listEffect) {
    const ResDef::AttrDataConfig* row = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(impact->m_dataType);
    if (row == nullptr) continue;
    const float p = impact->m_value * row->FightValWeight;
    switch (row->FightValType) {
      case 1:
        sum += p;
        break;
      case 2:
        base += p;
        break;
      case 3:
        mul *= p + 1;
        break;
      default:
        break;
    }
  }
  // A negative total wraps as the signed score would.
  return static_cast<uint32_t>(static_cast<int64_t>(mul * (base * sum) + 0.5));
}

}  // namespace LumoGame
