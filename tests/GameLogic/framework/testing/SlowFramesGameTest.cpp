// A test client on a loaded machine: its stepped clock counts each frame as 1/45 s, however long the frame lasts.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "Engine/core/Time.h"
#include "Engine/testing/UiDriver.h"
#include "GameBase/transport/HttpRequest.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/AwaitedAnswers.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"

namespace LumoGame::testing {
namespace {

// A loopback port whose listener never takes a connection off its queue: a request reaches it and is never
// answered, as by a server too loaded to answer in time.
class SilentListener {
 public:
  SilentListener() : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(m_socket, 16) != 0 || getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("no loopback listener");
    m_port = ntohs(address.sin_port);
  }
  ~SilentListener() { close(m_socket); }
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/dir"; }

 private:
  int m_socket;
  uint16_t m_port = 0;
};

// Frames as slow as those of a test that draws every frame under the sanitizers beside other builds: the client's
// heartbeat, 225 frames after the last, comes more than a minute of real time later, and the server bears it.
TEST_F(GameTest, AClientWhoseFramesLastLongerThanItsClockCountsStaysConnected) {
  EnterHomeAsVeteran(game);
  ASSERT_EQ(GameClient::Instance().Status(), GameClientStatus::StatusEnter);
  // From a heartbeat's answer on, nothing but the next heartbeat, 225 frames later, goes to the server.
  game.WaitFor([] { return AwaitingAnAnswer(); }, "a heartbeat", 300);
  game.WaitFor([] { return !AwaitingAnAnswer(); }, "its answer");
  // Frames of half a second each: the next heartbeat leaves nearly two minutes of real time after the last.
  constexpr auto kFrame = std::chrono::milliseconds(500);
  for (int frame = 1; frame <= 240; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    game.Step();
    ASSERT_EQ(GameClient::Instance().Status(), GameClientStatus::StatusEnter)
        << "the connection was lost after " << frame << " frames of " << kFrame.count() << " ms";
    std::this_thread::sleep_until(start + kFrame);
  }
}

// A wait for what the game's own frames bring ends by its frames, however slowly a loaded machine runs them: the wall
// clock bounds only the part of a wait that stands on the server or a load. Here frames of 20 ms, and a bound of a
// second where a test has eight minutes, as a loaded run's slow frames would meet it.
TEST_F(GameTest, AWaitForTheGamesFramesOutlastsTheWallClocksBoundOnSlowFrames) {
  game.Start();
  game.WaitForAnswers();
  game.SetLongestWait(std::chrono::seconds(1));
  const int64_t from = engine::Time::FrameCount();
  const auto slowFrame = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
  game.WaitFor(
      [&] {
        slowFrame();
        return engine::Time::FrameCount() >= from + 100;
      },
      "a hundred frames of two seconds", 200);
  EXPECT_THROW(game.WaitFor([] { return false; }, "what never comes", 10), engine::testing::DriverError)
      << "a wait whose frames run out still gives up";
}

// A web request that the client waits on, the login's directory say, once no waiting window shows (it closes by
// itself after ten seconds, within the request's second try): the client still waits on the server, so the frames
// do not count against a wait, which only the wall clock bounds. Three tries of a second each, with ten frames'
// budget.
TEST_F(GameTest, AWaitOutlastsTheFramesOfAWebRequestsTries) {
  game.Start();
  game.WaitForAnswers();
  SilentListener silent;
  std::optional<CSMsgResult> outcome;
  const auto sent = std::chrono::steady_clock::now();
  ZHttpRequest::Request(silent.Url(), [&](CSMsgResult result, const std::string&) { outcome = result; }, 1, false);
  game.WaitFor([&] { return outcome.has_value(); }, "the request's three tries", 10);
  EXPECT_EQ(*outcome, CSMsgResult::PingTimeOut);
  EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::seconds(3)) << "each try lasts its second";
}

}  // namespace
}  // namespace LumoGame::testing
