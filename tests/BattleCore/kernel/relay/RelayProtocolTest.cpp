/*
 * Pins down the byte form of relay messages in both directions. `Pack` turns a record into bytes
 * to compare with literals, and `Unpack` feeds bytes back and returns the error code. Messages
 * start with a four-byte head: magic 0x42, the command, and a two-byte length that counts the head
 * too. Numbers are big-endian.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleCore/kernel/FProtoUtil.h"
#include "BattleCore/kernel/relay/CSRelayPkg.h"

namespace BattleCore {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Pack(const CSRelayPkg& pkg) {
  std::vector<uint8_t> buffer(2048);
  PbWriteBuf writer(buffer.data(), static_cast<int32_t>(buffer.size()));
  EXPECT_EQ(pkg.pack(writer), 0);
  buffer.resize(static_cast<size_t>(writer.getUsedSize()));
  return buffer;
}

// The code is returned rather than checked here, so the same helper serves the datagrams that must
// fail.
int Unpack(const Bytes& bytes, CSRelayPkg& pkg) {
  PbReadBuf reader(bytes.data(), static_cast<int32_t>(bytes.size()));
  return pkg.unpack(reader);
}

BattleFrameCmd Move(uint16_t degree) {
  BattleFrameCmd cmd = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_MOVE);
  cmd.Data.Move()->MoveDegree = degree;
  return cmd;
}

// The packed form of `Room()`: 1000 is 0x03E8, followed by 3, in four bytes each.
const Bytes kRoom = {0x00, 0x00, 0x03, 0xE8, 0x00, 0x00, 0x00, 0x03};

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

CSRelayRoomInfo Room() { return {.RoomID = 1000, .RoomSeq = 3}; }

TEST(RelayProtocolTest, RequestsHaveTheirByteForms) {
  CSRelayPkg join = FProtoUtil::CreateRelayPkg(1);
  *join.Body.RelayLoginRoomReq() = {.RoomInfo = Room(), .RoleID = 5000};
  EXPECT_EQ(Pack(join), Concat({{0x42, 0x01, 0x00, 0x14}, kRoom, {0, 0, 0, 0, 0, 0, 0x13, 0x88}}));

  CSRelayPkg sync = FProtoUtil::CreateRelayPkg(3);
  auto& req = *sync.Body.RelaySyncFrameDataReq();
  req.RoomInfo = Room();
  req.RoomPlayerID = 2;
  req.FrameData.FrameCmd = {Move(0x1234)};
  req.RevClientFrameID = 7;
  // Length 0x1A = 26. The move takes three bytes, type 0 and the degree 0x1234, and the last four
  // hold the received frame 7.
  EXPECT_EQ(Pack(sync),
            Concat({{0x42, 0x03, 0x00, 0x1A}, kRoom, {0x02, 0, 0, 0, 0, 0x00, 0x01, 0x00, 0x12, 0x34}, {0, 0, 0, 7}}));

  req.FrameData.FrameCmd.clear();  // an acknowledgement only
  // Without the three bytes of the move the length falls from 26 to 23, or 0x17.
  EXPECT_EQ(Pack(sync), Concat({{0x42, 0x03, 0x00, 0x17}, kRoom, {0x02, 0, 0, 0, 0, 0x00, 0x00}, {0, 0, 0, 7}}));

  CSRelayPkg ready = FProtoUtil::CreateRelayPkg(6);
  *ready.Body.ReadyBattleReq() = {.RoomInfo = Room(), .RoomPlayerID = 2, .ClientFrameId = 0x01020304};
  EXPECT_EQ(Pack(ready), Concat({{0x42, 0x06, 0x00, 0x11}, kRoom, {0x02, 0x01, 0x02, 0x03, 0x04}}));

  CSRelayPkg empty = FProtoUtil::CreateRelayPkg(5);
  empty.Head.PkgLen = 99;  // the real length replaces whatever the record held
  EXPECT_EQ(Pack(empty), (Bytes{0x42, 0x05, 0x00, 0x04}));
}

// Length 0x1D = 29. Server frame 9 carries one frame, number 8, with two players: player 0 has one
// move of 0x4650 = 18000, and player 1 has no commands.
const Bytes kBroadcast = Concat({{0x42, 0x04, 0x00, 0x1D},
                                 kRoom,
                                 {0, 0, 0, 9, 0x01},
                                 {0, 0, 0, 8, 0x02},
                                 {0x00, 0x01, 0x00, 0x46, 0x50},
                                 {0x01, 0x00}});

TEST(RelayProtocolTest, BroadcastDecodesAndPacksBack) {
  CSRelayPkg pkg;
  ASSERT_EQ(Unpack(kBroadcast, pkg), 0);
  const auto* data = pkg.Body.RelayBroadcastFrameData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->SvrFrameId, 9u);
  ASSERT_EQ(data->FrameList.size(), 1u);
  const auto& frame = data->FrameList[0];
  EXPECT_EQ(frame.FrameID, 8u);
  ASSERT_EQ(frame.PlayerFrameData.size(), 2u);
  ASSERT_EQ(frame.PlayerFrameData[0].FrameCmd.size(), 1u);
  EXPECT_EQ(frame.PlayerFrameData[0].FrameCmd[0].Data.Move()->MoveDegree, 18000);
  EXPECT_EQ(frame.PlayerFrameData[1].PlayerID, 1);
  EXPECT_TRUE(frame.PlayerFrameData[1].FrameCmd.empty());
  EXPECT_EQ(Pack(pkg), kBroadcast);
}

TEST(RelayProtocolTest, BadDatagramsAreRefused) {
  struct Case {
    const char* name;
    Bytes bytes;
    int expected;
  };
  Bytes tooManyFrames = kBroadcast;
  // Byte 16 is the frame count, after the head (4), the room (8) and the server frame (4).
  tooManyFrames[16] = 11;
  Bytes declaresMore = kBroadcast;
  // The head now claims 30 bytes while only 29 are present.
  declaresMore[3] = 0x1E;
  Bytes trailing = kBroadcast;
  // The head still says 29, so the extra byte lies outside the message.
  trailing.push_back(0xFF);
  const Case cases[] = {
      {"eleven frames", tooManyFrames, PbError::PB_ERR_REF_LEN_TOO_BIG},
      {"shorter than its length", declaresMore, CSRelayPkg::kErrShortPackage},
      {"bytes after the body are ignored", trailing, 0},
      {"a head alone", Bytes{0x42, 0x05, 0x00, 0x04}, 0},
  };
  for (const Case& c : cases) {
    CSRelayPkg pkg;
    EXPECT_EQ(Unpack(c.bytes, pkg), c.expected) << c.name;
  }
}

TEST(RelayProtocolTest, CountsAboveCapacityFailOnPack) {
  CSRelayPkg sync = FProtoUtil::CreateRelayPkg(3);
  // Nine commands are one more than an upload can hold, so packing fails instead of cutting the
  // list.
  sync.Body.RelaySyncFrameDataReq()->FrameData.FrameCmd.assign(9, Move(1));
  std::vector<uint8_t> buffer(2048);
  PbWriteBuf writer(buffer.data(), 2048);
  EXPECT_EQ(sync.pack(writer), PbError::PB_ERR_REF_LEN_TOO_BIG);

  CSRelayPkg missing;
  // The head names command 4, but no body was created for it, and pack reports that as a null
  // argument.
  missing.Head = {.Magic = 66, .Cmd = 4};
  // The writer is used a second time, so whatever the failed pack left behind is discarded first.
  writer.clearUsedData();
  EXPECT_EQ(missing.pack(writer), PbError::PB_ERR_ARG_IS_NULL);
}

}  // namespace
}  // namespace BattleCore
