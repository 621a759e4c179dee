// Two players team up on the team road, each in a client of its own on one server, by taps: the veteran opens the
// elite chapters, invites Mira from the online players, and Mira, in the second client, takes the invitation from
// her level page; both then play in one team, the veteran as its captain.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "../teaminvite/InviteSteps.h"
#include "Engine/scene/Node.h"
#include "GameLogic/friend/ContactsData.h"
#include "GameLogic/home/GameMainUI.h"
#include "GameLogic/team/TeamInviteInfoUI.h"
#include "GameLogic/team/TeamSys.h"
#include "GameLogic/teaminvite/InviteTeammateUI.h"
#include "GameLogic/testing/GameFixture.h"
#include "GameLogic/testing/HomeSteps.h"
#include "GameLogic/ui/UISys.h"
#include "devserver/DevServer.h"
#include "devserver/GameService.h"
#include "devserver/SampleData.h"
#include "devserver/StageProgress.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kSecondPlayer = "GameTest.TheSecondPlayerTakesTheVeteransInvitationToTheTeamRoad";

template <class T>
bool Open() {
  return UISys::Mgr().CheckWindowValid<T>();
}

engine::Node* HomeNode(const char* name) {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  engine::Node* node = home == nullptr ? nullptr : home->gameObject()->FindByName(name);
  return node != nullptr && node->ActiveInHierarchy() ? node : nullptr;
}

TEST_F(GameTest, TwoPlayersTeamUpOnTheTeamRoad) {
  game.Start();
  // Both have played the whole road: the elite chapters open once the second chapter is cleared, and their levels
  // lie within the gap a team allows.
  const SecondPlayer mira =
      GiveTheSecondPlayerARole(game, [](devserver::StoredRole& role) { devserver::OpenAllStages(role); });
  const uint64_t miraId = mira.roleId;
  constexpr uint32_t kVeteranUin = 10001;
  devserver::StoredRole veteran = *game.Server().Accounts().RoleOf(kVeteranUin, 1);
  devserver::OpenAllStages(veteran);
  game.Server().Accounts().UpdateRole(kVeteranUin, veteran);
  LoginVeteranByTaps(game);

  game.StartSecondClient(kSecondPlayer);
  ASSERT_TRUE(WaitForTheSecondPlayer(game, mira)) << "the second player's test ended early";

  // The elite chapters are the road played in a team: their page shows the team's seats.
  game.TapText("Elite");
  game.WaitFor([] { return HomeNode("m_btnInvite_1") != nullptr; }, "the team's seats");
  game.TapNode(*HomeNode("m_btnInvite_1"));
  game.WaitFor([] { return Open<InviteTeammateUI>(); }, "the invitation window");
  InviteOnlinePlayer(game, miraId, "team-road-veteran-invites");

  game.WaitForServer([&] { return TeamSys::Instance().IsTeammate(miraId) || !game.SecondClientRunning(); },
                     "Mira in the veteran's team");
  ASSERT_TRUE(TeamSys::Instance().IsTeammate(miraId)) << "the second player's test ended early";
  EXPECT_TRUE(TeamSys::Instance().IsSelfCaptain());
  game.Step(30);
  game.Screenshot("team-road-veteran-team");
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
}

// Run by the test above as the second player, in a client of its own against the first test's server.
TEST_F(GameTest, TheSecondPlayerTakesTheVeteransInvitationToTheTeamRoad) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  LoginByTaps(game, SecondPlayer::kAccount, SecondPlayer::kPassword);

  TakeTheInvitationFromTheLevelPage(game, "team-road-mira-invitation");
  EXPECT_FALSE(TeamSys::Instance().IsSelfCaptain());
  game.Step(30);
  game.Screenshot("team-road-mira-member");
}

}  // namespace
}  // namespace LumoGame::testing
