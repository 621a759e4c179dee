#include <gtest/gtest.h>

#include "../WireBytes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameProto/AnyMessage.h"
#include "GameProto/CommandIds.h"
#include "GameProto/net/Costume.h"
#include "GameProto/net/Grotto.h"
#include "GameProto/net/HeroCard.h"
#include "GameProto/net/MartialHall.h"
#include "GameProto/net/Pet.h"
#include "GameProto/net/Sect.h"
#include "GameProto/net/Soul.h"

namespace {

using wire::Bytes;
using wire::ExpectRoundTrip;
using wire::Pack;
using wire::Unpack;
using wire::UnpackFresh;

net::CSBootyAwardList Award(int32_t id, int32_t count) {
  return {.AwardItem = {{.AwardItemType = 1, .AwardItemID = id, .AwardItemCnt = count}}};
}

net::CSNotifyMenPaiData FullSectPush() {
  return {
      .MenPaiBaseData = net::CSMenPaiBaseData{.MenPaiID = 3, .OfficeLevel = 2},
      .MenPaiDonateData = net::CSMenPaiDonateData{.MenPaiDonateList = {{.DonateType = 1, .TodayDonateCnt = 4}}},
      .MenPaiXiuLianData = net::CSMenPaiXiuLianData{.StartXiuLianTime = 1700000000, .XiuLianType = 2},
      .MenPaiFengluData = net::CSMenPaiFengluData{.TodayFenglu = 1},
      .MenPaiTaskData = net::CSMenPaiTaskData{.TaskID = 11, .StartTaskTime = 5},
      .MenPaiNpcData =
          net::CSMenPaiNpcData{
              .IsTotal = 1, .MenPaiNpcList = {{.MenPaiNpcID = 8, .HaoGanDuAwardList = {{2}, {3}}}}, .TodayTalkCnt = 1},
      .MenPaiEventData = net::CSMenPaiEventData{.MenPaiEventList = {{.MenPaiEventType = 6, .BootyList = Award(9, 1)}}},
      .ShuangXiuRecordData = net::CSShuangXiuRecordData{.ShuangXiuRecordList = {{.Time = 1, .XiuWei = 30}}},
      .HistoryMenPaiList = {7, 300},
      .MenPaiOfficeRecordData = net::CSMenPaiOfficeRecordData{.OffRecordList = {{.MenPaiID = 7, .OfficeLevel = 1}}}};
}

}  // namespace

// One record of each wire arrangement these families use: presence bytes with a counted list between them,
// arrays of award lists, fixed arrays after a count, fixed arrays of records, 16-bit counts and list elements,
// negative enumerators and long strings.
TEST(GrowthModeRecord, RoundTrips) {
  const std::vector<std::function<void()>> cases = {
      [] { ExpectRoundTrip(FullSectPush()); },
      [] { ExpectRoundTrip(net::CSNotifyMenPaiData{.HistoryMenPaiList = {1}}); },
      [] {
        ExpectRoundTrip(net::CSNotifyMenPaiQiYu{
            .IsTotal = 0, .QiYuList = {{.QiYuID = 4, .ExpiredTime = 0, .BootyList = {Award(1, 2), Award(3, 4)}}}});
      },
      [] {
        ExpectRoundTrip(net::CSMenPaiNpcTalkRes{.Result = {.Ret = 5, .Params = {"a"}}, .Text = std::string(1023, 't')});
      },
      [] { ExpectRoundTrip(net::CSNotifyPetData{.IsAll = 1, .PetList = {{}, {}}, .BattleList = {5, 9}}); },
      [] { ExpectRoundTrip(net::CSPetBattleRes{.BattleList = {0x1'0000'0005ull, 0}}); },
      [] {
        net::CSWuGuanSetBattleSlotReq req;
        for (int i = 0; i < 6; ++i) req.BattleList[i] = {.SlotID = i + 1, .ID = i * 10};
        ExpectRoundTrip(req);
      },
      [] {
        ExpectRoundTrip(net::CSNotifyCardActivatedData{.SendTotal = 1, .YuanfenList = std::vector<uint32_t>(1500, 7)});
      },
      [] { ExpectRoundTrip(net::CSCardResolveReq{.ResolveCardData = {.CardData = {{.CardId = 3, .CardNum = -2}}}}); },
      [] {
        ExpectRoundTrip(net::CSMysticalGrottoGridEntry{
            .PosX = -1,
            .Type = static_cast<uint32_t>(net::MysticalGrottoGridType::MYSTICAL_GROTTO_GRID_TYPE_OBSTACLE),
            .State = static_cast<int32_t>(net::MysticalGrottoGridState::MYSTICAL_GROTTO_GRID_STATE_OBSTACLE_OPEN)});
      },
  };
  for (const auto& check : cases) check();
}

TEST(GrowthModeRecord, SectPushImage) {
  // Eight absent parts, an empty history and an absent office record: thirteen zero bytes.
  EXPECT_EQ(Pack(net::CSNotifyMenPaiData{}), Bytes(13, 0));

  // The history list sits between the double-cultivation part and the office record; its ids are 16 bits wide.
  net::CSNotifyMenPaiData push{.MenPaiBaseData = net::CSMenPaiBaseData{.MenPaiID = 3, .OfficeLevel = 2},
                               .HistoryMenPaiList = {7, 300}};
  Bytes expect = {1, 0, 0, 0, 3, 0, 0, 0, 2};  // the base part
  expect.insert(expect.end(), 7, 0);           // seven absent parts
  expect.insert(expect.end(), {0, 0, 0, 2, 0, 7, 1, 0x2C, 0});
  EXPECT_EQ(Pack(push), expect);
}

TEST(GrowthModeRecord, FixedArraysTravelWhole) {
  // The pet list's count does not bound the two battle cards that follow it.
  Bytes pets = Pack(net::CSNotifyPetData{.IsAll = 1, .BattleList = {5, 9}});
  EXPECT_EQ(pets, (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 9}));
  // Each card of the battle answer is eight bytes wide.
  EXPECT_EQ(Pack(net::CSPetBattleRes{.BattleList = {1, 2}}).size(), 5u + 16u);
  // The defence line-up always carries its six slots, empty ones included.
  EXPECT_EQ(Pack(net::CSWuGuanSetBattleSlotReq{}), Bytes(6 * 8, 0));
}

namespace {}  // namespace

TEST(GrowthModeRecord, CountAndPresenceRangeErrors) {
  struct Case {
    const char* what;
    int got;
    int result;
  };
  const Bytes noSectParts(8, 0);
  auto sectWithHistory = [&](Bytes count) {
    Bytes b = noSectParts;
    b.insert(b.end(), count.begin(), count.end());
    return UnpackFresh<net::CSNotifyMenPaiData>(b);
  };
  const std::vector<Case> cases = {
      {"signed 16-bit count -1", UnpackFresh<net::CSNotifyCardActivatedData>({0, 0xFF, 0xFF}),
       PbError::PB_ERR_REF_LEN_TOO_SMALL},
      {"signed 16-bit count 1501", UnpackFresh<net::CSNotifyCardActivatedData>({0, 0x05, 0xDD}),
       PbError::PB_ERR_REF_LEN_TOO_BIG},
      {"signed 32-bit count -1", UnpackFresh<net::CSNotifySoulData>({0, 0xFF, 0xFF, 0xFF, 0xFF}),
       PbError::PB_ERR_REF_LEN_TOO_SMALL},
      {"signed 32-bit count 201", UnpackFresh<net::CSFashionYuanfenData>({0, 0, 0, 201}),
       PbError::PB_ERR_REF_LEN_TOO_BIG},
      {"unsigned count of all ones is too big, never negative", sectWithHistory({0xFF, 0xFF, 0xFF, 0xFF}),
       PbError::PB_ERR_REF_LEN_TOO_BIG},
      {"unsigned 8-bit count 3", UnpackFresh<net::CSTakeCardDataRes>({3}), PbError::PB_ERR_REF_LEN_TOO_BIG},
      {"presence byte 2", UnpackFresh<net::CSNotifyMenPaiData>({2}), PbError::PB_ERR_REF_LEN_TOO_BIG},
      {"office presence byte 2 after the history", sectWithHistory({0, 0, 0, 0, 2}), PbError::PB_ERR_REF_LEN_TOO_BIG},
      {"award lists per encounter: 3", UnpackFresh<net::CSMenPaiQiYuEntry>({0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 3}),
       PbError::PB_ERR_REF_LEN_TOO_BIG},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.result) << c.what;

  // Packing checks the same limits, after the count has gone out.
  Bytes tooMany = Pack(net::CSNotifyMenPaiQiYu{.QiYuList = std::vector<net::CSMenPaiQiYuEntry>(257)},
                       PbError::PB_ERR_REF_LEN_TOO_BIG);
  EXPECT_EQ(tooMany, (Bytes{0, 0, 0, 1, 1}));
  Pack(net::CSNotifyCardActivatedData{.YuanfenList = std::vector<uint32_t>(1501)}, PbError::PB_ERR_REF_LEN_TOO_BIG);
}

TEST(GrowthModeRecord, TruncatedInput) {
  // A short number reads as 0 with success, as peers expect; the reader still sees that it ran short.
  Bytes pets = Pack(net::CSNotifyPetData{.IsAll = 1, .BattleList = {5, 9}});
  pets.resize(pets.size() - 4);
  PbReadBuf r(pets);
  net::CSNotifyPetData rec{.BattleList = {1, 1}};
  EXPECT_EQ(rec.unpack(r), 0);
  EXPECT_EQ(rec.BattleList[0], 5u);
  EXPECT_EQ(rec.BattleList[1], 0u);
  EXPECT_TRUE(r.ranShort());

  // A string that is cut off fails.
  Bytes talk = Pack(net::CSMenPaiNpcTalkRes{.Text = "hello"});
  for (size_t keep : {talk.size() - 1, talk.size() - 6, size_t{9}}) {
    net::CSMenPaiNpcTalkRes cut;
    EXPECT_LT(Unpack(Bytes(talk.begin(), talk.begin() + keep), cut), 0) << keep;
  }
}

TEST(GrowthModeRecord, DecodingOverAnEarlierPushKeepsNothingOfIt) {
  net::CSNotifyMenPaiData held = FullSectPush();
  net::CSNotifyMenPaiData next{.MenPaiTaskData = net::CSMenPaiTaskData{.TaskID = 2}, .HistoryMenPaiList = {9}};
  EXPECT_EQ(Unpack(Pack(next), held), 0);
  EXPECT_EQ(held, next);
  EXPECT_FALSE(held.MenPaiBaseData.has_value());
}

TEST(GrowthModeRecord, CommandsThatBreakThePairing) {
  struct Case {
    uint16_t cmd;
    std::string_view name;
  };
  const std::vector<Case> cases = {
      {4800, "CSNotifyMenPaiData"}, {5102, "CSTakeCardDataRes"},        {14010, "CSCardResolveRes"},
      {14011, "CSNotifyCardChip"},  {5530, "CSWuGuanSetBattleSlotReq"},
  };
  for (const auto& c : cases) {
    auto msg = net::MakeMessage(c.cmd);
    ASSERT_NE(msg, nullptr) << c.cmd;
    EXPECT_EQ(msg->Name(), c.name);
  }
  EXPECT_EQ(static_cast<uint16_t>(net::CmdId::CardResolveRes), 14010);
  EXPECT_EQ(net::CommandName(14010), "CardResolveRes");
  EXPECT_EQ(net::MakeMessage(5203), nullptr);  // the card ids skip 5203
}
