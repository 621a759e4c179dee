#pragma once

// Small timing helpers of the base library: an interval ticker on the engine's game time, a wall-clock
// stopwatch, the cancellation token of asynchronous loads and nesting counters for profiling samples.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

// Ticks at most once per OnUpdate, when game time has passed the last tick by more than the interval. In reset
// mode the next interval counts from the frame of the tick; otherwise a ticker that fell behind catches up one
// interval per frame.
class BTimerTick {
 public:
  using OnTick = std::function<void()>;

  BTimerTick(float interval, OnTick handler) : m_interval(interval), m_handle(std::move(handler)) {}

  void Init(float interval, bool immediate, bool resetInterval, OnTick handler);
  void OnUpdate();

 private:
  float m_interval;
  OnTick m_handle;
  float m_lastTime = 0;
  bool m_resetInterval = true;
};

// A stopwatch on the local wall clock, started at construction.
class BTickWatcher {
 public:
  BTickWatcher() { Refresh(); }
  void Refresh();
  // Seconds since the last start, in whole milliseconds.
  float ElapseTime() const;

 private:
  int64_t m_startTick = 0;  // 100 ns ticks
};

// The owner of a load begins an operation before it starts one; a loader hands its result on only while the
// number it noted is still current. Begin and Cancel both make every pending result stale. A copy starts its own
// count from the same number.
class BAsyncOperWatch;
class BAsyncOper {
 public:
  BAsyncOper() = default;
  BAsyncOper(const BAsyncOper& other) : m_sessId(std::make_shared<uint32_t>(*other.m_sessId)) {}
  BAsyncOper& operator=(const BAsyncOper& other) {
    *m_sessId = *other.m_sessId;
    return *this;
  }
  uint32_t CurrOperId() const { return *m_sessId; }
  void Begin() { ++*m_sessId; }
  void Cancel() { ++*m_sessId; }
  bool IsCurrOperValid(uint32_t operId) const { return operId == *m_sessId; }
  // Notes the current number for a load that may outlive this handle.
  BAsyncOperWatch Watch() const;

 private:
  std::shared_ptr<uint32_t> m_sessId = std::make_shared<uint32_t>(0);
};

// The number a load noted, and whether it is still current. A load without a handle is always current; one whose
// handle is gone is not.
class BAsyncOperWatch {
 public:
  BAsyncOperWatch() = default;
  static BAsyncOperWatch Of(const BAsyncOper* oper) { return oper ? oper->Watch() : BAsyncOperWatch(); }
  bool HasOper() const { return m_hasOper; }
  uint32_t OperId() const { return m_operId; }
  bool IsCurrent() const {
    if (!m_hasOper) return true;
    auto sess = m_sessId.lock();
    return sess && *sess == m_operId;
  }

 private:
  friend class BAsyncOper;
  std::weak_ptr<uint32_t> m_sessId;
  uint32_t m_operId = 0;
  bool m_hasOper = false;
};

inline BAsyncOperWatch BAsyncOper::Watch() const {
  BAsyncOperWatch watch;
  watch.m_sessId = m_sessId;
  watch.m_operId = *m_sessId;
  watch.m_hasOper = true;
  return watch;
}

// Counts nested samples up to a profile level (-1: every level). Names are not recorded.
class BProfiler {
 public:
  static void SetProfileLevel(int level) { m_profileLevel = level; }
  static void BeginSample(std::string_view name);
  static void EndSample();
  static void BeginFirstSample(std::string_view name) { BeginSample(name); }
  static void EndFirstSample() { EndSample(); }
  static int CurrLevel() { return m_currLevel; }
  static int SampleLevel() { return m_sampleLevel; }

 private:
  static inline int m_profileLevel = -1;
  static inline int m_currLevel = 0;
  static inline int m_sampleLevel = 0;
};
