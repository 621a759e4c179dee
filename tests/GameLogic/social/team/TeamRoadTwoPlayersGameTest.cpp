// Two players team up on the team road, each in a client of its own on one server, by taps: Mira, in the second
// client, makes a role of her own and is given her road and her level by the development server's console; the
// veteran opens the elite chapters, invites her from the online players, and she takes the invitation from her
// level page; both then play in one team, the veteran as its captain. When she turns an invitation down instead,
// his screen says so at once and he may invite her again.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "../teaminvite/InviteSteps.h"
#include "Engine/scene/Node.h"
#include "GameLogic/framework/testing/ConsoleSteps.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/level/LevelPageMakeTeamUI.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/social/friend/ContactsData.h"
#include "GameLogic/social/team/TeamInviteInfoUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameLogic/social/teaminvite/InviteTeammateUI.h"
#include "devserver/DevServer.h"
#include "devserver/GameService.h"
#include "devserver/StageProgress.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kSecondPlayer = "GameTest.TheSecondPlayerTakesTheVeteransInvitationToTheTeamRoad";
constexpr const char* kRefusingPlayer = "GameTest.TheSecondPlayerTurnsDownTheVeteransInvitation";
constexpr uint32_t kVeteranUin = 10001;
// The widest level gap of a team, as the sample team table gives it, and the experience that takes a new role to
// the veteran's level within it (to about level 25).
constexpr uint32_t kLevelGap = 10;
constexpr uint32_t kMirasExperience = 75000;

template <class T>
bool Open() {
  return UISys::Mgr().CheckWindowValid<T>();
}

engine::Node* HomeNode(const char* name) {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  engine::Node* node = home == nullptr ? nullptr : home->gameObject()->FindByName(name);
  return node != nullptr && node->ActiveInHierarchy() ? node : nullptr;
}

// The level page's team panel, once it is made.
const LevelPageMakeTeamUI* TeamPanel() {
  GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  auto* page = home == nullptr ? nullptr : dynamic_cast<MainLevelPage*>(home->GetChildPage(BtnChallenge));
  return page == nullptr ? nullptr : page->MakeTeamPanel();
}

// Opens the veteran's elite chapters, whose page shows the team's seats, and his invitation window from the empty one.
void OpenTheInvitationWindowOnTheTeamRoad(Game& game) {
  game.TapText("Elite");
  game.WaitFor([] { return HomeNode("m_btnInvite_1") != nullptr; }, "the team's seats");
  game.TapNode(*HomeNode("m_btnInvite_1"));
  game.WaitFor([] { return Open<InviteTeammateUI>(); }, "the invitation window");
}

TEST_F(GameTest, TwoPlayersTeamUpOnTheTeamRoad) {
  game.Start();
  // Both have played the whole road: the elite chapters open once the second chapter is cleared. Mira's client
  // asks the console for her road and her level, which the server answers for developers only.
  game.Server().Game().SetGmAllowed(true);
  devserver::StoredRole veteran = *game.Server().Accounts().RoleOf(kVeteranUin, 1);
  devserver::OpenAllStages(veteran);
  game.Server().Accounts().UpdateRole(kVeteranUin, veteran);
  LoginVeteranByTaps(game);

  game.StartSecondClient(kSecondPlayer);
  const SecondPlayer mira = WaitForTheSecondPlayersOwnRole(game);
  const uint64_t miraId = mira.roleId;
  ASSERT_TRUE(WaitForTheSecondPlayer(game, mira)) << "the second player's test ended early";
  // Her level comes last, and lies within the gap a team allows.
  game.WaitForServer(
      [&] {
        const std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(mira.uin, 1);
        return (role && role->level + kLevelGap >= veteran.level) || !game.SecondClientRunning();
      },
      "Mira's level");
  ASSERT_TRUE(game.SecondClientRunning()) << "the second player's test ended early";

  // The elite chapters are the road played in a team: their page shows the team's seats.
  OpenTheInvitationWindowOnTheTeamRoad(game);
  InviteOnlinePlayer(game, miraId, "team-road-veteran-invites");

  game.WaitForServer([&] { return TeamSys::Instance().IsTeammate(miraId) || !game.SecondClientRunning(); },
                     "Mira in the veteran's team");
  ASSERT_TRUE(TeamSys::Instance().IsTeammate(miraId)) << "the second player's test ended early";
  EXPECT_TRUE(TeamSys::Instance().IsSelfCaptain());
  game.Step(30);
  game.Screenshot("team-road-veteran-team");
  ASSERT_NE(TeamPanel(), nullptr);
  EXPECT_EQ(ExpectEachSeatsModelOnItsSeat(*TeamPanel()), 2) << "both players' models in their seats";
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
}

// Run by the test above as the second player, in a client of its own against the first test's server.
TEST_F(GameTest, TheSecondPlayerTakesTheVeteransInvitationToTheTeamRoad) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  game.LoginAs(SecondPlayer::kAccount, SecondPlayer::kPassword, "Loopback", "Mira");
  game.SkipOpeningStoryAndBattle();  // a new role's story comes first
  game.WaitFor([] { return Open<GameMainUI>(); }, "the home window");
  game.WaitForAnswers();
  // The development server's console gives her the whole road and the experience of the levels the veteran's team
  // asks; each announcement of what opened is closed in turn.
  ConsoleLine(game, "unlockalllevel", "every stage of the main road");
  ConsoleLine(game, "addexp " + std::to_string(kMirasExperience), "addexp ok");
  CloseTheAnnouncements(game);
  game.Screenshot("team-road-mira-home");

  TakeTheInvitationFromTheLevelPage(game, "team-road-mira-invitation");
  EXPECT_FALSE(TeamSys::Instance().IsSelfCaptain());
  game.Step(30);
  game.Screenshot("team-road-mira-member");
  ASSERT_NE(TeamPanel(), nullptr);
  EXPECT_EQ(ExpectEachSeatsModelOnItsSeat(*TeamPanel()), 2) << "both players' models in their seats";
}

}  // namespace
// Mira, on a role of her own level with the road behind her, turns the veteran's invitation down from her level
// page: his screen says so while his invitation window stays open, and her row can be invited again at once, which
// she waits for before her client ends.
TEST_F(GameTest, TwoPlayersOnTheTeamRoadHearAnInvitationTurnedDown) {
  game.Start();
  devserver::AccountStore& accounts = game.Server().Accounts();
  devserver::StoredRole veteran = *accounts.RoleOf(kVeteranUin, 1);
  devserver::OpenAllStages(veteran);
  accounts.UpdateRole(kVeteranUin, veteran);
  const SecondPlayer mira =
      GiveTheSecondPlayerARole(game, [](devserver::StoredRole& role) { devserver::OpenAllStages(role); });
  LoginVeteranByTaps(game);
  game.StartSecondClient(kRefusingPlayer);
  ASSERT_TRUE(WaitForTheSecondPlayer(game, mira)) << "the second player's test ended early";

  OpenTheInvitationWindowOnTheTeamRoad(game);
  InviteOnlinePlayer(game, mira.roleId);
  game.WaitForServer([] { return TipShows("Mira turned down your invitation."); }, "her refusal's tip");
  game.Screenshot("team-road-veteran-invitation-turned-down");
  EXPECT_FALSE(TeamSys::Instance().IsTeammate(mira.roleId));
  InviteOnlinePlayer(game, mira.roleId);  // her row is invitable again
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
}

// Run by the test above as the second player, in a client of its own against the first test's server.
TEST_F(GameTest, TheSecondPlayerTurnsDownTheVeteransInvitation) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  LoginByTaps(game, SecondPlayer::kAccount, SecondPlayer::kPassword);
  TeamInviteInfoUIItem& row = OpenTheInvitationFromTheLevelPage(game);
  game.TapNode(*row.gameObject()->FindByName("m_btnRefuse"));
  game.WaitFor([] { return TeamSys::Instance().GetAllInviteList().empty(); }, "the invitation turned down");
  EXPECT_FALSE(TeamSys::Instance().IsInTeam());
  game.WaitForServer([] { return !TeamSys::Instance().GetAllInviteList().empty(); }, "his next invitation");
}

}  // namespace LumoGame::testing
