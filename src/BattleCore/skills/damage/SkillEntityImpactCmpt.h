#pragma once

// Applies the hits an actor receives: MP gains, damage over several HP bars, the minimum interval between hits
// on players, the damage-processing notification through which buffs change a hit, deaths and kill credit.

#include <cstdint>
#include <functional>

#include "BattleCore/actors/ActorEntityCmpt.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/move/ActorMoveCmpt.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/skills/SkillImpact.h"
#include "FixedMath/FP.h"

namespace BattleCore {

// What the presentation hooks onto an actor's hits.
struct SkillEntityImpactVisualInter {
  std::function<void(uint32_t, const DamageInfo&, const SkillImpactData*, const SkillImpactSource*)> OnSkillImpact;
};

// The payload of ACTOR_BIND_SKILLIMPACT.
struct EntityBindSkillImpactParam : VisualParamObject {
  explicit EntityBindSkillImpactParam(SkillEntityImpactVisualInter* inter) : visualInter(inter) {}
  SkillEntityImpactVisualInter* visualInter;
};

class SkillEntityImpactCmpt : public ActorEntityCmpt {
 public:
  void Awake() override;
  void OnDestroy() override;
  void OnVisualReady() override;

  void InitPlayer();
  void InitMonster(bool noBackOff) { m_enableBackoff = !noBackOff; }

  void OnSkillImpact(ActorEntity* caster, DamageInfo& damage, SkillImpactData* impactData, SkillImpactSource* source);
  void ProcessAddMp(DamageInfo& damage);
  void ProcessDamage(ActorEntity* caster, DamageInfo& damage, SkillImpactData* impactData, SkillImpactSource* source);
  // The server's report of a world boss's HP and bar count.
  void OnUpdateWorldBossHP(int32_t svrBossHP, int32_t svrBossHPCnt);

  bool m_enableBackoff = true;
  FP m_minImpactDurTime;
  FP m_lastImpactTime;
  ActorList assistList;
  ActorEntity* m_caster = nullptr;
  SkillEntityImpactVisualInter m_visualInter;

 private:
  void ApplyLethal(ActorEntity* caster, DamageInfo& damage, int32_t hp1, int32_t overflow);
  void CreditKill(ActorEntity* caster, SkillImpactData* impactData, SkillImpactSource* source);
  void ProcessImpactEffect(DamageInfo& damage, SkillImpactData* impactData, ActorEntity* caster,
                           SkillImpactSource* source);

  // Knock-backs and pulls, played frame by frame through the movement component.
  void OnHitBackOffEffect(DamageInfo& damage, SkillImpactData& impactData, ActorEntity* caster,
                          SkillImpactSource* source);
  void OnImpactHitMove(DamageInfo& damage, SkillImpactData& impactData);
  void StartDisplayBackOffEffect(const TSVector& dir, FP dist, FP durTime, FP minInterval, FP accelTime,
                                 bool forceMove);
  void DisplayBackOff();
  void StopBackOff();

  ActorMoveCmpt* m_moveCmpt = nullptr;
  FP m_backOffInternalTime;
  FP m_backOffStartTime;
  FP m_lastBackoffTime;
  FTimerSlot m_backoffTimer;
  TSVector m_backDir;
  FP m_backOffEndTime;
  FP m_backOffSpeed;
  FP m_accelerate;
  FP m_deAccelerate;
  FP m_accelEndTime;
};

}  // namespace BattleCore
