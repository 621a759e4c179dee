#pragma once

// The hell trial, the entry to the hell levels: the first level of the first hell-difficulty chapter, entered at
// the hell difficulty. The server starts it like any level.

#include <cstdint>

namespace LumoGame::HellTrial {

// The trial's level; 0 without a hell chapter or level row.
uint32_t FirstLevel();
// Asks the server for the trial's level; nothing without one.
void Enter();

}  // namespace LumoGame::HellTrial
