#pragma once

// Carries out a rule event: raises follow-up events on the caster's own follow-up manager as if the locked target
// were hit, the ground were hit, random enemies were hit, or a self trigger fired. Shared by the timeline handle
// and the follow-up rule-event handle.

#include <cstdint>
#include <memory>

#include "BattleCore/skills/SkillDispData.h"
#include "FixedMath/FP.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;
class SkillPlayData;
class SkillTriggleShootData;

class SkillRuleEventHandleComm {
 public:
  SkillRuleEventHandleComm();
  ~SkillRuleEventHandleComm();

  void Init(BattleContext& context, uint32_t skillId);
  // Whether the rule fired; play may be null for the follow-up form.
  bool Trigger(ActorEntity* caster, SkillPlayData* play, const SkillElemRuleEvent& elem);
  void TriggerHitLockTarget(ActorEntity* caster, SkillPlayData* play, const SkillElemRuleEvent& elem);
  void TriggerHitGroundEvent(ActorEntity* caster, SkillPlayData* play, const SkillElemRuleEvent& elem);
  bool TriggerSelectEnemy(ActorEntity* caster, const SkillElemRuleEvent& elem);
  bool TriggerSelfEvent(ActorEntity* caster, const SkillElemRuleEvent& elem);
  SkillTriggleShootData& GetSelectShootData();
  BattleContext& Context() const { return *m_context; }

 private:
  bool GroundCentre(ActorEntity* caster, SkillPlayData* play, const SkillRuleEventTriggerHitScene& hit,
                    TSVector& centre) const;
  TSVector StopAtWall(const TSVector& centre, const TSVector& point) const;

  BattleContext* m_context = nullptr;
  uint32_t m_skillId = 0;
  FP m_lastTriggerTime;
  std::unique_ptr<SkillTriggleShootData> m_selectShootData;
};

}  // namespace BattleCore
