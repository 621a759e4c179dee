#include "devserver/ServerClock.h"

#include <atomic>
#include <ctime>

namespace devserver {

namespace {
std::atomic<int64_t> g_clockOffset{0};  // shared by every connection
}  // namespace

uint32_t Now() { return static_cast<uint32_t>(std::time(nullptr) + g_clockOffset.load()); }

int64_t ClockOffset() { return g_clockOffset.load(); }

void SetClockOffset(int64_t seconds) { g_clockOffset = seconds; }

}  // namespace devserver
