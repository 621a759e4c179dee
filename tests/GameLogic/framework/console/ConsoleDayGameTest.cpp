// The console's "Time +24 h" moves the server to its next day for every player, and a restart of the server keeps
// them there: the veteran and Mira, each on a client of their own, meet the spring festival's next day and the moved
// clock before the restart and again once their clients have found the restarted server.

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>

#include "GameLogic/activities/spring/SpringActivityDataMgr.h"
#include "GameLogic/framework/console/GMPanel.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/session/ProtoUtil.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameProto/net/Account.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kSecondPlayer = "GameTest.TheSecondPlayerStaysOnTheConsolesDayAcrossTheServersRestart";
constexpr int64_t kDay = 86400;
constexpr const char* kReady = "Read my day";  // Mira's signature once she has read her day

int32_t SpringDay() {
  const auto* card = SpringActivityDataMgr::Instance().GetGetXinChunWeekCardData();
  return card == nullptr ? 0 : card->NowDay;
}

// How far the client's server clock runs ahead of the machine's.
int64_t ClientClockAhead() { return static_cast<int64_t>(TimeUtil::GetServerSeconds()) - std::time(nullptr); }

// The client has lost its connection to the server and found it again.
void AwaitTheRestartedServer(Game& game) {
  game.WaitFor([] { return !GameClient::Instance().IsEntered(); }, "the lost connection");
  game.WaitFor([] { return GameClient::Instance().IsEntered(); }, "the role back on the restarted server");
  game.WaitForAnswers();
}

// Mira tells the veteran's side that she has read her day, through the signature the server keeps of her.
void SayReady(Game& game) {
  bool answered = false;
  GameClient::Instance().SendCSMsg(
      ProtoUtil::BuildCSMsg(net::CSSetPersonalSignReq{.Sign = kReady}), net::CSSetPersonalSignRes::kCmd,
      [&](int32_t, net::CSPkg*) { answered = true; }, false);
  game.WaitForServer([&] { return answered; }, "the signature kept");
}

TEST_F(GameTest, TheConsolesDayOutlivesTheServersRestartForBothPlayers) {
  game.Start();
  game.Server().Game().SetGmAllowed(true);
  const SecondPlayer mira = GiveTheSecondPlayerARole(game, [](devserver::StoredRole&) {});
  LoginVeteranByTaps(game);
  const int32_t firstDay = SpringDay();
  ASSERT_GT(firstDay, 0);
  const int64_t aheadBefore = ClientClockAhead();

  game.StartSecondClient(kSecondPlayer);
  game.WaitForServer(
      [&] {
        const auto role = game.Server().Accounts().RoleOf(mira.uin, 1);
        return (role && role->sign == kReady) || !game.SecondClientRunning();
      },
      "Mira in the game, her day read");

  GameEvent::Get<ICommUI>()->ShowGmPannel();
  game.Tap(std::string("GMPanel/center/RightQuickList/") + GMPanel::ButtonName(GmText::NextDay));
  game.WaitFor([&] { return SpringDay() == firstDay + 1; }, "the festival's next day");
  const int64_t moved = devserver::ClockOffset();
  EXPECT_GE(ClientClockAhead(), aheadBefore + kDay - 5);
  game.Screenshot("console-day-moved");

  game.RestartServer();
  EXPECT_EQ(devserver::ClockOffset(), moved) << "the restarted server keeps the console's clock";
  AwaitTheRestartedServer(game);
  game.WaitForServer(
      [&] {
        return game.Server().Game().WithRoleConnection(mira.uin, mira.roleId, [](devserver::GameConnection&) {}) ||
               !game.SecondClientRunning();
      },
      "Mira back on the restarted server");
  game.StepFor(2);
  EXPECT_EQ(SpringDay(), firstDay + 1) << "the veteran's day after the restart";
  EXPECT_GE(ClientClockAhead(), aheadBefore + kDay - 5);
  game.Screenshot("console-day-after-restart");
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
}

TEST_F(GameTest, TheSecondPlayerStaysOnTheConsolesDayAcrossTheServersRestart) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  LoginByTaps(game, SecondPlayer::kAccount, SecondPlayer::kPassword);
  const int32_t firstDay = SpringDay();
  ASSERT_GT(firstDay, 0);
  SayReady(game);
  game.WaitFor([&] { return SpringDay() == firstDay + 1; }, "the festival's next day from the veteran's console");
  const int64_t ahead = ClientClockAhead();
  AwaitTheRestartedServer(game);
  game.StepFor(2);
  EXPECT_EQ(SpringDay(), firstDay + 1) << "Mira's day after the restart";
  EXPECT_GE(ClientClockAhead(), ahead - 5) << "her clock stays a day on";
  game.Screenshot("console-day-mira-after-restart");
}

}  // namespace
}  // namespace LumoGame::testing
