/*
 * Runs callbacks from five intrusive lists: two time lists sorted by due time, and the frame,
 * late-frame and once-frame lists, which grow at the tail. A create method builds a timer, gives
 * it a share of itself and links it; Update and LateUpdate then walk the lists. While a pass holds
 * a timer, m_inExeQueue is set, so killing it only marks it and the pass does the unlinking and
 * release. Due times are reckoned from the GameTime snapshot, which has to be taken before the
 * passes run. The ticker and the tick stamp at the end use none of the lists.
 */
#include "GameLogic/framework/core/GameTimer.h"

#include <algorithm>
#include <ctime>

#include "GameLogic/framework/core/GameTime.h"

namespace LumoGame {

// --- GameTimerList ---

void GameTimerList::AddTail(GameTimer* timer) {
  // A timer is in one list at most, so whoever moves it must clear m_ownList first.
  ZLogger::Assert(timer->m_ownList == nullptr);
  timer->m_ownList = this;
  timer->m_prev = m_tail;
  timer->m_next = nullptr;
  if (m_tail != nullptr) {
    m_tail->m_next = timer;
  } else {
    m_head = timer;
  }
  m_tail = timer;
  ++m_count;
}

void GameTimerList::AddSorted(GameTimer* timer, float dueTime) {
  ZLogger::Assert(timer->m_next == nullptr && timer->m_prev == nullptr);
  timer->m_triggerTime = dueTime;
  for (GameTimer* at = m_head; at != nullptr; at = at->m_next) {
    // Stopping at an equal due time puts the new timer ahead of its equals: with 1, 2 and 3 in the
    // list, another 2 goes between 1 and the old 2.
    if (at->m_triggerTime >= dueTime) {
      ZLogger::Assert(timer->m_ownList == nullptr);
      timer->m_ownList = this;
      timer->m_next = at;
      timer->m_prev = at->m_prev;
      if (at->m_prev != nullptr) {
        at->m_prev->m_next = timer;
      } else {
        m_head = timer;
      }
      at->m_prev = timer;
      ++m_count;
      return;
    }
  }
  AddTail(timer);  // also where a due time that compares with nothing goes
}

void GameTimerList::Remove(GameTimer* timer) {
  ZLogger::Assert(timer->m_ownList == this);
  timer->m_ownList = nullptr;
  if (timer->m_prev != nullptr) {
    timer->m_prev->m_next = timer->m_next;
  } else {
    m_head = timer->m_next;
  }
  if (timer->m_next != nullptr) {
    timer->m_next->m_prev = timer->m_prev;
  } else {
    m_tail = timer->m_prev;
  }
  // Cleared links are what AddSorted expects of a timer that is to be inserted again.
  timer->m_next = nullptr;
  timer->m_prev = nullptr;
  DecCount(1);
}

void GameTimerList::DecCount(int32_t n) {
  m_count -= n;
  ZLogger::Assert(m_count >= 0);
}

void GameTimerList::Clear() {
  m_head = nullptr;
  m_tail = nullptr;
  m_count = 0;
}

// --- GameTimerMgr ---

GameTimerMgr::~GameTimerMgr() {
  for (GameTimerList* list :
       {&m_runningList, &m_frameUpdateList, &m_frameLateUpdateList, &m_frameOnceUpdateList, &m_unscaleRunningList}) {
    while (GameTimer* timer = list->m_head) {
      // Die resets the timer's share of itself, which may be the last one, so this copy keeps the
      // object alive until the call is over.
      GameTimerPtr keep = timer->m_serviceShare;
      list->Remove(timer);
      Die(*timer);
    }
  }
}

GameTimerPtr GameTimerMgr::NewTimer(std::string source, Action callback, GameTimerType type) {
  auto timer = std::make_shared<GameTimer>();
  timer->m_sourceName = std::move(source);
  timer->m_callAction = std::move(callback);
  timer->m_type = type;
  // The timer owns itself through this share and so lives on when the caller drops the handle. The
  // cycle ends only when the share is reset; a path that forgets to do so leaks the timer.
  timer->m_serviceShare = timer;
  return timer;
}

GameTimerList& GameTimerMgr::ListOf(GameTimerType type) {
  switch (type) {
    case GameTimerType::TimerTime:
      return m_runningList;
    case GameTimerType::TimerFrameUpdate:
      return m_frameUpdateList;
    case GameTimerType::TimerFrameLateUpdate:
      return m_frameLateUpdateList;
    case GameTimerType::TimerFrameOnceUpdate:
      return m_frameOnceUpdateList;
    case GameTimerType::TimerUnscaledTime:
      return m_unscaleRunningList;
  }
  return m_runningList;
}

GameTimerPtr GameTimerMgr::CreateOnceTimer(std::string source, float seconds, Action callback) {
  GameTimerPtr timer = NewTimer(std::move(source), std::move(callback), GameTimerType::TimerTime);
  m_runningList.AddSorted(timer.get(), GameTime::time + seconds);
  return timer;
}

GameTimerPtr GameTimerMgr::CreateUnscaleOnceTimer(std::string source, float seconds, Action callback) {
  GameTimerPtr timer = NewTimer(std::move(source), std::move(callback), GameTimerType::TimerUnscaledTime);
  m_unscaleRunningList.AddSorted(timer.get(), GameTime::unscaledTime + seconds);
  return timer;
}

// True means the handle still holds a live timer, and the creator then leaves both as they are. An
// empty or dead handle gives false and is overwritten.
bool GameTimerMgr::RefuseLiveHandle(const GameTimerPtr& handle, const char* message, const std::string& source) {
  if (GameTimer::IsNull(handle)) {
    return false;
  }
  ZLogger::EditorFatal(message, source);
  return true;
}

void GameTimerMgr::CreateLoop(GameTimerPtr& handle, std::string source, float interval, Action callback,
                              GameTimerType type) {
  // An interval of zero or below becomes one millisecond.
  interval = std::max(interval, 0.001f);
  handle = NewTimer(std::move(source), std::move(callback), type);
  handle->m_loop = true;
  handle->m_interval = interval;
  float now = type == GameTimerType::TimerTime ? GameTime::time : GameTime::unscaledTime;
  ListOf(type).AddSorted(handle.get(), now + interval);
}

void GameTimerMgr::CreateLoopTimer(GameTimerPtr& handle, std::string source, float interval, Action callback) {
  if (!RefuseLiveHandle(handle, "GameTimer CreateLoopFrameTimer failed, not destory loop timer: {0}", source)) {
    CreateLoop(handle, std::move(source), interval, std::move(callback), GameTimerType::TimerTime);
  }
}

void GameTimerMgr::CreateUnscaleLoopTimer(GameTimerPtr& handle, std::string source, float interval, Action callback) {
  if (!RefuseLiveHandle(handle, "GameTimer CreateUnscaleLoopTimer failed, not destory loop timer: {0}", source)) {
    CreateLoop(handle, std::move(source), interval, std::move(callback), GameTimerType::TimerUnscaledTime);
  }
}

GameTimerPtr GameTimerMgr::CreateOnceFrameTimer(std::string source, Action callback) {
  GameTimerPtr timer = NewTimer(std::move(source), std::move(callback), GameTimerType::TimerFrameOnceUpdate);
  m_frameOnceUpdateList.AddTail(timer.get());
  return timer;
}

void GameTimerMgr::CreateLoopFrameTimer(GameTimerPtr& handle, std::string source, Action callback) {
  if (!RefuseLiveHandle(handle, "GameTimer CreateLoopFrameTimer failed, not destory loop timer: {0}", source)) {
    handle = NewTimer(std::move(source), std::move(callback), GameTimerType::TimerFrameUpdate);
    m_frameUpdateList.AddTail(handle.get());
  }
}

void GameTimerMgr::CreateLoopFrameLateTimer(GameTimerPtr& handle, std::string source, Action callback) {
  if (!RefuseLiveHandle(handle, "GameTimer CreateLoopFrameTimer failed, not destory loop timer: {0}", source)) {
    handle = NewTimer(std::move(source), std::move(callback), GameTimerType::TimerFrameLateUpdate);
    m_frameLateUpdateList.AddTail(handle.get());
  }
}

// A timer that a running pass holds keeps its callback until the pass lets go of it: the callback may be the
// one that is running.
void GameTimerMgr::DoDestroy(GameTimer& timer) {
  timer.m_destroyed = true;
  if (!timer.m_inExeQueue) {
    timer.m_callAction = Action();
  }
}

// Marks the timer dead and drops the service's share; the caller keeps the timer alive through the call.
void GameTimerMgr::Die(GameTimer& timer) {
  // The flag must go first, because DoDestroy keeps the callback of a timer that is still marked
  // as held by a pass.
  timer.m_inExeQueue = false;
  DoDestroy(timer);
  timer.m_serviceShare.reset();
}

void GameTimerMgr::DestroyTimer(GameTimerPtr& handle) {
  if (GameTimer::IsNull(handle)) {
    return;
  }
  GameTimerPtr timer = std::move(handle);  // clears the handle
  DoDestroy(*timer);
  // A timer held by a pass is only marked here. A time or once-frame timer may already be cut off
  // its list, and a frame timer must stay linked so that the pass can find its next neighbour; the
  // pass finishes the release in either case.
  if (!timer->m_inExeQueue) {
    if (timer->m_type == GameTimerType::TimerFrameLateUpdate) {
      ZLogger::Assert(timer->m_ownList == &m_frameLateUpdateList);
    }
    if (timer->m_ownList != nullptr) {
      timer->m_ownList->Remove(timer.get());
    }
    timer->m_serviceShare.reset();
  }
}

int32_t GameTimerMgr::GetAllLoopTimerCount() const {
  return m_runningList.m_count + m_unscaleRunningList.m_count + m_frameUpdateList.m_count +
         m_frameLateUpdateList.m_count;
}

// The order decides what still runs in the same frame: a frame or once-frame timer created by a
// time callback gets its turn in this Update, since those lists are walked later.
void GameTimerMgr::Update() {
  RunTimeList(m_runningList, GameTime::time);
  RunTimeList(m_unscaleRunningList, GameTime::unscaledTime);
  RunFrameList(m_frameUpdateList);
  RunOnceList();
}

void GameTimerMgr::LateUpdate() { RunFrameList(m_frameLateUpdateList); }

void GameTimerMgr::RunTimeList(GameTimerList& list, float now) {
  int32_t due = 0;
  GameTimer* last = nullptr;
  // The list is sorted, so the due timers are its front part. With due times 1.0, 1.5 and 2.0 and
  // now at 1.6, due becomes 2, last is the 1.5 timer and the 2.0 timer becomes the new head.
  for (GameTimer* at = list.m_head; at != nullptr && at->m_triggerTime <= now; at = at->m_next) {
    ZLogger::Assert(!at->m_destroyed);
    // Marked before any callback runs, so that a callback killing a later timer of the run does
    // not unlink it from a list it has been cut from.
    at->m_inExeQueue = true;
    last = at;
    ++due;
  }
  if (due == 0) {
    return;
  }
  // Cut the due run off the list: timers created or re-armed by the callbacks go into the list, not the run.
  GameTimer* run = list.m_head;
  list.m_head = last->m_next;
  if (list.m_head != nullptr) {
    list.m_head->m_prev = nullptr;
  } else {
    list.m_tail = nullptr;
  }
  last->m_next = nullptr;
  list.DecCount(due);

  while (run != nullptr) {
    GameTimer* timer = run;
    run = timer->m_next;
    timer->m_next = nullptr;
    timer->m_prev = nullptr;
    ZLogger::EditorAssert(timer->m_ownList == &list);
    timer->m_ownList = nullptr;
    // For a timer whose creator kept no handle, this is the only share left once Die has reset the
    // service's own.
    GameTimerPtr keep = timer->m_serviceShare;
    // An earlier callback of this pass killed the timer, so it is released without being called.
    if (timer->m_destroyed) {
      Die(*timer);
      continue;
    }
    try {
      timer->m_callAction();
    } catch (...) {
      // The timers of the run that did not get their turn wait for the next pass at their own due time.
      for (GameTimer* rest = run; rest != nullptr;) {
        GameTimer* next = rest->m_next;
        rest->m_next = rest->m_prev = nullptr;
        rest->m_ownList = nullptr;
        if (rest->m_destroyed) {
          GameTimerPtr keep = rest->m_serviceShare;
          Die(*rest);
        } else {
          rest->m_inExeQueue = false;
          // The old due time has passed already, so these come up first at the next pass. Going in
          // one by one, timers with equal due times end up in reverse order.
          list.AddSorted(rest, rest->m_triggerTime);
        }
        rest = next;
      }
      // A throwing callback does not end a repeating timer: it is re-armed as after a normal call,
      // while a one-shot timer dies.
      Rearm(*timer, list, now);
      throw;
    }
    Rearm(*timer, list, now);
  }
}

void GameTimerMgr::Rearm(GameTimer& timer, GameTimerList& list, float now) {
  if (!timer.m_loop || timer.m_destroyed) {
    Die(timer);
    return;
  }
  timer.m_inExeQueue = false;
  // The next due time counts from this pass, not from the missed one: an interval of 0.5 due at
  // 1.0 but run at 1.2 comes next at 1.7, and lost time is not made up.
  list.AddSorted(&timer, now + timer.m_interval);
}

// The next neighbour is read after the call, so a timer appended during the call runs in this pass and one
// killed during it is already unlinked.
void GameTimerMgr::RunFrameList(GameTimerList& list) {
  GameTimer* timer = list.m_head;
  while (timer != nullptr) {
    ZLogger::Assert(!timer->m_destroyed, "dead frame timer in its list: {0}", timer->m_sourceName);
    GameTimerPtr keep = timer->m_serviceShare;
    // If the callback kills its own timer, this mark keeps it linked, so m_next still leads on
    // afterwards.
    timer->m_inExeQueue = true;
    try {
      timer->m_callAction();
    } catch (...) {
      // The timers behind this one stay linked and wait for the next pass.
      FinishFrameTimer(*timer, list);
      throw;
    }
    GameTimer* next = timer->m_next;
    FinishFrameTimer(*timer, list);
    timer = next;
  }
}

void GameTimerMgr::FinishFrameTimer(GameTimer& timer, GameTimerList& list) {
  timer.m_inExeQueue = false;
  if (timer.m_destroyed) {
    // The kill during the call left the callback in place because it was running; with the flag
    // now off, this second call frees it.
    DoDestroy(timer);
    list.Remove(&timer);
    timer.m_serviceShare.reset();
  }
}

void GameTimerMgr::RunOnceList() {
  GameTimerList& list = m_frameOnceUpdateList;
  if (list.m_head == nullptr) {
    list.Clear();
    return;
  }
  // The whole chain is detached before the first call. Clear resets only the list, so the run
  // stays linked through m_next, and a once-frame timer created by a callback lands in the emptied
  // list and waits for the next Update.
  for (GameTimer* at = list.m_head; at != nullptr; at = at->m_next) {
    at->m_inExeQueue = true;
    at->m_ownList = nullptr;
  }
  GameTimer* run = list.m_head;
  list.Clear();
  while (run != nullptr) {
    GameTimer* timer = run;
    run = timer->m_next;
    timer->m_next = timer->m_prev = nullptr;
    GameTimerPtr keep = timer->m_serviceShare;
    if (timer->m_destroyed) {
      Die(*timer);
      continue;
    }
    try {
      timer->m_callAction();
    } catch (...) {
      Die(*timer);
      // The rest run at the next Update, after those created by this pass's callbacks.
      for (GameTimer* rest = run; rest != nullptr;) {
        GameTimer* next = rest->m_next;
        rest->m_next = rest->m_prev = nullptr;
        rest->m_inExeQueue = false;
        // A timer killed meanwhile is put back too; the next pass finds it marked and discards it
        // uncalled.
        list.AddTail(rest);
        rest = next;
      }
      throw;
    }
    // Until here the handle reads live, even inside the callback; from now on it reads dead.
    Die(*timer);
  }
}

// --- GameTimerTick ---

void GameTimerTick::Init(float interval, bool immediate, bool resetInterval, OnTick handler) {
  m_interval = interval;
  m_resetInterval = resetInterval;
  m_handle = std::move(handler);
  // With immediate set, m_lastTime stays as it is. On a fresh ticker that is 0, so the first tick
  // comes as soon as the clock has passed the interval.
  if (!immediate) {
    m_lastTime = GameTime::time;
  }
}

void GameTimerTick::OnUpdate() {
  float now = GameTime::time;
  if (now > m_lastTime + m_interval) {
    // With interval 1, last tick 5 and now 7.5, a reset moves the mark to 7.5; otherwise it moves
    // to 6, and the next call ticks again. A mark of 0 jumps to now, or a new ticker would make up
    // every interval since start-up. The mark is set before the call, so an Init inside the
    // handler is not overwritten.
    m_lastTime = (m_resetInterval || m_lastTime == 0) ? now : m_lastTime + m_interval;
    m_handle();
  }
}

// --- GameTickWatcher ---

void GameTickWatcher::Refresh() {
  constexpr int64_t kTicksPerSecond = 10'000'000;
  constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since 0001-01-01
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // tm_gmtoff is the offset east of UTC in seconds, so a zone one hour ahead adds 3600.
  int64_t localSeconds = static_cast<int64_t>(now.tv_sec) + local.tm_gmtoff;
  m_startTick = kUnixEpochTicks + localSeconds * kTicksPerSecond + now.tv_nsec / 100;
}

}  // namespace LumoGame
