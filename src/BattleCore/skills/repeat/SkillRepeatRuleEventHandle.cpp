/*
 * Carries out a rule element's follow-up action when the manager reports a battle event. Each
 * event callback first passes CanAct, then either runs the shared rule code through Trigger or,
 * for the random-hit rule on shots and kills, draws a chance and raises a new shot event. That new
 * event goes back to the manager under the same skill id, with the handle's own m_shootData as
 * payload. The cooldown is recorded only when the action reports success.
 */
#include "BattleCore/skills/repeat/SkillRepeatRuleEventHandle.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/SkillServices.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"
#include "Support/Format.h"

namespace BattleCore {

// Rejects an element that would feed itself: triggered by shoot id 5 and re-raising shoot id 5, it
// would match its own event again. The event type is tested before m_hitRandomTriggerHit is read,
// so that pointer is needed only for the random-hit rule. An empty result means no error.
std::optional<std::string> SkillRepeatRuleEventHandle::CheckElementConfig(std::string& errorField) const {
  const SkillElemRuleEvent& elem = ElemData();
  const SkillRepeatTriggleParam& trigger = *elem.m_triggleRepeat;
  const bool shootOrKill = trigger.m_eventType == SkillRepeatTriggleEvent::ShootEvent ||
                           trigger.m_eventType == SkillRepeatTriggleEvent::KillTarget;
  if (elem.m_triggerType == SkillElemTriggerType::TriggerTypeRepeat &&
      elem.m_eventType == SkillRuleEventType::RuleHitRandomTriggerHit && shootOrKill &&
      elem.m_hitRandomTriggerHit->m_shootId == trigger.m_shootId) {
    errorField = "m_shootId";
    return lumo::Format("TriggerShootId is same as generate shootId, SKillID[{0}]", m_skillId);
  }
  return std::nullopt;
}

bool SkillRepeatRuleEventHandle::CanAct(const ActorEntity* caster, bool mustLive) const {
  // The none-actor test must come before the IsDied call below, which dereferences the caster.
  if (IsInGCD() || IsNoneActor(caster)) return false;
  return !mustLive || !caster->IsDied();
}

void SkillRepeatRuleEventHandle::Trigger(ActorEntity* actor, SkillPlayData* play) {
  if (m_comm.Trigger(actor, play, ElemData())) RecordGCD();
}

void SkillRepeatRuleEventHandle::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {
  if (!CanAct(caster, true)) return;
  switch (ElemData().m_eventType) {
    case SkillRuleEventType::RuleHitRandomTriggerHit:
      // A failed draw leaves the cooldown untouched, so the next shot may draw again. On success
      // the cooldown is recorded after the nested dispatch has returned.
      if (OnHitRandmonHitEvent(caster, shootData)) RecordGCD();
      break;
    case SkillRuleEventType::RuleSelectRandomEnemy:
    case SkillRuleEventType::RuleSelfTrigger:
      Trigger(caster, nullptr);
      break;
    default:
      break;
  }
}

void SkillRepeatRuleEventHandle::OnKillTarget(ActorEntity* caster, ActorEntity* killed) {
  if (!CanAct(caster, true) || !SkillShootUtil::CanTriggerKillTarget(*ElemData().m_triggleRepeat, killed)) return;
  switch (ElemData().m_eventType) {
    case SkillRuleEventType::RuleHitRandomTriggerHit:
      if (OnHitRandmonHitEvent(caster, killed)) RecordGCD();
      break;
    case SkillRuleEventType::RuleSelectRandomEnemy:
    case SkillRuleEventType::RuleSelfTrigger:
      Trigger(caster, nullptr);
      break;
    default:
      break;
  }
}

void SkillRepeatRuleEventHandle::OnKilled(ActorEntity* owner) {
  // The owner is dying: no death guard.
  if (CanAct(owner, false)) Trigger(owner, nullptr);
}

void SkillRepeatRuleEventHandle::OnTranslateFinish(ActorEntity* caster, int32_t translateId) {
  if (CanAct(caster, true)) Trigger(caster, nullptr);
}

void SkillRepeatRuleEventHandle::OnPlaySkill(ActorEntity* caster, SkillPlayData& play) {
  if (CanAct(caster, true)) Trigger(caster, &play);
}

void SkillRepeatRuleEventHandle::OnHitted(ActorEntity* caster) {
  // A dead caster is accepted here too, unlike for shots, kills, moves and skill plays.
  if (CanAct(caster, false)) Trigger(caster, nullptr);
}

bool SkillRepeatRuleEventHandle::Draw() const {
  // A draw equal to the chance succeeds: with m_random 0.3, 0.3 passes and 0.31 fails.
  return !(Context().random.Next01() > ElemData().m_hitRandomTriggerHit->m_random);
}

void SkillRepeatRuleEventHandle::ReRaise(ActorEntity* caster) {
  if (m_repeatMgr != nullptr) m_repeatMgr->TriggerShootEvent(m_skillId, m_shootData);
}

bool SkillRepeatRuleEventHandle::OnHitRandmonHitEvent(ActorEntity* caster, SkillTriggleShootData& shootData) {
  if (!Draw()) return false;
  m_shootData.m_shootId = ElemData().m_hitRandomTriggerHit->m_shootId;
  // The data may be this handle's own record, re-raised by a cycle: copy before emptying.
  std::vector<SkillShootTargetData> targets = shootData.m_listTarget;
  m_shootData.m_listTarget = std::move(targets);
  ReRaise(caster);
  return true;
}

bool SkillRepeatRuleEventHandle::OnHitRandmonHitEvent(ActorEntity* caster, ActorEntity* killed) {
  if (!Draw()) return false;
  TSVector inDir = killed->Position() - caster->Position();
  inDir.y = FP::Zero;
  // With height removed, a target straight above the caster, offset (0, 5, 0), leaves a zero
  // vector with no direction, so forward stands in.
  if (inDir.SqrMagnitude() <= FP::EN4 / FP(10)) inDir = TSVector::forward;
  m_shootData.m_shootId = ElemData().m_hitRandomTriggerHit->m_shootId;
  // The record is reused between events, so earlier targets must go before the killed actor
  // becomes the only one.
  m_shootData.m_listTarget.clear();
  m_shootData.AddTarget(killed, false, false, inDir, FP::One, FP::One);
  ReRaise(caster);
  return true;
}

}  // namespace BattleCore
