/*
 * Turns the caster every frame through one of two step methods, chosen in OnStart and run by a
 * loop frame timer. Aiming reads the target's position anew on each step and so follows its
 * movement, while the curve mode works from the forward and time stored at its start. Both use the
 * same timer slot, which StopRotate releases.
 */
#include "BattleCore/skills/elements/SkillRotateHandle.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/camera/TSQuaternionUtil.h"
#include "BattleCore/skills/caster/SkillPlayData.h"

namespace BattleCore {

void SkillRotateHandle::OnStart(SkillPlayData& play, SkillTriggleEvent eventType) {
  const SkillElemRotate& elem = ElemData();
  switch (elem.m_mode) {
    case SkillElemRotateMode::ModeAimTarget:
      if (!IsNoneActor(play.TargetActor())) CreateAimTargetRotate();
      break;
    case SkillElemRotateMode::ModeCurve:
      // The duration has to be above EN2 because StepCurveRotate divides by it.
      if (elem.m_curveData && !elem.m_curveData->m_curve.empty() && elem.m_curveData->m_curveDurTime > FP::EN2)
        CreateCurveRotate(*elem.m_curveData);
      break;
  }
}

void SkillRotateHandle::CreateAimTargetRotate() {
  m_maxRotateRad = ElemData().m_rotateAimSpeed * FP::Deg2Rad;
  Context().timerMgr->CreateLoopFrameTimer(m_timer, "StepAimRotate",
                                           FTimerAction(this, &SkillRotateHandle::StepAimRotate));
}

void SkillRotateHandle::CreateCurveRotate(const SkillRotateCurveData& curveData) {
  m_cureve = std::make_unique<BattleAnimationCurve>();
  m_durTime = curveData.m_curveDurTime;
  m_startTime = Context().time;
  m_startForward = CasterActor()->Forward();
  Context().timerMgr->CreateLoopFrameTimer(m_timer, "StepCurveRotate",
                                           FTimerAction(this, &SkillRotateHandle::StepCurveRotate));
}

void SkillRotateHandle::StopRotate() {
  if (!FTimer::IsNull(m_timer)) Context().timerMgr->DestroyTimer(m_timer);
}

void SkillRotateHandle::StepAimRotate() {
  ActorEntity* caster = CasterActor();
  ActorEntity* target = m_playData ? m_playData->TargetActor() : nullptr;
  // A missing target only skips this frame; the timer keeps running.
  if (IsNoneActor(caster) || IsNoneActor(target)) return;
  const TSVector dir = target->Position() - caster->Position();
  // So close to the target there is no usable direction, so the caster keeps its facing.
  if (dir.SqrMagnitude() <= FP::EN2) return;
  if (m_maxRotateRad < FP::Zero) {
    caster->SetForward(dir);
    return;
  }
  // The vector library turns by degrees.
  const FP degrees = m_maxRotateRad * Context().deltaTime * FP::Rad2Deg;
  // At 90 degrees per second and a frame of 0.1 seconds, the turn is at most 9 degrees.
  caster->SetForward(TSVector::RotateTowards(caster->Forward(), dir, degrees));
}

void SkillRotateHandle::StepCurveRotate() {
  ActorEntity* caster = CasterActor();
  if (IsNoneActor(caster) || !m_cureve) return;
  // The curve value is a share of a full turn, so 0.25 means 90 degrees. The angle applies to the
  // stored start forward and not to the current one, so steps do not add up.
  const FP degrees = m_cureve->Evaluate((Context().time - m_startTime) / m_durTime) * FP(360);
  caster->SetForward(TSQuaternionUtil::RotateYAxis(m_startForward, degrees));
}

}  // namespace BattleCore
