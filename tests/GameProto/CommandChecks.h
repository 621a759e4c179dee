#pragma once

// Checks that every command of a family of commands shares: which ids have records, and that whatever a record
// decodes it can send again.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "GameProto/AnyMessage.h"
#include "ZavProtoBase/PbBuf.h"

namespace wire {

using CommandRanges = std::vector<std::pair<uint16_t, uint16_t>>;

// The ids within the ranges that have a record.
inline std::vector<uint16_t> CommandsIn(const CommandRanges& ranges) {
  std::vector<uint16_t> ids;
  for (auto [first, last] : ranges)
    for (uint32_t id = first; id <= last; ++id)
      if (net::MakeMessage(static_cast<uint16_t>(id))) ids.push_back(static_cast<uint16_t>(id));
  return ids;
}

namespace detail {

inline std::vector<uint8_t> PackMessage(const net::AnyMessage& msg) {
  PbWriteBuf w(1 << 14);
  EXPECT_EQ(msg.pack(w), 0) << msg.Name();
  return {w.used().begin(), w.used().end()};
}

// The image of an empty record with a few bytes raised to small values and small noise after it, so that counts,
// presence bytes and string lengths often stay within their limits while elements and parts appear.
inline std::vector<uint8_t> Mutated(const std::vector<uint8_t>& image, std::mt19937& rng) {
  std::uniform_int_distribution<int> len(0, 200), pick(0, 9);
  std::vector<uint8_t> bytes = image;
  for (int n = len(rng); n > 0; --n) bytes.push_back(pick(rng) < 7 ? 0 : static_cast<uint8_t>(pick(rng) % 3 + 1));
  std::uniform_int_distribution<size_t> at(0, bytes.size() - 1);
  for (int n = pick(rng) % 3 + 1; n > 0 && !bytes.empty(); --n)
    bytes[at(rng)] = static_cast<uint8_t>(pick(rng) % 3 + 1);
  return bytes;
}

inline net::AnyMessage& Repack(const net::AnyMessage& from, std::unique_ptr<net::AnyMessage>& into) {
  std::vector<uint8_t> bytes = PackMessage(from);
  into = net::MakeMessage(from.Cmd());
  PbReadBuf r(bytes);
  EXPECT_EQ(into->unpack(r), 0) << from.Name();
  EXPECT_EQ(r.getLeftSize(), 0) << from.Name();
  return *into;
}

}  // namespace detail

// For each command: its empty image and mutations of it; whatever decodes must pack again, and those bytes must
// decode whole, twice over.
inline void ExpectDecodedRecordsRepackStably(const std::vector<uint16_t>& ids, int trials = 40) {
  std::mt19937 rng(20261228);
  for (uint16_t id : ids) {
    auto empty = net::MakeMessage(id);
    empty->create();
    const std::vector<uint8_t> image = detail::PackMessage(*empty);
    int decoded = 0;
    for (int trial = 0; trial < trials; ++trial) {
      std::vector<uint8_t> bytes = trial == 0 ? image : detail::Mutated(image, rng);
      auto first = net::MakeMessage(id);
      PbReadBuf r(bytes);
      if (first->unpack(r) != 0) continue;
      ++decoded;
      std::unique_ptr<net::AnyMessage> second, third;
      detail::Repack(detail::Repack(*first, second), third);
    }
    EXPECT_GT(decoded, 1) << empty->Name();
  }
}

}  // namespace wire
