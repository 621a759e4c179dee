/*
 * Runs a BattleClient over real loopback UDP against a scripted relay and checks both the bytes it
 * uploads and the states it passes through. A client call puts a datagram on the wire, the relay
 * stores it in `received`, the test picks an answer, and repeated `Update` calls carry that answer
 * into the client, the frame queue and `events`. Network delivery takes real time, but the
 * client's timeouts follow a clock that moves only when a test adds to it. The relay learns the
 * client's address from the first datagram, so a test waits for the join before it answers.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "BattleCore/kernel/FProtoUtil.h"
#include "BattleCore/kernel/relay/BattleClient.h"
#include "BattleCore/kernel/relay/RelayFrameDataSet.h"
#include "RelayTestSupport.h"

namespace BattleCore {
namespace {

using engine::net::Bytes;
using engine::net::ByteView;
using engine::net::Endpoint;
using engine::net::NetError;
using engine::net::UdpSocket;
using testing::ClockDriver;
using testing::EngineBattleSocket;
using testing::ScopedDriver;

// These ids reappear big-endian in the expected datagrams: 1000 is 03 E8, 3 is 03 and 5000 is 13
// 88.
constexpr uint32_t kRoomId = 1000;
constexpr uint32_t kRoomSeq = 3;
constexpr uint64_t kRoleId = 5000;

// A stand-in relay on loopback: records what the client sends and answers from wherever the test says.
class RelayStandIn {
 public:
  RelayStandIn() {
    // Port 0 lets the system pick a free port. Bind returns an error value, so false means
    // success.
    EXPECT_FALSE(m_socket.Bind({"127.0.0.1", 0}));
    Receive();
  }
  uint16_t Port() const { return m_socket.LocalEndpoint()->port; }

  void Send(const CSRelayPkg& pkg) { SendRaw(Pack(pkg)); }
  // `m_client` is empty until a datagram has come in, so sending before that would dereference an
  // empty optional.
  void SendRaw(const Bytes& bytes) {
    m_socket.SendTo(*m_client, bytes, [](const NetError&, std::size_t) {});
  }
  // The same datagram from another port of the same host.
  void SendFromStranger(const CSRelayPkg& pkg) {
    m_stranger.SendTo(*m_client, Pack(pkg), [](const NetError&, std::size_t) {});
  }

  // The buffer starts larger than needed and is cut to the bytes the writer used, so the datagram
  // carries no padding.
  static Bytes Pack(const CSRelayPkg& pkg) {
    Bytes buffer(4096);
    PbWriteBuf writer(buffer.data(), static_cast<int32_t>(buffer.size()));
    EXPECT_EQ(pkg.pack(writer), 0);
    buffer.resize(static_cast<size_t>(writer.getUsedSize()));
    return buffer;
  }

  std::deque<Bytes> received;

 private:
  // Each receive delivers one datagram, so the handler copies the bytes and arms the next one. An
  // error, such as a closed socket, ends the chain.
  void Receive() {
    m_socket.ReceiveFrom(4096, [this](const NetError& error, ByteView data, const Endpoint& sender) {
      if (error) return;
      m_client = sender;
      received.emplace_back(data.begin(), data.end());
      Receive();
    });
  }

  UdpSocket m_socket;
  UdpSocket m_stranger;
  std::optional<Endpoint> m_client;

 public:
  // The stranger shares the relay's address and differs only in port, which makes the port the one
  // thing that can give it away.
  void BindStranger() { EXPECT_FALSE(m_stranger.Bind({"127.0.0.1", 0})); }
};

CSRelayRoomInfo Room() { return {.RoomID = kRoomId, .RoomSeq = kRoomSeq}; }

// The joining role is second in the list with PlayId 1, so a client that merely kept a zero or
// took the first entry would fail the player check.
CSRelayPkg JoinAnswer(uint32_t ret = 0, CSRelayRoomInfo room = Room()) {
  CSRelayPkg pkg = FProtoUtil::CreateRelayPkg(2);
  auto& res = *pkg.Body.RelayLoginRoomRes();
  res.Ret = ret;
  res.RoomInfo = room;
  res.AllPlayerInfo.PlayerInfo = {{.RoleID = 4000, .PlayId = 0}, {.RoleID = kRoleId, .PlayId = 1}};
  return pkg;
}

CSRelayPkg ReadyAnswer(int32_t status, uint32_t clientFrame, uint32_t serverFrame) {
  CSRelayPkg pkg = FProtoUtil::CreateRelayPkg(7);
  *pkg.Body.ReadyBattleRes() = {
      .RoomInfo = Room(), .Status = status, .ClientFrameId = clientFrame, .ServerFrameId = serverFrame};
  return pkg;
}

// Each frame holds one player entry without commands, enough to move the queue forward.
CSRelayPkg Broadcast(uint32_t serverFrame, std::vector<uint32_t> frameIds) {
  CSRelayPkg pkg = FProtoUtil::CreateRelayPkg(4);
  auto& data = *pkg.Body.RelayBroadcastFrameData();
  data.RoomInfo = Room();
  data.SvrFrameId = serverFrame;
  for (uint32_t id : frameIds) data.FrameList.push_back({.FrameID = id, .PlayerFrameData = {{.PlayerID = 1}}});
  return pkg;
}

BattleFrameCmd Cmd(FrameCmdType type) { return FProtoUtil::BuildFrameCmdData(type); }

class BattleClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BattleSockectFactory::SetCreateFunc([] { return std::make_unique<EngineBattleSocket>(); });
    client.RegEventHandle([this](ClientSocketEventType type, int32_t code) { events.emplace_back(type, code); });
  }
  // The factory function is static and would carry over into the next test if it were not reset.
  void TearDown() override {
    client.Close();
    BattleSockectFactory::SetCreateFunc(nullptr);
  }

  // Pumps the client until the relay has received `count` datagrams in all.
  bool PumpUntilReceived(size_t count) {
    // The count covers everything received so far, not just new arrivals. There is no time limit,
    // so a datagram that never comes hangs the test instead of failing it.
    return testing::PollUntil([&] {
      client.Update();
      return relay.received.size() >= count;
    });
  }
  template <class Condition>
  bool PumpUntil(Condition condition) {
    return testing::PollUntil([&] {
      client.Update();
      return condition();
    });
  }
  // Joined and running in step with the relay, with the join and the ready request consumed.
  void EnterBattle() {
    ASSERT_TRUE(client.Connect(1.0f / 60, &queue, "127.0.0.1", relay.Port(), kRoomId, kRoomSeq, kRoleId, 2));
    ASSERT_TRUE(PumpUntilReceived(1));
    relay.Send(JoinAnswer());
    ASSERT_TRUE(PumpUntil([&] { return client.Status() == BattleClientStatus::StatusConnected; }));
    ASSERT_TRUE(client.SendReadyBattleData(0));
    ASSERT_TRUE(PumpUntilReceived(2));
    relay.Send(ReadyAnswer(3, 0, 0));
    ASSERT_TRUE(PumpUntil([&] { return client.Status() == BattleClientStatus::StatusBattle; }));
    // Dropping the join and the ready request makes the next upload `received[0]` for the tests
    // that start here.
    relay.received.clear();
  }

  // Members are destroyed in reverse order, so the driver outlives the client that reads its
  // clock, and the queue outlives the client that was given its address.
  ScopedDriver scoped;
  ClockDriver& clock = scoped.driver;
  RelayStandIn relay;
  RelayFrameDataSet queue;
  BattleClient client;
  std::vector<std::pair<ClientSocketEventType, int32_t>> events;
};

TEST_F(BattleClientTest, JoinsReadiesAndAcknowledgesFrames) {
  ASSERT_TRUE(client.Connect(1.0f / 60, &queue, "127.0.0.1", relay.Port(), kRoomId, kRoomSeq, kRoleId, 2));
  ASSERT_TRUE(PumpUntilReceived(1));
  // Magic 42, command 1, length 0x14 = 20 (4 for the head, 8 for the room, 8 for the role), then
  // the room id, its sequence and the role id.
  EXPECT_EQ(relay.received[0],
            (Bytes{0x42, 0x01, 0x00, 0x14, 0, 0, 0x03, 0xE8, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0x13, 0x88}));

  relay.Send(JoinAnswer());
  ASSERT_TRUE(PumpUntil([&] { return client.Status() == BattleClientStatus::StatusConnected; }));
  EXPECT_EQ(client.PlayerId(), 1);
  EXPECT_EQ(queue.GetRoleId(1), kRoleId);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], std::make_pair(ClientSocketEventType::EventConnected, 0));

  ASSERT_TRUE(client.SendReadyBattleData(0));
  ASSERT_TRUE(PumpUntilReceived(2));
  // Length 0x11 = 17: head 4, room 8, player id 1 in one byte and client frame 0 in four.
  EXPECT_EQ(relay.received[1], (Bytes{0x42, 0x06, 0x00, 0x11, 0, 0, 0x03, 0xE8, 0, 0, 0, 3, 0x01, 0, 0, 0, 0}));
  // A relay 40 frames ahead still leads straight into battle; the catch-up test uses 51.
  relay.Send(ReadyAnswer(3, 0, 40));
  ASSERT_TRUE(PumpUntil([&] { return client.Status() == BattleClientStatus::StatusBattle; }));

  relay.Send(Broadcast(2, {1, 2}));
  ASSERT_TRUE(PumpUntil([&] { return queue.RecvedRunFrameId() == 2; }));
  clock.realTime += 0.1f;
  ASSERT_TRUE(PumpUntilReceived(3));
  // An acknowledgement alone: no commands, the last frame received in order.
  EXPECT_EQ(relay.received[2],
            (Bytes{0x42, 0x03, 0x00, 0x17, 0, 0, 0x03, 0xE8, 0, 0, 0, 3, 0x01, 0, 0, 0, 0, 0x00, 0x00, 0, 0, 0, 2}));
}

TEST_F(BattleClientTest, DatagramsFromStrangersAndOversizedOnesAreIgnored) {
  EnterBattle();
  relay.BindStranger();
  relay.SendFromStranger(Broadcast(5, {1}));
  CSRelayPkg finish = ReadyAnswer(9, 0, 0);
  relay.SendFromStranger(finish);
  // The padded datagram comes from the relay's own port and decoding ignores bytes after the body,
  // so its size is the only ground for dropping it.
  Bytes huge = RelayStandIn::Pack(Broadcast(5, {1}));
  huge.resize(3000, 0);
  relay.SendRaw(huge);
  // A marker from the relay itself: once it is through, everything sent before it has been handled.
  relay.Send(Broadcast(5, {2}));
  // Frame 2 waits because frame 1 is absent. Had any earlier broadcast been accepted, frame 2
  // would have followed it directly and this count would never reach 1.
  ASSERT_TRUE(PumpUntil([&] { return queue.WaitCount() == 1; }));
  EXPECT_EQ(queue.RecvedRunFrameId(), 0u);
  EXPECT_EQ(client.Status(), BattleClientStatus::StatusBattle);
}

TEST_F(BattleClientTest, UploadsKeepTheLatestCommandOfEachType) {
  EnterBattle();
  clock.realTime += 0.1f;
  BattleFrameCmd skill = Cmd(FrameCmdType::FRAME_CMD_SKILL);
  skill.Data.Skill()->SkillID = 7;
  EXPECT_TRUE(client.SendFrameCmdData(Cmd(FrameCmdType::FRAME_CMD_MOVE)));
  EXPECT_TRUE(client.SendFrameCmdData(skill));
  EXPECT_TRUE(client.SendFrameCmdData(Cmd(FrameCmdType::FRAME_CMD_STOP_MOVE)));
  skill.Data.Skill()->SkillID = 8;
  EXPECT_TRUE(client.SendFrameCmdData(skill));
  // A reference to the client's own list, so the later checks see commands added after this line.
  const auto& waiting = client.WaitingCmds().FrameCmd;
  // Four sends leave two entries: the stop supersedes the move, and skill 8 supersedes skill 7.
  ASSERT_EQ(waiting.size(), 2u);
  EXPECT_EQ(waiting[0].Data.Skill()->SkillID, 8u);
  EXPECT_EQ(waiting[1].Type, static_cast<uint8_t>(FrameCmdType::FRAME_CMD_STOP_MOVE));

  // Eight slots: a ninth kind of command is refused rather than overrunning the upload.
  for (uint8_t type : {1, 2, 5, 6, 7, 8}) EXPECT_TRUE(client.SendFrameCmdData(Cmd(static_cast<FrameCmdType>(type))));
  EXPECT_FALSE(client.SendFrameCmdData(Cmd(FrameCmdType::FRAME_CMD_SUMMON_PET)));
  EXPECT_EQ(waiting.size(), 8u);

  // `Update` has not run since the commands were added, so they all leave in one upload.
  ASSERT_TRUE(PumpUntilReceived(1));
  CSRelayPkg sent;
  PbReadBuf reader(relay.received[0].data(), static_cast<int32_t>(relay.received[0].size()));
  ASSERT_EQ(sent.unpack(reader), 0);
  EXPECT_EQ(sent.Body.RelaySyncFrameDataReq()->FrameData.FrameCmd.size(), 8u);
  EXPECT_TRUE(client.WaitingCmds().FrameCmd.empty());
}

TEST_F(BattleClientTest, JoinIsResentThreeTimesThenAbandoned) {
  ASSERT_TRUE(client.Connect(1.0f / 60, &queue, "127.0.0.1", relay.Port(), kRoomId, kRoomSeq, kRoleId, 2));
  // One join and three resends make four datagrams. Each 2.01 s step makes the next one due, and
  // after the fourth the next update gives up.
  for (size_t sent = 1; sent <= 4; ++sent) {
    ASSERT_TRUE(PumpUntilReceived(sent));
    clock.realTime += 2.01f;
  }
  client.Update();
  EXPECT_EQ(client.Status(), BattleClientStatus::StatusInit);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, ClientSocketEventType::EventConnectTimeout);
}

TEST_F(BattleClientTest, WrongRoomAndRefusalsAreReported) {
  ASSERT_TRUE(client.Connect(1.0f / 60, &queue, "127.0.0.1", relay.Port(), kRoomId, kRoomSeq, kRoleId, 2));
  ASSERT_TRUE(PumpUntilReceived(1));
  relay.Send(JoinAnswer(0, {.RoomID = kRoomId, .RoomSeq = 4}));
  relay.Send(JoinAnswer(17));
  // The first answer reports success but names sequence 4 instead of 3, so the client raises its
  // own code; the second passes on the relay's 17. Neither ends the attempt.
  ASSERT_TRUE(PumpUntil([&] { return events.size() == 2; }));
  EXPECT_EQ(events[0], std::make_pair(ClientSocketEventType::EventConnectFail, 20040018));
  EXPECT_EQ(events[1], std::make_pair(ClientSocketEventType::EventConnectFail, 17));
  EXPECT_EQ(client.Status(), BattleClientStatus::StatusConnecting);
}

TEST_F(BattleClientTest, SilenceLeadsToReReadyThenOffline) {
  EnterBattle();
  clock.realTime += 2.01f;
  client.Update();  // silent for too long: back to waiting
  EXPECT_EQ(client.Status(), BattleClientStatus::StatusWaitBattle);
  client.Update();  // the ready request goes out at once
  ASSERT_TRUE(PumpUntilReceived(1));
  // The second byte is the command, and 6 is the ready request.
  EXPECT_EQ(relay.received[0][1], 6);
  // This time the ready request itself goes unanswered, which takes the client offline.
  clock.realTime += 2.01f;
  client.Update();
  EXPECT_EQ(client.Status(), BattleClientStatus::StatusOffline);
  client.TryReReadyFromOffline();
  EXPECT_EQ(client.Status(), BattleClientStatus::StatusWaitBattle);
}

TEST_F(BattleClientTest, AFarLeadCatchesUpFirst) {
  ASSERT_TRUE(client.Connect(1.0f / 60, &queue, "127.0.0.1", relay.Port(), kRoomId, kRoomSeq, kRoleId, 2));
  ASSERT_TRUE(PumpUntilReceived(1));
  relay.Send(JoinAnswer());
  ASSERT_TRUE(PumpUntil([&] { return client.IsConnected(); }));
  client.SendReadyBattleData(0);
  // Being 51 frames behind puts the client into catch-up instead of battle.
  relay.Send(ReadyAnswer(3, 0, 51));
  ASSERT_TRUE(PumpUntil([&] { return client.IsTraceReady(); }));
  EXPECT_FALSE(client.SendFrameCmdData(Cmd(FrameCmdType::FRAME_CMD_SKILL)));  // not sent while catching up
  // With the relay at frame 19 and frame 1 received, the gap is small enough for battle to begin.
  relay.Send(Broadcast(19, {1}));
  ASSERT_TRUE(PumpUntil([&] { return client.IsReady(); }));
}

}  // namespace
}  // namespace BattleCore
