#pragma once

// The attribute bonuses that the role's pages add up: impacts merged per (attribute, add type), folded into flat
// values and scored. Unlike the battle kernel's manager it works in plain floats, as the pages show them.

#include <cstdint>
#include <string>
#include <vector>

#include "GameProto/res/SharedSub.h"

namespace LumoGame {

struct AttrImpact {
  int32_t m_dataType = 0;
  int32_t m_addType = 0;
  float m_value = 0;
};

class ActorAttrImpactMgr {
 public:
  explicit ActorAttrImpactMgr(std::string name = {}) : m_name(std::move(name)) {}

  // Attribute type 0 is ignored.
  void AddAttrImpact(int32_t dataType, int32_t addType, float value);
  // Rows without an attribute or with a value under 0.001 in size are skipped.
  template <class Rows>
  void AddAttrImpact(const Rows& rows, float ratio) {
    for (const ResDef::ResAttrImpactData& row : rows) AddRow(row, ratio);
  }
  void Merge(const ActorAttrImpactMgr& other);
  void ClearImpact() { m_listEffect.clear(); }
  // Folds each percentage into the flat value of its attribute; percentages without one stay as they are.
  void CalculateAttr();
  const AttrImpact* GetOneTypeData(int32_t dataType) const;
  uint32_t GetFightScore() const;

  const std::vector<AttrImpact>& listEffect() const { return m_listEffect; }
  const std::string& Name() const { return m_name; }

 private:
  void AddRow(const ResDef::ResAttrImpactData& row, float ratio);

  std::string m_name;
  std::vector<AttrImpact> m_listEffect;
};

}  // namespace LumoGame
