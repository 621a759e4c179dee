/*
 * Generates a repeatable number sequence from a seed. The bounded draws all go through NextUInt,
 * which refills the state by Twist when it is used up, so an added, dropped or reordered draw
 * changes the results that follow.
 */
#include "FixedMath/TSRandom.h"

#include <algorithm>

namespace BattleCore {
namespace {
constexpr int kShift = 397;
constexpr uint32_t kMatrixA = 0x9908B0DFu;
constexpr uint32_t kUpperMask = 0x80000000u;
constexpr uint32_t kLowerMask = 0x7FFFFFFFu;
}  // namespace

void TSRandom::SetSeed(uint32_t seed) {
  m_state[0] = seed;
  for (int i = 1; i < kStateSize; ++i) {
    uint32_t previous = m_state[i - 1];
    m_state[i] = 1812433253u * (previous ^ (previous >> 30)) + static_cast<uint32_t>(i);
  }
  // Marks the state as used up, so the first draw twists before reading.
  m_index = kStateSize;
}

void TSRandom::Twist() {
  for (int i = 0; i < kStateSize; ++i) {
    // Works in place: the wrapped indices near the end read words already renewed in this pass.
    uint32_t y = (m_state[i] & kUpperMask) | (m_state[(i + 1) % kStateSize] & kLowerMask);
    m_state[i] = m_state[(i + kShift) % kStateSize] ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
  }
  m_index = 0;
}

uint32_t TSRandom::NextUInt() {
  if (m_index >= kStateSize) Twist();
  uint32_t y = m_state[m_index++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}

int32_t TSRandom::Next(int32_t a, int32_t b) {
  // In 64 bits hi − lo cannot overflow, even across the full int32 range. Bounds 10 and 4 with
  // draw 20 give 4 + 20 % 6 = 6.
  int64_t lo = std::min(a, b), hi = std::max(a, b);
  if (lo == hi) return a;
  int64_t draw = Next();
  return static_cast<int32_t>(lo + draw % (hi - lo));
}

FP TSRandom::Next(FP a, FP b) {
  if (a == b) return a;
  FP lo = FP::Min(a, b), hi = FP::Max(a, b);
  FP f = FP(Next()) / FP(2147483647);
  return lo + f * ((hi - lo) + FP::Epsilon);
}

TSVector2 TSRandom::RandomInsideCircle(FP radius) {
  FP x = Next(-radius, radius);
  FP y = Next(-radius, radius);
  return {x, y};
}

}  // namespace BattleCore
