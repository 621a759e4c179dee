/*
 * Keeps a list with at most one impact per pair of attribute and add type, folds percentages into
 * flat values, and turns the list into a fight score. Bonuses come in through AddAttrImpact,
 * AddRow or Merge; CalculateAttr then rewrites the list in place.
 */
#include "GameLogic/player/AttrImpactList.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/equipment/AttrDataConfigMgr.h"

namespace LumoGame {

namespace {

constexpr int32_t kAbsolute = 1;
constexpr int32_t kSumPercent = 2;
constexpr int32_t kMulPercent = 3;

// Takes the first impact of the attribute out of the list and answers its value.
bool TakeFirstOfType(std::vector<AttrImpact>& list, int32_t dataType, float& value) {
  // Erasing the match marks it as used, so what remains in the list afterwards is the percentages
  // without a flat value.
  auto found = std::find_if(list.begin(), list.end(), [&](const AttrImpact& e) { return e.m_dataType == dataType; });
  if (found == list.end()) return false;
  value = found->m_value;
  list.erase(found);
  return true;
}

}  // namespace

void ActorAttrImpactMgr::AddAttrImpact(int32_t dataType, int32_t addType, float value) {
  if (dataType == 0) return;
  for (AttrImpact& effect : m_listEffect) {
    if (effect.m_dataType == dataType && effect.m_addType == addType) {
      effect.m_value += value;
      return;
    }
  }
  m_listEffect.push_back({dataType, addType, value});
}

void ActorAttrImpactMgr::AddRow(const ResDef::ResAttrImpactData& row, float ratio) {
  // The size test looks at the raw value, before the ratio: 0.002 with ratio 0.1 is still added,
  // as 0.0002.
  if (row.DataType == 0 || std::fabs(row.Value) < 0.001f) return;
  AddAttrImpact(row.DataType, row.AddType, row.Value * ratio);
}

void ActorAttrImpactMgr::Merge(const ActorAttrImpactMgr& other) {
  for (const AttrImpact& effect : other.m_listEffect)
    AddAttrImpact(effect.m_dataType, effect.m_addType, effect.m_value);
}

void ActorAttrImpactMgr::CalculateAttr() {
  std::vector<AttrImpact> absolute, relative, multiply;
  for (const AttrImpact& effect : m_listEffect) {
    if (effect.m_addType == kAbsolute) absolute.push_back(effect);
    if (effect.m_addType == kSumPercent) relative.push_back(effect);
    if (effect.m_addType == kMulPercent) multiply.push_back(effect);
  }
  for (AttrImpact& flat : absolute) {
    float percent = 0;
    // Both kinds multiply in turn: flat 100 with 0.2 and then 0.1 gives 100 * 1.2 * 1.1 = 132.
    if (TakeFirstOfType(relative, flat.m_dataType, percent)) flat.m_value *= percent + 1;
    if (TakeFirstOfType(multiply, flat.m_dataType, percent)) flat.m_value *= percent + 1;
  }
  absolute.insert(absolute.end(), relative.begin(), relative.end());
  absolute.insert(absolute.end(), multiply.begin(), multiply.end());
  m_listEffect = std::move(absolute);
}

// Answers the first match of any add type. The pointer leads into the list, so do not keep it
// across a call that changes the impacts.
const AttrImpact* ActorAttrImpactMgr::GetOneTypeData(int32_t dataType) const {
  for (const AttrImpact& effect : m_listEffect) {
    if (effect.m_dataType == dataType) return &effect;
  }
  return nullptr;
}

uint32_t ActorAttrImpactMgr::GetFightScore() const {
  double sum = 0, base = 1, factor = 1;
  for (const AttrImpact& effect : m_listEffect) {
    const ResDef::AttrDataConfig* row = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(effect.m_dataType);
    if (row == nullptr) continue;
    float part = effect.m_value * row->FightValWeight;
    if (row->FightValType == 1) sum += part;
    if (row->FightValType == 2) base += part;
    if (row->FightValType == 3) factor *= part + 1;
  }
  // With sum 100, base 1 + 0.2 and factor 1.1 the score is 132. The 0.5 rounds to the nearest
  // whole number; without a type 1 part, the sum and so the score are 0.
  return static_cast<uint32_t>(static_cast<int64_t>(factor * (base * sum) + 0.5));
}

}  // namespace LumoGame
