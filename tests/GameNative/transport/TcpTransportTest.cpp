/*
 * Tests the framing client over real TCP: sequence numbers, partial and bundled frames, closes,
 * damaged frames, slow readers and refused connections. The fixture connects one client to a
 * loopback server before each test. Nothing reaches the recorder until the test thread pumps the
 * client, so tests control when frames are opened and look at the recorder between rounds. Tests
 * that connect again use the same client and clear the recorder where old events would confuse
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/net/Poll.h"
#include "GameNative/transport/ClientTcpSocket.h"
#include "GameNative/transport/NetClient.h"
#include "Loopback.h"
#include "ZavProtoBase/BLogger.h"

using namespace transport_test;

namespace {

class TcpTransport : public ::testing::Test {
 protected:
  void SetUp() override { Connect(server); }

  static NetClientConfig Config() {
    NetClientConfig config;
    config.m_sendBuffSize = 307200;
    config.m_recvBuffSize = 512000;
    config.encKey = kKey;
    return config;
  }
  void Connect(TcpTestServer& to) {
    // Taken before connecting, so a reconnect waits for its own acceptance. Without the second
    // wait, a Send right after Connect could go to the server's previous connection or to none.
    const int accepted = to.Accepted();
    ASSERT_TRUE(client.Connect("127.0.0.1", to.Port()));
    ASSERT_TRUE(PumpUntil(client, [&] { return client.ClientState() == GameClientConnState::StatusConnected; }));
    ASSERT_TRUE(PumpUntil(client, [&] { return to.Accepted() > accepted; }));
  }
  bool SendPackage(const Bytes& pkg) {
    PbWriteBuf writer(static_cast<int32_t>(pkg.size()));
    for (uint8_t b : pkg) writer.writeUInt8(b);
    return client.SendMsg(writer, false);
  }
  // The cast is unchecked and relies on the fixture having built the client on a ClientTcpSocket.
  TcpSocket& Socket() { return static_cast<ClientTcpSocket&>(client.Socket()).Socket(); }

  TcpTestServer server;
  Recorder recorder;
  // Declared last because it is given the recorder's address; it is destroyed first, while
  // recorder and server still exist.
  NetClient client{&recorder, std::make_unique<ClientTcpSocket>(307201, 102400), Config()};
};

TEST_F(TcpTransport, SendsEncipheredChecksummedFramesInOrder) {
  ASSERT_TRUE(SendPackage(Package(2009, 22, 7)));
  ASSERT_TRUE(SendPackage(Package(2010, 40, 9)));
  // The fill byte is left out here since just the lengths count.
  const size_t want = XxteaFrame(Package(2009, 22)).size() + XxteaFrame(Package(2010, 40)).size();
  PumpUntil(client, [&] { return server.Received().size() >= want; });
  std::vector<int16_t> seqs;
  const auto pkgs = OpenFrames(server.Received(), &seqs);
  ASSERT_EQ(pkgs.size(), 2u);
  EXPECT_EQ(pkgs[0], Package(2009, 22, 7));
  EXPECT_EQ(pkgs[1], Package(2010, 40, 9));
  EXPECT_EQ(seqs, (std::vector<int16_t>{0, 1}));
}

TEST_F(TcpTransport, AFrameArrivingByteByByteIsHandedOverOnceAfterItsLastByte) {
  const Bytes frame = XxteaFrame(Package(2010, 30, 3));
  for (size_t i = 0; i < frame.size(); ++i) {
    server.Send({frame[i]});
    PumpFor(client, 3);
    // The last byte is exempt, because the package may be handed over during the rounds that
    // follow it.
    if (i + 1 < frame.size()) {
      ASSERT_TRUE(recorder.packages.empty()) << "after byte " << i;
    }
  }
  ASSERT_TRUE(PumpUntil(client, [&] { return !recorder.packages.empty(); }));
  // Extra rounds would bring out a second delivery of the same frame.
  PumpFor(client, 5);
  ASSERT_EQ(recorder.packages.size(), 1u);
  EXPECT_EQ(recorder.packages[0], Package(2010, 30, 3));
}

TEST_F(TcpTransport, At150FramesInOneReadTheFirstUpdateHandsOver100) {
  Bytes burst;
  for (int i = 0; i < 150; ++i) {
    const Bytes f = XxteaFrame(Package(2010, 20, static_cast<uint8_t>(i)));
    burst.insert(burst.end(), f.begin(), f.end());
  }
  server.Send(burst);
  // Let the bytes reach the socket's ring without opening frames.
  for (int i = 0; i < 2000 && Socket().ReceivedBytes() < static_cast<int>(burst.size()); ++i) {
    engine::net::Poll();
    Socket().Update();
  }
  ASSERT_EQ(Socket().ReceivedBytes(), static_cast<int>(burst.size()));
  // One update hands over at most 100 frames and leaves the rest buffered: 100 now, then the
  // remaining 50, with fill bytes 0 to 149 in order.
  client.Update();
  EXPECT_EQ(recorder.packages.size(), 100u);
  client.Update();
  ASSERT_EQ(recorder.packages.size(), 150u);
  EXPECT_EQ(recorder.packages[149], Package(2010, 20, 149));
}

TEST_F(TcpTransport, FramesBeforeAPeerCloseAreDeliveredThenTheCloseIsReported) {
  Bytes two = XxteaFrame(Package(2010, 20, 1));
  const Bytes kick = XxteaFrame(Package(2008, 24, 2));
  two.insert(two.end(), kick.begin(), kick.end());
  server.Send(two);
  // The shutdown comes after the bytes were written, and TCP delivers those first, so the client
  // finds both frames ahead of the end of the stream.
  server.CloseConnection();
  ASSERT_TRUE(PumpUntil(client, [&] { return client.ClientState() == GameClientConnState::StatusClosed; }));
  ASSERT_EQ(recorder.packages.size(), 2u);
  EXPECT_EQ(recorder.packages[1], Package(2008, 24, 2));
  EXPECT_EQ(recorder.events.back(), "closed 2 closed by server");
}

TEST_F(TcpTransport, AHandlerThatClosesTheClientLeavesTheOtherFramesAlone) {
  Bytes frames;
  for (int i = 0; i < 3; ++i) {
    const Bytes f = XxteaFrame(Package(2008, 20, static_cast<uint8_t>(i)));
    frames.insert(frames.end(), f.begin(), f.end());
  }
  // Runs inside OnRecvData, while the update still has two more frames of the burst in hand. They
  // must be dropped, not handed to a client that was closed.
  recorder.onPackage = [&] { client.CloseClient(); };  // a logout
  server.Send(frames);
  ASSERT_TRUE(PumpUntil(client, [&] { return !recorder.packages.empty(); }));
  PumpFor(client, 10);
  EXPECT_EQ(recorder.packages.size(), 1u);
  // Closing from this side leads back to StatusInit, not to StatusClosed, which is the state after
  // the peer closes.
  EXPECT_EQ(client.ClientState(), GameClientConnState::StatusInit);

  // The same client connects again and starts its frame counter anew.
  recorder.onPackage = nullptr;
  Connect(server);
  ASSERT_TRUE(SendPackage(Package(2009, 20)));
  // The server empties its record when it accepts a connection, so this sees just the frames of
  // the new one.
  PumpUntil(client, [&] { return OpenFrames(server.Received()).size() == 1; });
  std::vector<int16_t> seqs;
  ASSERT_EQ(OpenFrames(server.Received(), &seqs).size(), 1u);
  EXPECT_EQ(seqs[0], 0);
}

// A bad frame is the peer's or the line's fault, not the program's: even with the fatal level on, as in the game,
// it is logged as an error, never raised, and the session hears of a closed connection.
TEST_F(TcpTransport, ABadFrameShutsTheConnectionAndIsLoggedAsAnError) {
  struct Case {
    const char* name;
    size_t byte;
    const char* message;
  };
  // Byte 0 belongs to the frame's magic; byte 20 lies past the 12-byte frame head, in the package,
  // so it is the checksum that catches it.
  const Case cases[] = {{"magic", 0, "invalid pkg magic"}, {"checksum", 20, "Pkg Crc not match"}};
  struct Lines : BIZLogHandler {
    void Log(const BLogEvent& event) override { lines.push_back(event.Message); }
    std::vector<std::string> lines;
  };
  auto log = std::make_shared<Lines>();
  BLogger::SetLogHandler(log);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new connection because the bad frame of the one before it has closed the
    // client.
    Connect(server);
    // Cleared after connecting, so that the "connected" event is gone and events[0] is the close.
    recorder.events.clear();
    log->lines.clear();
    Bytes frame = XxteaFrame(Package(2010, 40));
    // XOR with a nonzero value changes the byte whatever it held.
    frame[c.byte] ^= 0x5a;
    server.Send(frame);
    BLogger::SetLevel(static_cast<uint32_t>(BLogLevel::ALL));
    EXPECT_NO_THROW(PumpUntil(client, [&] { return !recorder.events.empty(); }));
    // Reached even if the pump throws, since EXPECT_NO_THROW catches the exception; the raised
    // level does not leak into other tests.
    BLogger::SetLevel(0);
    EXPECT_EQ(client.ClientState(), GameClientConnState::StatusClosed);
    ASSERT_FALSE(recorder.events.empty());
    // The text is the same as for a close by the peer; the code, 3 instead of 2, tells them apart.
    EXPECT_EQ(recorder.events[0], "closed 3 closed by server");
    EXPECT_TRUE(recorder.packages.empty());
    const bool logged = std::any_of(log->lines.begin(), log->lines.end(), [&](const std::string& line) {
      return line.starts_with("ERROR|") && line.find(c.message) != std::string::npos;
    });
    EXPECT_TRUE(logged);
  }
}

TEST_F(TcpTransport, ALargeRequestReachesASlowReader) {
  TcpTestServer slow(2);
  Connect(slow);
  const Bytes pkg = Package(4254, 204800, 0x6b);
  ASSERT_TRUE(SendPackage(pkg));
  const size_t size = XxteaFrame(pkg).size();
  // The reader takes 1 KB every 2 ms, so the frame leaves over many updates.
  PumpUntil(client, [&] { return slow.Received().size() >= size; });
  const auto pkgs = OpenFrames(slow.Received());
  ASSERT_EQ(pkgs.size(), 1u);
  EXPECT_EQ(pkgs[0], pkg);
}

TEST_F(TcpTransport, ConnectingAgainDropsTheOldConnectionWithoutAClose) {
  recorder.events.clear();
  Connect(server);
  EXPECT_EQ(server.Accepted(), 2);
  // Clearing removed the first "connected"; a close reported for the dropped connection would
  // appear beside the new one.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"connected"}));
}

TEST(TcpTransportConnect, ARefusedConnectionReportsTheFailureWithoutRetrying) {
  Recorder recorder;
  NetClientConfig config;
  config.connTimeout = 5;
  NetClient client{&recorder, std::make_unique<ClientTcpSocket>(), config};
  // Connect itself succeeds, as it merely starts the attempt; the refusal arrives through the
  // pumped events.
  ASSERT_TRUE(client.Connect("127.0.0.1", ClosedPort()));
  ASSERT_TRUE(PumpUntil(client, [&] { return client.ClientState() == GameClientConnState::StatusConnectFail; }));
  ASSERT_EQ(recorder.events.size(), 1u);
  // rfind with position 0 matches at the start only, which leaves the system's own error text
  // after the prefix open.
  EXPECT_EQ(recorder.events[0].rfind("fail 1 errcode:ConnectionRefused, err: ", 0), 0u) << recorder.events[0];
}

TEST(TcpTransportConnect, SendOverflowQueuesNothingAndKeepsEarlierBytes) {
  TcpSocket socket(65, 65, false);
  const Bytes some(40, 1), more(30, 2);
  EXPECT_TRUE(socket.Send(some.data(), 0, 40));
  // 40 + 30 = 70 bytes exceed the size of 65 and are refused whole. The next 24 bring the total to
  // 64, which fits only if nothing of the refused bytes was kept.
  EXPECT_FALSE(socket.Send(more.data(), 0, 30));
  EXPECT_TRUE(socket.Send(more.data(), 0, 24));
}

}  // namespace
