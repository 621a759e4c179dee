#pragma once

// An actor's 49 attributes and the modifier sets from which its final attributes are computed. Each set applies
// its absolute modifiers, then its summed percentages, then its multiplied percentages, rounding in FP at every
// step; the int attributes keep their integer part after each modifier. The server re-runs battles, so this order
// and its roundings are part of the result.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BattleCore/kernel/FMemPool.h"
#include "FixedMath/FP.h"
#include "Support/Callback.h"

namespace BattleCore {

struct ResAttrImpactData;

// Each attribute: its field, its enumerator, its id and whether it is held as a 32-bit integer.
#define LUMO_ACTOR_ATTRS(X)                                         \
  X(MaxHP, MaxHp, 1, INT)                                           \
  X(Damage, Damage, 2, FP)                                          \
  X(HurtThrough, HurtThrough, 3, FP)                                \
  X(JianDamage, JianDamage, 4, FP)                                  \
  X(NuDamage, NuDamage, 5, FP)                                      \
  X(ShanDamage, ShanDamage, 6, FP)                                  \
  X(FeiBiaoDamage, FeiBiaoDamage, 7, FP)                            \
  X(CollisionDamageReduce, CollisionDamageReduce, 8, FP)            \
  X(BulletDamageReduce, BulletDamageReduce, 9, FP)                  \
  X(DamageReduce, DamageReduce, 10, FP)                             \
  X(RecoveryHpVal, RecoveryHpVal, 11, FP)                           \
  X(CritAtkRatio, CritAtkRatio, 12, FP)                             \
  X(DodgeRatio, DodgeRatio, 13, FP)                                 \
  X(HitRatio, HitRatio, 14, FP)                                     \
  X(CritAtkMulti, CritAtkMulti, 15, FP)                             \
  X(HeadShotRatio, HeadShotRatio, 16, FP)                           \
  X(CollisionDamageReduceRatio, CollisionDamageReduceRatio, 17, FP) \
  X(BulletDamageReduceRatio, BulletDamageReduceRatio, 18, FP)       \
  X(DamageReduceRatio, DamageReduceRatio, 19, FP)                   \
  X(HurtThroughRatio, HurtThroughRatio, 20, FP)                     \
  X(RecoveryHpPercent, RecoveryHpPercent, 21, FP)                   \
  X(HurtAddRatio, HurtAddRatio, 22, FP)                             \
  X(BlockDamageRatio, BlockDamageRatio, 23, FP)                     \
  X(BlockReduceRatio, BlockReduceRatio, 24, FP)                     \
  X(EquipAttrRatio, EquipAttrRatio, 25, FP)                         \
  X(GuaJiRewardRatio, GuaJiRewardRatio, 26, FP)                     \
  X(AddExpRatio, AddExpRatio, 27, FP)                               \
  X(AddGetMoneyRatio, AddGetMoneyRatio, 28, FP)                     \
  X(MoveSpeed, MoveSpeed, 29, FP)                                   \
  X(InitSkillCount, InitSkillCount, 30, INT)                        \
  X(ZhaoShiCD, ZhaoShiCD, 31, FP)                                   \
  X(MaxMP, MaxMp, 32, FP)                                           \
  X(PickUpRange, PickUpRange, 33, FP)                               \
  X(SkillAttckRangeEnhance, SkillAttckRangeEnhance, 34, FP)         \
  X(SkillCDReduceRatio, SkillCDReduceRatio, 35, FP)                 \
  X(SkillKeepTime, SkillKeepTime, 36, FP)                           \
  X(BallisticVelocityEnhance, BallisticVelocityEnhance, 37, FP)     \
  X(BulletThrough, BulletThrough, 38, FP)                           \
  X(PickUpRangeEnhance, PickUpRangeEnhance, 39, FP)                 \
  X(DamageFrequencyReduce, DamageFrequencyReduce, 40, FP)           \
  X(RepelRatio, RepelRatio, 41, FP)                                 \
  X(HpCount, HpCount, 42, INT)                                      \
  X(StatusResistance, StatusResistance, 43, FP)                     \
  X(ExtraMpRatio, ExtraMpRatio, 44, FP)                             \
  X(BattleRecoveryHpRatio, BattleRecoveryHpRatio, 45, FP)           \
  X(XiuLianXiuWeiRatio, XiuLianXiuWeiRatio, 46, FP)                 \
  X(PetFuShenSkillCDReduce, PetFuShenSkillCDReduce, 47, FP)         \
  X(HuaShenSkillAddTime, HuaShenSkillAddTime, 48, FP)               \
  X(SkillDamageRatio, SkillDamageRatio, 49, FP)

enum class ActorAttrDataType : int32_t {
  None = 0,
#define LUMO_ATTR_ENUM(field, enumerator, id, kind) enumerator = id,
  LUMO_ACTOR_ATTRS(LUMO_ATTR_ENUM)
#undef LUMO_ATTR_ENUM
};

enum class ActorAttrAddType : int32_t {
  INVAL_VAL = 0,
  ABSOLUTE_VAL = 1,     // add the value
  SUM_PERCENT_VAL = 2,  // add value × current
  MUL_PERCENT_VAL = 3,  // add value × current, after all summed percentages of the same set
};

class ActorAttrImpactData;

// One actor's attribute values, in id order. Pooled: taking one from the pool clears it.
class ActorAttrData : public FMemPoolObject {
 public:
  void InitFromPool() override { *this = ActorAttrData(); }

  void Set(const ActorAttrData& src) { *this = src; }
  // Sets one attribute; an int attribute takes the integer part. An unknown id or 0 changes nothing.
  void SetAttr(ActorAttrDataType type, FP value);
  // The attribute as an FP; 0 for an unknown id.
  FP GetAttr(ActorAttrDataType type) const;
  void CalImpact(const ActorAttrImpactData& impact);

  using FP_t = FP;
  using INT_t = int32_t;
#define LUMO_ATTR_FIELD(field, enumerator, id, kind) kind##_t field{};
  LUMO_ACTOR_ATTRS(LUMO_ATTR_FIELD)
#undef LUMO_ATTR_FIELD
};

// One modifier: an attribute, a kind of addition and a value.
class ActorAttrImpactData {
 public:
  ActorAttrImpactData() = default;
  ActorAttrImpactData(ActorAttrDataType dataType, ActorAttrAddType addType, FP value)
      : m_addType(addType), m_dataType(dataType), m_value(value) {}

  FP CalAddVal(FP base) const;
  void UpdateData(ActorAttrDataType dataType, ActorAttrAddType addType, FP value);
  bool CanMerge(const ActorAttrImpactData& other) const {
    return m_addType == other.m_addType && m_dataType == other.m_dataType;
  }
  void Merge(const ActorAttrImpactData& other) { m_value += other.m_value; }
  ActorAttrImpactData Clone() const { return *this; }

  ActorAttrAddType m_addType = ActorAttrAddType::INVAL_VAL;
  ActorAttrDataType m_dataType = ActorAttrDataType::None;
  FP m_value;
  // Nothing in the battle sets a priority other than 0; merging still honours it.
  int32_t m_priority = 0;
};

// One set of modifiers, at most one per (kind, attribute) since every battle modifier has priority 0. Pooled.
class ActorAttrImpactMgr : public FMemPoolObject {
 public:
  void InitFromPool() override;

  void Init(std::string name) { m_name = std::move(name); }
  void AddAttrImpact(ActorAttrDataType dataType, ActorAttrAddType addType, FP value);
  void AddAttrImpact(const ResAttrImpactData& resData) { AddAttrImpact(resData, FP::Zero); }
  // A configured entry with no attribute or a zero value is skipped, whatever the added value.
  void AddAttrImpact(const ResAttrImpactData& resData, FP addedValue);
  void MergeAttrImpact(const ActorAttrImpactData& impact);
  void ClearImpact();
  void SetDirty() { m_changed(); }
  void RefreshFinalAttr(ActorAttrData& attrs);
  static void CalAttrList(ActorAttrData& attrs, const std::vector<const ActorAttrImpactData*>& list);

  const std::vector<ActorAttrImpactData>& Effects() const { return m_listEffect; }
  const std::string& Name() const { return m_name; }

  lumo::Callback<void()> m_changed;

 private:
  std::vector<ActorAttrImpactData> m_listEffect;
  std::vector<const ActorAttrImpactData*> m_listAbEffect;
  std::vector<const ActorAttrImpactData*> m_listRelEffect;
  std::vector<const ActorAttrImpactData*> m_listMulEffect;
  std::string m_name;
};

}  // namespace BattleCore
