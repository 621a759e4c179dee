#include "devserver/ServerClock.h"

#include <atomic>
#include <ctime>

namespace devserver {

namespace {

std::atomic<int64_t> g_offset{0};  // shared by every connection

}  // namespace

int64_t MachineNow() { return static_cast<int64_t>(std::time(nullptr)); }

uint32_t Now() { return static_cast<uint32_t>(MachineNow() + g_offset.load()); }

void MoveServerClock(int64_t seconds) { g_offset += seconds; }

void SetServerClockOffset(int64_t offset) { g_offset = offset; }

}  // namespace devserver
