#pragma once

// Adds up attribute bonuses outside the battle: costume bonds, spirit levels, talents and the like become a list
// of impacts, one per (add type, attribute), folded into flat values and scored with the attribute table's
// fight weights.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "GameLogic/framework/core/GameMemPool.h"
#include "GameProto/res/SharedSub.h"

namespace LumoGame {

enum class ActorAttrAddType : int32_t {
  INVAL_VAL = 0,
  ABSOLUTE_VAL = 1,     // a flat amount
  SUM_PERCENT_VAL = 2,  // a fraction added to 1
  MUL_PERCENT_VAL = 3,  // a fraction multiplied in
};

class ActorAttrImpactData : public IMemPoolObject {
 public:
  void InitFromPool() override {}
  void Destroy() override {}

  void UpdateData(int32_t dataType, int32_t addType, float value);
  bool CanMerge(const ActorAttrImpactData& other) const;
  void Merge(const ActorAttrImpactData& other) { m_value += other.m_value; }
  std::unique_ptr<ActorAttrImpactData> Clone() const;
  void Init();

  int32_t m_addType = 0;
  int32_t m_dataType = 0;
  float m_value = 0;
  int32_t m_priority = 0;
};

using ActorAttrImpactPtr = std::unique_ptr<ActorAttrImpactData>;

class ActorAttrImpactMgr {
 public:
  explicit ActorAttrImpactMgr(std::string name = {}) : m_name(std::move(name)) {}
  ~ActorAttrImpactMgr() { ClearImpact(); }
  ActorAttrImpactMgr(const ActorAttrImpactMgr&) = delete;
  ActorAttrImpactMgr& operator=(const ActorAttrImpactMgr&) = delete;
  ActorAttrImpactMgr(ActorAttrImpactMgr&&) = default;
  ActorAttrImpactMgr& operator=(ActorAttrImpactMgr&&) = default;

  const std::string& Name() const { return m_name; }
  const std::vector<ActorAttrImpactPtr>& listEffect() const { return m_listEffect; }

  void AddAttrImpact(int32_t dataType, int32_t addType, float value);
  void AddAttrImpact(std::span<const ResDef::ResAttrImpactData> rows, float ratio);
  void AddAttrImpact(const ResDef::ResAttrImpactData& row);
  // Folds the record into the list; the record itself never joins it.
  void MergeAttrImpact(const ActorAttrImpactData& record);
  void Merge(const ActorAttrImpactMgr& other);
  // Percentages scale the flat value of their attribute; percentages without one stay as they are.
  void CalculateAttr();
  void ClearImpact();
  ActorAttrImpactData* GetOneTypeData(int32_t dataType) const;
  uint32_t GetFightScore() const;

 private:
  std::string m_name;
  std::vector<ActorAttrImpactPtr> m_listEffect;
  std::vector<ActorAttrImpactPtr> m_listAbEffect;
  std::vector<ActorAttrImpactPtr> m_listRelEffect;
  std::vector<ActorAttrImpactPtr> m_listMulEffect;
};

}  // namespace LumoGame
