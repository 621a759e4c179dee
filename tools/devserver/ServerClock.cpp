/*
 * Gives the machine's time plus a shared offset, and keeps the world's opening time on that moved
 * clock.
 */
#include "devserver/ServerClock.h"

#include <atomic>
#include <ctime>

namespace devserver {

namespace {
std::atomic<int64_t> g_clockOffset{0};  // shared by every connection
std::atomic<uint32_t> g_worldOpenTime{static_cast<uint32_t>(std::time(nullptr))};
}  // namespace

uint32_t Now() { return static_cast<uint32_t>(std::time(nullptr) + g_clockOffset.load()); }

int64_t ClockOffset() { return g_clockOffset.load(); }

void SetClockOffset(int64_t seconds) { g_clockOffset = seconds; }

uint32_t WorldOpenTime() { return g_worldOpenTime.load(); }

void StartClockAt(int64_t seconds) {
  SetClockOffset(seconds);
  // The offset is set first, because Now() includes it.
  g_worldOpenTime = Now();
}

uint32_t DailyResetsBefore(uint32_t seconds) {
  constexpr uint32_t kDay = 86400;
  constexpr uint32_t kResetTimes[] = {0, 18000, 43200, 57600, 75600};
  uint32_t resets = 0;
  for (uint32_t at : kResetTimes) {
    // At 18000 the resets at 0 and 18000 have each passed once, giving 2. The check keeps the
    // unsigned subtraction from wrapping.
    if (seconds >= at) resets += (seconds - at) / kDay + 1;
  }
  return resets;
}

void MoveClockToWorldDay(uint32_t day) {
  // Day 2 lands 86460 seconds after the opening.
  const int64_t at = static_cast<int64_t>(g_worldOpenTime.load()) + (static_cast<int64_t>(day) - 1) * 86400 + 60;
  SetClockOffset(at - static_cast<int64_t>(std::time(nullptr)));
}

}  // namespace devserver
