/*
 * Carries a fighter's attributes between the network record and the kernel's block, and gathers a
 * sub-skill's attribute rows. Both conversions expand the same two name lists, so a name added to
 * a list travels in both directions and must exist under that name in both types. Fixed-point
 * attributes cross as raw integers, so nothing is rounded through a float on the way.
 */
#include "GameLogic/combat/battle/core/BattleAttrUtil.h"

#include "BattleCore/actors/ActorAttr.h"
#include "GameLogic/framework/core/ZLogger.h"

namespace LumoGame {

namespace {

// The attributes that travel: the integers as they are, the rest as raw fixed-point values. The kernel-only
// DamageReduce, DamageReduceRatio and XiuLianXiuWeiRatio stay out.
// clang-format off
#define LUMO_TRAVELLING_INT_ATTRS(X) X(MaxHP) X(InitSkillCount) X(HpCount)
#define LUMO_TRAVELLING_FP_ATTRS(X) \
  X(Damage) \
  X(HurtThrough) \
  X(JianDamage) \
  X(NuDamage) \
  X(ShanDamage) \
  X(FeiBiaoDamage) \
  X(CollisionDamageReduce) \
  X(BulletDamageReduce) \
  X(RecoveryHpVal) \
  X(CritAtkRatio) \
  X(DodgeRatio) \
  X(HitRatio) \
  X(CritAtkMulti) \
  X(HeadShotRatio) \
  X(CollisionDamageReduceRatio) \
  X(BulletDamageReduceRatio) \
  X(HurtThroughRatio) \
  X(RecoveryHpPercent) \
  X(HurtAddRatio) \
  X(BlockDamageRatio) \
  X(BlockReduceRatio) \
  X(EquipAttrRatio) \
  X(GuaJiRewardRatio) \
  X(AddExpRatio) \
  X(AddGetMoneyRatio) \
  X(MoveSpeed) \
  X(ZhaoShiCD) \
  X(MaxMP) \
  X(PickUpRange) \
  X(SkillAttckRangeEnhance) \
  X(SkillCDReduceRatio) \
  X(SkillKeepTime) \
  X(BallisticVelocityEnhance) \
  X(BulletThrough) \
  X(PickUpRangeEnhance) \
  X(DamageFrequencyReduce) \
  X(RepelRatio) \
  X(StatusResistance) \
  X(ExtraMpRatio) \
  X(BattleRecoveryHpRatio) \
  X(PetFuShenSkillCDReduce) \
  X(HuaShenSkillAddTime) \
  X(SkillDamageRatio)
// clang-format on

}  // namespace

// Writes only the listed fields. Whatever else the block holds keeps its value, so the caller
// decides what the kernel-only attributes contain.
void BattleAttrUtil::CSAttrToBattleAttr(const net::CSActorBattleAttrData& cs, BattleCore::ActorAttrData& attr) {
#define LUMO_COPY_INT(name) attr.name = cs.name;
#define LUMO_COPY_FP(name) attr.name = BattleCore::FP::FromRaw(cs.name);
  LUMO_TRAVELLING_INT_ATTRS(LUMO_COPY_INT)
  LUMO_TRAVELLING_FP_ATTRS(LUMO_COPY_FP)
#undef LUMO_COPY_INT
#undef LUMO_COPY_FP
}

void BattleAttrUtil::BattleAttrToCSAttr(const BattleCore::ActorAttrData& attr, net::CSActorBattleAttrData& cs) {
#define LUMO_COPY_INT(name) cs.name = attr.name;
#define LUMO_COPY_FP(name) cs.name = attr.name.RawValue();
  LUMO_TRAVELLING_INT_ATTRS(LUMO_COPY_INT)
  LUMO_TRAVELLING_FP_ATTRS(LUMO_COPY_FP)
#undef LUMO_COPY_INT
#undef LUMO_COPY_FP
}

bool SubSkillAttrData::AddAttrItem(const ResDef::SubSkillAttrConfig& row) {
  // Comparing with the last row is enough because the list is already rising: after rows 1 and 3,
  // a second 3 or a late 2 is refused and 4 is accepted. The first row passes with any stack
  // count.
  if (!m_listAttr.empty() && row.StackNum <= m_listAttr.back().StackNum) {
    ZLogger::EditorFatal("invalid sub skill attr config, 重复SubSkillId[{0}] 叠加次数[{1}]", row.SkillID, row.StackNum);
    return false;
  }
  m_listAttr.push_back(row);
  return true;
}

}  // namespace LumoGame
