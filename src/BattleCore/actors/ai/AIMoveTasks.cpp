// The AI's move tasks: wandering, following, running along a direction, and a pet's follow.

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ai/AIHelper.h"
#include "BattleCore/actors/ai/AITasks.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/actors/move/ActorMoveCmpt.h"
#include "BattleCore/kernel/BattleContext.h"

namespace BattleCore {

namespace {

// The run length of the two tasks whose row gives only a direction; the fixed-distance task takes
// its own from P1.
const FP kDirMoveDistance = FP(30);

bool IsMoving(const ActorEntity& actor) { return actor.CurrState() == ActorStateID::Move; }

void MoveTo(ActorEntity& actor, const TSVector& pos, FP stop) {
  ActorEntityEventHelper::SendCtrlMoveToPos(actor, pos, stop);
}

// The actor's movement agent, for the wall tests of wandering moves; none without a move component.
MoveAgent* AgentOf(ActorEntity& actor) { return actor.MoveCmpt ? actor.MoveCmpt->Agent() : nullptr; }

// The stop distance grows with the actor's capsule, plus a small margin, so a wide actor counts as
// arrived before its centre reaches the point.
FP WanderStop(const ActorEntity& actor) { return actor.ConfigData().RuntimeCapusRadius + FP::EN1; }

}  // namespace

// Equal bounds leave only one distance to draw, so P3 is ignored and a single attempt is asked
// for.
void AIMoveTask::OnInit() {
  m_minVal = P(0);
  m_maxVal = P(1);
  m_minMoveDistance = P(2);
  m_maxRetryCnt = m_minVal == m_maxVal ? 1 : IntP(3);
}

// When no point is found no order goes out; an actor standing still then fails the state test in
// OnUpdate, which finishes the task.
void AIMoveTask::OnEnter() {
  ActorEntity& owner = *m_owner;
  if (AIHelper::GetRandomMovePos(Context(), AgentOf(owner), m_minVal, m_maxVal, owner.Position(),
                                 owner.ConfigData().RuntimeWalkRadius, m_tmpPos, m_minMoveDistance, FP(m_maxRetryCnt),
                                 true))
    MoveTo(owner, m_tmpPos, WanderStop(owner));
}

void AIMoveTask::OnUpdate() {
  if (!IsMoving(*m_owner)) Exit();
}

void AIMoveFollowTask::OnInit() {
  m_distance = P(0);
  m_moveToNextAITime = P(1);
}

// The order names the place where the target stands now, so a moving target needs it renewed.
// Without a target the renewal time stays as it was: an actor under way walks on to the last
// place, and each later update tries again.
void AIMoveFollowTask::Follow() {
  ActorEntity* target = m_owner->Target();
  if (IsNoneActor(target)) return;
  MoveTo(*m_owner, target->Position(), m_distance);
  m_nextSyncTime = Now() + FP::One;
}

void AIMoveFollowTask::OnEnter() {
  Follow();
  m_startAITime = Now();
}

void AIMoveFollowTask::OnUpdate() {
  if (!IsMoving(*m_owner)) {
    Exit();
    return;
  }
  // A P1 of zero or less sets no time limit. With P1 = 3 and entry at time 10, the first update at
  // time 13 or later finishes the task even if the actor is still running.
  if (m_moveToNextAITime > FP::Zero && Now() - m_startAITime >= m_moveToNextAITime) {
    Exit();
    return;
  }
  if (m_nextSyncTime > FP::Zero && Now() >= m_nextSyncTime) Follow();
}

void AIMoveByDirTask::OnInit() {
  m_minDegree = P(0);
  // A P1 below P0 collapses the range to P0 alone: 90 and 0 give 90..90, never a reversed range.
  m_maxDegree = FP::Max(P(0), P(1));
}

void AIMoveByDirTask::OnEnter() {
  const FP degree = Context().random.Next(m_minDegree, m_maxDegree);
  TSVector dir = AIHelper::ForwardTurnedBy(degree);
  AIHelper::GetMovePosByDir(Context(), m_owner->Position(), dir, m_tmpPos, kDirMoveDistance, FP::Half, false, 0);
  MoveTo(*m_owner, m_tmpPos, FP::Zero);
}

void AIMoveByDirTask::OnUpdate() {
  if (!IsMoving(*m_owner)) Exit();
}

void AIMoveReboundDirTask::OnInit() { m_moveDir = AIHelper::ForwardTurnedBy(P(0)); }

void AIMoveReboundDirTask::OnEnter() {
  // m_moveDir is passed by reference, so a reflection overwrites it. OnInit alone sets it from P0;
  // setting it here would lose the rebound.
  AIHelper::GetMovePosByDir(Context(), m_owner->Position(), m_moveDir, m_tmpPos, kDirMoveDistance, FP::Half, true, 0);
  MoveTo(*m_owner, m_tmpPos, FP::Zero);
}

void AIMoveReboundDirTask::OnUpdate() {
  if (!IsMoving(*m_owner)) Exit();
}

void AIMoveFixDirDistanceTask::OnInit() {
  m_degree = P(0);
  m_distance = P(1);
}

void AIMoveFixDirDistanceTask::OnEnter() {
  TSVector dir = AIHelper::ForwardTurnedBy(m_degree);
  AIHelper::GetMovePosByDir(Context(), m_owner->Position(), dir, m_tmpPos, m_distance, FP::Half, false, 0);
  MoveTo(*m_owner, m_tmpPos, FP::Zero);
}

void AIMoveFixDirDistanceTask::OnUpdate() {
  if (!IsMoving(*m_owner)) Exit();
}

void AIChargeToPlayerAITask::OnInit() {
  if (auto* monster = dynamic_cast<MonsterEntity*>(m_owner)) m_CentrPos = monster->BornCentrePos();
}

void AIChargeToPlayerAITask::OnEnter() {
  ActorEntity* target = m_owner->Target();
  if (IsNoneActor(target)) return;
  // The direction runs from the spawn centre, not from the owner, so monsters sharing a centre and
  // a target run in parallel. With the centre at (0,0,0), the target at (0,0,10) and the owner at
  // (3,0,0), the order goes to (3,0,100).
  const TSVector dir = (target->Position() - m_CentrPos).Normalized();
  MoveTo(*m_owner, m_owner->Position() + dir * FP(100), FP::Zero);
}

// The row gives the outer distance first. m_maxDistance is kept squared because OnUpdate compares
// it with a squared distance: P0 = 6 gives 36.
void AIPetFollowTask::OnInit() {
  m_minVal = P(1);
  m_maxVal = P(0);
  m_maxDistance = P(0) * P(0);
  m_intervalTime = P(2);
}

void AIPetFollowTask::OnUpdate() {
  if (IsNoneActor(m_owner) || m_owner->ActorType() != ActorEntityType::ePet) return;
  ActorEntity* master = m_owner->GetOwnerEntity();
  if (IsNoneActor(master)) {
    Exit();
    return;
  }
  ActorEntity& pet = *m_owner;
  // A pet already walking finishes this task, and the steps below still run in this update.
  if (IsMoving(pet)) Exit();
  // Only idle time during wandering counts towards the next stroll, so time spent walking does not
  // shorten the pause.
  if (pet.CurrState() == ActorStateID::Idle && m_IsAutoRun) m_RunTime += Context().deltaTime;
  if (TSVector::DistanceSquare(master->Position(), pet.Position()) <= m_maxDistance) {
    if (!m_IsAutoRun) ActorEntityEventHelper::SendStateEvent(pet, ActorStateEvent::Actor_StopMove);
    Wander(pet, *master);
  } else {
    // Clearing both here makes the pet stop and pick a new point at once when it is next found in
    // range, without waiting out the interval.
    m_IsAutoRun = false;
    m_RunTime = FP::Zero;
    MoveTo(pet, master->Position(), m_minVal);
  }
}

// The first call after a chase passes straight through; later ones wait for m_intervalTime. The
// timer restarts before the search, so a failed search also costs a full wait. With P0 = 6 and P1
// = 1 the point is sought 2 to 6 from the master.
void AIPetFollowTask::Wander(ActorEntity& pet, ActorEntity& master) {
  if (m_IsAutoRun && m_RunTime < m_intervalTime) return;
  m_RunTime = FP::Zero;
  m_IsAutoRun = true;
  TSVector pos;
  if (AIHelper::GetRandomMovePos(Context(), AgentOf(pet), FP(2) * m_minVal, m_maxVal, master.Position(),
                                 pet.ConfigData().RuntimeWalkRadius, pos, m_minVal, FP(5), false))
    MoveTo(pet, pos, WanderStop(pet));
}

}  // namespace BattleCore
