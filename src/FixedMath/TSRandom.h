#pragma once

#include <array>
#include <cstdint>

#include "FixedMath/FP.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

// The battle's seeded generator: 32-bit Mersenne Twister (MT19937) with its standard seeding.
// Each battle owns one; nothing is shared between battles.
class TSRandom {
 public:
  explicit TSRandom(uint32_t seed = 5489u) { SetSeed(seed); }

  void SetSeed(uint32_t seed);
  // The next raw 32-bit output.
  uint32_t NextUInt();
  // One draw: the next output shifted right by one bit, 0 ... 2^31 − 1.
  int32_t Next() { return static_cast<int32_t>(NextUInt() >> 1); }
  // lo + (draw mod (hi − lo)) with lo, hi the smaller and larger bound, so lo <= result < hi.
  // Equal bounds give the bound without a draw.
  int32_t Next(int32_t a, int32_t b);
  // Equal bounds give the bound without a draw; otherwise lo + (draw / (2^31 − 1)) × ((hi − lo) + one raw step).
  FP Next(FP a, FP b);
  FP Next01() { return Next(FP::Zero, FP::One); }
  // Two draws (x, then y), each in −radius ... radius.
  TSVector2 RandomInsideCircle(FP radius);

  friend bool operator==(const TSRandom&, const TSRandom&) = default;

 private:
  static constexpr int kStateSize = 624;
  void Twist();

  std::array<uint32_t, kStateSize> m_state{};
  int m_index = kStateSize;
};

}  // namespace BattleCore
