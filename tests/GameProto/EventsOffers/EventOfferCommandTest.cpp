#include <gtest/gtest.h>

#include "../CommandChecks.h"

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
const wire::CommandRanges kRanges = {
    {5900, 5922},   {6000, 6028},   {8400, 8410},   {10054, 10061}, {10074, 10086}, {10105, 10112}, {10137, 10138},
    {10160, 10161}, {10165, 10175}, {10197, 10201}, {10218, 10272}, {10283, 10300}, {10427, 10436}, {10443, 10458},
    {10460, 10460}, {10500, 10504}, {10585, 10585}, {10600, 10600}, {10700, 10716}, {10765, 10766}, {10769, 10770},
    {10773, 10774}, {11001, 11002}, {11700, 11705}, {12601, 12608}, {12800, 12811}, {18201, 18204},
};

std::vector<uint16_t> KnownCommands() { return wire::CommandsIn(kRanges); }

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
TEST(EventOfferCommands, DecodedRecordsRepackStably) { wire::ExpectDecodedRecordsRepackStably(KnownCommands()); }
