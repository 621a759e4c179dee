/*
 * Builds a fresh Mersenne Twister for each draw and takes one value from it. No state is kept
 * between calls, so the same arguments repeat the draw and a caller must change the number to get
 * another.
 */
#include "devserver/rules/RoleDraws.h"

#include <random>

namespace devserver {

namespace {

std::mt19937 Generator(uint64_t roleId, DrawStream stream, uint32_t number) {
  std::seed_seq seed{static_cast<uint32_t>(roleId), static_cast<uint32_t>(roleId >> 32), static_cast<uint32_t>(stream),
                     number};
  return std::mt19937(seed);
}

}  // namespace

float RoleDraw(uint64_t roleId, DrawStream stream, uint32_t number) {
  std::mt19937 gen = Generator(roleId, stream, number);
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(gen);
}

uint32_t RoleDrawBelow(uint64_t roleId, DrawStream stream, uint32_t number, uint32_t bound) {
  if (bound == 0) return 0;
  std::mt19937 gen = Generator(roleId, stream, number);
  // Both ends are inclusive, hence bound - 1.
  return std::uniform_int_distribution<uint32_t>(0, bound - 1)(gen);
}

}  // namespace devserver
