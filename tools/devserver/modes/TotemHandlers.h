#pragma once

// What the totem challenge tells the other services of a role.

#include <cstdint>

namespace devserver {

// The role's best totem score of the day, as the totem board ranks it.
int32_t TotemBoardValue(uint64_t roleId);

}  // namespace devserver
