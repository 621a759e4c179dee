/*
 * Runs the life of actor components: attached with Awake, started from the pool's waiting list at
 * its next Update, then moved to the started list until freed. Loop updates are frame timers, made
 * only on request; a request before the start is kept as a flag and becomes a timer once Start has
 * run. The pool links components but does not own them, so FreeCmpt has to unlink one before its
 * object goes away.
 */
#include "GameLogic/combat/battle/actor/ActorCmpt.h"

#include <algorithm>

#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/framework/core/ZLogger.h"

namespace LumoGame {

// Drops the pointer once the owner is seen destroyed, so later calls give null without touching
// the actor again.
GameActor* ActorCmpt::OwnActor() {
  if (m_ownActor && m_ownActor->IsDestroyed()) m_ownActor = nullptr;
  return m_ownActor;
}

std::string ActorCmpt::ActorName() {
  GameActor* actor = OwnActor();
  return actor ? actor->GetActorName() : std::string();
}

void ActorCmpt::BeforeAddToActor(GameActor& actor) {
  // Set before Awake, which may already ask for its owner; Start comes later, from the pool.
  m_ownActor = &actor;
  m_callStart = false;
  Awake();
}

void ActorCmpt::CallStart() {
  ZLogger::Assert(!m_callStart);
  Start();
  // Set last, so IsStarted is still false inside Start.
  m_callStart = true;
}

void ActorCmpt::AfterOnStartAction(GameTimerMgr& timerMgr) {
  if (m_needLoopUpdate) CreateUpdateTimer();
  if (m_needLoopLateUpdate) CreateLateTimer();
}

// OnDestroy runs at most once, and is skipped when the owner is already destroyed.
void ActorCmpt::BeforeDestroy() {
  if (m_calledOnDestroy) return;
  m_calledOnDestroy = true;
  if (OwnActor()) OnDestroy();
}

void ActorCmpt::CreateUpdateTimer() {
  // A live timer is kept, so repeated requests don't make Update run twice a frame.
  if (!GameTimer::IsNull(m_updateTimer)) return;
  GameTimerMgr::Instance().CreateLoopFrameTimer(m_updateTimer, ClassName(),
                                                lumo::Callback<void()>(this, [this] { Update(); }));
}

void ActorCmpt::CreateLateTimer() {
  if (!GameTimer::IsNull(m_lateUpdateTimer)) return;
  GameTimerMgr::Instance().CreateLoopFrameLateTimer(m_lateUpdateTimer, ClassName(),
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

void ActorCmptPool::PushHead(ActorCmpt*& head, ActorCmpt& cmpt) {
  cmpt.m_prev = nullptr;
  cmpt.m_next = head;
  if (head) head->m_prev = &cmpt;
  head = &cmpt;
}

// The head must belong to the list that holds the component, or the right head would go on
// pointing at it.
void ActorCmptPool::Unlink(ActorCmpt*& head, ActorCmpt& cmpt) {
  if (cmpt.m_prev) cmpt.m_prev->m_next = cmpt.m_next;
  if (cmpt.m_next) cmpt.m_next->m_prev = cmpt.m_prev;
  if (head == &cmpt) head = cmpt.m_next;
  cmpt.m_prev = nullptr;
  cmpt.m_next = nullptr;
}

GameTimerMgr& ActorCmptPool::TimerMgr() {
  if (!m_timerMgr) m_timerMgr = &GameTimerMgr::Instance();
  return *m_timerMgr;
}

void ActorCmptPool::FreeCmpt(ActorCmpt& cmpt) {
  if (cmpt.m_freed) return;
  cmpt.m_freed = true;
  // During its own Start a component still counts as waiting, so freeing it there takes the other
  // branch.
  if (cmpt.m_started) {
    Unlink(m_listCmptHead, cmpt);
    --m_startedCount;
    TimerMgr().DestroyTimer(cmpt.m_updateTimer);
    TimerMgr().DestroyTimer(cmpt.m_lateUpdateTimer);
    cmpt.m_updateTimer.reset();
    cmpt.m_lateUpdateTimer.reset();
  } else {
    Unlink(m_listStartCmptHead, cmpt);
    --m_waitingCount;
  }
}

// A request made inside Start also only sets the flag; AfterOnStartAction then creates the timer.
void ActorCmptPool::RequestLoopUpdate(ActorCmpt& cmpt) {
  if (!cmpt.m_started) {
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

// Stops Update only; a late update goes on.
void ActorCmptPool::StopLoopUpdate(ActorCmpt& cmpt) {
  if (!cmpt.m_started) {
    cmpt.m_needLoopUpdate = false;
    return;
  }
  if (!GameTimer::IsNull(cmpt.m_updateTimer)) TimerMgr().DestroyTimer(cmpt.m_updateTimer);
  cmpt.m_updateTimer.reset();
}

void ActorCmptPool::Update() {
  // Always the current head: a Start may add components or free others.
  while (ActorCmpt* cmpt = m_listStartCmptHead) {
    cmpt->CallStart();
    if (cmpt->m_freed) continue;  // freed during its own Start: it has left the list already
    // Unlinks this component rather than popping the head: if A's Start added B, the list is B, A,
    // and B starts next in this same call.
    Unlink(m_listStartCmptHead, *cmpt);
    --m_waitingCount;
    cmpt->m_started = true;
    PushHead(m_listCmptHead, *cmpt);
    ++m_startedCount;
    cmpt->AfterOnStartAction(TimerMgr());
  }
}

}  // namespace LumoGame
