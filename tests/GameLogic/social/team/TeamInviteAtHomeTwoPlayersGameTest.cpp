// An invitation that comes while the invited player's home shows the elite chapters, each player in a client of
// its own on one server, by taps: Mira turns her level page to Elite, the veteran invites her from the god tree's
// seat, and she sees the page's "Invites" button, taps it, and her first accept puts her in his team.

#include <gtest/gtest.h>

#include <atomic>

#include "../../modes/godtree/GodTreeGameSteps.h"
#include "../teaminvite/InviteSteps.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/modes/godtree/GodTreeMainUI.h"
#include "GameLogic/modes/godtree/GodTreeMakeTeamUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/net/Level.h"
#include "devserver/AccountStore.h"
#include "devserver/DevServer.h"
#include "devserver/GameService.h"
#include "devserver/StageProgress.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kInvitedOnElite = "GameTest.TheSecondPlayerTakesAnInvitationThatComesWhileHerHomeShowsElite";
constexpr int32_t kElite = 2;

MainLevelPage* LevelPage() {
  auto* home = UISys::Mgr().GetWindow<GameMainUI>();
  return home == nullptr ? nullptr : dynamic_cast<MainLevelPage*>(home->GetChildPage(BtnChallenge));
}

TEST_F(GameTest, AnInvitationThatComesWhileTheHomeShowsEliteIsTakenWithItsFirstAccept) {
  game.Start();
  const SecondPlayer mira =
      GiveTheSecondPlayerARole(game, [](devserver::StoredRole& role) { devserver::OpenAllStages(role); });
  // Her client asks the server for the elite chapter when she turns the page: only then is she invited.
  std::atomic<bool> miraChoseALevel = false;
  devserver::GameService& service = game.Server().Game();
  const devserver::GameHandler choose = service.HandlerOf(net::CSTeamChangeSelectLevelReq::kCmd);
  service.Script(net::CSTeamChangeSelectLevelReq::kCmd, [&, choose](devserver::GameContext& context) {
    choose(context);
    if (context.connection.uin == mira.uin) miraChoseALevel = true;
  });
  LoginVeteranByTaps(game);
  game.StartSecondClient(kInvitedOnElite);
  ASSERT_TRUE(WaitForTheSecondPlayer(game, mira)) << "the second player's test ended early";
  game.WaitForServer([&] { return miraChoseALevel || !game.SecondClientRunning(); }, "Mira's elite chapter");
  ASSERT_TRUE(game.SecondClientRunning()) << "the second player's test ended early";

  OpenGodTree(game);
  GodTreeMainUI* window = UISys::Mgr().GetWindow<GodTreeMainUI>();
  game.WaitFor([&] { return window->MakeTeam() != nullptr; }, "the team widget");
  ASSERT_TRUE(InviteFromTheEmptySeat(game, *window->MakeTeam(), mira.roleId)) << "the second player's test ended early";
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
}

// Run by the test above as the second player, in a client of its own against the first test's server.
TEST_F(GameTest, TheSecondPlayerTakesAnInvitationThatComesWhileHerHomeShowsElite) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  LoginByTaps(game, SecondPlayer::kAccount, SecondPlayer::kPassword);
  game.TapText("Elite");
  game.WaitFor([] { return LevelPage() != nullptr && LevelPage()->SelectDifficultType() == kElite; },
               "the elite chapter at home");
  game.Step(30);
  game.Screenshot("invite-elite-mira-home");
  game.WaitForServer([] { return !TeamSys::Instance().GetAllInviteList().empty(); }, "the invitation");
  game.Step(10);
  game.Screenshot("invite-elite-mira-invited");
  TakeTheInvitationFromTheLevelPage(game, "invite-elite-mira-invitation");
  EXPECT_TRUE(TeamSys::Instance().IsInTeam()) << "the first accept formed the team";
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GodTreeMainUI>(); }, "the god tree of the team");
  game.Step(30);
  game.Screenshot("invite-elite-mira-team");
}

}  // namespace
}  // namespace LumoGame::testing
