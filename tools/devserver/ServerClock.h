#pragma once

// The server's clock in whole seconds: the machine's, moved by the console's time commands. Every feature reads
// the time through it, so that moving it moves them all alike.

#include <cstdint>

namespace devserver {

uint32_t Now();

// The clock's distance from the machine's, in seconds: moved forward by `seconds`, or set outright (0 puts the
// clock back on the machine's).
void MoveServerClock(int64_t seconds);
void SetServerClockOffset(int64_t offset);

// The machine's own time, for what must not follow the moved clock (the numbering of battles).
int64_t MachineNow();

}  // namespace devserver
