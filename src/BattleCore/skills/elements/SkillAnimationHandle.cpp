/*
 * Sets the caster's skill animation index when the element starts and takes it back when it stops.
 * OnInit first fixes the triggers: an active skill's animation stops by time, other display types
 * start at 0 and keep the row's stop trigger. Only active skills with a positive duration touch
 * the index.
 */
#include "BattleCore/skills/elements/SkillAnimationHandle.h"

#include "BattleCore/actors/ActorEntity.h"

namespace BattleCore {

namespace {

FP AnimDuration(const SkillElemAnimation& elem) {
  return elem.m_animatorTime ? elem.m_animatorTime->m_durTime : FP::Zero;
}

}  // namespace

void SkillAnimationHandle::OnInit() {
  const SkillElemAnimation& elem = ElemData();
  m_startTriggleParam.m_eventType = SkillTriggleEvent::TimeEvent;
  if (elem.m_dispType != SkillDispType::SKILL_ACTIVE) {
    m_startTriggleParam.m_eventTime = FP::Zero;
    m_stopTriggle = elem.m_triggleStop.get();
    return;
  }
  const SkillTriggleParam* start = elem.m_triggleStart.get();
  const bool timed = start && start->m_eventType == SkillTriggleEvent::TimeEvent;
  m_startTriggleParam.m_eventTime = timed ? start->m_eventTime : FP::Zero;
  m_stopTriggleParma.m_eventType = SkillTriggleEvent::TimeEvent;
  // A start at 0.5 with a duration of 1.5 stops at 2. A start trigger that is not timed counts as
  // 0.
  m_stopTriggleParma.m_eventTime = m_startTriggleParam.m_eventTime + AnimDuration(elem);
  m_stopTriggle = &m_stopTriggleParma;
  // A later animation clears the index of the one before it right away, unless the last pose is kept.
  if (!elem.m_isKeepLastAnimation && start && start->m_eventTime > FP::Zero) {
    if (ActorVisualRuntime* visual = CasterActor() ? CasterActor()->VisualRuntime() : nullptr)
      visual->SetSkillAnimIndex(0);
  }
}

bool SkillAnimationHandle::DrivesAnimation() const {
  return ElemData().m_dispType == SkillDispType::SKILL_ACTIVE && AnimDuration(ElemData()) > FP::Zero;
}

void SkillAnimationHandle::OnStart(SkillPlayData& play, SkillTriggleEvent eventType) {
  if (!DrivesAnimation()) return;
  m_animIndex = ElemData().m_prepareAnim ? kPrepareAnimIndex : ElemData().m_animatorId;
  if (ActorVisualRuntime* visual = CasterActor() ? CasterActor()->VisualRuntime() : nullptr)
    visual->SetSkillAnimIndex(m_animIndex);
}

void SkillAnimationHandle::OnStop() {
  if (!DrivesAnimation()) return;
  ActorVisualRuntime* visual = CasterActor() ? CasterActor()->VisualRuntime() : nullptr;
  // Clears the index only while it is still this element's, so an animation started since then
  // keeps playing.
  if (visual && visual->SkillAnimIndex() == m_animIndex) visual->SetSkillAnimIndex(0);
}

}  // namespace BattleCore
