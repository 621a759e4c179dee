#include <gtest/gtest.h>

#include "../WireBytes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameProto/net/EventBraveRoad.h"
#include "GameProto/net/EventCaveTreasure.h"
#include "GameProto/net/EventDailySign.h"
#include "GameProto/net/EventFestival.h"
#include "GameProto/net/EventGatheringOfHeroes.h"
#include "GameProto/net/EventIslandGift.h"
#include "GameProto/net/EventJiangHuBoard.h"
#include "GameProto/net/EventShare.h"
#include "GameProto/net/EventThreeDay.h"
#include "GameProto/net/EventTreasureHunt.h"
#include "GameProto/net/EventXinChunWish.h"
#include "GameProto/net/OfferAdvert.h"

namespace {

using wire::Bytes;
using wire::ExpectRoundTrip;
using wire::Pack;
using wire::Unpack;
using wire::UnpackFresh;

net::CSBootyAwardList Award(int32_t id, int32_t count) {
  return {.AwardItem = {{.AwardItemType = 1, .AwardItemID = id, .AwardItemCnt = count}}};
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace

// One record of each arrangement these families use: arrays of award lists, fixed arrays of numbers, records and
// strings, 16-bit signed counts, bare number lists, plain "Have" bytes, a result after the award list, and
// strings at their capacity.
TEST(EventOfferRecord, RoundTrips) {
  const std::vector<std::function<void()>> cases = {
      [] {
        ExpectRoundTrip(net::CSXianJieActSignCfgEntry{
            .Days = 3, .BootyAwardList = std::vector<net::CSBootyAwardList>(10, Award(7, 2))});
      },
      [] {
        net::CSAdConfigEntry ad{.AdType = 5, .ActiveParam = {1, -2}, .BootyParam = {3, 4, 5}, .IsClose = 1};
        ad.ShowAdParam[15] = std::string(1023, 'p');
        ExpectRoundTrip(ad);
      },
      [] {
        net::CSShareTextConfigData share{.ActivityID = 9, .ShareTimes = 3};
        share.PlatformList[3] = {.URL = "u", .PlatformID = 1, .BootyList = Award(1, 1)};
        ExpectRoundTrip(share);
      },
      [] {
        ExpectRoundTrip(net::CSGetDailySignActDataRes{
            .SignDay = 2,
            .SignAwardBootyList = std::vector<net::CSSignActAwardDataEntry>(30),
            .TotalSignAwardBootyList = {{.Day = -3, .State = 2, .BootyAwardList = Award(4, 4)}}});
      },
      [] {
        ExpectRoundTrip(net::CSNotifyCaveTreasureData{.Round = 2, .OpenCntDataList = std::vector<uint32_t>(10, 9)});
      },
      [] { ExpectRoundTrip(net::CSCaveTreasureTaskDataEntry{.TaskID = 1, .HaveDrawn = 2, .BuyCnt = 7}); },
      [] {
        ExpectRoundTrip(
            net::CSBraveRoadActiveAwardRes{.BootyList = Award(2, 3), .Result = {.Ret = 4, .Params = {"x"}}});
      },
      [] { ExpectRoundTrip(net::CSDiceRollRes{.DiceValList = {{1}, {6}, {3}}, .BootyList = Award(1, 1)}); },
      [] {
        ExpectRoundTrip(net::CSNotifyFestActCfg{.EntranceName = std::string(255, 'n'),
                                                .BottomFrame = "\xE6\x98\xA5",  // one character, three bytes
                                                .UnSelectStrokeColor = std::string(127, 'c'),
                                                .ChangeTextYOffset = -12});
      },
      [] {
        ExpectRoundTrip(net::CSJiangHuChessboardData{
            .ChessboardData = std::vector<net::CSChessboardGridEntry>(50, {.IsGet = 1, .TurnTo = -1}), .CurStep = 49});
      },
  };
  for (const auto& check : cases) check();
}

TEST(EventOfferRecord, WireImages) {
  // A wish of four picks: the day, the count and four 32-bit option ids.
  net::CSChangeWishAwardReq wish{.Day = 5, .BootyList = {{1}, {2}, {3}, {0x01020304}}};
  EXPECT_EQ(Pack(wish), (Bytes{0, 0, 0, 5, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 1, 2, 3, 4}));

  // An empty board is its count and the three step fields.
  EXPECT_EQ(Pack(net::CSJiangHuChessboardData{.CurStep = 1, .TotalRound = 2}),
            (Bytes{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2}));

  // The behaviour rule always carries its three parameters.
  EXPECT_EQ(Pack(net::CSBehaviorRule{.ID = 1, .Param = {0, 0, 2}}).size(), 20u);

  // Both parts of the brave road state travel whatever IsAll says.
  EXPECT_EQ(Pack(net::CSBraveRoadData{.IsAll = 1}).size(), 25u);

  // The cave treasure configuration with nothing in it: two numbers and five empty counts.
  EXPECT_EQ(Pack(net::CSNotifyCaveTreasureCfg{}), Bytes(28, 0));

  // The island draw is one byte.
  EXPECT_EQ(Pack(net::CSIslandGiftDrawReq{}), Bytes{0});

  // The reward list comes before the result.
  EXPECT_EQ(Pack(net::CSBraveRoadActiveAwardRes{.Result = {.Ret = 7}}), (Bytes{0, 0, 0, 0, 0, 0, 0, 7, 0}));

  // An advertisement type: four numbers, five fixed numbers, an empty award list, a byte and sixteen empty strings.
  EXPECT_EQ(Pack(net::CSAdConfigEntry{}).size(), 16u + 20u + 4u + 1u + 16u * 5u);

  // The three-day configuration with nothing in it: the top layer, three empty strings and eight empty counts.
  EXPECT_EQ(Pack(net::CSNotifyThreeDayActConfig{}).size(), 4u + 3u * 5u + 8u * 4u);

  // The share configuration always carries its four platforms, each with an empty address and award list.
  EXPECT_EQ(Pack(net::CSShareTextConfigData{}).size(), 4u + 5u + 4u + 5u + 4u * (5u + 4u + 4u + 4u));

  // A 16-bit count and a 16-bit day: one entry of day 2 in state 1 with no award.
  net::CSGetDailySignActDataRes sign{.TotalSignAwardBootyList = {{.Day = 2, .State = 1}}};
  Bytes expect(16, 0);
  expect.insert(expect.end(), {0, 1, 0, 2, 1, 0, 0, 0, 0});
  EXPECT_EQ(Pack(sign), expect);
}

namespace {

// The scratch state with twenty recharge milestones read before the count of the next list fails.
int SecondCountAfterAFullList() {
  net::CSSendScratchTicketData full{.ChargeAwardData = std::vector<net::CSScratchTicketChargeAwardEntry>(20)};
  Bytes bytes = Pack(full);
  bytes[bytes.size() - 5] = 21;  // the use-award count, before the current day
  net::CSSendScratchTicketData rec;
  PbReadBuf r(bytes);
  const int result = rec.unpack(r);
  EXPECT_EQ(r.getLeftSize(), 4u);  // everything up to the failing count was read
  return result;
}

}  // namespace

TEST(EventOfferRecord, CountAndLengthErrors) {
  constexpr int kNegative = PbError::PB_ERR_REF_LEN_TOO_SMALL, kTooBig = PbError::PB_ERR_REF_LEN_TOO_BIG;
  const Bytes signHead(12, 0);  // ActivityID, SignDay and RefreshTime
  struct Case {
    const char* what;
    int got;
    int result;
  };
  const std::vector<Case> cases = {
      {"signed count -1", UnpackFresh<net::CSNotifyFestivalSignActCfg>({0xFF, 0xFF, 0xFF, 0xFF}), kNegative},
      {"signed count 31 of 30", UnpackFresh<net::CSNotifyFestivalSignActCfg>({0, 0, 0, 31}), kTooBig},
      {"unsigned count with its top bit set", UnpackFresh<net::CSNotifyJiangHuActCfg>({0x80, 0, 0, 0}), kTooBig},
      {"unsigned count 11 of 10", UnpackFresh<net::CSNotifyJiangHuActCfg>({0, 0, 0, 11}), kTooBig},
      {"16-bit count -1", UnpackFresh<net::CSGetDailySignActDataRes>(Concat({signHead, {0, 0, 0, 0, 0xFF, 0xFF}})),
       kNegative},
      {"16-bit count 11 of 10", UnpackFresh<net::CSGetDailySignActDataRes>(Concat({signHead, {0, 0, 0, 0, 0, 11}})),
       kTooBig},
      {"cards 4 of 3 after the result", UnpackFresh<net::CSUseScratchCardRes>({0, 0, 0, 0, 0, 0, 0, 0, 4}), kTooBig},
      {"second count 21 after twenty entries of the first", SecondCountAfterAFullList(), kTooBig},
      {"award lists per day 11 of 10", UnpackFresh<net::CSXianJieActSignCfgEntry>({0, 0, 0, 1, 0, 0, 0, 11}), kTooBig},
      {"string length above its capacity",
       UnpackFresh<net::CSFestivalSignActCfgEntry>({0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 65}),
       PbError::PB_ERR_STR_LEN_TOO_BIG},
      {"string length 0", UnpackFresh<net::CSFestivalSignActCfgEntry>({0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}),
       PbError::PB_ERR_STR_LEN_TOO_SMALL},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.result) << c.what;

  // Packing checks the same limits once the count has gone out.
  EXPECT_EQ(Pack(net::CSChangeWishAwardReq{.Day = 1, .BootyList = std::vector<net::BootyEntry>(9)}, kTooBig),
            (Bytes{0, 0, 0, 1, 0, 0, 0, 9}));
  Pack(net::CSNotifyJiangHuActData{.BootyList = std::vector<net::CSJiangHuActBootyEntry>(51)}, kTooBig);
  Pack(net::CSFestivalSignActCfgEntry{.Title = std::string(64, 't')}, PbError::PB_ERR_STR_LEN_TOO_BIG);
  Pack(net::CSAdConfigEntry{.ShowAdParam = {std::string(1024, 's')}}, PbError::PB_ERR_STR_LEN_TOO_BIG);
}

TEST(EventOfferRecord, TruncatedInput) {
  // A short number reads as 0 with success, as peers expect; the reader still sees that it ran short.
  Bytes board = Pack(net::CSJiangHuChessboardData{.CurStep = 3, .TotalStep = 4, .TotalRound = 5});
  board.resize(board.size() - 2);
  PbReadBuf r(board);
  net::CSJiangHuChessboardData rec{.TotalRound = 9};
  EXPECT_EQ(rec.unpack(r), 0);
  EXPECT_EQ(rec.TotalStep, 4u);
  EXPECT_EQ(rec.TotalRound, 0u);
  EXPECT_TRUE(r.ranShort());

  // A string cut off inside its bytes or its length fails.
  Bytes cfg = Pack(net::CSNotifyFestivalExchangeCfg{.Name = "lantern"});
  for (size_t keep : {cfg.size() - 1, cfg.size() - 8, size_t{6}}) {
    net::CSNotifyFestivalExchangeCfg cut;
    EXPECT_LT(Unpack(Bytes(cfg.begin(), cfg.begin() + keep), cut), 0) << keep;
  }
}

TEST(EventOfferRecord, DecodingOverAnEarlierPushKeepsNothingOfIt) {
  net::CSNotifyCaveTreasureData held{.Round = 1, .OpenCntDataList = std::vector<uint32_t>(10, 3)};
  net::CSNotifyCaveTreasureData next{.Round = 2, .OpenCntDataList = {8}};
  EXPECT_EQ(Unpack(Pack(next), held), 0);
  EXPECT_EQ(held, next);
}
