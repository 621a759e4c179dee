#pragma once

// The damage formulas of the battle. Every hitting element computes its hit here; the rolls are draws of the
// battle's one generator in a fixed order (miss, head shot, the attacker's damage-adjust buffs, critical, block),
// because the server re-runs battles and must get the same numbers.

#include <cstdint>

#include "BattleCore/actors/ActorAttr.h"
#include "BattleCore/skills/SkillImpact.h"
#include "BattleCore/skills/damage/SkillDamageTypes.h"
#include "FixedMath/FP.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;

class SkillDamageHelper {
 public:
  explicit SkillDamageHelper(BattleContext& context) : m_context(context) {}

  BattleContext& Context() const { return m_context; }

  // The damage of one hit into info; ratio is the hitting element's damage ratio. fiveEleDamageRatio is accepted
  // for the callers' sake and takes no part.
  void CalWeaponDamage(const HitInfo& hitInfo, DamageInfo& info, FP ratio, const SkillAttrDamageData& damageAttr,
                       FP fiveEleDamageRatio);
  void DoCalcWeaponDamage(ActorEntity* sourceActor, ActorEntity& targetActor, const HitInfo& hitInfo, DamageInfo& info,
                          bool hasDefend, FP damageRatio, FP damageAdditive);
  void DoCalcWeaponDamageWithPercent(ActorEntity& targetActor, DamageInfo& info, FP damageRatio, FP damageAdditive);

  // One chance roll: always one draw, success when it is below the rate.
  bool TestRate(FP rate);

  // The value of one damage-over-time tick against the target's attributes; a heal comes back negative.
  void CalcBuffDamage(const ActorEntity& target, SkillImpactType impactType, int32_t& damage) const;
  void CalcBuffDamageNoAttrImpact(const ActorEntity& target, SkillImpactType impactType, int32_t& damage) const;

  static FP GetMagicRatio(const ActorAttrData& attrData, int32_t magicType) { return FP::One; }

  // Puts a skill's buff on the target.
  void AddBuff(ActorEntity* target, ActorEntity* caster, int32_t buffID, uint32_t skillId, int32_t stackCount);

 private:
  const ActorAttrData* AttackerAttr(const HitInfo& hitInfo) const;
  static bool RefusesDamage(const ActorEntity& target);
  static FP WeaponBonus(const ActorEntity* sourceActor, const ActorAttrData& attr);
  static void ReductionTerms(const HitInfo& hitInfo, const ActorAttrData& target, FP& flat, FP& rate);
  static bool PredictDeath(const ActorEntity& target, FP damage);

  BattleContext& m_context;
  ActorAttrData m_scratchAttr;  // the attacker's attributes, copied before every attack computation
};

}  // namespace BattleCore
