// A captain who removes his last member is alone again, in two clients by taps: the veteran invites Mira to his elite
// chapter, she takes it from her level page, and he removes her from her seat's detail; then he opens the god tree
// and invites her from its seat. Her accept from the level page puts both in the god tree's team, whose window opens
// on her side too: the removal left no team of one behind on the server, whose old level the new team would take.

#include <gtest/gtest.h>

#include <string>

#include "../../modes/godtree/GodTreeGameSteps.h"
#include "../teaminvite/InviteSteps.h"
#include "Engine/scene/Node.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/level/LevelPageMakeTeamUI.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/modes/godtree/GodTreeMainUI.h"
#include "GameLogic/modes/godtree/GodTreeMakeTeamUI.h"
#include "GameLogic/social/playerinfo/PlayerDetailUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameLogic/social/teaminvite/InviteTeammateUI.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kRemovedPlayer = "GameTest.TheRemovedPlayerJoinsTheCaptainsGodTreeTeam";
constexpr uint32_t kVeteransUin = 10001;
constexpr int32_t kChapterTypeGodTree = 8;

// The level page's team panel, once it is made.
const LevelPageMakeTeamUI* LevelPageTeamPanel() {
  GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  auto* page = home == nullptr ? nullptr : dynamic_cast<MainLevelPage*>(home->GetChildPage(BtnChallenge));
  return page == nullptr ? nullptr : page->MakeTeamPanel();
}

// From the teammate's seat: her detail, and its Remove button, which the server answers with the team's end.
void RemoveTheTeammateFromHerSeat(Game& game, const LevelPageMakeTeamUI& panel, uint64_t roleId) {
  engine::Node* seat = panel.gameObject()->FindByName("m_btnInvite_1");
  ASSERT_NE(seat, nullptr);
  game.TapNode(*seat);
  game.WaitForServer([] { return UISys::Mgr().CheckWindowValid<PlayerDetailUI>(); }, "her detail");
  game.Step(10);
  game.Tap("PlayerDetailUI/BtnNode/m_rectBtnRoot/m_btnTeamKick");
  game.WaitForServer([roleId] { return !TeamSys::Instance().IsTeammate(roleId); }, "her removal");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<PlayerDetailUI>(); }, "her detail closed");
}

TEST_F(GameTest, ACaptainWhoRemovedHisLastMemberFormsHisNextTeamOnTheGodTree) {
  game.Start();
  devserver::AccountStore& accounts = game.Server().Accounts();
  devserver::StoredRole veteran = *accounts.RoleOf(kVeteransUin, 1);
  devserver::OpenAllStages(veteran);
  accounts.UpdateRole(kVeteransUin, veteran);
  const SecondPlayer mira =
      GiveTheSecondPlayerARole(game, [](devserver::StoredRole& role) { devserver::OpenAllStages(role); });
  LoginVeteranByTaps(game);
  game.StartSecondClient(kRemovedPlayer);
  ASSERT_TRUE(WaitForTheSecondPlayer(game, mira)) << "the second player's test ended early";

  game.TapText("Elite");
  game.WaitFor([] { return LevelPageTeamPanel() != nullptr; }, "the team's seats");
  ASSERT_TRUE(InviteFromTheEmptySeat(game, *LevelPageTeamPanel(), mira.roleId))
      << "the second player's test ended early";
  RemoveTheTeammateFromHerSeat(game, *LevelPageTeamPanel(), mira.roleId);
  EXPECT_FALSE(TeamSys::Instance().IsInTeam());

  OpenGodTree(game);
  GodTreeMainUI* window = UISys::Mgr().GetWindow<GodTreeMainUI>();
  game.WaitFor([&] { return window->MakeTeam() != nullptr; }, "the god tree's team seats");
  ASSERT_TRUE(InviteFromTheEmptySeat(game, *window->MakeTeam(), mira.roleId)) << "the second player's test ended early";
  EXPECT_TRUE(Open<GodTreeMainUI>()) << "the captain stays on the god tree";
  EXPECT_EQ(SelectChapterDataMgr::Instance().CurChapterType, kChapterTypeGodTree);
  game.Screenshot("team-after-removal-veteran");
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
}

// Run by the test above as the second player, in a client of its own against the first test's server.
TEST_F(GameTest, TheRemovedPlayerJoinsTheCaptainsGodTreeTeam) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  LoginByTaps(game, SecondPlayer::kAccount, SecondPlayer::kPassword);
  TakeTheInvitationFromTheLevelPage(game);
  game.WaitForServer([] { return !TeamSys::Instance().IsInTeam(); }, "her removal");

  TakeTheInvitationFromTheLevelPage(game);
  game.WaitFor([] { return Open<GodTreeMainUI>(); }, "the god tree of the team");
  EXPECT_EQ(SelectChapterDataMgr::Instance().CurChapterType, kChapterTypeGodTree);
  game.Step(30);
  game.Screenshot("team-after-removal-mira");
}

}  // namespace
}  // namespace LumoGame::testing
