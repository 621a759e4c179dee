#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "GameProto/AnyMessage.h"
#include "GameProto/CommandIds.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The command ids of the festival, lottery, board, welfare, sharing and advertisement events.
const std::vector<std::pair<uint16_t, uint16_t>> kRanges = {
    {5900, 5922},   {6000, 6028},   {8400, 8410},   {10054, 10061}, {10074, 10086}, {10105, 10112}, {10137, 10138},
    {10160, 10161}, {10165, 10175}, {10197, 10201}, {10218, 10272}, {10283, 10300}, {10427, 10436}, {10443, 10458},
    {10460, 10460}, {10500, 10504}, {10585, 10585}, {10600, 10600}, {10700, 10716}, {10765, 10766}, {10769, 10770},
    {10773, 10774}, {11001, 11002}, {11700, 11705}, {12601, 12608}, {12800, 12811}, {18201, 18204},
};

std::vector<uint16_t> KnownCommands() {
  std::vector<uint16_t> ids;
  for (auto [first, last] : kRanges)
    for (uint32_t id = first; id <= last; ++id)
      if (net::MakeMessage(static_cast<uint16_t>(id))) ids.push_back(static_cast<uint16_t>(id));
  return ids;
}

Bytes Pack(const net::AnyMessage& msg) {
  PbWriteBuf w(1 << 14);
  EXPECT_EQ(msg.pack(w), 0) << msg.Name();
  return {w.used().begin(), w.used().end()};
}

// The image of an empty record with small values written over a few bytes and small noise after it, so that
// counts and string lengths often stay within their limits while elements appear.
Bytes Mutated(const Bytes& image, std::mt19937& rng) {
  std::uniform_int_distribution<int> len(0, 200), pick(0, 9);
  Bytes bytes = image;
  for (int n = len(rng); n > 0; --n) bytes.push_back(pick(rng) < 7 ? 0 : static_cast<uint8_t>(pick(rng) % 3 + 1));
  std::uniform_int_distribution<size_t> at(0, bytes.size() - 1);
  for (int n = pick(rng) % 3 + 1; n > 0; --n) bytes[at(rng)] = static_cast<uint8_t>(pick(rng) % 3 + 1);
  return bytes;
}

net::AnyMessage& Repack(const net::AnyMessage& from, std::unique_ptr<net::AnyMessage>& into) {
  Bytes bytes = Pack(from);
  into = net::MakeMessage(from.Cmd());
  PbReadBuf r(bytes);
  EXPECT_EQ(into->unpack(r), 0) << from.Name();
  EXPECT_EQ(r.getLeftSize(), 0) << from.Name();
  return *into;
}

}  // namespace

TEST(EventOfferCommands, EveryCommandHasItsRecord) {
  EXPECT_EQ(KnownCommands().size(), 274u);
  // The daily sign-in leaves these ids without a message.
  for (uint16_t id : {10767, 10768, 10771, 10772}) {
    EXPECT_EQ(net::MakeMessage(id), nullptr) << id;
    EXPECT_TRUE(net::CommandName(id).empty()) << id;
  }
}

// Commands whose name is not their record's without the prefix, records without the prefix, and ids that break
// the request-response pairing.
TEST(EventOfferCommands, NamesAndIdsThatBreakThePattern) {
  struct Case {
    uint16_t cmd;
    std::string_view record;
    std::string_view command;
  };
  const std::vector<Case> cases = {
      {8402, "CSRewardOrderGiftBuyRes", "CSRewardOrderGiftBuyRes"},
      {10106, "CSFbActOpReq", "FbActOpReq"},
      {10137, "CSFbActGetAwardReq", "FbActGetAwardReq"},
      {10429, "CSDownloadRackRewardReq", "DownloadRackRewardReq"},
      {10600, "CSConmunityConfigData", "ConmunityConfigData"},
      {10291, "CSCaveTreasureBuyGiftRes", "CaveTreasureBuyGiftRes"},
      {10077, "CSIslandGiftDrawRes", "IslandGiftDrawRes"},
      {18203, "CSXiaKeXingAwardRes", "XiaKeXingAwardRes"},
  };
  for (const auto& c : cases) {
    auto msg = net::MakeMessage(c.cmd);
    ASSERT_NE(msg, nullptr) << c.cmd;
    EXPECT_EQ(msg->Name(), c.record);
    EXPECT_EQ(net::CommandName(c.cmd), c.command);
  }
  EXPECT_EQ(static_cast<uint16_t>(net::CmdId::CSRewardOrderGiftBuyRes), 8402);
}

// Whatever a record decodes it can send again, and what it sends decodes whole.
TEST(EventOfferCommands, DecodedRecordsRepackStably) {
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
