#pragma once

// The battle's timers, on battle time. A replayed battle fires every timer in the same frame and the same order:
// timed timers by due time (a later timer before earlier ones of the same due time), then every-frame timers,
// then once-frame timers.

#include <cstdint>
#include <memory>
#include <string>

#include "BattleCore/kernel/BattleSystem.h"
#include "FixedMath/FP.h"
#include "Support/Callback.h"

namespace BattleCore {

enum class FTimerType : int32_t { TimerTime = 0, TimerFrameUpdate = 1, TimerFrameOnceUpdate = 2 };

class FTimerList;
class FTimer;

// The requester's reference to a timer; it stays set after the timer fired or was destroyed.
using FTimerSlot = std::shared_ptr<FTimer>;
using FTimerAction = lumo::Callback<void()>;

class FTimer {
 public:
  // True for an empty slot or a finished or destroyed timer.
  static bool IsNull(const FTimerSlot& timer) { return !timer || timer->m_destroyed; }

  FTimer* m_next = nullptr;
  FTimer* m_prev = nullptr;
  std::string m_sourceName;
  FTimerAction m_callAction;
  bool m_destroyed = false;
  bool m_loop = false;
  FP m_interval;
  FP m_triggerTime;
  bool m_inExeQueue = false;
  int32_t m_type = 0;
  FTimerList* m_ownList = nullptr;

 private:
  friend class FTimerMgr;
  // The manager's hold on a live timer; released once the timer is finished and in no list.
  std::shared_ptr<FTimer> m_keep;
};

// An intrusive doubly linked list of timers.
class FTimerList {
 public:
  void AddTail(FTimer* node);
  // Before the first timer due at or after triggerTime, so equal due times run newest first.
  void AddSorted(FTimer* node, FP triggerTime);
  void Remove(FTimer* node);
  void Clear() { m_head = m_tail = nullptr, m_count = 0; }
  void AddCount() { ++m_count; }
  void DecCount(int32_t n) { m_count -= n; }

  FTimer* m_head = nullptr;
  FTimer* m_tail = nullptr;
  int32_t m_count = 0;
};

class FTimerMgr : public BattleSystem {
 public:
  ~FTimerMgr() override;

  FTimerSlot CreateOnceTimer(std::string source, FP elapse, FTimerAction action);
  void CreateLoopTimer(FTimerSlot& slot, std::string source, FP interval, FTimerAction action);
  void CreateLoopFrameTimer(FTimerSlot& slot, std::string source, FTimerAction action);
  FTimerSlot CreateOnceFrameTimer(std::string source, FTimerAction action);
  void DestroyTimer(FTimerSlot& slot);

  void FixedUpdate() override;
  int32_t GetAllLoopTimerCount() const { return m_frameUpdateList.m_count + m_runningList.m_count; }

 private:
  FTimerSlot NewTimer(std::string source, FTimerAction action, FTimerType type);
  static void Finish(FTimer* timer);
  static void Release(FTimer* timer);
  void UpdateTickTimer();
  void UpdateFrameTimer();
  void UpdateOnceFrameTimer();
  static void DropList(FTimerList& list);

  FTimerList m_runningList;
  FTimerList m_frameUpdateList;
  FTimerList m_frameOnceUpdateList;
};

// A wall-clock stopwatch with millisecond resolution, for code outside the deterministic path.
class FTickWatcher {
 public:
  FTickWatcher() { Refresh(); }
  void Refresh();
  float ElapseTime() const;

  int64_t m_startTick = 0;  // 100 ns ticks
};

}  // namespace BattleCore
