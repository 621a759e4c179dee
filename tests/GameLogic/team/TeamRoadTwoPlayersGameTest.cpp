// Two players team up on the team road, each in a client of its own on one server, by taps: the veteran opens the
// elite chapters, invites Mira from the online players, and Mira, in the second client, takes the invitation from
// her level page; both then play in one team, the veteran as its captain.

#include <gtest/gtest.h>

#include <string>
#include <utility>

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
constexpr const char* kMirasAccount = "mira";
constexpr const char* kMirasPassword = "silk-road";

template <class T>
bool Open() {
  return UISys::Mgr().CheckWindowValid<T>();
}

engine::Node* HomeNode(const char* name) {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  engine::Node* node = home == nullptr ? nullptr : home->gameObject()->FindByName(name);
  return node != nullptr && node->ActiveInHierarchy() ? node : nullptr;
}

// Mira has played the whole road, as the veteran has, on an account of her own: the level gap lets them team up.
// Answers her account's number and her role id.
std::pair<uint32_t, uint64_t> GiveMiraTheVeteransRoad(Game& game) {
  devserver::AccountStore& accounts = game.Server().Accounts();
  const uint32_t uin = accounts.Authenticate(kMirasAccount, kMirasPassword)->uin;
  std::optional<devserver::StoredRole> created = accounts.CreateRole(uin, 1, "Mira", 2);
  EXPECT_TRUE(created.has_value());
  devserver::StoredRole mira = devserver::Samples().veteran;
  mira.roleId = created->roleId;
  mira.worldId = 1;
  mira.name = "Mira";
  mira.bodyType = 2;
  mira.friends = {};
  devserver::OpenAllStages(mira);         // the elite chapters open once the second chapter is cleared
  mira.createTime = created->createTime;  // a role of today, whom the store review does not ask yet
  mira.tourStart = created->tourStart;
  accounts.UpdateRole(uin, mira);
  return {uin, mira.roleId};
}

TEST_F(GameTest, TwoPlayersTeamUpOnTheTeamRoad) {
  game.Start();
  const auto [miraUin, miraId] = GiveMiraTheVeteransRoad(game);
  constexpr uint32_t kVeteranUin = 10001;
  devserver::StoredRole veteran = *game.Server().Accounts().RoleOf(kVeteranUin, 1);
  devserver::OpenAllStages(veteran);
  game.Server().Accounts().UpdateRole(kVeteranUin, veteran);
  LoginVeteranByTaps(game);

  game.StartSecondClient(kSecondPlayer);
  game.WaitForServer(
      [&] {
        return game.Server().Game().WithRoleConnection(miraUin, miraId, [](auto&) {}) || !game.SecondClientRunning();
      },
      "Mira in the game");
  ASSERT_TRUE(game.SecondClientRunning()) << "the second player's test ended early";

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
  game.Authenticate(kMirasAccount, kMirasPassword);
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return Open<GameMainUI>(); }, "the home window");
  game.WaitForAnswers();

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
