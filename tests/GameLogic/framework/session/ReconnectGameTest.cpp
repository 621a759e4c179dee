// A reconnect under load, as a tester met it: the server stalls, the client gives its attempts up one after another,
// and the stalled server answers them all at once when it goes on, the abandoned ones after the last.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameLogic/framework/commonui/NotEnoughConfirmUI.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/AccountAuthMgr.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarUI.h"
#include "GameProto/net/Account.h"
#include "devserver/DevServer.h"
#include "tools/devserver/RecordingConnection.h"

namespace LumoGame::testing {
namespace {

template <class T>
bool Shown() {
  return UISys::HasMgr() && UISys::Mgr().CheckWindowValid<T>();
}

// The account login of an attempt that the client gave up before the server read it: the connection was opened
// before the client's last one, and the stalled server reads its request only now.
void LogInTheAbandonedAttempt(Game& game, devserver::testing::RecordingConnection& attempt) {
  devserver::GameService& service = game.Server().Game();
  const AuthAccountObject* account = DataCenterSys::Instance().AuthMgr().CurrAuthAccount();
  ASSERT_NE(account, nullptr);
  const net::CSPkg login = net::BuildCSMsg(
      net::CSActLoginReq{.Uin = account->uin, .SvrID = 1, .LoginKey = account->loginkey, .Reconnect = 1}, 7);
  ASSERT_TRUE(service.WithRoleConnection(account->uin, CurPlayerData()->roleid, [&](devserver::GameConnection&) {
    service.Attach(attempt);
    devserver::GameContext context{attempt, game.Server().Accounts(), login};
    service.HandlerOf(net::CSActLoginReq::kCmd)(context);
  }));
}

TEST_F(GameTest, AnAttemptGivenUpAndAnsweredLateLeavesTheReconnectedGameWhereItWas) {
  game.Start();
  LoginVeteranByTaps(game);
  const PlayerData* player = CurPlayerData();
  ASSERT_NE(player, nullptr);
  // Kept for the process: the server walks its connections until it stops, after the test.
  static std::vector<std::shared_ptr<devserver::testing::RecordingConnection>> kept;
  auto abandoned = std::make_shared<devserver::testing::RecordingConnection>(game.Server().Game());
  kept.push_back(abandoned);

  // The connection is lost; the client's own attempt brings the role back on a connection of its own.
  game.Server().Game().CutAll();
  game.WaitFor([] { return !GameClient::Instance().IsEntered(); }, "the lost connection");
  game.WaitForServer([] { return GameClient::Instance().IsEntered(); }, "the reconnection");
  RoleMoreUI::Show();
  game.WaitFor([] { return Shown<RoleMoreUI>(); }, "the More list");
  game.TapText("Five-element cellar");
  game.WaitFor([] { return Shown<FiveElementCellarUI>(); }, "the cellar");

  LogInTheAbandonedAttempt(game, *abandoned);
  game.StepFor(3);
  game.Screenshot("reconnect-late-attempt");
  EXPECT_TRUE(GameClient::Instance().IsEntered()) << "the client plays on";
  EXPECT_FALSE(Shown<MainLoginUI>()) << "no return to the login window";
  EXPECT_FALSE(Shown<NotEnoughConfirmUI>()) << "no kick-out";
  EXPECT_EQ(CurPlayerData(), player);
  EXPECT_TRUE(Shown<FiveElementCellarUI>());
  EXPECT_TRUE(abandoned->Received<net::CSActLoginRes>().empty()) << "the late attempt is not logged in";
  const std::vector<net::CSActLogoutRes> told = abandoned->Received<net::CSActLogoutRes>();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].GameReason, 1) << "the late attempt hears that the role plays elsewhere";
  EXPECT_TRUE(game.Server().Game().WithRoleConnection(
      DataCenterSys::Instance().AccountUin(), player->roleid,
      [&](devserver::GameConnection& playing) { EXPECT_NE(&playing, abandoned.get()); }));
}

}  // namespace
}  // namespace LumoGame::testing
