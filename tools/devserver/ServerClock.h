#pragma once

// The server's clock in whole seconds: the machine's, moved by the console's time commands (settime, nexthour).
// Every feature reads this one clock, so that a moved clock moves every feature's days, openings and timers.

#include <cstdint>

namespace devserver {

uint32_t Now();
// The clock's distance from the machine's, in seconds.
int64_t ClockOffset();
void SetClockOffset(int64_t seconds);

}  // namespace devserver
