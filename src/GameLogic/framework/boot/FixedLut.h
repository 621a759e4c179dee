#pragma once

// The fixed-point table shipped with the content: the battle's sine over a quarter turn, 2049 samples as
// little-endian raw values. The kernel computes its table at compile time; loading the shipped table checks that
// the content was built for the same battle mathematics, since the server re-runs battles with its own copy.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "FixedMath/FP.h"

namespace LumoGame {

struct FixedLut {
  static constexpr int kSamples = 2049;

  static std::vector<uint8_t> Serialize() {
    std::vector<uint8_t> bytes;
    bytes.reserve(kSamples * 8);
    for (int i = 0; i < kSamples; ++i) {
      uint64_t raw = static_cast<uint64_t>(Sample(i).RawValue());
      for (int b = 0; b < 8; ++b) bytes.push_back(static_cast<uint8_t>(raw >> (8 * b)));
    }
    return bytes;
  }

  static bool Load(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.size() != static_cast<size_t>(kSamples) * 8) {
      error = "fixed-point table has " + std::to_string(bytes.size()) + " bytes";
      return false;
    }
    std::vector<uint8_t> expected = Serialize();
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] != expected[i]) {
        error = "fixed-point table differs from the battle's at sample " + std::to_string(i / 8);
        return false;
      }
    }
    return true;
  }

 private:
  static BattleCore::FP Sample(int i) {
    return BattleCore::FP::Sin(BattleCore::FP::PiOver2 * BattleCore::FP(i) / BattleCore::FP(kSamples - 1));
  }
};

}  // namespace LumoGame
