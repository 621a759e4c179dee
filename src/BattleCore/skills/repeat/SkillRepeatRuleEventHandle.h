#pragma once

// The follow-up rule event: on shots, kills, skill moves, skill plays, death and hits taken it carries out its rule
// (the rule events' code shared with the timeline form), and its random-hit rule re-raises a shot under another
// shoot id by chance. A re-raised shot goes through the whole follow-up dispatch again.

#include <cstdint>
#include <optional>
#include <string>

#include "BattleCore/skills/elements/SkillRuleEventHandleComm.h"
#include "BattleCore/skills/repeat/SkillElementRepeatHandle.h"

namespace BattleCore {

class SkillRepeatRuleEventHandle : public SkillTemplateRepeatHandle<SkillElemRuleEvent> {
 public:
  using SkillTemplateRepeatHandle::SkillTemplateRepeatHandle;
  std::string HandleName() const override { return "SkillRepeatRuleEventHandle"; }
  std::optional<std::string> CheckElementConfig(std::string& errorField) const override;

  void OnInit() override { m_comm.Init(Context(), m_skillId); }
  void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override;
  void OnKillTarget(ActorEntity* caster, ActorEntity* killed) override;
  void OnKilled(ActorEntity* owner) override;
  void OnTranslateFinish(ActorEntity* caster, int32_t translateId) override;
  void OnPlaySkill(ActorEntity* caster, SkillPlayData& play) override;
  void OnHitted(ActorEntity* caster) override;

  bool OnHitRandmonHitEvent(ActorEntity* caster, SkillTriggleShootData& shootData);
  bool OnHitRandmonHitEvent(ActorEntity* caster, ActorEntity* killed);

 private:
  // Not while the cooldown group runs or without a caster; with mustLive, not while the caster is dead either.
  bool CanAct(const ActorEntity* caster, bool mustLive) const;
  bool Draw() const;
  void ReRaise(ActorEntity* caster);
  void Trigger(ActorEntity* actor, SkillPlayData* play);

  SkillRuleEventHandleComm m_comm;
  SkillTriggleShootData m_shootData;
};

}  // namespace BattleCore
