/*
 * Implements the ticker, the stopwatch and the nesting counters.
 */
#include "ZavGameLib/base/BTimerTick.h"

#include <chrono>

#include "Engine/core/Time.h"

namespace {
float GameTimeNow() { return static_cast<float>(engine::Time::TimeSinceStart()); }
}  // namespace

void BTimerTick::Init(float interval, bool immediate, bool resetInterval, OnTick handler) {
  m_interval = interval;
  m_handle = std::move(handler);
  m_resetInterval = resetInterval;
  // When immediate, a new ticker keeps 0 here and is due once game time exceeds the interval.
  if (!immediate) m_lastTime = GameTimeNow();
}

void BTimerTick::OnUpdate() {
  float now = GameTimeNow();
  float due = m_lastTime + m_interval;
  if (!(now > due)) return;
  // Counting on from 0 at game time 100 with interval 1 would fire on about a hundred successive
  // frames, so the first tick restarts from now.
  m_lastTime = (m_resetInterval || m_lastTime == 0) ? now : due;
  if (m_handle) m_handle();
}

void BTickWatcher::Refresh() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  m_startTick = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

float BTickWatcher::ElapseTime() const {
  BTickWatcher now;
  int64_t millis = (now.m_startTick - m_startTick) / 10000;
  return static_cast<float>(millis) / 1000.0f;
}

void BProfiler::BeginSample(std::string_view) {
  ++m_currLevel;
  if (m_profileLevel < 0 || m_profileLevel >= m_currLevel) ++m_sampleLevel;
}

void BProfiler::EndSample() {
  // With profile level 1, an inner sample at level 2 was not counted, so its end leaves
  // m_sampleLevel at 1.
  if (m_sampleLevel >= m_currLevel) --m_sampleLevel;
  --m_currLevel;
}
