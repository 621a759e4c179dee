/*
 * Checks the WebSocket client against the loopback echo server, plain and over TLS. A Recorder
 * attached before Connect collects what the client reports, and the tests poll until the expected
 * report or an error is in. The fixture adds the test certificate as an extra trusted one, without
 * which the wss connections would be refused. Further tests close or destroy the client from
 * within a handler, or let a handler's owner go first.
 */
#include "Engine/net/WebSocketClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/net/LoopbackServers.h"
#include "Engine/net/Poll.h"

namespace engine::net {
namespace {

using testing::PollUntil;
using testing::TestCertificate;
using testing::WebSocketEchoServer;

// Records every report of one client.
struct Recorder {
  bool opened = false;
  std::vector<std::pair<std::string, bool>> messages;
  std::optional<std::pair<int, std::string>> closed;
  std::optional<NetError> error;

  // Must run on the thread that later polls, since the open handler compares its own thread with
  // the one seen here. The handlers keep a pointer to this recorder.
  void Attach(WebSocketClient& client) {
    std::thread::id caller = std::this_thread::get_id();
    client.SetOnOpen([this, caller] {
      EXPECT_EQ(std::this_thread::get_id(), caller);
      opened = true;
    });
    client.SetOnMessage(
        [this](ByteView data, bool text) { messages.emplace_back(std::string(data.begin(), data.end()), text); });
    client.SetOnClose([this](int code, const std::string& reason) { closed.emplace(code, reason); });
    client.SetOnError([this](const NetError& e) { error = e; });
  }
};

class WebSocketClientTest : public ::testing::Test {
 protected:
  void SetUp() override { SetExtraCaFile(TestCertificate::Get().certFile.string()); }
  // The extra CA file is set outside the client objects, so it is put back here to keep one test
  // from affecting the next.
  void TearDown() override { SetExtraCaFile(""); }
};

TEST_F(WebSocketClientTest, EchoesBinaryAndTextOverWsAndWss) {
  for (bool tls : {false, true}) {
    WebSocketEchoServer server(tls);
    WebSocketClient client;
    Recorder seen;
    seen.Attach(client);
    client.Connect(server.Url());
    EXPECT_EQ(client.State(), WebSocketState::Connecting);
    // Sent while still connecting. Were it queued instead of dropped, its echo would come first
    // and the checks on the messages below would fail.
    client.SendText("dropped: not open yet");
    // Also stops on an error, so a failed connection shows its message at the ASSERT below instead
    // of waiting without end.
    PollUntil([&] { return seen.opened || seen.error; });
    const std::uint8_t binary[] = {0, 1, 2, 255};
    client.SendBinary(binary);
    client.SendText("hello");
    PollUntil([&] { return seen.messages.size() == 2 || seen.error; });
    ASSERT_FALSE(seen.error) << seen.error->message;
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(client.State(), WebSocketState::Open);
    ASSERT_EQ(seen.messages.size(), 2u);
    // The length 4 is given because the data starts with a zero byte, at which a plain C string
    // would end.
    EXPECT_EQ(seen.messages[0], std::make_pair(std::string("\0\1\2\xff", 4), false));
    EXPECT_EQ(seen.messages[1], std::make_pair(std::string("hello"), true));
  }
}

TEST_F(WebSocketClientTest, ReportsTheServersCloseCodeAndReason) {
  WebSocketEchoServer server(false);
  WebSocketClient client;
  Recorder seen;
  seen.Attach(client);
  client.Connect(server.Url());
  PollUntil([&] { return seen.opened; });
  // The server takes this text as a request to close, with code 4001 and "bye", and does not echo
  // it.
  client.SendText("close");
  PollUntil([&] { return seen.closed || seen.error; });
  ASSERT_TRUE(seen.closed);
  EXPECT_EQ(seen.closed->first, 4001);
  EXPECT_EQ(seen.closed->second, "bye");
  EXPECT_EQ(client.State(), WebSocketState::Closed);
}

TEST_F(WebSocketClientTest, ReportsErrorsForRefusedBadSchemeAndUntrustedCertificates) {
  WebSocketEchoServer secure(true);
  struct Case {
    std::string url;
    bool trust;
    NetErrorKind kind;
  };
  // The first two cases fail before TLS matters: one port has no listener, and the other address
  // has a scheme that is not for WebSockets. The last reaches a running server whose certificate
  // is not trusted in that round.
  const Case cases[] = {
      {"ws://127.0.0.1:" + std::to_string(testing::ClosedPort()) + "/", true, NetErrorKind::Refused},
      {"http://127.0.0.1/", true, NetErrorKind::BadUrl},
      {secure.Url(), false, NetErrorKind::Tls},
  };
  for (const Case& c : cases) {
    // Overrides what SetUp chose, for this round only, and has to come before Connect so that the
    // handshake sees it.
    SetExtraCaFile(c.trust ? TestCertificate::Get().certFile.string() : "");
    WebSocketClient client;
    Recorder seen;
    seen.Attach(client);
    client.Connect(c.url);
    PollUntil([&] { return seen.error.has_value(); });
    ASSERT_TRUE(seen.error) << c.url;
    EXPECT_EQ(seen.error->kind, c.kind) << c.url << ": " << seen.error->message;
    EXPECT_FALSE(seen.opened);
  }
}

TEST_F(WebSocketClientTest, ClosingOrDestroyingInsideACallbackIsSafe) {
  WebSocketEchoServer server(false);
  for (bool destroy : {false, true}) {
    auto client = std::make_unique<WebSocketClient>();
    int messages = 0;
    bool closedReport = false;
    client->SetOnMessage([&](ByteView, bool) {
      ++messages;
      if (destroy) {
        client.reset();
      } else {
        client->Close();
      }
    });
    client->SetOnClose([&](int, const std::string&) { closedReport = true; });
    // Two messages go out, so a second echo may be on its way when the first one closes or
    // destroys the client. The final count of 1 shows that it was not delivered.
    client->SetOnOpen([&] {
      client->SendText("one");
      client->SendText("two");
    });
    client->Connect(server.Url());
    PollUntil([&] { return messages > 0; });
    for (int i = 0; i < 20; ++i) {
      Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(messages, 1) << destroy;
    // Closing from the client's own side gives no close report during the extra polling either.
    EXPECT_FALSE(closedReport);
  }
}

// Adds nothing of its own; the base is what lets an object be named as a handler's owner.
struct Owner : lumo::Tracked {};

TEST_F(WebSocketClientTest, SkipsHandlersWhoseOwnerIsGone) {
  WebSocketEchoServer server(false);
  WebSocketClient client;
  auto owner = std::make_unique<Owner>();
  int ownedCalls = 0;
  // The handler is registered together with its owner, which is destroyed before the connection
  // opens. The opening must then pass without calling it.
  client.SetOnOpen({owner.get(), [&] { ++ownedCalls; }});
  owner.reset();
  client.Connect(server.Url());
  // The state is polled because the one open handler is expected to stay silent.
  PollUntil([&] { return client.State() == WebSocketState::Open; });
  EXPECT_EQ(client.State(), WebSocketState::Open);
  EXPECT_EQ(ownedCalls, 0);
}

}  // namespace
}  // namespace engine::net
