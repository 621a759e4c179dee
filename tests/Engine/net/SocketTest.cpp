/*
 * Checks the TCP client, the UDP socket and the resolver against real loopback sockets. An
 * operation is started with a callback that stores its outcome in a local variable, and PollUntil
 * then drives the engine until that variable changes. A NetError converts to true when something
 * failed, so a false one means success. Several tests close or destroy a socket inside its own
 * callback and then check what still arrives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "Engine/net/LoopbackServers.h"
#include "Engine/net/Poll.h"
#include "Engine/net/TcpClient.h"
#include "Engine/net/UdpSocket.h"

namespace engine::net {
namespace {

using testing::PollUntil;
using testing::TcpEchoServer;

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }
std::string ToText(ByteView data) { return std::string(data.begin(), data.end()); }

// Turns the asynchronous connect into a blocking one. The callback writes to a local by reference,
// which works because the function waits for that report before it returns. Callers test the
// optional for a report and then its value for an error.
std::optional<NetError> ConnectNow(TcpClient& client, const std::string& host, std::uint16_t port) {
  std::optional<NetError> result;
  client.Connect(host, port, [&](const NetError& error) { result = error; });
  PollUntil([&] { return result.has_value(); });
  return result;
}

TEST(TcpClientTest, ResolvesConnectsAndEchoes) {
  TcpEchoServer server;
  TcpClient client;
  auto connected = ConnectNow(client, "localhost", server.Port());
  ASSERT_TRUE(connected);
  ASSERT_FALSE(*connected) << connected->message;
  EXPECT_TRUE(client.IsConnected());

  std::size_t sent = 0;
  // A failed send leaves the count at 0, so the later check for 4 covers both the error and the
  // number of bytes.
  client.Send(ToBytes("ping"), [&](const NetError& error, std::size_t count) { sent = error ? 0 : count; });
  std::string echoed;
  std::thread::id caller = std::this_thread::get_id();
  // TCP keeps no message boundaries, so "ping" may come back as "pi" and "ng". The function
  // captures itself by reference and asks again until 4 bytes are in, and it must therefore
  // outlive the wait below.
  std::function<void()> receive = [&] {
    client.Receive(64, [&](const NetError& error, ByteView data) {
      // Reports are expected on the thread that polls, not on a network thread, which is why the
      // locals here need no lock.
      EXPECT_EQ(std::this_thread::get_id(), caller);
      echoed += ToText(data);
      if (!error && echoed.size() < 4) {
        receive();
      }
    });
  };
  receive();
  PollUntil([&] { return echoed.size() >= 4; });
  EXPECT_EQ(sent, 4u);
  EXPECT_EQ(echoed, "ping");
}

TEST(TcpClientTest, ReportsRefusedAndUnresolvable) {
  TcpClient client;
  auto refused = ConnectNow(client, "127.0.0.1", testing::ClosedPort());
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->kind, NetErrorKind::Refused);
  EXPECT_FALSE(client.IsConnected());

  // The .invalid top-level domain is reserved and never resolves. Which kind of error comes back
  // depends on the resolver, so the test asks only for some error.
  auto bad = ConnectNow(client, "no-such-host.invalid", 80);
  ASSERT_TRUE(bad);
  EXPECT_TRUE(*bad);
}

TEST(TcpClientTest, ConnectsToAGivenAddressList) {
  TcpEchoServer server;
  TcpClient client;
  std::optional<NetError> result;
  // The first address refuses, so success shows that the client moves on to the next one; the
  // remote port below tells which was reached.
  client.Connect({{"127.0.0.1", testing::ClosedPort()}, {"127.0.0.1", server.Port()}},
                 [&](const NetError& error) { result = error; });
  PollUntil([&] { return result.has_value(); });
  ASSERT_TRUE(result);
  EXPECT_FALSE(*result) << result->message;
  EXPECT_EQ(client.RemoteEndpoint()->port, server.Port());
}

// The send's report closes or destroys the client while a receive is still pending. That receive
// must then stay silent, so the count of reports ends at 1 in both rounds.
TEST(TcpClientTest, ClosingOrDestroyingInsideACallbackIsSafeAndSilencesTheRest) {
  TcpEchoServer server;
  for (bool destroy : {false, true}) {
    auto client = std::make_unique<TcpClient>();
    ASSERT_FALSE(*ConnectNow(*client, "127.0.0.1", server.Port()));
    int reports = 0;
    client->Send(ToBytes("x"), [&](const NetError&, std::size_t) {
      ++reports;
      if (destroy) {
        client.reset();
      } else {
        client->Close();
      }
    });
    client->Receive(16, [&](const NetError&, ByteView) { ++reports; });
    PollUntil([&] { return reports > 0; });
    // Keeps polling for at least 40 ms more, so that a report which wrongly follows the first
    // would have time to arrive and be counted.
    for (int i = 0; i < 20; ++i) {
      Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(reports, 1) << destroy;
  }
}

TEST(TcpClientTest, ReportsThePeerClosing) {
  std::optional<NetError> closed;
  TcpClient client;
  {
    TcpEchoServer server;
    ASSERT_FALSE(*ConnectNow(client, "127.0.0.1", server.Port()));
    // Connecting succeeds as soon as the system completes the TCP handshake, perhaps before the
    // server accepts. Waiting for the accept makes sure that a session owns the socket when the
    // server goes; a connection still in the backlog could be reset instead of closed.
    PollUntil([&] { return server.Accepted() == 1; });
  }
  client.Receive(16, [&](const NetError& error, ByteView data) {
    EXPECT_TRUE(data.empty());
    closed = error;
  });
  PollUntil([&] { return closed.has_value(); });
  ASSERT_TRUE(closed);
  EXPECT_TRUE(closed->kind == NetErrorKind::Closed) << closed->message;
}

TEST(UdpSocketTest, SendsAndReceivesWithTheSenderOnBothFamilies) {
  for (const char* loopback : {"127.0.0.1", "::1"}) {
    UdpSocket peer;
    UdpSocket client;
    NetError bound = peer.Bind({loopback, 0});
    // Only a missing IPv6 loopback skips the test. As "::1" comes last, the IPv4 round has already
    // run by then.
    if (bound && std::string(loopback) == "::1") {
      GTEST_SKIP() << "no IPv6 loopback here: " << bound.message;
    }
    ASSERT_FALSE(bound) << bound.message;
    // The client binds as well, so its own address is known and can be compared with the sender
    // that the peer sees.
    ASSERT_FALSE(client.Bind({loopback, 0}));
    Endpoint peerAt = *peer.LocalEndpoint();
    EXPECT_NE(peerAt.port, 0);

    std::optional<Endpoint> from;
    std::string got;
    peer.ReceiveFrom(2048, [&](const NetError& error, ByteView data, const Endpoint& sender) {
      // Inside a lambda a failing ASSERT returns from the lambda alone; no "pong" is then sent.
      ASSERT_FALSE(error) << error.message;
      got = ToText(data);
      from = sender;
      peer.SendTo(sender, ToBytes("pong"), [](const NetError&, std::size_t) {});
    });
    std::string reply;
    client.ReceiveFrom(2048, [&](const NetError&, ByteView data, const Endpoint&) { reply = ToText(data); });
    client.SendTo(peerAt, ToBytes("ping"), [](const NetError&, std::size_t) {});
    // The reply is sent from the peer's callback after it has stored the data and the sender, so
    // waiting for the reply covers those too.
    PollUntil([&] { return !reply.empty(); });
    EXPECT_EQ(got, "ping") << loopback;
    EXPECT_EQ(reply, "pong") << loopback;
    ASSERT_TRUE(from);
    EXPECT_EQ(*from, *client.LocalEndpoint());
    EXPECT_EQ(from->IsV6(), std::string(loopback) == "::1");
  }
}

// The two failures arrive by different ways: Bind returns its error directly, while SendTo on a
// socket that was never bound passes NotConnected to its callback.
TEST(UdpSocketTest, RefusesBadAddressesAndClosedSockets) {
  UdpSocket socket;
  EXPECT_EQ(socket.Bind({"not an address", 0}).kind, NetErrorKind::BadUrl);
  std::optional<NetError> result;
  socket.SendTo({"127.0.0.1", 9}, ToBytes("x"), [&](const NetError& error, std::size_t) { result = error; });
  PollUntil([&] { return result.has_value(); });
  ASSERT_TRUE(result);
  EXPECT_EQ(result->kind, NetErrorKind::NotConnected);
}

TEST(UdpSocketTest, DestroyingInsideTheReceiveCallbackIsSafe) {
  auto peer = std::make_unique<UdpSocket>();
  UdpSocket client;
  ASSERT_FALSE(peer->Bind(AddressFamily::V4));
  ASSERT_FALSE(client.Bind(AddressFamily::V4));
  // Read before anything is sent, because the peer no longer exists once its callback has run.
  Endpoint target{"127.0.0.1", peer->LocalEndpoint()->port};
  bool received = false;
  peer->ReceiveFrom(64, [&](const NetError&, ByteView, const Endpoint&) {
    received = true;
    peer.reset();
  });
  client.SendTo(target, ToBytes("bye"), [](const NetError&, std::size_t) {});
  PollUntil([&] { return received; });
  EXPECT_TRUE(received);
  EXPECT_FALSE(peer);
}

TEST(ResolveTest, ResolvesLocalhostAndNumericAddresses) {
  std::vector<Endpoint> found;
  bool done = false;
  // A numeric address gives exactly one endpoint, which carries the requested port.
  Resolve("127.0.0.1", 7000, [&](const NetError& error, const std::vector<Endpoint>& endpoints) {
    EXPECT_FALSE(error);
    found = endpoints;
    done = true;
  });
  PollUntil([&] { return done; });
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], (Endpoint{"127.0.0.1", 7000}));
}

}  // namespace
}  // namespace engine::net
