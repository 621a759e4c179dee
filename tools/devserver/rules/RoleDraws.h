#pragma once

// A role's numbered draws: each one from a generator seeded afresh by the role, the stream it belongs to and its
// number in that stream, so that a stored role re-runs the same draws and each draw stands apart from the one
// before. A small generator seeded with the role and a count would not do: neighbouring seeds give it nearly the
// same first number, so that its draws come in runs that their chances do not say.

#include <cstdint>

namespace devserver {

// The streams of the role's draws, one for each feature that keeps its own count.
enum class DrawStream : uint32_t { Realm = 0x7e41u, Treasure = 0x7f4bu, Forge = 0x5eedu };

// The draw in [0, 1).
float RoleDraw(uint64_t roleId, DrawStream stream, uint32_t number);
// The draw in [0, bound); 0 for a bound of 0.
uint32_t RoleDrawBelow(uint64_t roleId, DrawStream stream, uint32_t number, uint32_t bound);

}  // namespace devserver
