#pragma once

// A buff's damage over time: what one tick does, by the kind of its level row's damage term, and the loop
// timer that sends each tick to the carrier as a hit.

#include <cstdint>

#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/skills/SkillImpact.h"
#include "FixedMath/FP.h"
#include "GameProto/battle/Buff.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;
class BufferItem;

class BuffDot : public lumo::Tracked {
 public:
  BuffDot();

  void Init(BufferItem& buff, ActorEntity* target, ActorEntity* caster, int32_t buffId,
            const SkillAttrDamageData& damageConfig, const BuffDotTickConfig& tickConfig, bool fromRandomSkill,
            FP promoteVal);
  // Works out one tick from a level row; false when the row has no tick.
  bool RefreshAttr(const SkillAttrDamageData& damageConfig, const BuffDotTickConfig& tickConfig, FP promoteVal);
  void Dot();
  void Destroy();
  BattleContext* Context() const;

  int32_t m_dotVal = 0;
  bool m_isHaveDefend = false;
  bool m_isNoAttrImpact = false;
  FTimerSlot m_dotTimer;
  lumo::Ref<ActorEntity> m_caster;
  ActorEntity* m_target = nullptr;
  DamageInfo m_damageInfo;
  SkillImpactData m_impactData;
  SkillImpactSource m_source;
  bool m_fromRandomSkill = false;
  BufferItem* m_buff = nullptr;
  bool m_removeAfterDot = false;
  bool m_isHPNaturalRecovery = false;

 private:
  void SetTick(SkillImpactType type, int32_t value);
  void SetOnce(int32_t kind, const SkillAttrDamageData& config);
  int32_t AttackTerm(const ActorEntity* attacker, const SkillAttrDamageData& config, FP promoteVal) const;
};

}  // namespace BattleCore
