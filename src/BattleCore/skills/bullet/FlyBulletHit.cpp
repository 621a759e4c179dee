// The fly bullet's hit test and what a contact does.

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/move/MoveAgent.h"
#include "BattleCore/skills/bullet/FlyBullet.h"
#include "BattleCore/skills/damage/SkillDamageHelper.h"

namespace BattleCore {

// Compares by identity. ProcessHitReflect adds to the list, and FindNextNearEnemyActor uses it to
// prefer enemies not yet reflected from.
bool FlyBullet::InReflectedList(const ActorEntity* actor) const {
  return std::any_of(m_reflectedList.begin(), m_reflectedList.end(), [actor](const auto& a) { return a == actor; });
}

// Tests one step from prevPos to currPos. False means the bullet ends here; true means it flies
// on, with currPos and currFlyDir perhaps rewritten by a contact. Actors come first, and the scene
// is then tested over whatever segment the actor contact left.
bool FlyBullet::CheckBulletHit(FP now, const TSVector& prevPos, bool& hasReflect, TSVector& currPos,
                               TSVector& currFlyDir, bool isFlyBacking) {
  hasReflect = false;
  const TSVector d = currPos - prevPos;
  FP dist = d.Magnitude();
  // A step of no length has no direction, and the division below needs a non-zero dist.
  if (dist <= FP::Zero) return true;
  TSVector checkDir = d / dist;
  const SkillBulletTestParam& test = *m_elemData->m_bulletTestParam;
  if (test.m_type != SkillBulletTestType::None && m_maskActor) {
    if (!CheckActorHit(now, prevPos, checkDir, dist, hasReflect, currPos, currFlyDir, isFlyBacking)) return false;
    // The contact put the bullet back at prevPos, so no segment is left for a scene cast.
    if (dist <= FP::Zero) return true;
  }
  // On its way back the bullet passes through the scene; actors were still tested above.
  if (isFlyBacking) return true;
  PhyHitInfo hit;
  const bool sceneHit =
      test.m_type == SkillBulletTestType::SphereRay
          ? SphereCast(prevPos, test.m_radius, checkDir, hit, dist, m_sceneLayerMask, m_sceneExceptTag)
          : Raycast(prevPos, checkDir, hit, dist, m_sceneLayerMask, m_sceneExceptTag);
  if (!sceneHit) return true;
  if (!ProcessHitScene(prevPos, checkDir, hit, currFlyDir, currPos)) return false;
  hasReflect = true;
  return true;
}

// The actor part of the test; dist 0 on return means the contact put the bullet back where it started.
bool FlyBullet::CheckActorHit(FP now, const TSVector& prevPos, TSVector& checkDir, FP& dist, bool& hasReflect,
                              TSVector& currPos, TSVector& currFlyDir, bool isFlyBacking) {
  const SkillBulletTestParam& test = *m_elemData->m_bulletTestParam;
  bool changed = false;
  // A reflect target that was already within reach is hit directly, without a cast. testDead is
  // false here, so a target that has died since still counts as a contact and can pass the bullet
  // on, while OnHitTarget skips its damage.
  if (ActorEntity* next = m_nextReflectHitActor.Get()) {
    // Reset before the call, because ProcessHitReflect may store the next close target in the same
    // field; a reset afterwards would lose it.
    m_nextReflectHitActor.Reset();
    if (!ProcessHitActor(now, currFlyDir, *next, currPos, changed, isFlyBacking, false)) return false;
  } else {
    BulletActorHit actorHit;
    const bool found = test.m_type == SkillBulletTestType::LineRay
                           ? RaycastActor(prevPos, checkDir, actorHit, dist)
                           : SphereCastActor(prevPos, test.m_radius, checkDir, actorHit, dist);
    const bool checkScene = m_needCheckSceneBeforeActor;
    // One-shot: the first cast to get here uses up the flag, whether or not it finds an actor.
    m_needCheckSceneBeforeActor = false;
    if (found) {
      bool wallFirst = false;
      PhyHitInfo hit;
      if (checkScene && Raycast(prevPos, checkDir, hit, dist, m_sceneLayerMask, m_sceneExceptTag)) {
        // Squares are compared to save a root. With a wall 3 away and the actor 5 away on the
        // ground plane, 9 < 25 drops the actor contact and leaves the path to the scene test.
        const TSVector toActor = MoveUtil::GetXZForward(actorHit.actor->Position(), prevPos);
        wallFirst = hit.distance * hit.distance < toActor.SqrMagnitude();
      }
      if (!wallFirst && !ProcessHitActor(now, currFlyDir, *actorHit.actor, currPos, changed, isFlyBacking, true))
        return false;
    }
  }
  if (!changed) return true;
  // The contact may have moved currPos, so direction and length are taken anew; otherwise the
  // scene test would cover the old path.
  const TSVector d = currPos - prevPos;
  dist = d.Magnitude();
  if (dist <= FP::Zero) return true;
  checkDir = d / dist;
  hasReflect = true;
  return true;
}

// Handles one contact; false ends the bullet. The hit is dealt before the ratios shrink, so with
// m_hitActorDamageRatio 0.8 and a starting ratio of 1 successive hits use 1, 0.8 and 0.64.
bool FlyBullet::ProcessHitActor(FP now, TSVector& flyDir, ActorEntity& actor, TSVector& currPos, bool& currPosChanged,
                                bool isFlyBacking, bool testDead) {
  currPosChanged = false;
  if (testDead && ActorEntityHelper::IsDied(&actor)) return true;
  // Works once: the first contact with this actor is passed over, and a later one counts.
  if (m_firstIgnorActor == &actor) {
    m_firstIgnorActor.Reset();
    return true;
  }
  // Only the latest actor is remembered. With an interval of 0.5 and a hit at 2.0, a contact at
  // 2.4 is passed over and one at 2.5 counts; hitting another actor in between lifts the wait.
  if (m_lastHitActor == &actor && m_lastHitActorTime + m_impcatMinInteravl > now) return true;
  m_lastHitActor = &actor;
  m_lastHitActorTime = now;
  // The result is ignored, so this limit does not hold back the hit below; m_shareLimit in
  // OnHitTarget can.
  if (m_hasShootPointFunc) m_shootPointLimit->CheckHitRecord(Context().time, &actor);
  OnHitTarget(flyDir, actor);
  // n is the count before this hit. ProcessHitRebound adds the one itself, while ProcessHitThrough
  // reads the field already raised.
  const int32_t n = m_hitActorCount;
  m_hitActorCount = n + 1;
  // While flying back, contacts neither stop nor turn the bullet, but they still lower the damage
  // ratios.
  if (!isFlyBacking) {
    switch (Data().m_hitActorType) {
      case SkillBulletHitActorType::HitNormal:
        return false;
      case SkillBulletHitActorType::HitThrough:
        if (!ProcessHitThrough()) return false;
        break;
      case SkillBulletHitActorType::HitReflect:
        if (!ProcessHitReflect(actor, flyDir, currPos, currPosChanged)) return false;
        break;
      case SkillBulletHitActorType::HitRebound:
        if (!ProcessHitRebound(actor, n, flyDir, currPosChanged)) return false;
        break;
    }
  }
  m_damageRatio *= Data().m_hitActorDamageRatio;
  m_fiveEleDamageRatio *= Data().m_hitActorDamageRatio;
  return true;
}

// A count of -1 means no limit. With a total of 2, hits 1 and 2 let the bullet on and the third
// ends it, after its damage was dealt.
bool FlyBullet::ProcessHitThrough() {
  if (Data().m_hitThroughCount == -1) return true;
  const FP c =
      ProcessSkillAttr(FP(Data().m_hitThroughCount) * FP::One, static_cast<int32_t>(ActorAttrDataType::BulletThrough));
  // The caster's attribute counts also for skills that ignore attributes.
  const FP total = c + CasterAttr(static_cast<int32_t>(ActorAttrDataType::BulletThrough));
  return total.ToInt() >= m_hitActorCount;
}

// Sends the bullet from the actor it hit towards the next enemy. It ends when the reflect count is
// used up or no enemy is in range.
bool FlyBullet::ProcessHitReflect(ActorEntity& actor, TSVector& flyDir, TSVector& currPos, bool& currPosChanged) {
  if (m_reflectActorCount >= Data().m_reflectEnemyCount) return false;
  m_reflectActorCount += 1;
  ActorEntity* next = FindNextNearEnemyActor(actor, Data().m_reflectEnemyDistance);
  if (!next) return false;
  TSVector hitPos = currPos;
  // The new path starts at the actor's centre on the ground plane, at the bullet's own height.
  MoveUtil::SetXZ(hitPos, actor.Position());
  const TSVector to = MoveUtil::GetXZForward(next->Position(), hitPos);
  // With a capsule of 0.5 and a bullet sphere of 0.3, a target within 0.8 is already touched. It
  // is stored for the next CheckActorHit instead of being aimed at, as the offset may be too short
  // to give a direction.
  FP reach = next->ConfigData().RuntimeCapusRadius;
  if (m_elemData->m_bulletTestParam->m_type == SkillBulletTestType::SphereRay)
    reach += m_elemData->m_bulletTestParam->m_radius;
  if (to.SqrMagnitude() > reach * reach)
    flyDir = to.Normalized();
  else
    m_nextReflectHitActor = next;
  currPos = hitPos;
  if (Data().m_lockTarget) m_lockTarget = next;
  currPosChanged = true;
  if (!InReflectedList(&actor)) m_reflectedList.emplace_back(&actor);
  return true;
}

// With m_randomReboundCount 1 the first hit (n = 0) rebounds and the second (n = 1) ends the
// bullet.
bool FlyBullet::ProcessHitRebound(ActorEntity& actor, int32_t n, TSVector& flyDir, bool& currPosChanged) {
  if (Data().m_randomReboundCount < n + 1) return false;
  const FP r = actor.ConfigData().RuntimeCapusRadius;
  const TSVector a = actor.Position();
  // The one-argument arc tangent of the quotient, as authored content expects.
  const FP angle = FP::Atan((m_lastCheckPos.z - a.z) / (m_lastCheckPos.x - a.x)) * FP::Rad2Deg;
  // The arc tangent of a quotient can't tell opposite sides apart, so the contact may land on the
  // far side of the actor. That only flips the normal's sign, and a reflection gives the same
  // result for both signs.
  const FP rad = (angle * FP::Pi) / FP(180);
  const TSVector contact(a.x + r * FP::Cos(rad), FP::Zero, a.z + r * FP::Sin(rad));
  const TSVector normal = (a - contact).Normalized();
  flyDir = TSVector::Reflect(flyDir, normal).Normalized();
  // currPos itself stays as it was; the flag makes CheckActorHit report the turn through
  // hasReflect.
  currPosChanged = true;
  m_isFlyDirChanged = true;
  return true;
}

// Reflects off the scene while reflections are left. With m_sceneReflectCount 1 the first wall
// reflects; the second raises the hit event and ends the bullet.
bool FlyBullet::ProcessHitScene(const TSVector& startPos, const TSVector& checkDir, const PhyHitInfo& hit,
                                TSVector& currFlyDir, TSVector& currPos) {
  const int32_t n = m_hitSceneCount;
  m_hitSceneCount = n + 1;
  if (Data().m_sceneReflectCount < n + 1) {
    if (SkillRepeatMgr* mgr = RepeatMgr()) mgr->TriggerHitSceneEvent(m_skillId, m_shootId, currFlyDir, hit);
    return false;
  }
  currFlyDir = TSVector::Reflect(checkDir, hit.normal).Normalized();
  if (!m_hasGravity) currFlyDir.y = FP::Zero;
  // Stops just short of the surface so that the next cast does not start on it; the clamp keeps a
  // very near wall from pushing the bullet behind startPos.
  const FP back = FP::Max(FP::Zero, hit.distance - FP::EN2);
  currPos = startPos + checkDir * back;
  m_damageRatio *= Data().m_hitSceneDamageRatio;
  m_fiveEleDamageRatio *= Data().m_hitSceneDamageRatio;
  return true;
}

// Deals one hit. Without damage data the shoot event and the impact still go out, carrying the
// blank local DamageInfo.
void FlyBullet::OnHitTarget(const TSVector& flyDir, ActorEntity& actor) {
  if (actor.IsDied()) return;
  if (m_shareLimit && !m_shareLimit->CheckHitRecord(Context().time, &actor)) return;
  const SkillImpactData& impact = *m_elemData->m_impactData;
  ActorEntity* caster = GetCaster();
  DamageInfo fresh;
  DamageInfo* info = &fresh;
  const SkillAttrDamageData* attr =
      impact.m_ImpactType != SkillImpactType::IMPACT_NONE ? DamageAttr(impact.m_damageIndex) : nullptr;
  if (attr) {
    info = &m_damageInfo;
    FillHitInfo(m_hitInfo, actor, impact);
    info->magicType = attr->MagicType;
    Context().damageHelper->CalWeaponDamage(m_hitInfo, *info, m_damageRatio, *attr, m_fiveEleDamageRatio);
  }
  info->m_damageRatio = m_damageRatio;
  SkillTriggleShootData shootData(&actor, m_shootId, flyDir, info);
  shootData.m_bulletHitPos = transform->m_position;
  shootData.m_isFromFlyObjHit = true;
  if (SkillRepeatMgr* mgr = RepeatMgr()) mgr->TriggerShootEvent(m_skillId, shootData);
  // Pushes along the flight or away from the caster; once the caster is gone, the bullet's own
  // position stands in.
  if (impact.m_backDir == HitBackDir::HIT_BACK_IMPACT_POINT)
    info->impactDir = flyDir;
  else
    info->impactDir = actor.Position() - (caster ? caster->transform->m_position : transform->m_position);
  ActorEntityEventHelper::SendSkillImpacted(actor, caster, *info, const_cast<SkillImpactData*>(&impact), &m_source);
}

// Finds the nearest living actor on centerActor's side. One not yet reflected from wins even when
// farther away: new at 4 beats old at 2. Old ones are the fallback, so two enemies can pass the
// bullet back and forth. A maxDist of zero or less sets no limit.
ActorEntity* FlyBullet::FindNextNearEnemyActor(ActorEntity& centerActor, FP maxDist) const {
  const ActorList* candidates = Context().actorMgr->GetAllActorsBySide(centerActor.Side());
  if (!candidates || candidates->empty()) return nullptr;
  ActorEntity* bestNew = nullptr;
  ActorEntity* bestOld = nullptr;
  FP bestNewD2;
  FP bestOldD2;
  const FP maxD2 = maxDist * maxDist;
  for (ActorEntity* actor : *candidates) {
    if (actor == &centerActor || actor->IsDied()) continue;
    const FP d2 = TSVector::DistanceSquare(actor->Position(), centerActor.Position());
    if (maxDist > FP::Zero && d2 > maxD2) continue;
    if (!InReflectedList(actor)) {
      if (!bestNew || d2 < bestNewD2) bestNew = actor, bestNewD2 = d2;
    } else if (!bestOld || d2 < bestOldD2) {
      bestOld = actor, bestOldD2 = d2;
    }
  }
  return bestNew ? bestNew : bestOld;
}

// Reports leaving the range as a scene hit at the bullet's own position, with a normal pointing
// back against the flight.
void FlyBullet::ProcessFlyOutRange(const TSVector& currFlyDir) {
  if (Data().m_outRangeAction != SkillBulletOutRangeAction::ActionHitScene) return;
  if (SkillRepeatMgr* mgr = RepeatMgr())
    mgr->TriggerHitSceneEvent(m_skillId, m_shootId, currFlyDir, transform->m_position, -currFlyDir,
                              BattleLayer::WalkerLayer());
}

}  // namespace BattleCore
