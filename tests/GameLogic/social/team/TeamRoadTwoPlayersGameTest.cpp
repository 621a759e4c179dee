// Two players team up on the team road, each in a client of its own on one server, by taps: the veteran opens the
// elite chapters, invites Mira from the online players, and Mira, in the second client, takes the invitation from
// her level page; both then play in one team, the veteran as its captain.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Engine/scene/Node.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/friend/ContactsData.h"
#include "GameLogic/social/team/TeamInviteInfoUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameLogic/social/teaminvite/InviteTeammateUI.h"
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
  game.TapText("Online");
  InviteTeammateUI* invite = UISys::Mgr().GetWindow<InviteTeammateUI>();
  InviteTeammateUIItem* row = nullptr;
  game.WaitForServer(
      [&] {
        for (InviteTeammateUIItem* item : invite->Items()) {
          if (item->Data() != nullptr && item->Data()->roleId == miraId) row = item;
        }
        return row != nullptr && row->State() == InviteTeammateUIState::eInvite;
      },
      "Mira among the online players, invitable");
  game.Step(10);
  game.Screenshot("team-road-veteran-invites");
  game.TapNode(*row->gameObject()->FindByName("m_btnOperation"));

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

  game.WaitForServer([] { return !TeamSys::Instance().GetAllInviteList().empty(); }, "the veteran's invitation");
  game.WaitFor([] { return HomeNode("m_btnTeamInvite") != nullptr; }, "the level page's invitation button");
  game.TapNode(*HomeNode("m_btnTeamInvite"));
  game.WaitFor([] { return Open<TeamInviteInfoUI>(); }, "the invitations");
  game.WaitFor([] { return !UISys::Mgr().GetWindow<TeamInviteInfoUI>()->Items().empty(); }, "the invitation row");
  game.Step(10);
  game.Screenshot("team-road-mira-invitation");
  TeamInviteInfoUIItem* row = UISys::Mgr().GetWindow<TeamInviteInfoUI>()->Items().front();
  game.TapNode(*row->gameObject()->FindByName("m_btnAccept"));

  game.WaitForServer([] { return TeamSys::Instance().IsInTeam(); }, "the veteran's team");
  EXPECT_FALSE(TeamSys::Instance().IsSelfCaptain());
  game.Step(30);
  game.Screenshot("team-road-mira-member");
}

}  // namespace
}  // namespace LumoGame::testing
