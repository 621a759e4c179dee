#pragma once

// A recording of one battle: the start data, the recorded input and the result it gave.
//
// Layout, every number big-endian: "LUMOREPL", version (u32, 1), the start data (level id u32, level type u8,
// seed i32, frame limit u32, player count u8, then per player role id u64, level i32, HP i32, max HP i32,
// damage i32, move speed in hundredths i32, weapon id u32, pet id i32), the result (frames u32, win u8, hash u64), the
// input record's length (u32) and bytes, and last an FNV-1a hash (u64) of everything before it.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumo::replay {

struct PlayerBuild {
  uint64_t roleId = 0;
  int32_t level = 1;
  int32_t hp = 0;
  int32_t maxHp = 0;
  int32_t damage = 0;
  int32_t moveSpeed100 = 0;
  uint32_t weaponId = 0;
  int32_t petId = 0;
};

struct StartData {
  uint32_t levelId = 0;
  uint8_t levelType = 0;
  int32_t seed = 0;
  uint32_t frameLimit = 0;
  std::vector<PlayerBuild> players;
};

struct BattleResult {
  uint32_t frames = 0;
  bool win = false;
  uint64_t hash = 0;
  bool operator==(const BattleResult&) const = default;
};

struct Recording {
  StartData start;
  BattleResult result;
  std::vector<uint8_t> input;
};

// A file that cannot be read as a recording; the message says what is wrong with it.
class RecordingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<uint8_t> EncodeRecording(const Recording& recording);
// Throws RecordingError.
Recording DecodeRecording(const std::vector<uint8_t>& bytes);

void SaveRecording(const std::string& path, const Recording& recording);
Recording LoadRecording(const std::string& path);

}  // namespace lumo::replay
