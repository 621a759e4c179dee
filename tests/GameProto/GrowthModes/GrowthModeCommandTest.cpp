#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "GameProto/AnyMessage.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The command ids of the growth systems and the game modes.
const std::vector<std::pair<uint16_t, uint16_t>> kRanges = {
    {4258, 4274},   {4276, 4281},   {4800, 4838},   {4900, 4910},   {5000, 5008},   {5101, 5209},   {5401, 5421},
    {5500, 5505},   {5529, 5556},   {5601, 5612},   {5700, 5706},   {5800, 5805},   {6114, 6122},   {6201, 6205},
    {6300, 6317},   {6400, 6439},   {6500, 6516},   {6600, 6613},   {6700, 6705},   {6800, 6827},   {7300, 7315},
    {7400, 7403},   {7500, 7523},   {7600, 7602},   {7700, 7721},   {8100, 8112},   {8200, 8212},   {8500, 8512},
    {8800, 8811},   {8900, 8920},   {9000, 9009},   {9020, 9027},   {9097, 9099},   {9100, 9119},   {9120, 9129},
    {9130, 9147},   {9160, 9174},   {9200, 9204},   {9300, 9306},   {9500, 9508},   {11800, 11806}, {12320, 12324},
    {12330, 12332}, {12400, 12417}, {12701, 12710}, {13300, 13304}, {14010, 14011},
};

std::vector<uint16_t> KnownCommands() {
  std::vector<uint16_t> ids;
  for (auto [first, last] : kRanges)
    for (uint32_t id = first; id <= last; ++id)
      if (net::MakeMessage(static_cast<uint16_t>(id))) ids.push_back(static_cast<uint16_t>(id));
  return ids;
}

Bytes Pack(const net::AnyMessage& msg) {
  PbWriteBuf w(1 << 13);
  EXPECT_EQ(msg.pack(w), 0) << msg.Name();
  return {w.used().begin(), w.used().end()};
}

// The image of an empty record with a few bytes raised to small values and small noise after it, so that counts,
// presence bytes and string lengths often stay within their limits while elements and parts appear.
Bytes Mutated(const Bytes& image, std::mt19937& rng) {
  std::uniform_int_distribution<int> len(0, 200), pick(0, 9);
  Bytes bytes = image;
  for (int n = len(rng); n > 0; --n) bytes.push_back(pick(rng) < 7 ? 0 : static_cast<uint8_t>(pick(rng) % 3 + 1));
  std::uniform_int_distribution<size_t> at(0, bytes.size() - 1);
  for (int n = pick(rng) % 3 + 1; n > 0 && !bytes.empty(); --n)
    bytes[at(rng)] = static_cast<uint8_t>(pick(rng) % 3 + 1);
  return bytes;
}

}  // namespace

TEST(GrowthModeCommands, EveryCommandHasItsRecord) {
  // 581 commands; the three PvP commands that carry matched players and rank entries wait for those records.
  EXPECT_EQ(KnownCommands().size(), 581u);
  for (uint16_t id : {4803, 5102, 6613, 9097, 9098, 13302, 14010}) EXPECT_NE(net::MakeMessage(id), nullptr) << id;
  for (uint16_t id : {5203, 5205, 6614, 9303, 4260}) {  // ids the protocol leaves out
    EXPECT_EQ(net::MakeMessage(id), nullptr) << id;
    EXPECT_TRUE(net::CommandName(id).empty()) << id;
  }
}

net::AnyMessage& Repack(const net::AnyMessage& from, std::unique_ptr<net::AnyMessage>& into) {
  Bytes bytes = Pack(from);
  into = net::MakeMessage(from.Cmd());
  PbReadBuf r(bytes);
  EXPECT_EQ(into->unpack(r), 0) << from.Name();
  EXPECT_EQ(r.getLeftSize(), 0) << from.Name();
  return *into;
}

// Whatever a record decodes it can send again, and what it sends decodes whole.
TEST(GrowthModeCommands, DecodedRecordsRepackStably) {
  std::mt19937 rng(20261228);
  for (uint16_t id : KnownCommands()) {
    auto empty = net::MakeMessage(id);
    empty->create();
    const Bytes image = Pack(*empty);
    int decoded = 0;
    for (int trial = 0; trial < 40; ++trial) {
      Bytes bytes = trial == 0 ? image : Mutated(image, rng);
      auto first = net::MakeMessage(id);
      PbReadBuf r(bytes);
      if (first->unpack(r) != 0) continue;
      ++decoded;
      std::unique_ptr<net::AnyMessage> second, third;
      Repack(Repack(*first, second), third);
    }
    EXPECT_GT(decoded, 1) << empty->Name();
  }
}
