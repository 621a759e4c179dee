/*
 * Implements the timed damage area and the shield collider. A damage area is driven by TryFire,
 * which waits for the next fire time; Fire then sets the following time and counts, and
 * TriggerFire finds the actors, works out the damage of all of them and only then sends the
 * impacts. Caster attributes are read at each pulse, from a snapshot if the caster has died and
 * the impact allows it. The shield has no pulses: it places a body in the physics world and takes
 * it out again in Destroy.
 */
#include "BattleCore/skills/bullet/ShootPointFunc.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorSnapshotMgr.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/grid/PhyWorld.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/SkillServices.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/bullet/Bullet.h"
#include "BattleCore/skills/damage/SkillDamageHelper.h"

namespace BattleCore {

namespace {

const FP kMinDirSqr = FP::FromRaw(4295);  // 0.000001

// Null attributes count as zero, so a missing caster simply adds no range.
FP Attr(const ActorAttrData* attrs, ActorAttrDataType type) { return attrs ? attrs->GetAttr(type) : FP::Zero; }

}  // namespace

// ---- damage area

ShootPointDamageFunc::ShootPointDamageFunc() = default;
ShootPointDamageFunc::~ShootPointDamageFunc() = default;

// Prepares the area for a new life; impact data and count parameters must not be null. The target
// type is not reset here, so callers that need one set it afterwards.
void ShootPointDamageFunc::Init(BattleContext& context, uint32_t skillId,
                                std::span<const SkillAttrDamageData> damageAttr, SkillRepeatMgr* repeatMgr,
                                ActorEntity* caster, std::shared_ptr<const SkillImpactData> impactData,
                                std::shared_ptr<const SkillShootTestParam> testParam,
                                std::shared_ptr<const SkillShootPointFireCount> countParam,
                                SkillShootPointNumLimit* shareLimit, FP damageRatio, FP fiveDamageRatio) {
  m_context = &context;
  m_testParam = std::move(testParam);
  m_impactData = std::move(impactData);
  m_skillId = skillId;
  m_damageAttr.assign(damageAttr.begin(), damageAttr.end());
  m_repeatMgr = repeatMgr;
  m_caster = caster;
  m_listHit.clear();
  m_limit.Init(context, countParam->m_minTargetImpactDurTime);
  const auto* row = SkillConfigMgr::Instance().GetSkillBaseConfig(skillId);
  m_curSkillNotEffectByAttr = row && row->NotAffectByAttr == 1;
  m_fireIntervalTime = countParam->m_fireInterval;
  m_maxFireCount = countParam->m_fireCount;
  // Reads the member because the parameter has been moved from.
  m_curMaxHitCount = m_impactData->m_HitNum;
  m_center = TSVector::zero;
  m_forward = TSVector::forward;
  m_scaleNum = FP::Zero;
  m_source.m_skillId = skillId;
  m_source.m_buffId = 0;
  // The delay only holds back the first pulse; later ones follow the interval.
  m_nextFireTime = context.time + countParam->m_delayStart;
  m_currFireCount = 0;
  m_curHitCount = 0;
  m_shareLimit = shareLimit;
  m_damageRatio = damageRatio;
  m_fiveDamageRatio = fiveDamageRatio;
  // The snapshot is requested under the caster's id, which is stored so that Destroy can release
  // the same one after the caster is gone.
  m_needSnapshot = m_impactData->m_damageWhenCasterDeath;
  if (m_needSnapshot && caster) {
    m_casterSnapshotId = caster->ActorID();
    context.actorSnapshotMgr->NeedActorSnapshot(m_casterSnapshotId);
  }
  // The side is stored now because friendly target types still need it when the caster no longer
  // exists.
  m_casterSide = caster ? caster->Side() : ActorEntitySide::SideNone;
}

// True while waiting keeps the bullet alive. One call fires at most once, so a long tick does not
// make up for missed pulses.
bool ShootPointDamageFunc::TryFire(FP now, int32_t shootId, const ActorEntitySideFilter& side) {
  if (now < m_nextFireTime) return true;
  return Fire(now, shootId, side);
}

// Ignores the fire time, and does nothing once a pulse has taken place.
void ShootPointDamageFunc::CheckFirstFireOnFree(FP now, int32_t shootId, const ActorEntitySideFilter& side) {
  if (m_currFireCount < 1) Fire(now, shootId, side);
}

bool ShootPointDamageFunc::Fire(FP now, int32_t shootId, const ActorEntitySideFilter& side) {
  ActorEntity* caster = Caster();
  FP interval = m_fireIntervalTime;
  if (caster && caster->BuffMgr)
    caster->BuffMgr->ProcessSkillAttr(m_skillId, static_cast<int32_t>(ActorAttrDataType::DamageFrequencyReduce),
                                      interval);
  const FP reduce = caster ? caster->Data().AttrData().DamageFrequencyReduce : FP::Zero;
  // An interval of 0.5 with a reduction of 0.2 becomes 0.4. The next time counts from now, so
  // firing at 1.03 leads to 1.43.
  interval = interval * (FP::One - reduce);
  m_nextFireTime = now + interval;
  m_currFireCount += 1;
  // Friendly target types search by the stored caster side in place of the filter passed in.
  if (m_targetType != SkillDispTargetType::SkillTargetEnemy)
    TriggerFire(shootId, ActorEntitySideFilter(m_casterSide, false));
  else
    TriggerFire(shootId, side);
  if (m_maxFireCount > 0 && m_currFireCount >= m_maxFireCount) return false;
  // The hit limit is tested after the whole pulse: with a limit of 3, a pulse that damages 5
  // actors affects all 5 and then ends the area. A limit of zero means none.
  if (m_impactData->m_hitType == HitType::HIT_NUM_KILL && m_curMaxHitCount != 0 && m_curHitCount >= m_curMaxHitCount)
    return false;
  return true;
}

// Adds the animated scale to the range attribute: 0.2 and 0.3 give a gain of 0.5. A skill marked
// as not affected by attributes loses only the first part, so its animation still works.
FP ShootPointDamageFunc::GetAttrUpdateVal(FP value) const {
  const FP v = m_curSkillNotEffectByAttr ? FP::Zero : value;
  FP s = m_scaleNum;
  if (ActorEntity* caster = Caster(); caster && caster->BuffMgr)
    caster->BuffMgr->ProcessSkillAttr(m_skillId, static_cast<int32_t>(ActorAttrDataType::SkillAttckRangeEnhance), s);
  return v + s;
}

// Drops the height and keeps the length, so the result is not a unit vector. A flat length of
// about 0.001 or less has no usable direction and becomes the world forward.
TSVector ShootPointDamageFunc::PlaneDir(const TSVector& v) const {
  TSVector dir(v.x, FP::Zero, v.z);
  return dir.SqrMagnitude() <= kMinDirSqr ? TSVector::forward : dir;
}

// Maps an actor found in the area to the one that is affected; null skips it. Mates must be two
// different players or two different monsters, fences and destructibles excluded. The pet case
// returns the found actor's owner, and the self case the caster, whoever was found.
ActorEntity* ShootPointDamageFunc::FriendlyTarget(ActorEntity& target, ActorEntity* caster) const {
  switch (m_targetType) {
    case SkillDispTargetType::SkillTargetMate: {
      auto* a = dynamic_cast<PlayerEntity*>(&target);
      auto* b = dynamic_cast<PlayerEntity*>(caster);
      return a && b && a->m_roleId != b->m_roleId ? &target : nullptr;
    }
    case SkillDispTargetType::SkillTargetPetOwner:
      return target.GetOwnerEntity();
    case SkillDispTargetType::SkillTargetSelf:
      return caster;
    case SkillDispTargetType::SkillTargetMonsterMate: {
      auto* a = dynamic_cast<MonsterEntity*>(&target);
      auto* b = dynamic_cast<MonsterEntity*>(caster);
      if (!a || !b || a->ActorID() == b->ActorID()) return nullptr;
      const auto type = static_cast<MonsterType>(a->Cfg().Type);
      return type != MonsterType::MonsterFenceType && type != MonsterType::MonsterDestructibleType ? &target : nullptr;
    }
    default:
      return nullptr;
  }
}

// Records the target for the shoot event in any case, but computes damage only with an impact type
// and an attribute row. The result is queued in m_listDamage, not sent yet.
void ShootPointDamageFunc::AddDamage(ActorEntity& target, ActorEntity* caster, SkillImpactType impactType,
                                     const ActorSnapshot* snapshot, const SkillAttrDamageData* attr,
                                     const TSVector& dir) {
  bool isMiss = false;
  bool isDead = false;
  if (impactType != SkillImpactType::IMPACT_NONE && attr) {
    m_hitInfo.targetActor = &target;
    m_hitInfo.sourceActor = caster;
    m_hitInfo.hitType = static_cast<int32_t>(m_impactData->m_damageType);
    m_hitInfo.sourceActorSnapshot = const_cast<ActorSnapshot*>(snapshot);
    m_hitInfo.skillID = m_skillId;
    auto data = std::make_unique<ShootPointTargetData>();
    data->m_target = &target;
    m_context->damageHelper->CalWeaponDamage(m_hitInfo, data->m_damageInfo, m_damageRatio, *attr, m_fiveDamageRatio);
    data->m_damageInfo.impactDir = dir;
    if (impactType == SkillImpactType::HIT_MOVE_NO_IMPACT)
      data->m_damageInfo.damageToCenterDist = TSVector::Distance(target.Position(), m_center);
    isMiss = data->m_damageInfo.isMiss;
    isDead = data->m_damageInfo.isDead;
    m_listDamage.push_back(std::move(data));
  }
  m_shootData.AddTarget(&target, isMiss, isDead, dir, m_damageRatio, m_fiveDamageRatio);
}

// Runs one pulse without looking at time or fire count, which Fire has already updated.
void ShootPointDamageFunc::TriggerFire(int32_t shootId, const ActorEntitySideFilter& side) {
  m_listHit.clear();
  m_shootData.Reset(shootId);
  ActorEntity* caster = Caster();
  SkillImpactType impactType = m_impactData->m_ImpactType;
  const ActorSnapshot* snapshot = nullptr;
  const ActorAttrData* attrs = caster ? &caster->Data().AttrData() : nullptr;
  // A dead caster's area goes on with the snapshot's attributes if the impact asks for it.
  // Otherwise the pulse still reports its targets but deals no damage.
  if (ActorEntityHelper::IsDied(caster)) {
    if (m_needSnapshot) {
      snapshot = m_context->actorSnapshotMgr->GetActorSnapshot(m_casterSnapshotId);
      if (snapshot) attrs = snapshot->attrData.get();
    } else {
      impactType = SkillImpactType::IMPACT_NONE;
    }
  }
  if (IsNoneActor(caster)) caster = nullptr;
  const FP gain = GetAttrUpdateVal(Attr(attrs, ActorAttrDataType::SkillAttckRangeEnhance));
  m_context->shootUtil->CheckShootPointTarget(m_center, m_forward, *m_testParam, side, m_listHit, gain);
  const SkillAttrDamageData* attr = Bullet::DamageAttrAt(m_damageAttr, m_skillId, m_impactData->m_damageIndex);
  if (!attr) impactType = SkillImpactType::IMPACT_NONE;
  m_listDamage.clear();
  const FP now = m_context->time;
  for (ActorEntity* target : m_listHit) {
    // Dead actors and those with their collider off are dropped before the limits are asked.
    if (ActorEntityHelper::IsDied(target) || !target->ColliderEnable()) continue;
    // The area's own limit comes first; the shared one is asked only about targets that pass it.
    // For friendly types both look at the actor found, not at the one affected.
    const bool own = m_limit.CheckHitRecord(now, target);
    if (!own || (m_shareLimit && !m_shareLimit->CheckHitRecord(now, target))) continue;
    if (m_targetType != SkillDispTargetType::SkillTargetEnemy) {
      ActorEntity* affected = FriendlyTarget(*target, caster);
      if (!affected) continue;
      m_hitInfo.sourceActorSnapshot = nullptr;
      AddDamage(*affected, caster, impactType, nullptr, attr, PlaneDir(affected->Position() - m_center));
      continue;
    }
    // The caster's place comes from the snapshot, then from the live caster, then from the world
    // origin.
    const TSVector cp = snapshot ? snapshot->currPos : (caster ? caster->Position() : TSVector::zero);
    // The push goes from the centre to the target or from the caster to the centre. With centre
    // (2, 0, 0) and target (5, 1, 0) the first gives (3, 0, 0) once flattened.
    const TSVector raw =
        m_impactData->m_backDir == HitBackDir::HIT_BACK_IMPACT_POINT ? target->Position() - m_center : m_center - cp;
    AddDamage(*target, caster, impactType, snapshot, attr, PlaneDir(raw));
  }
  // A pulse without targets raises no shoot event.
  if (!m_shootData.IsHaveTargetData()) return;
  m_shootData.m_bulletHitPos = m_center;
  m_shootData.m_isFromFlyObjHit = true;
  if (SkillRepeatMgr* mgr = m_repeatMgr.Get()) mgr->TriggerShootEvent(m_skillId, m_shootData);
  // Impacts go out after every damage value is known, so the effect of one hit cannot change the
  // amounts of the others in this pulse.
  for (auto& data : m_listDamage) {
    // Counts queued damage entries, misses included; targets without damage do not use up the hit
    // limit.
    m_curHitCount += 1;
    ActorEntityEventHelper::SendSkillImpacted(*data->m_target, caster, data->m_damageInfo,
                                              const_cast<SkillImpactData*>(m_impactData.get()), &m_source);
  }
  m_listDamage.clear();
}

void ShootPointDamageFunc::Destroy() {
  m_limit.Destroy();
  m_repeatMgr.Reset();
  m_skillId = 0;
  m_shareLimit = nullptr;
  // Clearing the flag and the id makes a second Destroy release nothing.
  if (m_needSnapshot) {
    if (m_context && m_casterSnapshotId != 0) m_context->actorSnapshotMgr->DestroyActorSnapshot(m_casterSnapshotId);
    m_casterSnapshotId = 0;
    m_needSnapshot = false;
  }
  m_casterSide = ActorEntitySide::SideNone;
  m_caster.Reset();
  m_listDamage.clear();
}

// ---- shield

void ShootPointShieldFunc::Init(BattleContext& context, uint32_t skillId,
                                std::shared_ptr<const SkillShootTestParam> testParam, int32_t shiledLayer,
                                int32_t colliderTag) {
  m_context = &context;
  m_skillId = skillId;
  m_testParam = std::move(testParam);
  // The body starts at the origin facing the 2D y axis, which stands for world z; the owner then
  // moves it with SetPosition and SetForward.
  const TSVector2 center(FP::Zero, FP::Zero);
  const TSVector2 facing(FP::Zero, FP::One);
  // Shapes other than a radius become a box from m_rect, with the width across and the length
  // along the facing.
  if (m_testParam->m_type == SkillShootTestType::SHOOTTEST_RADIUS) {
    m_phyGo = context.world->AddCircleCollider("shootpointshiled", center, facing, m_testParam->m_range->m_radiusOut,
                                               shiledLayer, BodyType2D::Dynamic, colliderTag);
  } else {
    const TSVector2 size(m_testParam->m_rect->m_width, m_testParam->m_rect->m_length);
    m_phyGo = context.world->AddBoxCollider("shootpointshiled", center, facing, size, shiledLayer, BodyType2D::Dynamic,
                                            colliderTag);
  }
}

// World x and z become the 2D x and y; the height is lost. Without a body the position is not even
// stored.
void ShootPointShieldFunc::SetPosition(const TSVector& pos) {
  if (!m_phyGo) return;
  m_center = TSVector2(pos.x, pos.z);
  m_phyGo->Position(m_center);
}

void ShootPointShieldFunc::SetForward(const TSVector& forward) {
  m_forward = TSVector2(forward.x, forward.z).Normalized();
  if (m_phyGo) m_phyGo->Forward(m_forward);
}

void ShootPointShieldFunc::Destroy() {
  m_skillId = 0;
  // The body must leave the world before the last pointer held here is dropped.
  if (m_phyGo && m_context) m_context->world->RemoveBodyObject(m_phyGo.get());
  m_phyGo.reset();
}

}  // namespace BattleCore
