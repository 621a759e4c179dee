#pragma once

// Runs a rule event's schedule on the timeline: once, a looping self trigger, or random-enemy picks in one or two
// layers of bursts. The rule itself is carried out by SkillRuleEventHandleComm.

#include <cstdint>

#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/skills/caster/SkillElementHandle.h"
#include "BattleCore/skills/elements/SkillRuleEventHandleComm.h"

namespace BattleCore {

class SkillRuleEventHandle : public SkillTemplateHandle<SkillElemRuleEvent> {
 public:
  using SkillTemplateHandle::SkillTemplateHandle;

  void StartLoopSelfTrigger();
  void SelfTrigger();
  void RandomSelectEnemy();
  void RandomSelectEnemyByDouble();
  void TriggerEvent();
  void StopTimer();
  // 0 when the skill ignores attributes.
  FP GetAttrUpdateVal(FP value) const { return m_curSkillNotEffectByAttr ? FP::Zero : value; }
  bool CheckCurSkillIsNotEffectByAttr() const { return m_curSkillNotEffectByAttr; }

 protected:
  void OnInit() override;
  void OnStart(SkillPlayData& play, SkillTriggleEvent eventType) override;
  void OnStop() override { StopTimer(); }
  void OnDestroy() override { StopTimer(); }

 private:
  bool CasterDead() const;
  // The caster's cooldown reduction (with a pet's own and its owner's).
  FP Reduction() const;
  // The value after the caster's buffs adjust it as a cooldown reduction of this skill.
  FP BuffAdjusted(FP value) const;
  // The wait between bursts of a random-enemy pick.
  FP OuterInterval() const;

  FTimerSlot m_timer;
  FTimerSlot m_delayTimer;
  int32_t m_triggerCount = 0;
  int32_t m_triggerMaxCount = 0;
  int32_t m_innerLayerCallCnt = 0;
  SkillRuleEventHandleComm m_comm;
  FP m_currInternalTime;
  FP m_miniInternalTime;
  FP m_startTimerTime;
  bool m_inCD = false;
  bool m_curSkillNotEffectByAttr = false;
};

}  // namespace BattleCore
