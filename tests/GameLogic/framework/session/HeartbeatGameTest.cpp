// The heartbeat keeps a playing client's connection through a logout from a battle, a login again and a road
// battle: the server, whose silence is counted here on the game's own clock, closes a logged-in connection that
// sends nothing for a minute.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/road/RoadSteps.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "GameProto/net/Heartbeat.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

// The server reads its limits on this clock, which the test moves with the client's unscaled clock.
std::atomic<int64_t> g_gameMillis{0};

void FollowTheGameClock() { g_gameMillis = static_cast<int64_t>(GameTime::unscaledTime * 1000); }

void CountSilenceOnTheGameClock(Game& game) {
  devserver::ConnectionLimits limits = game.Server().Game().Limits();
  limits.silence = std::chrono::seconds(60);
  limits.clock = [] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(g_gameMillis.load())); };
  game.Server().Game().SetConnectionLimits(limits);
}

struct HeartbeatAnswers : lumo::Tracked {
  int count = 0;
  void OnAnswer(int32_t result, net::CSPkg*) {
    if (result == 0) ++count;
  }
};

void LogOutBySettings(Game& game) {
  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<PersonSettingUI>(); }, "the settings window");
  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<MainLoginUI>(); }, "the login window");
}

TEST_F(GameTest, AClientLoggedOutOfABattleAndInAgainKeepsItsHeartbeatThroughTheNextBattle) {
  game.Start();
  LoginVeteranByTaps(game);
  EnterSelectedStage(game);
  LogOutBySettings(game);
  game.CloseLoginTexts();
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window again");
  game.WaitForAnswers();

  HeartbeatAnswers answers;
  CSMsgDelegate handler(&answers, &HeartbeatAnswers::OnAnswer);
  GameClient::Instance().RegCmdHandle(net::CSHeatBeatRes::kCmd, handler);
  FollowTheGameClock();
  CountSilenceOnTheGameClock(game);
  EnterSelectedStage(game);
  // Fifteen answers are 75 s of heartbeats, past the server's minute of silence; a client that stopped sending is cut
  // before they come.
  game.WaitFor(
      [&] {
        FollowTheGameClock();
        return answers.count >= 15 || !GameClient::Instance().IsEntered();
      },
      "fifteen heartbeats answered, or the connection cut", 4500);
  GameClient::Instance().RmvCmdHandle(net::CSHeatBeatRes::kCmd, handler);
  EXPECT_TRUE(GameClient::Instance().IsEntered()) << "cut after " << answers.count << " heartbeats";
}

}  // namespace
}  // namespace LumoGame::testing
