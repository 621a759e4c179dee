/*
 * Moves shot targets along a fixed flat direction until they have covered m_maxDis, are blocked,
 * lose their speed or die. OnShootTarget fills m_moveDatas with pooled entries and starts one loop
 * timer that serves them together. The timer runs UpdateForwardTranslate, which calls Step for the
 * live entries and frees those that ended. StopAll destroys the timer once the list is empty, and
 * also cuts off moves still running.
 */
#include "BattleCore/skills/repeat/SkillRepeatTranslateHandle.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/move/ActorMoveCmpt.h"
#include "BattleCore/kernel/BattleContext.h"

namespace BattleCore {

SkillRepeatTranslateHandle::SkillRepeatTranslateHandle(std::shared_ptr<SkillElemTranslate> elemData)
    : SkillTemplateRepeatHandle(std::move(elemData)) {
  const SkillTranslateParam& param = *ElemData().m_transParam;
  m_moveActorType = param.m_actorType;
  m_colliderWithEnemy = param.m_colliderStopWithActor;
  m_moveInitSpeed = param.m_initSpeed;
  m_accelSpeed = param.m_accelSpeed;
  // A distance of zero or less becomes one, so an entry has some way to go.
  m_maxDis = param.m_maxDis > FP::Zero ? param.m_maxDis : FP::One;
  m_isDirback = param.m_destType == SkillMoveDestType::SKILL_MOVE_TO_CASTER;
}

bool SkillRepeatTranslateHandle::IsMoving(const ActorEntity& actor) const {
  for (const auto& move : m_moveDatas)
    if (move->Target.Get() != nullptr && move->Target->ActorID() == actor.ActorID()) return true;
  return false;
}

void SkillRepeatTranslateHandle::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {
  if (m_moveActorType != SkillMoveActorType::SKILL_MOVE_TARGET || IsNoneActor(caster)) return;
  for (size_t i = 0; i < shootData.m_listTarget.size(); ++i) {
    ActorEntity* target = shootData.m_listTarget[i].m_target.Get();
    // An actor already being moved keeps its first move; a second hit neither restarts nor extends
    // it.
    if (ActorEntityHelper::IsDied(target) || IsMoving(*target)) continue;
    auto move = Context().Pools().Pool<MoveData>().Alloc();
    move->Target = target;
    move->CurSpeed = m_moveInitSpeed;
    TSVector away = target->Position() - caster->Position();
    // Dropping the height keeps the push horizontal even when caster and target stand at different
    // heights.
    away.y = FP::Zero;
    move->Dir = m_isDirback ? -away.Normalized() : away.Normalized();
    move->MoveCmpt = target->MoveCmpt;
    move->SumDis = FP::Zero;
    m_moveDatas.push_back(std::move(move));
  }
  if (FTimer::IsNull(m_transTimer) && !m_moveDatas.empty()) {
    Context().timerMgr->CreateLoopFrameTimer(m_transTimer, "TranslateAway",
                                             FTimerAction(this, &SkillRepeatTranslateHandle::UpdateForwardTranslate));
  }
}

void SkillRepeatTranslateHandle::Free(size_t index) {
  Context().Pools().Pool<MoveData>().Free(std::move(m_moveDatas[index]));
  m_moveDatas.erase(m_moveDatas.begin() + static_cast<std::ptrdiff_t>(index));
}

// The last step is cut to the distance left: with m_maxDis 3, SumDis 2.8, speed 6 and deltaTime
// 0.1, the step of 0.6 becomes 0.2 and the entry ends. Speed changes after the move, so a slowing
// entry still makes the step in which its speed runs out.
bool SkillRepeatTranslateHandle::Step(MoveData& move, FP deltaTime) {
  const FP step = move.CurSpeed * deltaTime;
  const FP left = m_maxDis - move.SumDis;
  const FP d = step > left ? left : step;
  const bool moved = move.MoveCmpt->StartTranslateDir(move.Dir, d, m_colliderWithEnemy, false);
  const FP newSpeed = move.CurSpeed + m_accelSpeed * deltaTime;
  if (!moved || newSpeed <= FP::Zero) return false;
  move.SumDis = move.SumDis + d;
  if (move.SumDis >= m_maxDis) return false;
  move.CurSpeed = newSpeed;
  return true;
}

void SkillRepeatTranslateHandle::UpdateForwardTranslate() {
  const FP deltaTime = Context().deltaTime;
  // Walks from the back because Free erases entry i and shifts the later ones, which are already
  // done.
  for (size_t i = m_moveDatas.size(); i-- > 0;) {
    MoveData& move = *m_moveDatas[i];
    if (ActorEntityHelper::IsDied(move.Target.Get()) || move.MoveCmpt == nullptr) {
      Free(i);
      continue;
    }
    if (Step(move, deltaTime)) continue;
    // The actor must land before Free, which gives the entry back to the pool.
    move.MoveCmpt->MoveToGround();
    Free(i);
  }
  if (m_moveDatas.empty()) StopAll();
}

void SkillRepeatTranslateHandle::StopAll() {
  if (m_context != nullptr && m_context->timerMgr != nullptr) m_context->timerMgr->DestroyTimer(m_transTimer);
  for (auto& move : m_moveDatas) {
    if (!ActorEntityHelper::IsDied(move->Target.Get()) && move->MoveCmpt != nullptr) move->MoveCmpt->MoveToGround();
    Context().Pools().Pool<MoveData>().Free(std::move(move));
  }
  m_moveDatas.clear();
}

}  // namespace BattleCore
