#pragma once

// The timer service of the game logic: a callback once after a delay, repeatedly at an interval, once at the
// next frame, or every frame or late frame. Time-based timers run on the scaled or the unscaled clock of the
// frame snapshot (`GameTime`).
//
// Callers hold a timer as a shared handle, so a handle to a dead timer stays valid and only stale:
// `GameTimer::IsNull` is true for no timer and for a dead one. Timers belong to whoever created them; the
// service never kills a live repeating timer by itself.

#include <cstdint>
#include <memory>
#include <string>

#include "GameLogic/framework/core/Singleton.h"
#include "Support/Callback.h"

namespace LumoGame {

enum class GameTimerType : int32_t {
  TimerTime = 0,
  TimerFrameUpdate = 1,
  TimerFrameLateUpdate = 2,
  TimerFrameOnceUpdate = 3,
  TimerUnscaledTime = 4,
};

class GameTimer;
class GameTimerList;
using GameTimerPtr = std::shared_ptr<GameTimer>;

class GameTimer {
 public:
  static bool IsNull(const GameTimerPtr& timer) { return !timer || timer->m_destroyed; }

  const std::string& SourceName() const { return m_sourceName; }
  GameTimerType Type() const { return m_type; }
  float TriggerTime() const { return m_triggerTime; }
  float Interval() const { return m_interval; }
  bool IsLoop() const { return m_loop; }

 private:
  friend class GameTimerList;
  friend class GameTimerMgr;

  GameTimer* m_next = nullptr;
  GameTimer* m_prev = nullptr;
  std::string m_sourceName;
  lumo::Callback<void()> m_callAction;
  bool m_destroyed = false;
  bool m_loop = false;
  float m_interval = 0;
  float m_triggerTime = 0;
  bool m_inExeQueue = false;
  GameTimerType m_type = GameTimerType::TimerTime;
  GameTimerList* m_ownList = nullptr;
  // The service's share of the timer, held from its creation until it dies and leaves its list or pass.
  GameTimerPtr m_serviceShare;
};

// An intrusive doubly linked list of timers. The time lists are ordered by due time; among equal due times the
// timer inserted last stands first.
class GameTimerList {
 public:
  void AddTail(GameTimer* timer);
  void AddSorted(GameTimer* timer, float dueTime);
  void Remove(GameTimer* timer);
  void AddCount() { ++m_count; }
  void DecCount(int32_t n);
  // Empties the list without touching the timers.
  void Clear();

  GameTimer* Head() const { return m_head; }
  int32_t Count() const { return m_count; }

 private:
  friend class GameTimerMgr;

  GameTimer* m_head = nullptr;
  GameTimer* m_tail = nullptr;
  int32_t m_count = 0;
};

class GameTimerMgr : public BehaviourSingleton<GameTimerMgr> {
 public:
  using Action = lumo::Callback<void()>;

  GameTimerMgr() = default;
  GameTimerMgr(const GameTimerMgr&) = delete;
  GameTimerMgr& operator=(const GameTimerMgr&) = delete;
  // Lets go of every timer still pending; handles stay valid and read dead.
  ~GameTimerMgr() override;

  GameTimerPtr CreateOnceTimer(std::string source, float seconds, Action callback);
  GameTimerPtr CreateUnscaleOnceTimer(std::string source, float seconds, Action callback);
  // The repeating forms refuse, with a report, a handle that still holds a live timer.
  void CreateLoopTimer(GameTimerPtr& handle, std::string source, float interval, Action callback);
  void CreateUnscaleLoopTimer(GameTimerPtr& handle, std::string source, float interval, Action callback);
  GameTimerPtr CreateOnceFrameTimer(std::string source, Action callback);
  void CreateLoopFrameTimer(GameTimerPtr& handle, std::string source, Action callback);
  void CreateLoopFrameLateTimer(GameTimerPtr& handle, std::string source, Action callback);
  // Kills the timer and clears the handle; a dead or empty handle is left as it is.
  void DestroyTimer(GameTimerPtr& handle);
  // Marks a timer dead and drops its callback without unlinking it.
  void DoDestroy(GameTimer& timer);
  // Scaled, unscaled, frame and late-frame timers (not the once-frame ones).
  int32_t GetAllLoopTimerCount() const;

  bool IsHaveLateUpdate() override { return true; }
  void Update() override;
  void LateUpdate() override;

 private:
  GameTimerPtr NewTimer(std::string source, Action callback, GameTimerType type);
  bool RefuseLiveHandle(const GameTimerPtr& handle, const char* message, const std::string& source);
  void CreateLoop(GameTimerPtr& handle, std::string source, float interval, Action callback, GameTimerType type);
  GameTimerList& ListOf(GameTimerType type);
  void Die(GameTimer& timer);
  void Rearm(GameTimer& timer, GameTimerList& list, float now);
  void FinishFrameTimer(GameTimer& timer, GameTimerList& list);

  void RunTimeList(GameTimerList& list, float now);
  void RunFrameList(GameTimerList& list);
  void RunOnceList();

  GameTimerList m_runningList;
  GameTimerList m_frameUpdateList;
  GameTimerList m_frameLateUpdateList;
  GameTimerList m_frameOnceUpdateList;
  GameTimerList m_unscaleRunningList;
};

// An interval ticker that its owner polls once a frame on the scaled clock.
class GameTimerTick {
 public:
  using OnTick = lumo::Callback<void()>;

  GameTimerTick(float interval, OnTick handler) : m_handle(std::move(handler)), m_interval(interval) {}
  // When `immediate` is false the first tick comes one interval from now.
  void Init(float interval, bool immediate, bool resetInterval, OnTick handler);
  // At most one tick a call; without `resetInterval` a late frame is made up one interval per call.
  void OnUpdate();

 private:
  OnTick m_handle;
  float m_lastTime = 0;
  float m_interval;
  bool m_resetInterval = true;
};

// A start-time stamp in the device's local date and time, in 100-nanosecond ticks since 0001-01-01.
class GameTickWatcher {
 public:
  GameTickWatcher() { Refresh(); }
  void Refresh();
  int64_t StartTick() const { return m_startTick; }

 private:
  int64_t m_startTick = 0;
};

}  // namespace LumoGame
