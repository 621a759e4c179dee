// The AI's cast, wait and target tasks.

#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/ShadowPlayerEntity.h"
#include "BattleCore/actors/ai/AIHelper.h"
#include "BattleCore/actors/ai/AITasks.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/SkillServices.h"

namespace BattleCore {

namespace {

// Casts the skill of a 1-based index; index 0 or a missing caster casts nothing.
void CastByIndex(ActorEntity& actor, int32_t skillIdx) {
  SkillCaster* caster = actor.GetSkillCaster();
  if (skillIdx == 0 || !caster) return;
  // Index 1 in the table is slot 0 here, which leaves 0 free to mean no skill.
  caster->PlaySkill(actor.GetSkillByIdx(skillIdx - 1), false, true, false);
}

bool IsIdleOrDead(const ActorEntity& actor) {
  return actor.CurrState() == ActorStateID::Die || actor.CurrState() == ActorStateID::Idle;
}

}  // namespace

// The outcome of the cast isn't looked at: if the actor is still idle at the next update, OnUpdate
// ends the task.
void AIAttackTask::OnEnter() { CastByIndex(*m_owner, m_skillIdx); }

void AIAttackTask::OnUpdate() {
  if (IsIdleOrDead(*m_owner)) Exit();
}

void AIWaitTask::OnInit() {
  m_minTime = P(0);
  m_maxTime = P(1);
  m_lockTarget = P(2) != FP::Zero;
}

// The end time is drawn again at each entry, so a wait in a looping sequence varies. Entered at
// time 10 with a draw of 2, it ends at the first update at 12 or later.
void AIWaitTask::OnEnter() { m_endTime = Now() + Context().random.Next(m_minTime, m_maxTime); }

void AIWaitTask::OnUpdate() {
  if (Now() >= m_endTime) {
    Exit();
    return;
  }
  ActorEntity* target = m_owner->Target();
  // The facing is renewed at each update, so the actor keeps turning with a moving target while it
  // waits.
  if (m_lockTarget && !IsNoneActor(target)) m_owner->SetForward(target->Position() - m_owner->Position());
}

void AIAttackSelectPosTask::OnInit() {
  m_skillIdx = IntP(0);
  m_minVal = P(1);
  m_maxVal = P(2);
  m_minMoveDistance = P(3);
  // Equal bounds allow one attempt whatever the row says; otherwise P(4) is passed on, and
  // AIHelper holds it between 1 and 4.
  m_maxRetryCnt = m_minVal == m_maxVal ? 1 : IntP(4);
}

// When no position is found, nothing is cast. The task is already marked as running by then, and
// its next update ends it unless the actor is in the Skill state.
void AIAttackSelectPosTask::OnEnter() {
  if (m_skillIdx == 0 || !m_owner->GetSkillCaster()) return;
  if (!AIHelper::GetRandomValidPos(Context(), m_minVal, m_maxVal, m_owner->Position(), m_tmpPos, m_minMoveDistance,
                                   true, FP(m_maxRetryCnt), false))
    return;
  m_owner->GetSkillCaster()->PlaySkillToDestPosition(m_owner->GetSkillByIdx(m_skillIdx - 1), m_tmpPos);
}

void AIAttackSelectPosTask::OnUpdate() {
  if (m_owner->CurrState() != ActorStateID::Skill) Exit();
}

void AIAttackAttackLockDir::OnInit() {
  m_skillIdx = IntP(0);
  m_minDegree = P(1);
  // Reversed bounds collapse to the first one: P(1) = 90 with P(2) = 30 gives 90 to 90, a fixed
  // direction with a single attempt.
  m_maxDegree = FP::Max(P(1), P(2));
  m_minMoveDistance = P(3);
  m_maxRetryCnt = m_minDegree == m_maxDegree ? 1 : IntP(4);
}

// The degrees turn the world's forward axis, not the actor's present facing. The actor is turned
// before the cast, so the skill starts with the new direction in place.
void AIAttackAttackLockDir::OnEnter() {
  if (m_skillIdx == 0 || !m_owner->GetSkillCaster()) return;
  if (!AIHelper::GetRandomForward(Context(), m_minDegree, m_maxDegree, m_owner->Position(), m_tmpVec, m_minMoveDistance,
                                  FP(m_maxRetryCnt)))
    return;
  m_owner->SetForward(m_tmpVec);
  CastByIndex(*m_owner, m_skillIdx);
}

void AIAttackAttackLockDir::OnUpdate() {
  if (m_owner->CurrState() != ActorStateID::Skill) Exit();
}

void AIPetAttackTask::OnUpdate() {
  if (IsNoneActor(m_owner) || m_owner->ActorType() != ActorEntityType::ePet) return;
  ActorEntity* master = m_owner->GetOwnerEntity();
  if (IsNoneActor(master)) {
    Exit();
    return;
  }
  // With a dead master the pet stays in this task but starts no new cast; the distance is not
  // tested either.
  if (master->IsDied()) return;
  // The left side is a squared distance, so an m_maxDistance of 25 lets the pet be up to 5 units
  // away.
  if (TSVector::DistanceSquare(master->Position(), m_owner->Position()) > m_maxDistance) {
    Exit();
    return;
  }
  // Waiting for Idle keeps a running cast from being started over at each update.
  if (m_owner->CurrState() == ActorStateID::Idle) CastByIndex(*m_owner, 1);
}

// Casts slot 0 again whenever the actor is idle and the caster is free. Nothing in this update
// ends the task, so a sequence would stay on it.
void AIPlayerAttackTask::OnUpdate() {
  SkillCaster* caster = m_owner->GetSkillCaster();
  if (m_owner->CurrState() != ActorStateID::Idle || m_owner->GetSkillByIdx(0) == 0 || !caster) return;
  if (caster->IsBusySkill()) return;
  caster->PlaySkill(m_owner->GetSkillByIdx(0), false, true, false);
}

// Picks the nearest selectable enemy and finishes within the same call. Squared distances give the
// same order as real ones without a root, and on a tie the actor met first stays. With no
// candidate the earlier target is kept.
void AISelectTargetTask::OnEnter() {
  ActorEntity& owner = *m_owner;
  m_listResult.Clear();
  Context().actorMgr->GetAllActorsBySide(ActorEntityHelper::GetEnemySide(owner), m_listResult);
  ActorEntity* best = nullptr;
  FP bestDist;
  while (m_listResult.MoveNext()) {
    ActorEntity* actor = m_listResult.Current();
    if (!ActorEntityHelper::CanBeSelectAsTarget(actor)) continue;
    const FP dist = TSVector::DistanceSquare(actor->Position(), owner.Position());
    if (!best || dist < bestDist) {
      best = actor;
      bestDist = dist;
    }
  }
  m_listResult.Clear();
  if (!IsNoneActor(best)) owner.SetTarget(best);
  Exit();
}

void AIShadowPlayerTask::OnInit() {
  // A row that gives no gap gets a small one, so the shadow still trails its owner.
  m_gapTime = P(0) == FP::Zero ? FP::EN1 : P(0);
  // For an owner of another class this is null, and OnUpdate then does nothing.
  m_shadowPlayer = dynamic_cast<ShadowPlayerEntity*>(m_owner);
}

void AIShadowPlayerTask::OnUpdate() {
  if (!m_shadowPlayer || m_shadowPlayer->IsDestroyed()) return;
  if (auto* ctrl = m_shadowPlayer->GetCmpt<ShadowActionCtrlCmpt>()) ctrl->CheckAction(m_gapTime);
}

// While the battle goes on, the task ends as it is entered. Once the battle is finished it is left
// running, and a parent sequence waits at a running child.
void AICheckBattleIsEnd::OnEnter() {
  if (!Context().IsBattleFinish) Exit();
}

void AIPlaySkillByDistanceTask::OnInit() {
  m_skillIdx = IntP(0);
  m_minDistance = P(1);
  m_maxDistance = P(2);
  m_keepCurrent = IntP(3) == 1;
  // The side is worked out when the tree is built, not at each search.
  if (!ActorEntityHelper::IsDied(m_owner)) m_enemySideFilter = ActorEntityHelper::GetEnemySide(*m_owner);
}

// Returns true only when it has gone on to cast. With nobody in range it either asks for another
// search at the next update or ends the task, depending on m_keepCurrent. With enemies in range
// but none far enough it does neither, and OnUpdate ends the task once the actor is idle or dead.
bool AIPlaySkillByDistanceTask::Check() {
  m_curPlayNoTargetNeedKeep = false;
  if (ActorEntityHelper::IsDied(m_owner)) return false;
  ActorEntity& owner = *m_owner;
  auto found = Context().actorMgr->FindNearActor(owner.Position(), m_enemySideFilter, m_maxDistance, 5, nullptr, false);
  if (!found || found->empty()) {
    if (m_keepCurrent) {
      m_curPlayNoTargetNeedKeep = true;
    } else {
      Exit();
    }
    return false;
  }
  if (m_minDistance > FP::Zero) {
    const FP minSqr = m_minDistance * m_minDistance;
    bool farEnough = false;
    for (ActorEntity* enemy : *found) {
      if (ActorEntityHelper::IsDied(enemy) || !ActorEntityHelper::CanBeSelectAsTarget(enemy)) continue;
      // One enemy far enough away is sufficient, even if another is too close: with a minimum of
      // 4, enemies at 2 and 6 give 4 and 36 against 16, so the skill is cast.
      if (TSVector2::DistanceSquare(enemy->Position().ToPlane(), owner.Position().ToPlane()) >= minSqr) {
        farEnough = true;
        break;
      }
    }
    if (!farEnough) return false;
  }
  CastByIndex(owner, m_skillIdx);
  return true;
}

void AIPlaySkillByDistanceTask::OnUpdate() {
  // A repeated search that casts falls through to the state test in the same update.
  if (m_curPlayNoTargetNeedKeep && !Check()) return;
  if (IsIdleOrDead(*m_owner)) Exit();
}

}  // namespace BattleCore
