#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Engine/net/Poll.h"

#include "GameNative/transport/ClientWebSocket.h"
#include "GameNative/transport/NetClient.h"
#include "Loopback.h"
#include "WebServers.h"

using namespace transport_test;

namespace {

NetClientConfig Config() {
  NetClientConfig config;
  config.encKey = kKey;
  return config;
}

bool SendPackage(NetClient& client, const Bytes& pkg) {
  PbWriteBuf writer(static_cast<int32_t>(pkg.size()));
  for (uint8_t b : pkg) writer.writeUInt8(b);
  return client.SendMsg(writer, false);
}

struct WebSocketTransport : ::testing::Test {
  void Connect(const WebSocketSplitEchoServer& server) {
    ASSERT_TRUE(client.Connect(server.Host(), server.Port()));
    ASSERT_TRUE(PumpUntil(client, [&] { return client.ClientState() == GameClientConnState::StatusConnected; }));
  }
  Recorder recorder;
  NetClient client{&recorder, std::make_unique<ClientWebSocket>(), Config()};
};

// The server echoes each frame in two messages, so every package is also put back together from a split stream.
TEST_F(WebSocketTransport, FramesTravelAsMessagesAndAreReadAsAStream) {
  WebSocketSplitEchoServer server;
  Connect(server);
  ASSERT_TRUE(SendPackage(client, Package(2009, 30, 1)));
  ASSERT_TRUE(SendPackage(client, Package(2009, 50, 2)));
  ASSERT_TRUE(PumpUntil(client, [&] { return recorder.packages.size() == 2; }));
  EXPECT_EQ(recorder.packages[0], Package(2009, 30, 1));
  EXPECT_EQ(recorder.packages[1], Package(2009, 50, 2));
}

TEST_F(WebSocketTransport, ALastFrameFollowedAtOnceByACloseIsStillDelivered) {
  WebSocketSplitEchoServer server(1);
  Connect(server);
  ASSERT_TRUE(SendPackage(client, Package(2008, 40, 4)));
  ASSERT_TRUE(PumpUntil(client, [&] { return client.ClientState() == GameClientConnState::StatusClosed; }));
  ASSERT_EQ(recorder.packages.size(), 1u);
  EXPECT_EQ(recorder.packages[0], Package(2008, 40, 4));
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"connected", "closed 2 closed by server"}));
  EXPECT_FALSE(client.Socket().IsConnected());
}

TEST_F(WebSocketTransport, SendingWhileNotOpenIsReportedAsNotSent) {
  EXPECT_FALSE(SendPackage(client, Package(2009, 20)));
}

TEST_F(WebSocketTransport, ARefusedConnectionIsAConnectFailure) {
  ASSERT_TRUE(client.Connect("ws://127.0.0.1", ClosedPort()));
  ASSERT_TRUE(PumpUntil(client, [&] { return client.ClientState() == GameClientConnState::StatusConnectFail; }));
  ASSERT_EQ(recorder.events.size(), 1u);
  EXPECT_EQ(recorder.events[0].rfind("fail 1 errcode:-1, err: ", 0), 0u) << recorder.events[0];
}

// A TCP server that never answers the handshake: every try times out, and a new connect has all its tries again.
TEST(WebSocketTimeout, EachTryIsMadeThenTheFailureIsReported) {
  TcpTestServer silent;
  Recorder recorder;
  NetClientConfig config = Config();
  // Each try lasts its whole time-out, as the server never answers. A loaded machine has taken over a second to
  // resolve and connect on loopback, and a try given up before its connection is made never reaches the server.
  config.connTimeout = 3;
  config.connRetryMaxNum = 2;
  NetClient client{&recorder, std::make_unique<ClientWebSocket>(), config};
  for (int round = 1; round <= 2; ++round) {
    ASSERT_TRUE(client.Connect("ws://127.0.0.1", silent.Port()));
    PumpUntil(client, [&] { return client.ClientState() != GameClientConnState::StatusConnect; });
    EXPECT_EQ(client.ClientState(), GameClientConnState::StatusConnectFail);
    EXPECT_EQ(silent.Accepted(), 2 * round);
    ASSERT_EQ(recorder.events.size(), static_cast<size_t>(round));
    EXPECT_EQ(recorder.events.back(), "fail 1 errcode:-1, err: connect time out");
  }
}

// A message that does not fit the ring would leave a gap in the stream, so the connection ends with an error.
TEST(WebSocketWrap, AMessageTooLargeForTheRingEndsTheConnection) {
  WebSocketSplitEchoServer server;
  ZavWebSocketWrap wrap(64);
  std::vector<SocketEventType> events;
  lumo::Tracked owner;
  wrap.RegEventHandle({&owner, [&](ZavWebSocketWrap&, const CSocketEventParam& p) { events.push_back(p.type); }});
  auto pump = [&](const std::function<bool()>& done) {
    while (!done()) {
      engine::net::Poll();
      wrap.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  };
  ASSERT_TRUE(wrap.ConnectSocket(server.Host() + ":" + std::to_string(server.Port()), 5, 1));
  ASSERT_TRUE(pump([&] { return wrap.Connected(); }));
  const Bytes message(100, 7);  // echoed as 50 and 50 bytes: the second does not fit
  ASSERT_TRUE(wrap.Send(message.data(), 0, 100));
  ASSERT_TRUE(pump([&] { return events.size() == 2; }));
  EXPECT_EQ(events[1], SocketEventType::EventDisconnected);
  EXPECT_FALSE(wrap.Connected());
  EXPECT_EQ(wrap.State(), SocketState::StateInit);
}

TEST(ClientWebSocketTest, AddressTakesThePortUnlessSecureOn443) {
  EXPECT_EQ(ClientWebSocket::Address("wss://game.example", 443), "wss://game.example");
  EXPECT_EQ(ClientWebSocket::Address("wss://game.example", 8443), "wss://game.example:8443");
  EXPECT_EQ(ClientWebSocket::Address("ws://game.example", 443), "ws://game.example:443");
}

TEST(ClientWebSocketTest, UdpIsNotSupported) {
  ClientWebSocket socket;
  EXPECT_FALSE(socket.SendUdpTypeData(nullptr, 0, 0));
  WXUdpSocket udp;
  EXPECT_THROW(udp.Send(nullptr, 0, 0), std::runtime_error);
}

}  // namespace
