/*
 * Hurts the owning actor when it touches an enemy that deals body damage. A loop timer created on
 * Awake runs the check at a configured interval until OnDestroy removes it. Each check gathers the
 * enemy side, filters it by state and overlap, and turns the first match into a damage calculation
 * and an impact event. The hit and damage records are members reused from one hit to the next.
 */
#include "BattleCore/skills/damage/ColliderDamageCmpt.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/kernel/grid/ActorPhysics.h"
#include "BattleCore/skills/damage/SkillDamageHelper.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

ColliderDamageCmpt::ColliderDamageCmpt() {
  m_impactData.m_damageType = SkillHitDamageType::BodyCollider;
  m_impactData.m_ImpactType = SkillImpactType::NORMAL_HIT;
}

void ColliderDamageCmpt::Awake() {
  FP interval = ParamConfigMgr::Instance().GetFloatParam(FuncIdDef::CheckMonsterColliderDurTime);
  const FP minInterval = FP::EN3;
  // An interval at or below the minimum is raised to it, so the loop timer never gets a zero or
  // negative period.
  if (interval <= minInterval) {
    BLogger::EditorAssert(false, "CheckMonsterColliderDurTime invalid");
    interval = minInterval;
  }
  if (m_actor->MoveCmpt == nullptr || Context().timerMgr == nullptr) return;
  Context().timerMgr->CreateLoopTimer(m_checkColliderTimer, "ColliderDamageCmpt", interval,
                                      FTimerAction(this, &ColliderDamageCmpt::CheckCollider));
}

void ColliderDamageCmpt::OnDestroy() {
  if (Context().timerMgr != nullptr) Context().timerMgr->DestroyTimer(m_checkColliderTimer);
}

void ColliderDamageCmpt::CheckCollider() {
  if (m_actor->IsDied() || Context().actorMgr == nullptr) return;
  Context().actorMgr->GetAllActorsBySide(ActorEntityHelper::GetEnemySide(*m_actor), m_listActor);
  // At most one enemy hurts the actor per check, the first match in list order. The loop ends
  // there even if the calculated damage turns out to be zero.
  for (size_t i = 0; i < m_listActor.size(); ++i) {
    ActorEntity* other = m_listActor[i];
    if (ActorEntityHelper::IsDied(other) || !CanHurt(*other) || !Touches(*other)) continue;
    Hurt(*other);
    break;
  }
  // Emptied so that no actor pointers are kept until the next check.
  m_listActor.clear();
}

bool ColliderDamageCmpt::CanHurt(const ActorEntity& other) const {
  const ActorConfigData& config = other.ConfigData();
  // The has_value test is what allows Hurt to dereference the attributes without checking again.
  return config.m_colliderDamageAttr.has_value() && config.m_hasColliderDamage && other.ColliderEnable();
}

bool ColliderDamageCmpt::Touches(const ActorEntity& other) {
  ActorConfigData& mine = m_actor->ConfigData();
  ActorConfigData& theirs = other.ConfigData();
  const TSVector2 myPos = m_actor->Position().ToPlane();
  const TSVector2 otherPos = other.Position().ToPlane();
  // The other actor's setting alone picks the test: boxes when set, circles otherwise. A radius of
  // 1 and a height of 3 give a box of 2 by 3, with its centre shifted along y by the collide
  // offset.
  if (theirs.m_isOverlapByAABB) {
    m_curBoxCenter = TSVector2(myPos.x, myPos.y + mine.CollideOffset());
    m_curBoxSize = TSVector2(FP(2) * mine.RuntimeCapusRadius, mine.RuntimeCapusHegiht);
    m_otherBoxCenter = TSVector2(otherPos.x, otherPos.y + theirs.CollideOffset());
    m_otherBoxSize = TSVector2(FP(2) * theirs.RuntimeCapusRadius, theirs.RuntimeCapusHegiht);
    return ActorPhysics::CheckAABBOverlapAABBBox(m_curBoxCenter, m_curBoxSize, m_otherBoxCenter, m_otherBoxSize);
  }
  const FP reach = mine.RuntimeCapusRadius + theirs.RuntimeCapusRadius;
  // Comparing squares avoids a root. Radii 2 and 3 reach 5, so an offset of (3, 4) gives 25 <= 25
  // and counts as touching.
  return (myPos - otherPos).SqrMagnitude() <= reach * reach;
}

void ColliderDamageCmpt::Hurt(ActorEntity& other) {
  // The roles are reversed from a usual attack: the enemy is the source and this component's owner
  // the target, so the enemy's collider attributes set the damage.
  m_hitInfo.sourceActor = &other;
  m_hitInfo.targetActor = m_actor;
  m_hitInfo.hitType = static_cast<int32_t>(SkillHitDamageType::BodyCollider);
  m_hitInfo.skillID = 0;
  m_dmgInfo.Reset();
  Context().damageHelper->CalWeaponDamage(m_hitInfo, m_dmgInfo, FP::One, *other.ConfigData().m_colliderDamageAttr,
                                          FP::One);
  // Zero damage raises no impact event.
  if (m_dmgInfo.damage > 0)
    ActorEntityEventHelper::SendSkillImpacted(*m_actor, &other, m_dmgInfo, &m_impactData, nullptr);
}

}  // namespace BattleCore
