#pragma once

// Body-collision damage: enemies whose rows carry a contact damage term hurt the actor when their bodies touch it,
// checked on a fixed interval and at most one enemy a check. The check reuses its records, so it allocates only
// when a hit happens.

#include "BattleCore/actors/ActorEntityCmpt.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/kernel/grid/BoundaryBoxData.h"
#include "BattleCore/skills/SkillImpact.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

class ColliderDamageCmpt : public ActorEntityCmpt {
 public:
  ColliderDamageCmpt();

  void Awake() override;
  void OnDestroy() override;

  // One check: the first touching enemy with contact damage hurts the actor. Skipped while the actor is dead.
  void CheckCollider();
  bool IsChecking() const { return !FTimer::IsNull(m_checkColliderTimer); }

 private:
  bool CanHurt(const ActorEntity& other) const;
  bool Touches(const ActorEntity& other);
  void Hurt(ActorEntity& other);

  FTimerSlot m_checkColliderTimer;
  HitInfo m_hitInfo;
  DamageInfo m_dmgInfo;
  SkillImpactData m_impactData;
  TSVector2 m_curBoxCenter, m_curBoxSize, m_otherBoxCenter, m_otherBoxSize;
  ActorList m_listActor;
};

}  // namespace BattleCore
