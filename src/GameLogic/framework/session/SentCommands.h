#pragma once

// The commands of the last requests the session sent, by their echo numbers: what went out, told apart from what
// was only built, whatever the server has done with it yet.

#include <cstdint>

namespace LumoGame::SentCommands {

// How many of the last echo numbers the record keeps.
inline constexpr uint32_t kKept = 256;

void Record(uint32_t echo, int32_t cmd);
// Whether the request of this echo number went out with this command: known for the last `kKept` echoes.
bool SentAs(uint32_t echo, int32_t cmd);

}  // namespace LumoGame::SentCommands
