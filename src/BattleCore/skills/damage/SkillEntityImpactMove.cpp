// The knock-backs and pulls that hits start, played one step a frame through the actor's movement component.

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/damage/SkillEntityImpactCmpt.h"

namespace BattleCore {

namespace {

// Below this a move's duration counts as none (raw 429496).
const FP kMinBackOffDuration = FP::EN4;

// A hit without a caster counts as having no repel bonus.
FP RepelOf(const ActorEntity* actor) { return actor ? actor->Data().AttrData().RepelRatio : FP::Zero; }

}  // namespace

void SkillEntityImpactCmpt::OnHitBackOffEffect(DamageInfo& damage, SkillImpactData& impactData, ActorEntity* caster,
                                               SkillImpactSource* source) {
  if (!m_enableBackoff) return;
  FP dist = impactData.m_backOffDist;
  FP time = impactData.m_backOffTime;
  const FP casterRepel = RepelOf(caster);
  // The buffs are asked per skill, so the adjustment needs both a caster and a source.
  if (caster != nullptr && source != nullptr && caster->BuffMgr != nullptr) {
    const auto repel = static_cast<int32_t>(ActorAttrDataType::RepelRatio);
    caster->BuffMgr->ProcessSkillAttr(source->m_skillId, repel, dist);
    caster->BuffMgr->ProcessSkillAttr(source->m_skillId, repel, time);
  }
  const FP own = RepelOf(m_actor);
  if (dist > FP::Zero) {
    // The caster's ratio strengthens the push and the actor's own weakens it: 4 with 0.5 and 0.25
    // gives 4 * 1.5 * 0.75 = 4.5. Without a distance the time is scaled instead.
    dist = dist * (FP::One + casterRepel) * (FP::One - own);
  } else {
    time = time * (FP::One + casterRepel) * (FP::One - own);
  }
  const FP now = Context().time;
  const bool first = m_backOffInternalTime == FP::Zero && m_backOffStartTime == FP::Zero;
  // The wait was set by the previous accepted knock-back, not by this one. It starts anew below
  // even if StartDisplayBackOffEffect then refuses to move the actor.
  if (!first && now - m_backOffStartTime < m_backOffInternalTime) return;
  m_backOffStartTime = now;
  m_backOffInternalTime = impactData.m_backInternalTime;
  StartDisplayBackOffEffect(damage.impactDir, dist, time, impactData.m_backOffInterval, impactData.m_backAccTime,
                            false);
}

void SkillEntityImpactCmpt::OnImpactHitMove(DamageInfo& damage, SkillImpactData& impactData) {
  // Impacts of a move type must carry m_moveData, which is dereferenced here.
  const SkillImpactMoveData& move = *impactData.m_moveData;
  TSVector dir;
  FP dist;
  switch (move.m_moveType) {
    case SkillImpactMoveType::MOVE_BACK_TO_CENTER:
      dir = damage.impactDir;
      dist = move.m_moveDist;
      break;
    case SkillImpactMoveType::MOVE_TO_CENTER:
      // Pulls against the hit direction by the hit's own distance to the centre, so the row's
      // m_moveDist is not used.
      dir = -damage.impactDir;
      dist = damage.damageToCenterDist;
      break;
    default:
      return;
  }
  StartDisplayBackOffEffect(dir, dist, move.m_moveTime, impactData.m_backOffInterval, move.m_moveAccTime, true);
}

void SkillEntityImpactCmpt::StartDisplayBackOffEffect(const TSVector& dir, FP dist, FP durTime, FP minInterval,
                                                      FP accelTime, bool forceMove) {
  BattleContext& context = Context();
  const FP now = context.time;
  if (m_moveCmpt == nullptr || context.timerMgr == nullptr) return;
  if (m_lastBackoffTime + minInterval > now) return;
  // Forced moves skip the buff check, but not the interval above or the running move below.
  if (!forceMove && m_actor->BuffMgr != nullptr && !m_actor->BuffMgr->CanBeBackOff()) return;
  // A move in progress is not replaced; the new one is dropped.
  if (!FTimer::IsNull(m_backoffTimer)) return;
  m_lastBackoffTime = now;
  m_backDir = dir.Normalized();
  m_backOffEndTime = now + durTime;
  const FP dt = context.deltaTime;
  if (accelTime > FP::Zero) {
    // Both phases are rounded to whole frames, because the speed changes once a frame.
    const FP accelSteps = FP::Round(FP::Min(accelTime, durTime) / dt);
    const FP t1 = accelSteps * dt;
    const FP t2 = (FP::Round(durTime / dt) - accelSteps) * dt;
    m_accelEndTime = now + t1;
    // Speed rises to a peak and falls back to zero, covering dist. For dist 6, t1 1 and t2 2 the
    // acceleration is 4, the peak speed 4 and the slowdown -2, which covers 2 + 4 = 6.
    m_accelerate = FP(2) * dist / (t1 * t1 + t1 * t2);
    m_deAccelerate = t2 == FP::Zero ? FP::Zero : -(m_accelerate * t1 / t2);
    m_backOffSpeed = FP::Zero;
  } else {
    // Too short a duration gives speed 0, which makes DisplayBackOff stop on its first run.
    m_backOffSpeed = durTime > kMinBackOffDuration ? dist / durTime : FP::Zero;
    m_accelerate = FP::Zero;
    m_deAccelerate = FP::Zero;
  }
  context.timerMgr->CreateLoopFrameTimer(m_backoffTimer, "BackOff",
                                         FTimerAction(this, &SkillEntityImpactCmpt::DisplayBackOff));
}

void SkillEntityImpactCmpt::DisplayBackOff() {
  BattleContext& context = Context();
  const FP now = context.time;
  const FP dt = context.deltaTime;
  if (m_accelerate > FP::Zero) m_backOffSpeed += (now < m_accelEndTime ? m_accelerate : m_deAccelerate) * dt;
  // The move ends early once the speed is used up or the movement component reports false.
  const bool moved =
      m_backOffSpeed > FP::Zero && m_moveCmpt != nullptr && m_moveCmpt->OnBackOff(m_backDir, m_backOffSpeed * dt);
  if (moved && now < m_backOffEndTime) return;
  StopBackOff();
}

void SkillEntityImpactCmpt::StopBackOff() {
  if (Context().timerMgr != nullptr && !FTimer::IsNull(m_backoffTimer))
    Context().timerMgr->DestroyTimer(m_backoffTimer);
  // An empty slot is what lets the next move start.
  m_backoffTimer.reset();
}

}  // namespace BattleCore
