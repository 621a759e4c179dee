/*
 * Defines one interface with two implementations, so that an owner can place, scale and end a
 * shoot point without knowing its kind. Init is not part of the interface because the two need
 * different data: the owner calls it on the concrete object, then uses the setters, TryFire and
 * finally Destroy. The damage area keeps its timing, limits and pending hits between or during
 * pulses, while the shield keeps only its physics body and placement.
 */
#pragma once

// The two behaviours a shoot point can carry: a damage area that fires at intervals on the actors inside its
// shape, and a shield collider that the other side's bullets hit. Fly and ray bullets carry a damage area too.

#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/grid/BoundaryBoxData.h"
#include "BattleCore/kernel/grid/PhyWorld.h"
#include "BattleCore/skills/SkillBulletDisp.h"
#include "BattleCore/skills/SkillImpact.h"
#include "BattleCore/skills/bullet/SkillShootPointNumLimit.h"
#include "BattleCore/skills/repeat/SkillRepeatData.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"
#include "FixedMath/TSVector.h"
#include "FixedMath/TSVector2.h"
#include "GameProto/battle/SkillDamage.h"

namespace BattleCore {

class BattleContext;
class SkillRepeatMgr;
struct ActorSnapshot;

// Implementations are reused, so Destroy must release what Init took and leave the object ready
// for another Init.
class IShootPointFunc {
 public:
  virtual ~IShootPointFunc() = default;
  virtual void SetPosition(const TSVector& pos) = 0;
  virtual void SetForward(const TSVector& forward) = 0;
  // The value is added to the normal size: 0 changes nothing and 0.5 makes the damage area half as
  // large again.
  virtual void SetScale(FP scaleNum) = 0;
  virtual void SetTargetType(SkillDispTargetType type) = 0;
  virtual void Destroy() = 0;
  // Called when the owner ends, to give an area that has not fired its one pulse.
  virtual void CheckFirstFireOnFree(FP now, int32_t shootId, const ActorEntitySideFilter& side) = 0;
  // False once the area is spent.
  virtual bool TryFire(FP now, int32_t shootId, const ActorEntitySideFilter& side) = 0;
};

// One computed hit waiting to be sent. The target pointer is not owned and is used only within the
// pulse that created the entry.
struct ShootPointTargetData {
  ShootPointTargetData() { m_damageInfo.sourceType = static_cast<int32_t>(DamageSourceType::SourceShootPoint); }
  DamageInfo m_damageInfo;
  ActorEntity* m_target = nullptr;
};

class ShootPointDamageFunc : public IShootPointFunc {
 public:
  ShootPointDamageFunc();
  ~ShootPointDamageFunc() override;

  // The repeat manager's owner is the caster; the impact, shape and counts are the element's.
  void Init(BattleContext& context, uint32_t skillId, std::span<const SkillAttrDamageData> damageAttr,
            SkillRepeatMgr* repeatMgr, ActorEntity* caster, std::shared_ptr<const SkillImpactData> impactData,
            std::shared_ptr<const SkillShootTestParam> testParam,
            std::shared_ptr<const SkillShootPointFireCount> countParam, SkillShootPointNumLimit* shareLimit,
            FP damageRatio, FP fiveDamageRatio);

  void SetPosition(const TSVector& pos) override { m_center = pos; }
  void SetForward(const TSVector& forward) override { m_forward = forward; }
  void SetScale(FP scaleNum) override { m_scaleNum = scaleNum; }
  void SetTargetType(SkillDispTargetType type) override { m_targetType = type; }
  void Destroy() override;
  void CheckFirstFireOnFree(FP now, int32_t shootId, const ActorEntitySideFilter& side) override;
  bool TryFire(FP now, int32_t shootId, const ActorEntitySideFilter& side) override;
  // Fires at once, without the time check in TryFire, and returns false when the fire or hit limit
  // is reached.
  bool Fire(FP now, int32_t shootId, const ActorEntitySideFilter& side);
  void TriggerFire(int32_t shootId, const ActorEntitySideFilter& side);
  // Takes the caster's range attribute and returns the whole gain for the area test.
  FP GetAttrUpdateVal(FP value) const;

  SkillShootPointNumLimit m_limit;
  TSVector m_center;
  TSVector m_forward = TSVector::forward;
  int32_t m_currFireCount = 0;
  // Grows over the area's whole life, not per pulse.
  uint32_t m_curHitCount = 0;

 private:
  ActorEntity* Caster() const { return m_caster.Get(); }
  ActorEntity* FriendlyTarget(ActorEntity& target, ActorEntity* caster) const;
  TSVector PlaneDir(const TSVector& v) const;
  void AddDamage(ActorEntity& target, ActorEntity* caster, SkillImpactType impactType, const ActorSnapshot* snapshot,
                 const SkillAttrDamageData* attr, const TSVector& dir);

  BattleContext* m_context = nullptr;
  // Plain pointers, refilled at the start of each pulse and not meant to be read later.
  std::vector<ActorEntity*> m_listHit;
  std::shared_ptr<const SkillShootTestParam> m_testParam;
  std::shared_ptr<const SkillImpactData> m_impactData;
  // Optional and not owned; it must stay alive until Destroy clears the pointer.
  SkillShootPointNumLimit* m_shareLimit = nullptr;
  SkillDispTargetType m_targetType = SkillDispTargetType::SkillTargetEnemy;
  // The earliest time for the next pulse, on the same clock as the context's time.
  FP m_nextFireTime;
  FP m_fireIntervalTime;
  // Zero or less means no limit on the number of pulses.
  int32_t m_maxFireCount = 0;
  uint32_t m_curMaxHitCount = 0;
  FP m_scaleNum;
  lumo::Ref<SkillRepeatMgr> m_repeatMgr;
  lumo::Ref<ActorEntity> m_caster;
  uint32_t m_skillId = 0;
  // A copy, because the span given to Init does not keep its data alive.
  std::vector<SkillAttrDamageData> m_damageAttr;
  SkillImpactSource m_source;
  FP m_damageRatio = FP::One;
  FP m_fiveDamageRatio = FP::One;
  ActorEntitySide m_casterSide = ActorEntitySide::SideNone;
  // Zero means that no snapshot is held.
  uint32_t m_casterSnapshotId = 0;
  bool m_needSnapshot = false;
  HitInfo m_hitInfo;
  std::vector<std::unique_ptr<ShootPointTargetData>> m_listDamage;
  SkillTriggleShootData m_shootData;
  bool m_curSkillNotEffectByAttr = false;
};

// Blocks through its collider alone, so the firing calls do nothing.
class ShootPointShieldFunc : public IShootPointFunc {
 public:
  void Init(BattleContext& context, uint32_t skillId, std::shared_ptr<const SkillShootTestParam> testParam,
            int32_t shiledLayer, int32_t colliderTag);
  void SetPosition(const TSVector& pos) override;
  void SetForward(const TSVector& forward) override;
  // Only stored: the collider keeps the size it was created with.
  void SetScale(FP scaleNum) override { m_scaleNum = scaleNum; }
  void SetTargetType(SkillDispTargetType type) override { m_type = static_cast<int32_t>(type); }
  void Destroy() override;
  void CheckFirstFireOnFree(FP, int32_t, const ActorEntitySideFilter&) override {}
  // False would end the owner if taken as a result, so ShootPointBullet::Update returns before
  // calling this on a shield.
  bool TryFire(FP, int32_t, const ActorEntitySideFilter&) override { return false; }

  // Null before Init and after Destroy.
  const PhyBodyObject* Collider() const { return m_phyGo.get(); }

 private:
  BattleContext* m_context = nullptr;
  uint32_t m_skillId = 0;
  std::shared_ptr<const SkillShootTestParam> m_testParam;
  TSVector2 m_center;
  TSVector2 m_forward;
  FP m_scaleNum;
  int32_t m_type = 0;
  std::shared_ptr<PhyBodyObject> m_phyGo;
};

}  // namespace BattleCore
