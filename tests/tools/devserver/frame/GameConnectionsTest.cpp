// What the development server bears of its connections: a peer that stops reading, one that never logs in or
// falls silent, more connections than it holds, and a process out of descriptors. Each case speaks to the server
// on bare sockets, so that it can misbehave as no real client does.

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/Chat.h"
#include "GameProto/net/Heartbeat.h"
#include "devserver/start/DevServer.h"
#include "tools/devserver/BareClient.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;
namespace asio = boost::asio;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

using testing::BareClient;
using testing::kKey;
using testing::kUntilAnswered;
using testing::WebSocketHead;

bool UpgradesToWebSocket(BareClient& client) {
  client.Write(
      "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  if (!client.AwaitText("\r\n\r\n").starts_with("HTTP/1.1 101")) return false;
  client.SpeakWebSocket();
  return true;
}

bool AnswersARequest(BareClient& client) {
  client.Write("GET /none HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  return client.AwaitText("\r\n\r\n").starts_with("HTTP/1.1 ");
}

// An account login of its own on the client's connection.
bool LogsIn(DevServer& server, BareClient& client, const std::string& account) {
  const auto session = server.Accounts().Authenticate(account, "password");
  if (!session) return false;
  client.Send(net::CSActLoginReq{.Uin = session->uin, .SvrID = 1, .LoginKey = session->loginKey});
  const auto res = client.Await<net::CSActLoginRes>(kUntilAnswered);
  return res && res->Result.Ret == 0;
}

// The content that a client fetches while it holds an HTTP session busy: more than the sockets' buffers hold.
constexpr const char* kLargeContent = "large.bin";
constexpr size_t kLargeContentSize = 8 * 1024 * 1024;

// A download of the large content to a client that reads only its head: its session is busy writing the rest.
bool DownloadsWithoutReading(BareClient& client) {
  client.Write(std::string("GET /content/") + kLargeContent + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  return client.AwaitText("\r\n\r\n").starts_with("HTTP/1.1 200");
}

// One listening socket of the development server, and how a client that it serves is answered.
struct Listener {
  const char* name;
  std::function<uint16_t(DevServer& server)> port;
  std::function<void(DevServer& server, size_t most)> setMost;
  std::function<bool(BareClient& client)> answers;
  // How the n-th client keeps its place: the account login of an account of its own, or a request under way.
  std::function<bool(DevServer& server, BareClient& client, int n)> holds;
  // Bytes that begin what the client would send next and leave it unfinished.
  std::string unfinished;
  bool answersAgain = true;  // on the same connection
};

// A client that the listener serves, once it has room (one that has just gone may still count for a moment, as long
// as a loaded machine takes to run the server's thread); the test's own time limit ends a wait for room that never
// comes.
std::optional<BareClient> Served(const Listener& listener, DevServer& server) {
  for (;;) {
    BareClient client(listener.port(server));
    if (listener.answers(client)) return client;
    std::this_thread::sleep_for(milliseconds(50));
  }
}

// The n-th client that keeps its place, once the listener has room for it, however late that comes.
std::optional<BareClient> Holding(const Listener& listener, DevServer& server, int n) {
  for (;;) {
    BareClient client(listener.port(server), 4096);  // a download soon fills its buffer
    if (listener.holds(server, client, n)) return client;
    std::this_thread::sleep_for(milliseconds(50));
  }
}

void SetMostGameConnections(DevServer& server, size_t most) {
  ConnectionLimits limits = server.Game().Limits();
  limits.mostConnections = most;
  server.Game().SetConnectionLimits(limits);
}

const std::vector<Listener>& Listeners() {
  static const std::vector<Listener> listeners{
      {"game", [](DevServer& server) { return server.Game().Port(); }, SetMostGameConnections,
       [](BareClient& client) { return client.Beats(); },
       [](DevServer& server, BareClient& client, int n) {
         return LogsIn(server, client, "game player " + std::to_string(n));
       },
       "\x32"},
      {"game over WebSocket", [](DevServer& server) { return server.Game().WebSocketPort(); }, SetMostGameConnections,
       UpgradesToWebSocket,
       [](DevServer& server, BareClient& client, int n) {
         return UpgradesToWebSocket(client) && LogsIn(server, client, "web player " + std::to_string(n));
       },
       WebSocketHead(100) + "x", false},
      {"http", [](DevServer& server) { return server.Http().Port(); },
       [](DevServer& server, size_t most) { server.Http().SetMostSessions(most); }, AnswersARequest,
       [](DevServer&, BareClient& client, int) { return DownloadsWithoutReading(client); },
       "GET /auth?uuid=someone HTTP/1.1\r\nHost: 127.0.0.1\r\n"},
  };
  return listeners;
}

// The server's log lines. Not the fixture's own: the server's threads write it while the process may have no
// descriptor free, when the sanitizer cannot check a call through the fixture's type.
class KeptLog {
 public:
  void Keep(const std::string& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
  }
  bool Holds(const std::string& text) {
    std::lock_guard lock(mutex_);
    for (const std::string& line : lines_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

class GameConnectionsTest : public ::testing::Test {
 protected:
  GameConnectionsTest() : server_(Options(), [&log = log_](const std::string& line) { log.Keep(line); }) {
    server_.Http().Start();
  }
  ~GameConnectionsTest() override {
    std::error_code ignored;
    fs::remove_all(publish_, ignored);
  }

  DevServerOptions Options() {
    fs::create_directories(publish_);
    DevServerOptions options;
    options.publishFolder = publish_;
    return options;
  }
  void Limit(const std::function<void(ConnectionLimits& limits)>& change) {
    ConnectionLimits limits = server_.Game().Limits();
    change(limits);
    server_.Game().SetConnectionLimits(limits);
  }
  bool Logged(const std::string& text) { return log_.Holds(text); }
  // Returns once the server's loop has handled all that was handed to it before: it runs its work in order, and
  // the look for a role that no connection plays comes after the rest.
  void AwaitTheLoop() {
    server_.Game().WithRoleConnection(0, 0, [](GameConnection&) {});
  }
  // The veteran's account login on the client's connection.
  bool LogIn(BareClient& client) { return LogIn(client, Veteran()); }
  // The same with a session authenticated before: a connection that must log in within a short time is opened
  // after the store's write of the session, which a loaded machine may take longer than that for.
  bool LogIn(BareClient& client, const std::optional<Session>& session) {
    if (!session) return false;
    client.Send(net::CSActLoginReq{.Uin = session->uin, .SvrID = 1, .LoginKey = session->loginKey});
    const auto res = client.Await<net::CSActLoginRes>(kUntilAnswered);
    roleId_ = res ? res->UinInfo.RoleID : 0;
    return res && res->Result.Ret == 0;
  }
  std::optional<Session> Veteran() { return server_.Accounts().Authenticate("veteran", "veteran"); }
  // Then the veteran's role login, after which the client hears the world's chat.
  bool EnterRole(BareClient& client) {
    client.Send(net::CSRoleLoginReq{.RoleID = roleId_});
    const auto res = client.Await<net::CSRoleLoginRes>(kUntilAnswered);
    return res && res->Result.Ret == 0;
  }

  fs::path publish_ = fs::temp_directory_path() / ("lumo-connections-" + std::to_string(::getpid()) + "-" +
                                                   std::to_string(Clock::now().time_since_epoch().count()));
  KeptLog log_;
  DevServer server_;
  uint64_t roleId_ = 0;
};

// World chat keeps coming to a player whose client has stopped reading: another client is answered all along,
// and the stopped one is closed once more than the limit waits for it.
TEST_F(GameConnectionsTest, APeerThatStopsReadingIsClosedWhileTheOthersAreAnswered) {
  Limit([](ConnectionLimits& limits) { limits.mostQueued = 1024 * 1024; });
  BareClient stopped(server_.Game().Port(), 4096);
  ASSERT_TRUE(LogIn(stopped) && EnterRole(stopped));
  BareClient other(server_.Game().Port());  // no role: the chat does not reach it
  ASSERT_TRUE(other.Beats());

  net::CSChatNotifySpeak chat;
  chat.ChatItemData.assign(10, net::CSChatItemData{.ChatType = 2, .Text = std::string(250, 'w')});
  std::atomic<bool> pushed = false;
  std::thread chatter([&] {
    // Some 10 MB, several times what the socket's buffers and the limit hold together. The pushes go in batches,
    // each handled by the server before the next is handed over: a heartbeat then waits behind a batch, not behind
    // all of them, however slowly a loaded machine runs the server, and once the last batch is handled every push
    // has been sent or dropped.
    constexpr int kBatches = 40;
    constexpr int kBatch = 100;
    for (int batch = 0; batch < kBatches; ++batch) {
      for (int i = 0; i < kBatch; ++i) server_.Game().PushToRoles(net::BuildCSMsg(chat, 0), nullptr);
      AwaitTheLoop();
    }
    pushed = true;
  });
  int answered = 0;
  int beats = 0;
  for (; !pushed || beats < 3; ++beats) answered += other.Beats() ? 1 : 0;
  chatter.join();
  EXPECT_EQ(answered, beats);
  EXPECT_TRUE(Logged("closed as too slow"));
  EXPECT_TRUE(stopped.ClosedWithin(kUntilAnswered));
  EXPECT_TRUE(other.Beats());
}

// A kick pushed after much else and followed at once by the close reaches a client that reads slowly, though the
// client sends on meanwhile: the close drops nothing that was sent before it.
TEST_F(GameConnectionsTest, WhatIsSentBeforeACloseReachesAClientThatReadsSlowly) {
  BareClient slow(server_.Game().Port(), 4096);
  ASSERT_TRUE(LogIn(slow) && EnterRole(slow));
  net::CSChatNotifySpeak chat;
  chat.ChatItemData.assign(10, net::CSChatItemData{.ChatType = 2, .Text = std::string(250, 'w')});
  for (int i = 0; i < 100; ++i) server_.Game().PushToAll(net::BuildCSMsg(chat, 0));
  server_.Game().PushToAll(net::BuildCSMsg(net::CSActLogoutRes{.GameReason = 3}, 0));
  server_.Game().CutAll();
  AwaitTheLoop();
  slow.Send(net::CSHeatBeatReq{.HeatEchoTime = 1});
  const std::optional<net::CSActLogoutRes> kick = slow.Await<net::CSActLogoutRes>(kUntilAnswered);
  ASSERT_TRUE(kick.has_value());
  EXPECT_EQ(kick->GameReason, 3);
  EXPECT_TRUE(slow.ClosedWithin(kUntilAnswered));
}

// Neither a bare socket nor a WebSocket that never shakes hands holds its descriptor past the login's time.
TEST_F(GameConnectionsTest, AConnectionThatNeverLogsInIsClosed) {
  Limit([](ConnectionLimits& limits) { limits.login = milliseconds(300); });
  for (size_t i = 0; i < 2; ++i) {
    const Listener& listener = Listeners()[i];
    SCOPED_TRACE(listener.name);
    BareClient idle(listener.port(server_));
    EXPECT_TRUE(idle.ClosedWithin(kUntilAnswered));
  }
  EXPECT_TRUE(Logged("no account login within 300 ms"));
}

// The clock of the connections' time-outs, which moves only when the test moves it: what a loaded machine takes
// between two beats counts for nothing.
class SteppedClock {
 public:
  Clock::time_point Now() const { return start_ + milliseconds(elapsed_.load()); }
  void Advance(milliseconds by) { elapsed_ += by.count(); }

 private:
  const Clock::time_point start_ = Clock::now();
  std::atomic<int64_t> elapsed_ = 0;
};

// A logged-in client that beats is kept past both time-outs; once its heartbeats stop, it is closed.
TEST_F(GameConnectionsTest, ALoggedInConnectionIsKeptWhileItBeatsAndClosedOnceItFallsSilent) {
  // Shared with the server, whose connections may read it until they have gone.
  const auto clock = std::make_shared<SteppedClock>();
  Limit([clock](ConnectionLimits& limits) {
    limits.login = milliseconds(300);
    limits.silence = milliseconds(1000);
    limits.clock = [clock] { return clock->Now(); };
  });
  const std::optional<Session> session = Veteran();
  BareClient client(server_.Game().Port());
  ASSERT_TRUE(LogIn(client, session));
  // Each beat is answered, so heard by the server, before the clock moves on.
  for (int beat = 0; beat < 20; ++beat) {
    clock->Advance(milliseconds(100));
    ASSERT_TRUE(client.Beats()) << "beat " << beat;
  }
  clock->Advance(milliseconds(1000));
  EXPECT_TRUE(client.ClosedWithin(kUntilAnswered));
  EXPECT_TRUE(Logged("nothing heard for 1 s"));
}

// An account, and so its role, plays on the connection opened last. The account login of an older one, read only
// after the newer one has logged the role in (an attempt that its client gave up, read late by a server that
// stalled), takes nothing: the older connection is told that the role plays elsewhere and closed, and the newer one
// plays on.
TEST_F(GameConnectionsTest, ALoginReadLateOnAnOlderConnectionLeavesTheRoleToTheNewerOne) {
  const auto session = server_.Accounts().Authenticate("veteran", "veteran");
  ASSERT_TRUE(session.has_value());
  const net::CSActLoginReq resume{.Uin = session->uin, .SvrID = 1, .LoginKey = session->loginKey, .Reconnect = 1};
  BareClient older(server_.Game().Port());
  // Answered, so taken by the server before the newer connection is opened.
  older.Send(net::CSActLoginReq{.Uin = session->uin, .SvrID = 1});
  ASSERT_NE(older.Await<net::CSActLoginRes>(kUntilAnswered)->Result.Ret, 0);
  BareClient newer(server_.Game().Port());
  newer.Send(resume);
  const auto entered = newer.Await<net::CSActLoginRes>(kUntilAnswered);
  ASSERT_TRUE(entered && entered->Result.Ret == 0);
  // This server has not read the role yet: its client logs it in again.
  EXPECT_EQ(entered->Reconnect, 0);
  newer.Send(net::CSRoleLoginReq{.RoleID = entered->UinInfo.RoleID});
  const auto role = newer.Await<net::CSRoleLoginRes>(kUntilAnswered);
  ASSERT_TRUE(role && role->Result.Ret == 0);

  older.Send(resume);
  const auto told = older.Await<net::CSActLogoutRes>(kUntilAnswered);
  ASSERT_TRUE(told.has_value());
  EXPECT_EQ(told->GameReason, 1);
  EXPECT_TRUE(older.ClosedWithin(kUntilAnswered));
  EXPECT_TRUE(newer.Beats());
  EXPECT_TRUE(server_.Game().WithRoleConnection(session->uin, entered->UinInfo.RoleID, [](GameConnection&) {}));
}

// Each login of an account, with the same key or a new one, takes the account from the connection before, whose
// client is told that it plays elsewhere and closed: one account holds one connection, whatever its clients do.
TEST_F(GameConnectionsTest, AnAccountLoggedInOnSeveralConnectionsKeepsOnlyTheNewest) {
  const auto session = server_.Accounts().Authenticate("veteran", "veteran");
  ASSERT_TRUE(session.has_value());
  std::vector<BareClient> clients;
  for (int i = 0; i < 3; ++i) {
    clients.emplace_back(server_.Game().Port());
    clients.back().Send(net::CSActLoginReq{.Uin = session->uin, .SvrID = 1, .LoginKey = session->loginKey});
    const auto res = clients.back().Await<net::CSActLoginRes>(kUntilAnswered);
    ASSERT_TRUE(res && res->Result.Ret == 0) << i;
  }
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const auto told = clients[i].Await<net::CSActLogoutRes>(kUntilAnswered);
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(told->GameReason, 1);
    EXPECT_TRUE(clients[i].ClosedWithin(kUntilAnswered));
  }
  EXPECT_TRUE(clients[2].Beats());
}

// At the most connections a listener holds, a new one takes the place of the one that has waited longest for its
// account login or for its request, unfinished as it may be; when every place is held by a logged-in client or a
// request being answered, the new one is closed at once; once one has gone, a new one is served.
TEST_F(GameConnectionsTest, AtTheMostANewConnectionTakesThePlaceOfOneThatWaits) {
  std::ofstream(publish_ / kLargeContent, std::ios::binary) << std::string(kLargeContentSize, 'c');
  for (const Listener& listener : Listeners()) {
    SCOPED_TRACE(listener.name);
    listener.setMost(server_, 2);
    std::optional<BareClient> holding = Holding(listener, server_, 1);
    std::optional<BareClient> waiting = Served(listener, server_);
    ASSERT_TRUE(holding && waiting);
    waiting->Write(listener.unfinished);
    std::optional<BareClient> newcomer = Holding(listener, server_, 2);
    EXPECT_TRUE(newcomer.has_value());
    EXPECT_TRUE(waiting->ClosedWithin(kUntilAnswered));
    BareClient refused(listener.port(server_));
    EXPECT_TRUE(refused.ClosedWithin(kUntilAnswered));
    holding->Close();
    EXPECT_TRUE(Served(listener, server_));
  }
  EXPECT_TRUE(Logged("game: as many connections as it may hold, so the oldest ones without a login make room"));
  EXPECT_TRUE(Logged("http: as many connections as it may hold, so those waiting longest"));
  EXPECT_TRUE(Logged("game: as many connections as it may hold, so new ones are closed at once"));
  EXPECT_TRUE(Logged("http: as many connections as it may hold, so new ones are closed at once"));
}

// What a connection may send is bounded at the head of what it sends, on either transport: before its account login
// a few kilobytes, after it the game's largest frame, which also bounds a WebSocket message. What passes the bound is
// refused before the rest has come, so that connections without an account hold little of the server's memory.
TEST_F(GameConnectionsTest, WhatPassesTheBoundIsRefusedAtItsHead) {
  struct Case {
    const char* name;
    bool webSocket;
    bool loggedIn;
    size_t size;
  };
  const Case cases[] = {
      {"a frame before the login", false, false, 64 * 1024},
      {"a message before the login", true, false, 64 * 1024},
      {"a frame after the login", false, true, 600 * 1000},
      {"a message after the login", true, true, 600 * 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BareClient client(c.webSocket ? server_.Game().WebSocketPort() : server_.Game().Port());
    if (c.webSocket) {
      ASSERT_TRUE(UpgradesToWebSocket(client));
    }
    if (c.loggedIn) {
      ASSERT_TRUE(LogIn(client));
    }
    const auto frame = SecureFrame::BuildXxtea(std::vector<uint8_t>(c.size), 0, FastXXTEA::KeyFromText(kKey));
    const std::string begun(frame.begin(), frame.begin() + 16 * 1024);  // the rest never comes
    client.Write(c.webSocket ? WebSocketHead(frame.size()) + begun : begun);
    EXPECT_TRUE(client.ClosedWithin(kUntilAnswered));
  }
}

// The descriptors this process may open, lowered to those open now and raised again when it goes. Whatever
// descriptor is still free below the highest one in use is taken meanwhile, so none is left.
class NoFreeDescriptors {
 public:
  NoFreeDescriptors() {
    getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = HighestOpen() + 1;
    setrlimit(RLIMIT_NOFILE, &lowered);
    for (int fd = ::open("/dev/null", O_RDONLY); fd >= 0; fd = ::open("/dev/null", O_RDONLY)) taken_.push_back(fd);
  }
  ~NoFreeDescriptors() {
    for (int fd : taken_) ::close(fd);
    setrlimit(RLIMIT_NOFILE, &saved_);
  }
  NoFreeDescriptors(const NoFreeDescriptors&) = delete;
  NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

 private:
  static rlim_t HighestOpen() {
    rlim_t highest = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
      highest = std::max<rlim_t>(highest, std::stoul(entry.path().filename().string()));
    }
    return highest;
  }

  rlimit saved_{};
  std::vector<int> taken_;
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Connections wait in every listener's backlog while the process has no descriptor free: the listeners wait for
// one rather than spinning on their accepts, and serve the waiting connections once descriptors are free again.
TEST_F(GameConnectionsTest, RunningOutOfDescriptorsMakesTheListenersWaitNotSpin) {
  // Every listener serves a client first, which stays until the end: the server's threads have started and its
  // sessions have run, so that none of them starts or ends while no descriptor is free, when the sanitizer cannot
  // check a call through a type it meets for the first time (a process that ran another case first has met them).
  // The game and HTTP sessions answer twice: the second answer comes only once the write of the first has ended.
  std::vector<BareClient> served;
  for (const Listener& listener : Listeners()) {
    std::optional<BareClient> client = Served(listener, server_);
    ASSERT_TRUE(client.has_value()) << listener.name;
    if (listener.answersAgain) {
      ASSERT_TRUE(listener.answers(*client)) << listener.name;
    } else {
      // Over WebSocket the handshake's answer can reach the client before the server's write of it has ended. The
      // server reads the stream only once that write has ended, and writes a message only once the one before it is
      // written: a second heartbeat's answer shows that both writes have ended.
      ASSERT_TRUE(client->Beats(kUntilAnswered) && client->Beats(kUntilAnswered)) << listener.name;
    }
    served.push_back(std::move(*client));
  }
  std::vector<BareClient> waiting(Listeners().size());  // opened now: a connect takes no descriptor
  std::vector<uint16_t> ports;
  std::vector<std::string> shortages;
  for (const Listener& listener : Listeners()) {
    ports.push_back(listener.port(server_));
    shortages.push_back(listener.name + std::string(": cannot accept"));
  }
  const auto metTheShortage = [&log = log_, &shortages] {
    return std::ranges::all_of(shortages, [&log](const std::string& text) { return log.Holds(text); });
  };
  double cpu = 0;
  const milliseconds measured{1000};
  {
    // Nothing here calls through a class with virtual members, which the sanitizer could not check.
    NoFreeDescriptors none;
    for (size_t i = 0; i < waiting.size(); ++i) waiting[i].Connect(ports[i]);
    // Every listener has met the shortage before the spin is measured, however late its thread runs.
    while (!metTheShortage()) std::this_thread::sleep_for(milliseconds(10));
    const double before = CpuSeconds();
    std::this_thread::sleep_for(measured);
    cpu = CpuSeconds() - before;
  }
  // A spinning accept loop takes a whole core; the waiting ones, the relay and the day watch a few hundredths.
  EXPECT_LT(cpu, 0.3 * std::chrono::duration<double>(measured).count());
  for (size_t i = 0; i < waiting.size(); ++i) {
    SCOPED_TRACE(Listeners()[i].name);
    EXPECT_TRUE(Listeners()[i].answers(waiting[i]));
  }
  EXPECT_TRUE(Logged("game: cannot accept"));
  EXPECT_TRUE(Logged("http: cannot accept"));
}

}  // namespace
}  // namespace devserver
