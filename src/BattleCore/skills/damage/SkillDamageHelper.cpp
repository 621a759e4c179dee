/*
 * Turns a hit into numbers in a DamageInfo, or a buff tick into an adjusted value, without
 * changing any HP. CalWeaponDamage resets the result, picks a formula by the row's AttrType and
 * scales the outcome by the target's HurtAddRatio. The attack formula reads the attacker from
 * m_scratchAttr and rolls on the context's shared generator, so its order of rolls and its early
 * returns decide which numbers later code draws. The tick functions roll nothing and rewrite the
 * caller's value in place.
 */
#include "BattleCore/skills/damage/SkillDamageHelper.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorSnapshotMgr.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

// The whole part of an FP, toward minus infinity, as the package's 32-bit conversion gives it.
int32_t Floor(FP value) { return value.AsInt(); }
FP FloorFP(FP value) { return FP(value.AsInt()); }

}  // namespace

// A live source actor wins over the snapshot, which serves hits whose actor handle is null. The
// result can be null, so callers must check it.
const ActorAttrData* SkillDamageHelper::AttackerAttr(const HitInfo& hitInfo) const {
  if (hitInfo.sourceActor != nullptr) return &hitInfo.sourceActor->Data().AttrData();
  if (hitInfo.sourceActorSnapshot != nullptr) return hitInfo.sourceActorSnapshot->attrData.get();
  return nullptr;
}

void SkillDamageHelper::CalWeaponDamage(const HitInfo& hitInfo, DamageInfo& info, FP ratio,
                                        const SkillAttrDamageData& damageAttr, FP /*fiveEleDamageRatio*/) {
  // Reset comes before the checks, so a hit without a source or target still leaves no values from
  // an earlier hit in info.
  info.Reset();
  if ((hitInfo.sourceActor == nullptr && hitInfo.sourceActorSnapshot == nullptr) || hitInfo.targetActor == nullptr)
    return;
  const ActorAttrData* attacker = AttackerAttr(hitInfo);
  info.magicType = damageAttr.MagicType;
  if (info.magicType != 0 && attacker != nullptr) ratio = ratio * GetMagicRatio(*attacker, info.magicType);

  FP p1 = damageAttr.Param1;
  // Only a live source has buffs to adjust p1; a snapshot hit keeps the row's value. Types 1 and 3
  // use p1, types 2 and 14 do not.
  if (hitInfo.sourceActor != nullptr && hitInfo.sourceActor->BuffMgr != nullptr)
    hitInfo.sourceActor->BuffMgr->ProcessSkillAttr(hitInfo.skillID,
                                                   static_cast<int32_t>(ActorAttrDataType::SkillDamageRatio), p1);
  ActorEntity& target = *hitInfo.targetActor;
  const FP additive = FloorFP(damageAttr.Param2);
  switch (damageAttr.AttrType) {
    case 1:
      DoCalcWeaponDamage(hitInfo.sourceActor.Get(), target, hitInfo, info, true, ratio * p1, additive);
      break;
    case 2:
    case 14:
      // These types pass hasDefend as false: the reductions and the minimum damage are still
      // computed, but the reductions are not subtracted. Dodge, head shot, critical and block
      // rolls still happen.
      DoCalcWeaponDamage(hitInfo.sourceActor.Get(), target, hitInfo, info, false, ratio, additive);
      break;
    case 3:
      DoCalcWeaponDamageWithPercent(target, info, ratio * p1, additive);
      break;
    case 4:
    case 5:
      BLogger::EditorFatal("not support attr type: {0}", damageAttr.AttrType);
      break;
    default:
      break;
  }

  const FP hurtAdd = target.Data().AttrData().HurtAddRatio;
  // Applied after the formula, so it also raises critical, blocked and percentage damage. With
  // damage 101 and a ratio of 0.5 the result is 151, the floor of 151.5.
  if (info.damage > 0 && hurtAdd > FP::Zero) info.damage = Floor((hurtAdd + FP::One) * FP(info.damage));
  if (attacker != nullptr) info.m_casterAtk = attacker->Damage;
}

void SkillDamageHelper::DoCalcWeaponDamage(ActorEntity* sourceActor, ActorEntity& targetActor, const HitInfo& hitInfo,
                                           DamageInfo& info, bool hasDefend, FP damageRatio, FP damageAdditive) {
  // Tested before any roll, so a refused hit draws nothing from the generator.
  if (RefusesDamage(targetActor)) {
    info.damage = 0;
    return;
  }
  const ActorAttrData* attacker = AttackerAttr(hitInfo);
  if (attacker == nullptr) return;
  m_scratchAttr.Set(*attacker);
  const ActorAttrData& S = m_scratchAttr;
  const ActorAttrData& T = targetActor.Data().AttrData();

  // The attacker's hit ratio is taken off the target's dodge: 0.5 against 0.25 leaves a 0.25
  // chance to miss. A miss ends the computation and its later draws.
  if (TestRate(T.DodgeRatio - S.HitRatio)) {
    info.isMiss = true;
    return;
  }
  // The boss test must stay on the left: a boss costs no draw here, and swapping the operands
  // would shift every later roll.
  if (!targetActor.IsBoss() && TestRate(S.HeadShotRatio)) {
    info.isHeadShot = true;
    info.damage = targetActor.Data().HP();
    return;
  }

  FP atk = S.Damage;
  FP crit = S.CritAtkRatio;
  if (sourceActor != nullptr && sourceActor->BuffMgr != nullptr) {
    atk = atk + FP(sourceActor->BuffMgr->ProcessAtkVal(&targetActor));  // its functions may draw
    crit = crit + sourceActor->BuffMgr->ProcessCritRatio(&targetActor);
  }
  if (TestRate(crit)) {
    atk = FloorFP(atk * (FP::One + S.CritAtkMulti));
    info.isCrit = true;
  }

  FP dmg = atk * damageRatio + damageAdditive;
  dmg = dmg + WeaponBonus(sourceActor, S);
  FP flat;
  FP rate;
  ReductionTerms(hitInfo, T, flat, rate);
  // The minimum is a share of the damage before defence, so it has to be taken before the
  // reductions below.
  const FP floorDmg = dmg * ParamConfigMgr::Instance().GetFloatParam(FuncIdDef::DamageMiniCheckRate);

  FP v = dmg;
  if (hasDefend) {
    // Penetration can cancel a reduction but not turn it into a bonus, hence the clamps at zero.
    // The ratio is applied first and the flat part afterwards.
    const FP r = FP::Max(rate + T.DamageReduceRatio - S.HurtThroughRatio, FP::Zero);
    const FP f = FP::Max(flat + T.DamageReduce - S.HurtThrough, FP::Zero);
    v = FloorFP(dmg * (FP::One - r)) - f;
  }
  // With dmg 100, r 0.5 and f 80, defence gives -30; a minimum rate of 0.25 lifts it to 25.
  v = FP::Max(v, floorDmg);

  // Block follows the minimum, so a blocked hit may fall below it: 25 with a BlockReduceRatio of
  // 0.5 becomes 12.
  if (TestRate(T.BlockDamageRatio)) {
    info.isBlockDamage = true;
    v = FloorFP(v * (FP::One - T.BlockReduceRatio));
  }
  info.damage = Floor(v);
  info.isDead = PredictDeath(targetActor, v);
}

void SkillDamageHelper::DoCalcWeaponDamageWithPercent(ActorEntity& targetActor, DamageInfo& info, FP damageRatio,
                                                      FP damageAdditive) {
  if (RefusesDamage(targetActor)) {
    info.damage = 0;
    return;
  }
  // Damage as a share of the target's maximum HP: no rolls, no defence and no attacker attributes
  // take part.
  const FP v = FloorFP(FP(targetActor.Data().AttrData().MaxHP) * damageRatio) + damageAdditive;
  info.damage = Floor(v);
  info.isDead = PredictDeath(targetActor, v);
}

bool SkillDamageHelper::TestRate(FP rate) { return m_context.random.Next(FP::Zero, FP::One) < rate; }

void SkillDamageHelper::CalcBuffDamage(const ActorEntity& target, SkillImpactType impactType, int32_t& damage) const {
  const ActorAttrData& T = target.Data().AttrData();
  FP x = FP(damage);
  if (impactType == SkillImpactType::ADD_HP) {
    // The boosted heal is added to the base heal, so a boost heals more than twice the base; battles rely on it.
    if (T.RecoveryHpPercent > FP::Zero) x = x + FloorFP(x * (FP::One + T.RecoveryHpPercent));
    x = x + FloorFP(T.RecoveryHpVal);
    // The heal is capped at the missing HP and negated, because damage is later subtracted from
    // HP. A heal of 260 with 200 missing gives -200, and at full HP it gives 0.
    x = -FP::Min(x, FP(T.MaxHP - target.Data().HP()));
  } else {
    // Ratios are summed before they are applied, then the flat parts come off: 100 with ratios
    // 0.25 and 0.25 and flats 5 and 5 gives 40.
    x = x * (FP::One - (T.BulletDamageReduceRatio + T.DamageReduceRatio)) - (T.BulletDamageReduce + T.DamageReduce);
    if (x < FP::Zero) x = FP::Zero;
  }
  damage = Floor(x);
}

void SkillDamageHelper::CalcBuffDamageNoAttrImpact(const ActorEntity& target, SkillImpactType impactType,
                                                   int32_t& damage) const {
  // Anything but a heal keeps the caller's value.
  if (impactType != SkillImpactType::ADD_HP) return;
  const int32_t missing = target.Data().AttrData().MaxHP - target.Data().HP();
  damage = Floor(-FP::Min(FP(damage), FP(missing)));
}

void SkillDamageHelper::AddBuff(ActorEntity* target, ActorEntity* caster, int32_t buffID, uint32_t skillId,
                                int32_t stackCount) {
  if (buffID == 0) {
    BLogger::EditorWarning("find buff failed, SKillID: {0}", skillId);
    return;
  }
  // A target that cannot hold buffs is passed over silently. The caster is handed on unchecked.
  if (target == nullptr || target->BuffMgr == nullptr) return;
  target->BuffMgr->AddBuff(buffID, caster, false, stackCount, FP::Zero);
}

// A target without a buff manager accepts damage.
bool SkillDamageHelper::RefusesDamage(const ActorEntity& target) {
  return target.BuffMgr != nullptr && !target.BuffMgr->CanBeDamaged();
}

FP SkillDamageHelper::WeaponBonus(const ActorEntity* sourceActor, const ActorAttrData& attr) {
  if (!ActorEntityHelper::IsPlayerActor(sourceActor)) return FP::Zero;
  // The type was taken from the weapon's equipment row when the player was created.
  const auto weapon = static_cast<WeaponType>(static_cast<const PlayerEntity*>(sourceActor)->WeaponType());
  switch (weapon) {
    case WeaponType::WeaponJian:
      return attr.JianDamage;
    case WeaponType::WeaponNu:
      return attr.NuDamage;
    case WeaponType::WeaponShan:
      return attr.ShanDamage;
    case WeaponType::WeaponFeiDao:
      return attr.FeiBiaoDamage;
    default:
      return FP::Zero;
  }
}

void SkillDamageHelper::ReductionTerms(const HitInfo& hitInfo, const ActorAttrData& target, FP& flat, FP& rate) {
  switch (static_cast<SkillHitDamageType>(hitInfo.hitType)) {
    case SkillHitDamageType::Bullet:
      flat = target.BulletDamageReduce;
      rate = target.BulletDamageReduceRatio;
      break;
    case SkillHitDamageType::BodyCollider:
      flat = target.CollisionDamageReduce;
      rate = target.CollisionDamageReduceRatio;
      break;
    // Other contact kinds have no reduction of their own; the target's general DamageReduce terms
    // still apply in DoCalcWeaponDamage.
    default:
      flat = FP::Zero;
      rate = FP::Zero;
      break;
  }
}

// Looks at the current HP alone, not at further bars. An HP of 50 is lethal at damage 50 but not
// at 49, and a target already at 0 is not reported.
bool SkillDamageHelper::PredictDeath(const ActorEntity& target, FP damage) {
  const int32_t hp = target.Data().HP();
  return hp >= 1 && FP(hp) <= damage;
}

}  // namespace BattleCore
