#pragma once

// The base of every projectile, beam, area and chain that a skill fires: a pooled battle entity owned by the
// battle's bullet manager, stepped once a frame until its own update ends it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/Entity.h"
#include "BattleCore/kernel/FMemPool.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/kernel/grid/BoundaryBoxData.h"
#include "BattleCore/kernel/grid/PhyWorld.h"
#include "BattleCore/skills/SkillImpact.h"
#include "BattleCore/skills/bullet/BulletParams.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"
#include "Support/Ref.h"

namespace BattleCore {

class BulletMgr;
class SkillRepeatMgr;

// What an actor cast of a bullet found: the one actor newly inside it.
struct BulletActorHit {
  ActorEntity* actor = nullptr;
};

class Bullet : public Entity, public FMemPoolObject {
 public:
  Bullet() = default;

  std::string name() const override = 0;
  // Pool hand-out and take-back.
  void InitFromPool() override;
  void Destroy() override;
  // Back to the kind's own pool; the manager hands over its ownership.
  virtual void SelfDestroy(std::unique_ptr<Bullet> self) = 0;
  // False ends the bullet.
  virtual bool Update(FP now, FP deltaTime) = 0;
  virtual void OnDestroy() {}
  virtual void OnDelayDestroyStart() {}

  bool BaseCreate(const CreateBulletBaseParam& baseParam);
  // BaseCreate for a bullet that goes through the scene's colliders and hits the caster's enemies.
  bool BaseCreateAgainstEnemies(const CreateBulletBaseParam& baseParam, int32_t shootId);
  // Fills `hit` for this bullet's impact on `target`, cast by the living caster.
  void FillHitInfo(HitInfo& hit, ActorEntity& target, const SkillImpactData& impact) const;
  void StartDelayDestroy(FP delay);
  void AbortDelayDestroy();
  void OnDelayDestroy();

  ActorEntity* GetCaster() const { return m_caster.Get(); }
  const ActorEntitySideFilter& TargetSide() const { return m_battleSide; }
  void SetDelayDestroyTime(FP time) { m_needDelayDestroyTime = time; }
  FP GetDelayDestroyTime() const { return m_needDelayDestroyTime; }
  uint32_t CasterActorId() const { return m_casterActorId; }
  SkillRepeatMgr* RepeatMgr() const { return m_repeatMgr.Get(); }
  // The skill's damage term of an impact, or none (logged with the skill) when the index is outside the row.
  const SkillAttrDamageData* DamageAttr(int32_t damageIndex) const {
    return DamageAttrAt(m_damageAttr, m_skillId, damageIndex);
  }
  // Read by the presentation too.
  // The skill row's NotAffectByAttr.
  bool SkillNotEffectByAttr() const;
  // A value through the caster's buffs for one attribute of this skill; unchanged without a caster.
  FP ProcessSkillAttr(FP value, int32_t attrType) const;
  // One attribute of the caster; 0 without a caster.
  FP CasterAttr(int32_t attrType) const;
  static const SkillAttrDamageData* DamageAttrAt(std::span<const SkillAttrDamageData> attrs, uint32_t skillId,
                                                 int32_t damageIndex);

  BulletMgr* m_ownBulletMgr = nullptr;
  uint32_t m_skillId = 0;
  int32_t m_shootId = 0;
  ActorEntitySide m_casterSide = ActorEntitySide::SideNone;
  ActorEntitySideFilter m_battleSide;
  int32_t m_sceneLayerMask = 0;
  int32_t m_sceneExceptTag = 0;
  lumo::Ref<ActorEntity> m_caster;
  lumo::Ref<ActorEntity> m_lockTarget;
  uint32_t m_casterActorId = 0;
  bool m_addRepeatMgrBulletCnt = false;
  lumo::Ref<SkillRepeatMgr> m_repeatMgr;
  std::vector<SkillAttrDamageData> m_damageAttr;
  SkillImpactSource m_source;
  FP m_pvpBulletDisapperTime;
  FP m_needDelayDestroyTime;
  bool m_waitFree = false;
  // How many bullets of this frame's update pass led to this one (0 outside the pass); reset after each frame.
  int32_t m_followUpDepth = 0;

 protected:
  // One new actor per test: an actor staying inside the cast is reported once.
  ActorEntity* UpdateNewHitActor(const std::vector<ActorEntity*>& currActorList);
  bool RaycastActor(const TSVector& pos, const TSVector& forward, BulletActorHit& hit, FP dist);
  bool SphereCastActor(const TSVector& pos, FP radius, const TSVector& forward, BulletActorHit& hit, FP dist);
  bool Raycast(const TSVector& pos, const TSVector& forward, PhyHitInfo& hit, FP dist, int32_t layerMask,
               int32_t exceptTag);
  // The radius does not widen the scene test.
  bool SphereCast(const TSVector& pos, FP radius, const TSVector& forward, PhyHitInfo& hit, FP dist, int32_t layerMask,
                  int32_t exceptTag);

  std::vector<lumo::Ref<ActorEntity>> m_listInHitActor;
  FTimerSlot m_delayTimer;
  std::vector<ActorEntity*> m_listHitTemp;
};

// Returns a bullet to the pool of its kind.
template <class T>
void ReturnToPool(BattleContext& context, std::unique_ptr<Bullet> self) {
  std::unique_ptr<T> typed(static_cast<T*>(self.release()));
  context.Pools().Pool<T>().Free(std::move(typed));
}

}  // namespace BattleCore
