/*
 * Runs battle callbacks from three intrusive lists: timed timers sorted by due time, every-frame
 * timers and once-frame timers. A timer owns itself through m_keep while the manager needs it, so
 * a caller may drop its slot and the callback still fires; Release ends that hold. FixedUpdate
 * works through the lists in a fixed order. Callbacks may create or destroy timers meanwhile, and
 * m_inExeQueue tells DestroyTimer to leave a timer to the loop that is handling it.
 */
#include "BattleCore/kernel/FTimerMgr.h"

#include <chrono>

#include "BattleCore/kernel/BattleContext.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

// ---- list

void FTimerList::AddTail(FTimer* node) {
  // Both links are overwritten, so the node must not be in a list at this point.
  node->m_prev = m_tail;
  node->m_next = nullptr;
  if (m_tail) {
    m_tail->m_next = node;
  } else {
    m_head = node;
  }
  m_tail = node;
  node->m_ownList = this;
  ++m_count;
}

void FTimerList::AddSorted(FTimer* node, FP triggerTime) {
  node->m_triggerTime = triggerTime;
  // The strict comparison stops at the first equal due time. With timers due at 1, 2 and 2, a new
  // one due at 2 lands right after the 1 and ahead of both others.
  FTimer* at = m_head;
  while (at && at->m_triggerTime < triggerTime) at = at->m_next;
  if (!at) {
    AddTail(node);
    return;
  }
  node->m_next = at;
  node->m_prev = at->m_prev;
  if (at->m_prev) {
    at->m_prev->m_next = node;
  } else {
    m_head = node;
  }
  at->m_prev = node;
  node->m_ownList = this;
  ++m_count;
}

// The node must belong to this list: the count drops unconditionally, and head or tail move only
// if they point at the node.
void FTimerList::Remove(FTimer* node) {
  if (node->m_prev) node->m_prev->m_next = node->m_next;
  if (node->m_next) node->m_next->m_prev = node->m_prev;
  if (m_head == node) m_head = node->m_next;
  if (m_tail == node) m_tail = node->m_prev;
  node->m_next = node->m_prev = nullptr;
  node->m_ownList = nullptr;
  --m_count;
}

// ---- manager

FTimerMgr::~FTimerMgr() {
  DropList(m_runningList);
  DropList(m_frameUpdateList);
  DropList(m_frameOnceUpdateList);
}

void FTimerMgr::DropList(FTimerList& list) {
  for (FTimer* node = list.m_head; node;) {
    // Read before Release, which may free the node.
    FTimer* next = node->m_next;
    node->m_next = node->m_prev = nullptr;
    node->m_ownList = nullptr;
    Finish(node);
    Release(node);
    node = next;
  }
  list.Clear();
}

FTimerSlot FTimerMgr::NewTimer(std::string source, FTimerAction action, FTimerType type) {
  auto timer = std::make_shared<FTimer>();
  timer->m_sourceName = std::move(source);
  timer->m_callAction = std::move(action);
  timer->m_type = static_cast<int32_t>(type);
  // This reference to itself keeps the timer alive without a slot. Each path that retires a timer
  // has to call Release, or the cycle would never be freed.
  timer->m_keep = timer;
  return timer;
}

void FTimerMgr::Finish(FTimer* timer) {
  timer->m_destroyed = true;
  timer->m_callAction = {};
}

// Drops the manager's hold; the requester's slot may keep the finished timer.
void FTimerMgr::Release(FTimer* timer) {
  // The hold moves to a local first, so a last reference dies at the end of this function and not
  // in the middle of changing the timer's own member. Callers must not touch the timer afterwards
  // unless they hold a slot.
  auto keep = std::move(timer->m_keep);
  timer->m_keep.reset();
}

FTimerSlot FTimerMgr::CreateOnceTimer(std::string source, FP elapse, FTimerAction action) {
  auto timer = NewTimer(std::move(source), std::move(action), FTimerType::TimerTime);
  // A timer made inside a timed callback waits for the next FixedUpdate even with a zero delay,
  // because the due batch has already been cut off the list.
  m_runningList.AddSorted(timer.get(), Context().time + elapse);
  return timer;
}

void FTimerMgr::CreateLoopTimer(FTimerSlot& slot, std::string source, FP interval, FTimerAction action) {
  // A slot that still holds a live timer is left as it is and the new timer is not made; destroy
  // the old one first.
  if (!FTimer::IsNull(slot)) {
    BLogger::EditorFatal("CreateLoopTimer failed, not destory loop timer: {0}", source);
    return;
  }
  if (interval < FP::EN3) interval = FP::EN3;
  auto timer = NewTimer(std::move(source), std::move(action), FTimerType::TimerTime);
  timer->m_loop = true;
  timer->m_interval = interval;
  m_runningList.AddSorted(timer.get(), Context().time + interval);
  slot = std::move(timer);
}

void FTimerMgr::CreateLoopFrameTimer(FTimerSlot& slot, std::string source, FTimerAction action) {
  if (!FTimer::IsNull(slot)) {
    BLogger::EditorFatal("CreateLoopFrameTimer failed, not destory loop timer: {0}", source);
    return;
  }
  auto timer = NewTimer(std::move(source), std::move(action), FTimerType::TimerFrameUpdate);
  m_frameUpdateList.AddTail(timer.get());
  slot = std::move(timer);
}

FTimerSlot FTimerMgr::CreateOnceFrameTimer(std::string source, FTimerAction action) {
  auto timer = NewTimer(std::move(source), std::move(action), FTimerType::TimerFrameOnceUpdate);
  m_frameOnceUpdateList.AddTail(timer.get());
  return timer;
}

void FTimerMgr::DestroyTimer(FTimerSlot& slot) {
  if (FTimer::IsNull(slot)) return;
  FTimer* timer = slot.get();
  Finish(timer);
  // While the flag is set, an update loop still holds a raw pointer to the timer, so that loop
  // does the unlinking and the release. The slot is reset last because it keeps the timer alive
  // through this function.
  if (!timer->m_inExeQueue) {
    if (timer->m_ownList) timer->m_ownList->Remove(timer);
    Release(timer);
  }
  slot.reset();
}

void FTimerMgr::FixedUpdate() {
  UpdateTickTimer();
  UpdateFrameTimer();
  UpdateOnceFrameTimer();
}

void FTimerMgr::UpdateTickTimer() {
  const FP now = Context().time;
  FTimer* batch = m_runningList.m_head;
  int32_t count = 0;
  FTimer* last = nullptr;
  // The list is sorted, so the due timers form a prefix. The whole prefix is marked before the
  // first callback runs, so that a callback destroying a later timer of the batch cannot unlink it
  // from the chain.
  for (FTimer* t = batch; t && t->m_triggerTime <= now; t = t->m_next) {
    t->m_inExeQueue = true;
    last = t;
    ++count;
  }
  if (count == 0) return;
  // Cuts the batch off the list, so timers added by callbacks cannot join the chain being walked.
  m_runningList.m_head = last->m_next;
  if (m_runningList.m_head) {
    m_runningList.m_head->m_prev = nullptr;
  } else {
    m_runningList.m_tail = nullptr;
  }
  m_runningList.DecCount(count);
  last->m_next = nullptr;

  for (FTimer* node = batch; node;) {
    FTimer* next = node->m_next;
    node->m_next = node->m_prev = nullptr;
    node->m_ownList = nullptr;
    // An earlier callback of this batch may have destroyed the timer.
    if (!node->m_destroyed) node->m_callAction();
    if (!node->m_loop || node->m_destroyed) {
      Finish(node);
      node->m_inExeQueue = false;
      Release(node);
    } else {
      node->m_inExeQueue = false;
      // The next due time counts from now, not from the old due time. With interval 0.5 and due
      // time 1.0, an update at 1.25 sets 1.75; a loop timer fires at most once per update and
      // missed intervals are not made up.
      m_runningList.AddSorted(node, now + node->m_interval);
    }
    node = next;
  }
}

void FTimerMgr::UpdateFrameTimer() {
  for (FTimer* node = m_frameUpdateList.m_head; node;) {
    node->m_inExeQueue = true;
    node->m_callAction();
    const bool destroyed = node->m_destroyed;
    // Read after the callback, so neighbours it destroyed are already unlinked and an every-frame
    // timer it created at the tail still runs in this pass.
    FTimer* next = node->m_next;
    node->m_inExeQueue = false;
    if (destroyed) {
      m_frameUpdateList.Remove(node);
      Release(node);
    }
    node = next;
  }
}

void FTimerMgr::UpdateOnceFrameTimer() {
  FTimer* chain = m_frameOnceUpdateList.m_head;
  for (FTimer* t = chain; t; t = t->m_next) {
    t->m_inExeQueue = true;
    t->m_ownList = nullptr;
  }
  // Emptying the list before the callbacks run makes once-frame timers created by them wait for
  // the next frame. Those created earlier in this FixedUpdate, by timed or every-frame callbacks,
  // are in the chain and run now.
  m_frameOnceUpdateList.Clear();
  for (FTimer* node = chain; node;) {
    FTimer* next = node->m_next;
    node->m_next = node->m_prev = nullptr;
    if (!node->m_destroyed) node->m_callAction();
    Finish(node);
    node->m_inExeQueue = false;
    Release(node);
    node = next;
  }
}

// ---- stopwatch

void FTickWatcher::Refresh() {
  using namespace std::chrono;
  m_startTick = duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count() / 100;
}

float FTickWatcher::ElapseTime() const {
  using namespace std::chrono;
  const int64_t now = duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count() / 100;
  // The integer division cuts to whole milliseconds and the result is in seconds: 15678900 ticks
  // give 1567 ms, returned as 1.567.
  return static_cast<float>((now - m_startTick) / 10000) / 1000.0f;
}

}  // namespace BattleCore
