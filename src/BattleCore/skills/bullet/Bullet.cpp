/*
 * Carries the shared life cycle of bullets: wiped on leaving the pool, filled from a creation
 * record, and unhooked again on the way back. Creation counts the bullet at its caster's repeat
 * manager and Destroy takes that count off, with one flag pairing the two. In flight, the actor
 * casts feed one list of actors already inside, which decides who counts as a new hit. The
 * attribute helpers look the caster up at call time, because it may be gone before the bullet is.
 * A delayed end runs through a timer that reports back to the owning manager.
 */
#include "BattleCore/skills/bullet/Bullet.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/GrowthCfgMgr.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/grid/ActorPhysics.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/bullet/BulletMgr.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

template <class List>
bool Contains(const List& list, const ActorEntity* actor) {
  return std::any_of(list.begin(), list.end(), [actor](const auto& a) { return a == actor; });
}

}  // namespace

// Resets what the previous use left behind. The damage terms, target side and caster id are not
// touched here because BaseCreate overwrites them.
void Bullet::InitFromPool() {
  m_listInHitActor.clear();
  m_addRepeatMgrBulletCnt = false;
  m_skillId = 0;
  m_shootId = 0;
  m_casterSide = ActorEntitySide::SideNone;
  m_repeatMgr.Reset();
  m_caster.Reset();
  m_lockTarget.Reset();
  m_sceneLayerMask = 0;
  m_sceneExceptTag = 0;
  m_source.Clear();
  m_pvpBulletDisapperTime = FP::Zero;
  m_needDelayDestroyTime = FP::Zero;
  m_waitFree = false;
}

// Order matters: OnDestroy runs first, while the caster, repeat manager and owning manager are
// still set for the kind's own cleanup.
void Bullet::Destroy() {
  OnDestroy();
  // The flag keeps the count balanced: a bullet whose BaseCreate stopped early was not counted,
  // and a second Destroy takes nothing off again.
  if (m_addRepeatMgrBulletCnt) {
    if (SkillRepeatMgr* mgr = m_repeatMgr.Get()) mgr->DecBulletCnt();
    m_addRepeatMgrBulletCnt = false;
  }
  m_repeatMgr.Reset();
  if (HasContext()) ClearWhenInPool();
  m_ownBulletMgr = nullptr;
  m_listInHitActor.clear();
  m_sceneExceptTag = 0;
  m_delayTimer.reset();
}

bool Bullet::BaseCreate(const CreateBulletBaseParam& baseParam) {
  ActorEntity* caster = baseParam.caster;
  // Stops before anything is stored, so a bullet without a caster has no count to give back.
  if (!caster) return false;
  m_ownBulletMgr = baseParam.bulletMgr;
  // Copied, so the bullet does not depend on the caller's damage terms after this call.
  m_damageAttr.assign(baseParam.attrData.begin(), baseParam.attrData.end());
  m_caster = caster;
  m_lockTarget.Reset();
  m_needDelayDestroyTime = FP::Zero;
  m_source.m_skillId = baseParam.skillId;
  m_source.m_subSkillId = baseParam.subSkillId;
  m_waitFree = false;
  SkillCaster* skillCaster = caster->GetSkillCaster();
  m_repeatMgr = skillCaster ? skillCaster->RepeatTriggerMgr() : nullptr;
  if (SkillRepeatMgr* mgr = m_repeatMgr.Get()) {
    mgr->AddBulletCnt();
    m_addRepeatMgrBulletCnt = true;
  }
  // Kept apart from the Ref so the manager can still match the bullet to its skill when the caster
  // is gone.
  m_casterActorId = caster->ActorID();
  m_skillId = baseParam.skillId;
  m_shootId = baseParam.shootId;
  m_battleSide = baseParam.side;
  m_sceneLayerMask = baseParam.sceneColliderLayerMask;
  m_sceneExceptTag = baseParam.sceenColliderExceptTag;
  m_casterSide = caster->Side();
  // Stays zero unless the caster is a player and both the equipment row and its weapon row are
  // found.
  m_pvpBulletDisapperTime = FP::Zero;
  if (ActorEntityHelper::IsPlayerActor(caster)) {
    const auto* create = caster->CreateData();
    const uint32_t weaponId = create && create->m_playerParam ? create->m_playerParam->weaponID : 0;
    if (const auto* equip = ItemConfigMgr::Instance().GetEquipCfg(weaponId)) {
      const auto* weapon = ItemConfigMgr::Instance().GetWeaponConfig(equip->EquipModelID);
      m_pvpBulletDisapperTime = weapon ? weapon->PvpBulletDisappearTime : FP::Zero;
    }
  }
  return true;
}

// The caster must not be null: it is dereferenced here, ahead of the test in BaseCreate. The edits
// go to a copy, so the caller's record stays as it was.
bool Bullet::BaseCreateAgainstEnemies(const CreateBulletBaseParam& baseParam, int32_t shootId) {
  CreateBulletBaseParam base = baseParam;
  base.side = ActorEntityHelper::GetEnemySide(*baseParam.caster);
  base.sceneColliderLayerMask = 0;
  base.sceenColliderExceptTag = 0;
  base.shootId = shootId;
  return BaseCreate(base);
}

void Bullet::FillHitInfo(HitInfo& hit, ActorEntity& target, const SkillImpactData& impact) const {
  hit.targetActor = &target;
  hit.sourceActor = GetCaster();
  hit.hitType = static_cast<int32_t>(impact.m_damageType);
  hit.sourceActorSnapshot = nullptr;
  hit.skillID = m_skillId;
}

// With 3 terms, indices 0 to 2 give a pointer, while -1 or 3 give null, so callers have to test
// the result. The pointer leads into the passed terms and lives no longer than they do.
const SkillAttrDamageData* Bullet::DamageAttrAt(std::span<const SkillAttrDamageData> attrs, uint32_t skillId,
                                                int32_t damageIndex) {
  if (damageIndex >= 0 && damageIndex < static_cast<int32_t>(attrs.size())) return &attrs[damageIndex];
  BLogger::Log(
      BLogLevel::ERROR, "skill {0}: damage index {1} is outside its {2} damage terms; the hit deals no damage",
      {lumo::FormatArg(skillId), lumo::FormatArg(damageIndex), lumo::FormatArg(static_cast<int32_t>(attrs.size()))});
  return nullptr;
}

void Bullet::StartDelayDestroy(FP delay) {
  m_delayTimer = Context().timerMgr->CreateOnceTimer("bullet", delay, FTimerAction(this, &Bullet::OnDelayDestroy));
  OnDelayDestroyStart();
}

void Bullet::AbortDelayDestroy() { Context().timerMgr->DestroyTimer(m_delayTimer); }

void Bullet::OnDelayDestroy() {
  // The slot is emptied first: the manager's call can send this bullet back to its pool, so
  // nothing may touch it afterwards.
  m_delayTimer.reset();
  if (m_ownBulletMgr) m_ownBulletMgr->OnBulletDelayDestroyed(*this);
}

// Compares this cast with the actors remembered from earlier ones. If A and B enter together, the
// first call returns A and the next returns B; a third returns null while both stay. An actor that
// leaves is forgotten and counts as new on its return.
ActorEntity* Bullet::UpdateNewHitActor(const std::vector<ActorEntity*>& currActorList) {
  ActorEntity* found = nullptr;
  for (ActorEntity* actor : currActorList) {
    if (!Contains(m_listInHitActor, actor)) {
      found = actor;
      break;
    }
  }
  for (size_t i = 0; i < m_listInHitActor.size();) {
    if (!m_listInHitActor[i] || !Contains(currActorList, m_listInHitActor[i].Get())) {
      // Swap-removal: the index stays put because the moved entry has not been checked yet.
      m_listInHitActor[i] = m_listInHitActor.back();
      m_listInHitActor.pop_back();
    } else {
      ++i;
    }
  }
  if (found) m_listInHitActor.emplace_back(found);
  return found;
}

bool Bullet::RaycastActor(const TSVector& pos, const TSVector& forward, BulletActorHit& hit, FP dist) {
  Context().actorMgr->Physics()->RaycastActor(pos, forward, dist, m_listHitTemp, m_battleSide, false);
  // Called even when the cast found nobody, since that is how actors that left get dropped from
  // the list.
  hit.actor = UpdateNewHitActor(m_listHitTemp);
  m_listHitTemp.clear();
  return hit.actor != nullptr;
}

bool Bullet::SphereCastActor(const TSVector& pos, FP radius, const TSVector& forward, BulletActorHit& hit, FP dist) {
  Context().actorMgr->Physics()->SphereCastActor(pos, radius, forward, dist, m_listHitTemp, m_battleSide, false, true);
  hit.actor = UpdateNewHitActor(m_listHitTemp);
  m_listHitTemp.clear();
  return hit.actor != nullptr;
}

bool Bullet::Raycast(const TSVector& pos, const TSVector& forward, PhyHitInfo& hit, FP dist, int32_t layerMask,
                     int32_t exceptTag) {
  return Context().world->Raycast(pos, forward, dist, layerMask, hit, exceptTag);
}

bool Bullet::SphereCast(const TSVector& pos, FP, const TSVector& forward, PhyHitInfo& hit, FP dist, int32_t layerMask,
                        int32_t exceptTag) {
  return Context().world->Raycast(pos, forward, dist, layerMask, hit, exceptTag);
}

bool Bullet::SkillNotEffectByAttr() const {
  const auto* row = SkillConfigMgr::Instance().GetSkillBaseConfig(m_skillId);
  // A missing config row reads as false.
  return row && row->NotAffectByAttr == 1;
}

FP Bullet::ProcessSkillAttr(FP value, int32_t attrType) const {
  ActorEntity* caster = m_caster.Get();
  // A caster without a BuffMgr leaves the value unchanged as well.
  if (caster && caster->BuffMgr) caster->BuffMgr->ProcessSkillAttr(m_skillId, attrType, value);
  return value;
}

FP Bullet::CasterAttr(int32_t attrType) const {
  ActorEntity* caster = m_caster.Get();
  return caster ? caster->Data().AttrData().GetAttr(static_cast<ActorAttrDataType>(attrType)) : FP::Zero;
}

}  // namespace BattleCore
