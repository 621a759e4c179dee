/*
 * Decides from a trigger's settings whether a shot target or a killed actor may set off its
 * follow-up.
 */
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/skills/SkillElemData.h"
#include "BattleCore/skills/SkillServices.h"
#include "BattleCore/skills/repeat/SkillRepeatData.h"

namespace BattleCore {

bool SkillShootUtil::CanTriggerTarget(const SkillRepeatTriggleParam& trigger, const SkillShootTargetData& target) {
  // A target both missed and dead needs both flags.
  return !(target.m_isMiss && !trigger.m_isMissTriggle) && !(target.m_isDead && !trigger.m_isDeadTriggle);
}

bool SkillShootUtil::CanTriggerKillTarget(const SkillRepeatTriggleParam& trigger, const ActorEntity* actor) {
  // State 0 sets no condition.
  if (trigger.m_buffStateIdTrigger == 0 || IsNoneActor(actor)) return true;
  return actor->CheckSetBuffStateId(trigger.m_buffStateIdTrigger);
}

}  // namespace BattleCore
