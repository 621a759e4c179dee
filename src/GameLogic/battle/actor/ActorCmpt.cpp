/*
 * Runs the life cycle of actor components: attach, start, optional per-frame updates, and release.
 * ActorCmptPool keeps components in a waiting list until its Update starts them, then moves them
 * to a started list. Update requests made before that point are kept as flags and become timers
 * after Start, while later requests create the timer at once.
 */
#include "GameLogic/battle/actor/ActorCmpt.h"

#include <algorithm>

#include "GameLogic/battle/actor/GameActor.h"
#include "GameLogic/core/ZLogger.h"

namespace LumoGame {

// Drops the cached pointer once the actor reports itself destroyed, so callers must test the
// result for null at each use.
GameActor* ActorCmpt::OwnActor() {
  if (m_ownActor && m_ownActor->IsDestroyed()) m_ownActor = nullptr;
  return m_ownActor;
}

std::string ActorCmpt::ActorName() {
  GameActor* actor = OwnActor();
  return actor ? actor->GetActorName() : std::string();
}

// The owner is set before Awake so that Awake can already reach the actor and add listeners.
void ActorCmpt::BeforeAddToActor(GameActor& actor) {
  m_ownActor = &actor;
  m_callStart = false;
  Awake();
}

void ActorCmpt::CallStart() {
  ZLogger::Assert(!m_callStart);
  Start();
  m_callStart = true;
}

void ActorCmpt::AfterOnStartAction(GameTimerMgr& timerMgr) {
  if (m_needLoopUpdate) CreateUpdateTimer();
  if (m_needLoopLateUpdate) CreateLateTimer();
}

void ActorCmpt::BeforeDestroy() {
  // The flag is set before OnDestroy runs, so a nested or repeated call returns here.
  if (m_calledOnDestroy) return;
  m_calledOnDestroy = true;
  if (OwnActor()) OnDestroy();
}

void ActorCmpt::CreateUpdateTimer() {
  // An existing timer is kept, so repeated requests still give one Update per frame.
  if (!GameTimer::IsNull(m_updateTimer)) return;
  GameTimerMgr::Instance().CreateLoopFrameTimer(m_updateTimer, ClassName(),
                                                lumo::Callback<void()>(this, [this] { Update(); }));
}

void ActorCmpt::CreateLateTimer() {
  if (!GameTimer::IsNull(m_lateTimer)) return;
  GameTimerMgr::Instance().CreateLoopFrameLateTimer(m_lateTimer, ClassName(),
                                                    lumo::Callback<void()>(this, [this] { LateUpdate(); }));
}

void ActorCmpt::RequestLoopUpdate() { ActorCmptPool::Instance().RequestLoopUpdate(*this); }
void ActorCmpt::RequestLoopLateUpdate() { ActorCmptPool::Instance().RequestLoopLateUpdate(*this); }
void ActorCmpt::StopLoopUpdate() { ActorCmptPool::Instance().StopLoopUpdate(*this); }

void ActorCmpt::AddEventListener(ActorEventType type, ActorEventCallback callback) {
  if (GameActor* actor = OwnActor())
    actor->Event().AddEventListener(static_cast<int32_t>(type), std::move(callback), this);
}

void ActorCmpt::AddEntityEventListener(int32_t eventType, lumo::Callback<void(int32_t)> callback) {
  if (GameActor* actor = OwnActor()) actor->EntityEvent().AddEventListener(eventType, std::move(callback), this);
}

ActorCmptPool& ActorCmptPool::Instance() {
  static auto* pool = new ActorCmptPool();  // lives for the process
  return *pool;
}

void ActorCmptPool::FreeCmpt(ActorCmpt& cmpt) {
  // A second release does nothing. The first one picks the list by m_started, since a component
  // sits in one list at a time.
  if (cmpt.m_freed) return;
  cmpt.m_freed = true;
  if (cmpt.m_started) {
    m_started.remove(&cmpt);
    GameTimerMgr::Instance().DestroyTimer(cmpt.m_updateTimer);
    GameTimerMgr::Instance().DestroyTimer(cmpt.m_lateTimer);
    cmpt.m_updateTimer.reset();
    cmpt.m_lateTimer.reset();
  } else {
    m_waiting.remove(&cmpt);
  }
}

void ActorCmptPool::RequestLoopUpdate(ActorCmpt& cmpt) {
  if (!cmpt.m_started) {
    // A request made inside Start also lands here, because m_started is still false then.
    // AfterOnStartAction turns the flag into a timer.
    cmpt.m_needLoopUpdate = true;
    return;
  }
  if (!cmpt.m_freed) cmpt.CreateUpdateTimer();
}

void ActorCmptPool::RequestLoopLateUpdate(ActorCmpt& cmpt) {
  if (!cmpt.m_started) {
    cmpt.m_needLoopLateUpdate = true;
    return;
  }
  if (!cmpt.m_freed) cmpt.CreateLateTimer();
}

void ActorCmptPool::StopLoopUpdate(ActorCmpt& cmpt) {
  if (!cmpt.m_started) {
    cmpt.m_needLoopUpdate = false;
    return;
  }
  if (!GameTimer::IsNull(cmpt.m_updateTimer)) GameTimerMgr::Instance().DestroyTimer(cmpt.m_updateTimer);
  cmpt.m_updateTimer.reset();
}

void ActorCmptPool::Update() {
  while (!m_waiting.empty()) {
    // The component stays at the front of the list while Start runs. Its memory must outlive that
    // call, since m_freed is read straight afterwards.
    ActorCmpt* cmpt = m_waiting.front();
    cmpt->CallStart();
    if (cmpt->m_freed) continue;  // freed during its own Start: it has left the list already
    m_waiting.remove(cmpt);
    cmpt->m_started = true;
    m_started.push_front(cmpt);
    cmpt->AfterOnStartAction(GameTimerMgr::Instance());
  }
}

}  // namespace LumoGame
