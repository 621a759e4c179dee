#pragma once

// The server's clock in whole seconds: the machine's, moved by the console's time commands (settime, nexthour).
// Every feature reads this one clock, so that a moved clock moves every feature's days, openings and timers.

#include <cstdint>

namespace devserver {

uint32_t Now();
// The clock's distance from the machine's, in seconds.
int64_t ClockOffset();
void SetClockOffset(int64_t seconds);
// When this world opened: the server's start. The sample events begin then, so that a new role meets each on its
// first day with nothing done.
uint32_t WorldOpenTime();
// Starts the clock at this distance from the machine's, as a server started on it: the world opens at its now.
void StartClockAt(int64_t seconds);
// Moves the clock to a minute into the world's day `day` (day 1 is the day it opened), as a tester would with
// settime.
void MoveClockToWorldDay(uint32_t day);

// How many of the features' daily resets lie before `seconds`: the server day turns at 21:00 UTC, the shop's,
// the welfare's and the hero road's days at 00:00 UTC, the totem's at 05:00, the grotto's at 12:00 and the month
// card's at 16:00 UTC. It changes exactly when one of those days turns, so a role whose state was pushed at another
// count has a new day to be told of.
uint32_t DailyResetsBefore(uint32_t seconds);

}  // namespace devserver
