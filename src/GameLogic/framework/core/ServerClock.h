#pragma once

// The clock the server's time runs on between its pushes (see TimeUtil): the engine's real-time clock, unless a
// test puts its own in its place (the frames it steps), so that what a window counts down from does not hang on
// how long the machine took to open the window.

namespace LumoGame::ServerClock {

// A clock in seconds that only moves forward.
using Clock = double (*)();

// Null puts the real-time clock back.
void Set(Clock clock);
double Now();

}  // namespace LumoGame::ServerClock
