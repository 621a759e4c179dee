/*
 * Gives some buff states an effect of their own on the actor: stun and invisibility send events,
 * bigger changes the scale over time, and confusion swaps the AI. BuffStateMgr keeps one object
 * per such state and leaves the other slots empty, so setting or clearing those does nothing.
 * Enter and Leave guard the hooks with a running flag and then raise a visual event. InitAllState
 * has to come before the first SetState, and Destroy ends whatever still runs.
 */
#include "BattleCore/skills/buff/BuffState.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ai/AICmpt.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/EntityVisual.h"
#include "BattleCore/kernel/ParamConfigMgr.h"

namespace BattleCore {

namespace {

const FP kMinScaleTime = FP::FromRaw(429496);  // 0.0001 s

}  // namespace

BattleContext& BuffState::Context() const { return m_actor->Context(); }

void BuffState::Enter(FP param) {
  // A second Enter changes nothing, so the parameter of the first one holds until Leave.
  if (m_running) return;
  m_param = param;
  // Set before the hook and the visual event, so that anything they reach already finds the state
  // running through GetStateParamFromVisual. Leave clears it first for the same reason.
  m_running = true;
  OnEnter(param);
  RaiseVisualEvent();
}

void BuffState::Leave() {
  if (!m_running) return;
  m_running = false;
  OnLeave();
  RaiseVisualEvent();
}

void BuffState::RaiseVisualEvent() {
  // The event carries only the state id and is the same for entry and exit.
  m_actor->SendVisualEvent(ACTOR_BUFF_STATE_CHANGE, std::make_shared<const EntityBuffStateChangeParam>(m_buffStateId));
}

void BuffStateStun::OnEnter(FP) { ActorEntityEventHelper::SendStateEvent(*m_actor, ActorStateEvent::Actor_Enter_Stun); }
void BuffStateStun::OnLeave() { ActorEntityEventHelper::SendStateEvent(*m_actor, ActorStateEvent::Actor_Finish_Stun); }

void BuffStateInvisible::OnEnter(FP) { ActorEntityEventHelper::SendEnterBuffInvisible(*m_actor, true); }
void BuffStateInvisible::OnLeave() { ActorEntityEventHelper::SendEnterBuffInvisible(*m_actor, false); }

BuffStateBigger::BuffStateBigger(ActorEntity& actor) : BuffState(actor, BuffStateID::BUFF_STATE_BIGGER) {}

FP BuffStateBigger::DurTime() {
  // The parameter table is read-only for the life of the process, so reading it on first use is the same as
  // reading it at construction; actors that never grow do not load it.
  if (!m_durTime) m_durTime = ParamConfigMgr::Instance().GetFloatParam(FuncIdDef::BuffStateBiggerChangeTime);
  return *m_durTime;
}

// The timer's action points to this object, so it must stop before the object goes.
void BuffStateBigger::OnDestroy() { Context().timerMgr->DestroyTimer(m_timerChangedScale); }

void BuffStateBigger::ChangeScaleTo(FP dest) {
  FTimerMgr& timers = *Context().timerMgr;
  timers.DestroyTimer(m_timerChangedScale);
  // Starts from the scale reached so far, so a reversal does not jump: cut off at 1.5 on the way
  // from 1 to 2, the way back begins at 1.5.
  m_startScale = m_currScale;
  m_startTime = Context().time;
  m_destScale = dest;
  // A duration near zero sets the scale at once, which also keeps UpdateScale from dividing by
  // zero.
  if (DurTime() <= kMinScaleTime) {
    SetScale(dest);
    return;
  }
  timers.CreateLoopFrameTimer(m_timerChangedScale, "StateBigger", FTimerAction(this, &BuffStateBigger::UpdateScale));
}

void BuffStateBigger::UpdateScale() {
  // Linear in battle time: from 1 to 2 over 0.5 s, the scale is 1.5 after 0.25 s. The cap at 1
  // makes a late frame land on the target and not beyond it.
  const FP a = FP::Min(FP::One, (Context().time - m_startTime) / DurTime());
  SetScale(m_startScale + (m_destScale - m_startScale) * a);
  if (a >= FP::One) Context().timerMgr->DestroyTimer(m_timerChangedScale);
}

void BuffStateBigger::SetScale(FP scale) {
  m_currScale = scale;
  m_actor->SetScale(scale);
}

// A confused actor runs the AI tree the buff names, and its own again afterwards.
void BuffStateConfusion::OnEnter(FP param) {
  // The buff's state parameter is the id of the AI tree. The AI is paused around the swap, and an
  // actor without an AI component is left as it is.
  if (AICmpt* ai = m_actor->GetCmpt<AICmpt>()) {
    ai->PauseAI();
    ai->ChangeAI(static_cast<uint32_t>(param.AsInt()));
    ai->Resume();
  }
}

void BuffStateConfusion::OnLeave() {
  if (AICmpt* ai = m_actor->GetCmpt<AICmpt>()) {
    ai->PauseAI();
    ai->ChangeAI(m_actor->GetAITaskID());
    ai->Resume();
  }
}

void BuffStateMgr::InitAllState(ActorEntity& actor) {
  m_allState[static_cast<size_t>(BuffStateID::BUFF_STATE_STUN)] = std::make_unique<BuffStateStun>(actor);
  m_allState[static_cast<size_t>(BuffStateID::BUFF_STATE_INVISIBLE)] = std::make_unique<BuffStateInvisible>(actor);
  m_allState[static_cast<size_t>(BuffStateID::BUFF_STATE_BIGGER)] = std::make_unique<BuffStateBigger>(actor);
  m_allState[static_cast<size_t>(BuffStateID::BUFF_STATE_CONFUSION)] = std::make_unique<BuffStateConfusion>(actor);
}

void BuffStateMgr::SetState(int32_t stateId, FP param) {
  if (stateId >= 0 && stateId < static_cast<int32_t>(m_allState.size()) && m_allState[stateId])
    m_allState[stateId]->Enter(param);
}

void BuffStateMgr::ClrState(int32_t stateId) {
  if (stateId >= 0 && stateId < static_cast<int32_t>(m_allState.size()) && m_allState[stateId])
    m_allState[stateId]->Leave();
}

void BuffStateMgr::Destroy() {
  for (auto& state : m_allState) {
    if (!state) continue;
    // Leave does nothing for a state that is not running. For the others it still sends events
    // through the actor, so the actor must be usable here.
    state->Leave();
    state->Destroy();
  }
}

// False with param 0 covers a bad id, a state without an object and one that is not running; a
// running state may also report 0, so the result has to be checked.
bool BuffStateMgr::GetStateParamFromVisual(int32_t stateId, float& param) const {
  param = 0;
  if (stateId < 0 || stateId >= static_cast<int32_t>(m_allState.size())) return false;
  const BuffState* state = m_allState[stateId].get();
  if (state == nullptr || !state->m_running) return false;
  param = state->m_param.AsFloat();
  return true;
}

}  // namespace BattleCore
