/*
 * Checks the wire form of activity messages from several sides: records that must survive packing
 * and unpacking, exact bytes and sizes, and the results for counts, strings and input that don't
 * fit. Award and Be32 build the pieces of records and hand-made input, while the wire helpers do
 * the packing, unpacking and comparing. Many checks are rows of a table with a label that is
 * printed on failure, so a new message usually needs only a new row. The last test ties command
 * numbers to their names and message classes. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "../WireBytes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameProto/AnyMessage.h"
#include "GameProto/CommandIds.h"
#include "GameProto/net/ActivityAstrology.h"
#include "GameProto/net/ActivityChargeGift.h"
#include "GameProto/net/ActivityCumulative.h"
#include "GameProto/net/ActivityFireworks.h"
#include "GameProto/net/ActivityFund.h"
#include "GameProto/net/ActivityLevelGift.h"
#include "GameProto/net/ActivityLuckyBag.h"
#include "GameProto/net/ActivityPeakDraw.h"
#include "GameProto/net/ActivityReturnDiamond.h"
#include "GameProto/net/ActivitySnatchTreasure.h"
#include "GameProto/net/ActivitySuperMonthCard.h"
#include "GameProto/net/ActivityThemeMall.h"
#include "GameProto/net/ActivityTimeLuck.h"
#include "GameProto/net/ActivityTribalCarnival.h"
#include "GameProto/net/ActivityTurntable.h"
#include "GameProto/net/ActivityVipService.h"

namespace {

using wire::Bytes;
using wire::ExpectRoundTrip;
using wire::Pack;
using wire::Unpack;
using wire::UnpackFresh;

// An award list with a single item; callers vary id and count so that two lists in one record
// differ.
net::CSBootyAwardList Award(int32_t id, int32_t count) {
  return {.AwardItem = {{.AwardItemType = 1, .AwardItemID = id, .AwardItemCnt = count}}};
}

// Four bytes with the high byte first, as counts and lengths stand on the wire: 65 becomes 00 00
// 00 41.
Bytes Be32(uint32_t v) {
  return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
          static_cast<uint8_t>(v)};
}

}  // namespace

// One record of each arrangement these families use: lists of award lists, two lists after one another, float
// and whole-number discounts, 16-bit values and counts, a flag before a counted list, lists of number lists,
// 64-bit role ids, enumerated fields and long strings.
TEST(ActivityRecord, RoundTrips) {
  // Each record is built inside its own function, so records of unrelated types can share one list
  // and are made only when their check runs.
  const std::vector<std::function<void()>> cases = {
      [] {
        // 255 characters is the longest DangweiDesc that can be packed; StringCapacities shows 256
        // failing. The two award lists hold different items, so reading them in the wrong order
        // would break the comparison, and EndTime -1 needs a signed field.
        ExpectRoundTrip(
            net::CSNotifyLianXuChargeActCfg{.LianXuChargeActCfgList = {{.Diamond = 60,
                                                                        .DayIdx = 1,
                                                                        .DangweiDesc = std::string(255, 'd'),
                                                                        .BootyAwardList = Award(5, 1),
                                                                        .DaysBootyAwardList = Award(6, 2)}},
                                            .OpenTime = 1700000000,
                                            .EndTime = -1});
      },
      [] {
        // The lists have one and two entries, so a reader that mixed up their counts would not get
        // the same record back.
        ExpectRoundTrip(net::CSNfFestLianXuChargeAwardData{.DailyChargeAwardRecordList = {{.Day = 1, .Diamond = 60}},
                                                           .TotalChargeAwardRecordList = {{2, 60}, {3, 300}}});
      },
      [] {
        // The title's characters take several bytes each, so its length has to be counted in
        // bytes.
        ExpectRoundTrip(net::CSNotifyLevelLimitGiftCfg{
            .GiftDataList = {{.DangWei = 3, .CurrencyCnt = 0, .Title = "礼包", .Discount = 8.5f}}});
      },
      [] { ExpectRoundTrip(net::CSNotifyFestLevelLimitGiftCfg{.GiftDataList = {{.BuyType = 2, .Discount = 85}}}); },
      [] { ExpectRoundTrip(net::CSAstrologyCreditDataEntry{.ExchangeID = 7, .ExchangeCnt = 65535}); },
      [] {
        ExpectRoundTrip(net::CSNotifyZhaoCaiActCfg{
            .DangWeiCfgList = {{.DangWei = 1, .RatioCfgList = std::vector<net::CSZhaoCaiActRatioCfgEntry>(20)}}});
      },
      [] {
        // The role id has bits in both 32-bit halves; cut to 32 bits it would come back as 2.
        // HavePlayerData is 0 while the list holds a member, which shows that the flag doesn't
        // decide whether the list is sent.
        ExpectRoundTrip(
            net::CSNotifyGroupBuyingData{.CaptainRoleID = 0x1'0000'0002ull, .HavePlayerData = 0, .PlayerList = {{}}});
      },
      [] {
        // A long inner list is followed by an empty record. The second record is only read
        // correctly if the first consumed exactly its 1024 numbers and the flag after them.
        ExpectRoundTrip(net::CSNotifyDuoBaoActPlayerRecord{
            .RecordList = {{.CellID = 1, .RandNumList = std::vector<int32_t>(1024, -3), .IsAward = 1}, {}}});
      },
      [] {
        // The field is a plain 32-bit number and the enumeration doesn't convert by itself, hence
        // the cast.
        ExpectRoundTrip(net::CSNotifyTurnTableTurnData{
            .Total = 1,
            .TurnTableList = {{.TurnTableType = static_cast<uint32_t>(net::TurnTableType::TURN_TABLE_TYPE_CHARGE)}}});
      },
      [] { ExpectRoundTrip(net::CSTimeLuckActChooseAwardReq{.ChooseDataList = {{1, 10}, {2, 20}, {50, 3}}}); },
      [] {
        ExpectRoundTrip(
            net::CSGetCumuConsumeDataRes{.CumuConsumeActAwardRecord = {{}}, .CumuConsumeMoneyRecord = {{}, {}}});
      },
      [] {
        // A long address followed by five default notices puts a counted list directly after a
        // string of 511 characters.
        ExpectRoundTrip(net::CSNotifyVipServiceCfg{.Url = std::string(511, 'u'), .NoticeList = {{}, {}, {}, {}, {}}});
      },
  };
  for (const auto& check : cases) check();
}

// The byte images and wire sizes that the protocol states.
TEST(ActivityRecord, WireImages) {
  // A request with nothing to say still sends one placeholder byte. Setting Reserve to 1 in the
  // last of these checks shows that the byte is a real field.
  EXPECT_EQ(Pack(net::CSFirstChargeGiftAwardReq{}), Bytes{0});
  EXPECT_EQ(Pack(net::CSSecondChargeGiftAwardReq{}), Bytes{0});
  EXPECT_EQ(Pack(net::CSGetCumuChargeDataReq{}), Bytes(4, 0));  // the one four-byte placeholder
  EXPECT_EQ(Pack(net::CSGetCumuChargeConfReq{}), Bytes{0});
  EXPECT_EQ(Pack(net::CSClickNewGuideTaskReq{.Reserve = 1}), Bytes{1});

  // The regular gift carries its discount as a float, the festival gift as a whole number, in the same place.
  Bytes regular = Pack(net::CSLevelLimitGiftCfgEntry{.Discount = 8.5f});
  Bytes festival = Pack(net::CSFestLevelLimitGiftCfgEntry{.Discount = 85});
  // Discount is the last field in both records. 8.5 is 1.0625 times 8, which as a float is
  // 0x41080000, and 85 as a whole number is 0x55.
  EXPECT_EQ(Bytes(regular.end() - 4, regular.end()), (Bytes{0x41, 0x08, 0, 0}));
  EXPECT_EQ(Bytes(festival.end() - 4, festival.end()), (Bytes{0, 0, 0, 0x55}));

  // 12.5f is 0x41480000 and stands first; the other fields are zero and fill the record up to 16
  // bytes.
  EXPECT_EQ(Pack(net::CSFundParamConfig{.ReturnRatio = 12.5f}),
            (Bytes{0x41, 0x48, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // 0.1 has no exact float, so the bytes are those of the nearest one, 0x3DCCCCCD. Here the ratio
  // is the last field.
  Bytes ratio = Pack(net::CSReturnDiamondActRatioConfig{.ReturnRatio = 0.1f});
  EXPECT_EQ(Bytes(ratio.end() - 4, ratio.end()), (Bytes{0x3D, 0xCC, 0xCC, 0xCD}));

  struct Size {
    const char* what;
    size_t got, expect;
  };
  // Default records have empty lists and strings, so the sizes consist of fixed fields, zero
  // counts and empty strings. An empty string takes five bytes, a length of 1 and its closing
  // zero, which is the + 5 of the festival levels: 13 bytes become 18 for consume and 8 become 13
  // for charge. Three prize choices take 28 bytes, the count and eight bytes for each.
  const std::vector<Size> sizes = {
      {"fireworks configuration with every count 0", Pack(net::CSNotifyYanHuaActCfg{}).size(), 32},
      {"fireworks query", Pack(net::CSQueryYanHuaActSvrItemCntReq{}).size(), 1},
      {"fireworks query answer", Pack(net::CSQueryYanHuaActSvrItemCntRes{}).size(), 4},
      {"diamonds bought", Pack(net::CSNotifyTurnTableBuyDiamond{}).size(), 4},
      {"turn request", Pack(net::CSTurntableTurnReq{}).size(), 8},
      {"box request", Pack(net::CSGetTurnTableBoxAwardReq{}).size(), 8},
      {"month cards without cards", Pack(net::CSNotifySuperMonthCardData{}).size(), 9},
      {"month card choice", Pack(net::CSSuperMonthCardChooseBootyReq{}).size(), 16},
      {"credit entry", Pack(net::CSAstrologyCreditDataEntry{}).size(), 6},
      {"peak draw state with both lists empty", Pack(net::CSNotifyPeakActData{}).size(), 20},
      // Only the festival edition of a cumulative level carries a title.
      {"regular consume level", Pack(net::CSCumuConsumeActEntry{}).size(), 4 + 1 + 4 + 4},
      {"festival consume level", Pack(net::CSFestCumuConsumeActEntry{}).size(), 4 + 1 + 4 + 4 + 5},
      {"regular charge level", Pack(net::CSCumuChargeActEntry{}).size(), 4 + 4},
      {"festival charge level", Pack(net::CSFestCumuChargeActEntry{}).size(), 4 + 4 + 5},
      {"draw request", Pack(net::CSAstrologyActDrawReq{}).size(), 1},
      {"time luck click", Pack(net::CSTimeLuckActClickReq{}).size(), 1},
      {"three prize choices", Pack(net::CSTimeLuckActChooseAwardReq{.ChooseDataList = {{}, {}, {}}}).size(), 4 + 8 * 3},
  };
  for (const auto& s : sizes) EXPECT_EQ(s.got, s.expect) << s.what;
}

TEST(ActivityRecord, CountRangeErrors) {
  struct Case {
    const char* what;
    int got;
    int result;
  };
  // An empty first list is only its zero count, so the count of the second list follows directly.
  const Bytes noCells = Be32(0);
  auto duoBaoData = [&](Bytes nextCount) {
    Bytes b = noCells;
    b.insert(b.end(), nextCount.begin(), nextCount.end());
    return UnpackFresh<net::CSNotifyDuoBaoActData>(b);
  };
  // Builds an answer whose first list is valid, to show that the second count is checked in its
  // own right.
  auto cumuData = [](uint32_t second) {
    Bytes b = Be32(1);  // ActivityID, then one award record
    // The first Be32(1) here is the count of award records, and one packed record follows it. The
    // record must have its real size, or the second count would be read from the wrong place.
    for (const Bytes& part : {Be32(1), Pack(net::CSCumuConsumeActAwardRecord{}), Be32(second)})
      b.insert(b.end(), part.begin(), part.end());
    return UnpackFresh<net::CSGetCumuConsumeDataRes>(b);
  };
  // The width and sign of each count decide the result. Four bytes of ones are -1, too small, in a
  // signed count, but over four billion, too big, in an unsigned one; two bytes of ones are -1 in
  // the signed 16-bit count. The group row is made of eight bytes for the captain's id, four for
  // the flag, set to 2, and four for the member count, 4. The row with result 0 proves that the
  // bytes cumuData builds are otherwise valid.
  const std::vector<Case> cases = {
      {"signed 32-bit count -1", UnpackFresh<net::CSNotifyLianXuChargeActCfg>(Be32(0xFFFFFFFF)),
       PbError::PB_ERR_REF_LEN_TOO_SMALL},
      {"signed 32-bit count 65", UnpackFresh<net::CSNotifyLianXuChargeActCfg>(Be32(65)),
       PbError::PB_ERR_REF_LEN_TOO_BIG},
      {"unsigned count of all ones", UnpackFresh<net::CSNotifyChaoZhiLiBaoActCfg>(Be32(0xFFFFFFFF)),
       PbError::PB_ERR_REF_LEN_TOO_BIG},
      {"unsigned count 33", UnpackFresh<net::CSNotifyChaoZhiLiBaoActCfg>(Be32(33)), PbError::PB_ERR_REF_LEN_TOO_BIG},
      {"signed 16-bit count 65535 is -1", UnpackFresh<net::CSNotifyZhaoCaiActRecords>({0xFF, 0xFF}),
       PbError::PB_ERR_REF_LEN_TOO_SMALL},
      {"signed 16-bit count 4", UnpackFresh<net::CSNotifyZhaoCaiActRecords>({0, 4}), PbError::PB_ERR_REF_LEN_TOO_BIG},
      {"second list after an empty first", duoBaoData(Be32(21)), PbError::PB_ERR_REF_LEN_TOO_BIG},
      {"second list of the consume state, after a valid first", cumuData(21), PbError::PB_ERR_REF_LEN_TOO_BIG},
      {"an empty second list of the consume state", cumuData(0), 0},
      {"wheel count 4", UnpackFresh<net::CSNotifyTurnTableParamCfg>(Be32(4)), PbError::PB_ERR_REF_LEN_TOO_BIG},
      {"group members 4 whatever the flag",
       UnpackFresh<net::CSNotifyGroupBuyingData>({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 4}),
       PbError::PB_ERR_REF_LEN_TOO_BIG},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.result) << c.what;

  // Packing checks the same limits once the count has gone out.
  EXPECT_EQ(
      Pack(net::CSTimeLuckActChooseAwardReq{.ChooseDataList = std::vector<net::CSTimeLuckActChooseGridDataList>(16)},
           PbError::PB_ERR_REF_LEN_TOO_BIG),
      Be32(16));
  // These two only check the error code. The prize choices above also compare the output, which
  // holds the count 16 and not one entry.
  Pack(net::CSNotifyNewLianXuChargeActData{.AwardList = std::vector<int32_t>(21)}, PbError::PB_ERR_REF_LEN_TOO_BIG);
  Pack(net::CSNotifyTurnTableTurnData{.TurnTableList = std::vector<net::CSTurnTableEntry>(4)},
       PbError::PB_ERR_REF_LEN_TOO_BIG);
}

// A sender may fill a string up to one character less than its capacity, since the closing zero
// takes a place: 1023 characters pass and 1024 fail.
TEST(ActivityRecord, StringCapacities) {
  Pack(net::CSLianXuChargeActCfgEntry{.DangweiDesc = std::string(256, 'd')}, PbError::PB_ERR_STR_LEN_TOO_BIG);
  Pack(net::CSNotifyFirstChargeActCfg{.ShowText = std::string(1024, 's')}, PbError::PB_ERR_STR_LEN_TOO_BIG);
  ExpectRoundTrip(net::CSNotifyFirstChargeActCfg{.ShowText = std::string(1023, 's')});

  // A received length one above the capacity fails, and so does one below 1.
  Bytes entry = Be32(60);
  Bytes day = Be32(1);
  entry.insert(entry.end(), day.begin(), day.end());
  // The length on the wire includes the closing zero. That makes 257 one too many for a capacity
  // of 256, and 0 impossible, as even an empty string has length 1.
  for (auto [len, result] :
       {std::pair{257u, PbError::PB_ERR_STR_LEN_TOO_BIG}, {0u, PbError::PB_ERR_STR_LEN_TOO_SMALL}}) {
    Bytes b = entry;
    Bytes l = Be32(len);
    b.insert(b.end(), l.begin(), l.end());
    // 300 bytes of filler are more than either length asks for, so the failure can't come from
    // input that ends too early.
    b.resize(b.size() + 300, 'x');
    EXPECT_EQ(UnpackFresh<net::CSLianXuChargeActCfgEntry>(b), result) << len;
  }
}

TEST(ActivityRecord, TruncatedInput) {
  // A short number reads as 0 with success; a cut string fails.
  Bytes data = Pack(net::CSNotifySecondChargeActData{.AwardTime = 5, .ChargeRmb = 600});
  // Six bytes hold the whole of AwardTime but only two bytes of the next number.
  data.resize(6);
  PbReadBuf r(data);
  // ChargeRmb starts as 1 so that the 0 found afterwards must have been written by unpack and
  // isn't simply the default.
  net::CSNotifySecondChargeActData rec{.ChargeRmb = 1};
  EXPECT_EQ(rec.unpack(r), 0);
  EXPECT_EQ(rec.AwardTime, 5u);
  EXPECT_EQ(rec.ChargeRmb, 0u);
  // unpack returned 0, so a caller learns of the missing bytes only by asking the buffer.
  EXPECT_TRUE(r.ranShort());

  Bytes cfg = Pack(net::CSNotifyFirstChargeActCfg{.Title = "first"});
  // The cuts fall at different places, near the end and near the start. Only the sign of the
  // result is checked, so the exact error code is left open.
  for (size_t keep : {cfg.size() - 1, cfg.size() - 8, size_t{12}}) {
    EXPECT_LT(UnpackFresh<net::CSNotifyFirstChargeActCfg>(Bytes(cfg.begin(), cfg.begin() + keep)), 0) << keep;
  }
}

TEST(ActivityRecord, CommandMembers) {
  // Members that are not named after their records without the prefix.
  EXPECT_EQ(static_cast<uint16_t>(net::CmdId::ReveiveSuperValueFundAwardReq), 10308);
  // The spelling Reveive is part of the member names and has to be typed as it stands. Each
  // answer's number is one above that of its request.
  EXPECT_EQ(static_cast<uint16_t>(net::CmdId::ReveiveSuperValueFundAwardRes), 10309);
  EXPECT_EQ(static_cast<uint16_t>(net::CmdId::ReveiveGrowFundAwardReq), 10312);
  EXPECT_EQ(static_cast<uint16_t>(net::CmdId::ReveiveGrowFundAwardRes), 10313);
  // A looked-up name may come with the CS prefix, as for 10590, or without it, as for 10040, so
  // code that compares names can't assume either form.
  EXPECT_EQ(net::CommandName(10590), "CSSuperMonthCardChooseBootyReq");
  EXPECT_EQ(net::CommandName(10591), "CSSuperMonthCardChooseBootyRes");
  EXPECT_EQ(net::CommandName(10040), "NotifyFirstChargeActCfg");
  // The lucky bag and money tree range leaves 10115 out.
  EXPECT_EQ(net::MakeMessage(10115), nullptr);
  // Name() is called on the result without a test, so 10119 must give a message; a number with no
  // message, such as 10115, gives null. Comparing with kName checks that the number leads to the
  // right class.
  EXPECT_EQ(net::MakeMessage(10119)->Name(), net::CSFuDaiActAwardReq::kName);
}
