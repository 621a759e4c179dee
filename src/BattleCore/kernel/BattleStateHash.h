#pragma once

// A fingerprint of a battle's state after a frame, for replays and their checks: every actor in creation order
// (id, position, facing, HP, state) and the generator's next words, drawn from a copy so that the battle's own
// generator is untouched.

#include <cstdint>

namespace BattleCore {

class BattleContext;

inline constexpr uint64_t kStateHashSeed = 14695981039346656037ull;

// One more value into a running hash: FNV-1a over its eight bytes, lowest first.
uint64_t StateHashMix(uint64_t hash, int64_t value);

// What a fingerprint takes in. Stored recordings and frozen figures depend on it, so a shape never changes.
struct StateHashShape {
  bool withHeight = false;      // the actors' height as well as their ground position
  int32_t generatorWords = 16;  // how many of the generator's next words
};

uint64_t BattleStateHash(BattleContext& context, StateHashShape shape);

}  // namespace BattleCore
