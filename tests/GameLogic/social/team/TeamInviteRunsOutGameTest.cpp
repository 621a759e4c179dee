// Mira, who has just made her role, is invited by a friend, and while the invitation waits she gives herself the
// whole road by the development server's console, whose announcements stand over her home while the invitation
// runs out. Once she has closed them, her level page shows no "Invites" button, as her invitations window shows no
// invitation. And with two clients on one server: the veteran invites her from his elite chapter's online players
// as soon as her console has opened the elite chapters, and the invitation runs out under the announcements that
// followed; the veteran hears that it did, and her level page and her invitations window again agree that none is
// left.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../teaminvite/InviteSteps.h"
#include "Engine/scene/Node.h"
#include "GameLogic/framework/testing/ConsoleSteps.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/social/team/TeamInviteInfoUI.h"
#include "GameLogic/social/team/TeamPanelActions.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameLogic/social/teaminvite/InviteTeammateUI.h"
#include "SampleInvitation.h"
#include "devserver/frame/GameService.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

// The experience that takes a new role to about level 25, among the sample friends who invite and within the
// veteran's team gap.
constexpr uint32_t kExperienceNearTheSamples = 75000;
constexpr const char* kInvitedUnderTheAnnouncements =
    "GameTest.TheSecondPlayersInvitationRunsOutUnderTheAnnouncementsOfHerUnlock";

engine::Node* InvitesButtonOnTheLevelPage() {
  auto* home = UISys::Mgr().GetWindow<GameMainUI>();
  auto* page = home == nullptr ? nullptr : dynamic_cast<MainLevelPage*>(home->GetChildPage(BtnChallenge));
  return page == nullptr ? nullptr : &page->Require("TopLayer/m_btnTeamInvite");
}

// How many of the windows that announce what the console opened stand over home.
size_t AnnouncementsOpen() {
  size_t open = 0;
  for (const char* window : {"UnlockSkillUI", "UnlockNewChapterUI", "FuncOpenUI", "LevelUpUI", "TargetGiftUI"}) {
    if (UISys::Mgr().GetUIWindowByType(window) != nullptr) ++open;
  }
  return open;
}

// Mira logs in on a new role, whose story she skips, and takes by the console the experience of the levels near the
// sample friends and the veteran, closing what it announces: she stands at home, her elite chapters still shut.
void MiraNewAtHomeNearTheSamples(Game& game) {
  game.LoginAs(SecondPlayer::kAccount, SecondPlayer::kPassword, "Loopback", "Mira");
  game.SkipOpeningStoryAndBattle();  // a new role's story comes first
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.WaitForAnswers();
  ConsoleLine(game, "addexp " + std::to_string(kExperienceNearTheSamples), "addexp ok");
  CloseTheAnnouncements(game);
}

// The invitations window, opened as the "Invites" button opens it.
TeamInviteInfoUI& OpenTheInvitations(Game& game) {
  TeamPanelActions::OpenInvites();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<TeamInviteInfoUI>(); }, "the invitations");
  game.Step(10);
  return *UISys::Mgr().GetWindow<TeamInviteInfoUI>();
}

// The window lists no invitation and says so.
bool NoInvitationListed(const TeamInviteInfoUI& invitations) {
  const engine::Node* none = invitations.gameObject()->FindByName("m_textNoInvite");
  return invitations.Rows().empty() && invitations.Items().empty() && none != nullptr && none->ActiveInHierarchy();
}

// The invitation's thirty seconds pass under the announcements; once the player has closed the console and them, her
// level page shows no "Invites" button, and her invitations window lists no invitation either.
void RunsOutUnderTheAnnouncementsAndLeavesNone(Game& game, const std::string& screenshots) {
  game.WaitFor([] { return TeamSys::Instance().GetAllInviteList().empty(); }, "the invitation run out", 3000);
  EXPECT_GT(AnnouncementsOpen(), 0u) << "the invitation ran out under the announcements";
  UISys::Mgr().CloseWindow<GMPanel>();

  CloseTheAnnouncements(game);
  game.WaitForAnswers();
  game.Step(30);
  game.Screenshot(screenshots + "-home");
  ASSERT_NE(InvitesButtonOnTheLevelPage(), nullptr);
  EXPECT_FALSE(InvitesButtonOnTheLevelPage()->ActiveInHierarchy())
      << "no \"Invites\" button once no invitation is left";
  const TeamInviteInfoUI& invitations = OpenTheInvitations(game);
  game.Screenshot(screenshots + "-invitations");
  EXPECT_TRUE(NoInvitationListed(invitations)) << "the invitations window lists none either";
}

TEST_F(GameTest, AnInvitationThatRunsOutUnderTheConsolesAnnouncementsLeavesNoInvitesButton) {
  game.Start();
  game.Server().Game().SetGmAllowed(true);
  MiraNewAtHomeNearTheSamples(game);

  ASSERT_NE(InviteFromASample(game.Server().Game(), 9011, 2), 0u) << "a sample friend near Mira's level";
  game.WaitForServer([] { return !TeamSys::Instance().GetAllInviteList().empty(); }, "the invitation");
  game.WaitFor(
      [] { return InvitesButtonOnTheLevelPage() != nullptr && InvitesButtonOnTheLevelPage()->ActiveInHierarchy(); },
      "the invitations button");
  // As a player takes it: the console stays open over home while the announcements queue behind it.
  EnterConsoleLine(game, "unlockalllevel");
  game.WaitFor([] { return AnnouncementsOpen() > 0; }, "the announcements");
  game.Screenshot("invite-runs-out-announcements");
  EXPECT_GT(AnnouncementsOpen(), 0u) << "what the console opened is announced over home";
  RunsOutUnderTheAnnouncementsAndLeavesNone(game, "invite-runs-out");
}

TEST_F(GameTest, AnotherPlayersInvitationThatRunsOutUnderTheUnlocksAnnouncementsLeavesNoInvitesButton) {
  game.Start();
  game.Server().Game().SetGmAllowed(true);
  devserver::AccountStore& accounts = game.Server().Accounts();
  const uint32_t veteranUin = accounts.Authenticate("veteran", "veteran")->uin;
  devserver::StoredRole veteran = *accounts.RoleOf(veteranUin, 1);
  devserver::OpenAllStages(veteran);
  accounts.UpdateRole(veteranUin, veteran);
  LoginVeteranByTaps(game);
  game.StartSecondClient(kInvitedUnderTheAnnouncements);
  const SecondPlayer mira = WaitForTheSecondPlayersOwnRole(game);
  ASSERT_TRUE(WaitForTheSecondPlayer(game, mira)) << "the second player's test ended early";

  // His elite chapter's stage, which her console opens to her: he invites her the moment it has.
  game.TapText("Elite");
  game.WaitFor([] { return InvitesButtonOnTheLevelPage() != nullptr; }, "the level page");
  game.Step(30);
  const uint32_t eliteStage = SelectChapterDataMgr::Instance().CurSelectLevelId;
  game.WaitForServer(
      [&] {
        const std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(mira.uin, 1);
        return (role && devserver::StageReached(*role, eliteStage)) || !game.SecondClientRunning();
      },
      "the elite chapters opened to Mira");
  ASSERT_TRUE(game.SecondClientRunning()) << "the second player's test ended early";
  MainLevelPage* page = dynamic_cast<MainLevelPage*>(UISys::Mgr().GetWindow<GameMainUI>()->GetChildPage(BtnChallenge));
  game.WaitFor([&] { return page->MakeTeamPanel() != nullptr; }, "the team's seats");
  engine::Node* seat = page->MakeTeamPanel()->gameObject()->FindByName("m_btnInvite_1");
  ASSERT_NE(seat, nullptr);
  game.TapNode(*seat);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<InviteTeammateUI>(); }, "the invitation window");
  InviteOnlinePlayer(game, mira.roleId, "invite-runs-out-veteran-invites");
  game.WaitForServer([&] { return TeamSys::Instance().GetInviteCoolTime(mira.roleId) != 0; }, "the invitation sent");

  // Her client refuses the invitation once its time has run out, which ends his wait for her.
  EXPECT_TRUE(game.WaitForTheSecondPlayersDeed([&] { return TeamSys::Instance().GetInviteCoolTime(mira.roleId) == 0; },
                                               "the invitation run out"))
      << "the second player's test failed";
  EXPECT_FALSE(TeamSys::Instance().IsInTeam());
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
}

// Run by the test above as the second player, in a client of its own against the first test's server.
TEST_F(GameTest, TheSecondPlayersInvitationRunsOutUnderTheAnnouncementsOfHerUnlock) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  MiraNewAtHomeNearTheSamples(game);

  // The console stays open over home while the announcements of what it opened queue behind it, and the veteran's
  // invitation comes under them.
  EnterConsoleLine(game, "unlockalllevel");
  game.WaitFor([] { return AnnouncementsOpen() > 0; }, "the announcements");
  game.WaitForServer([] { return !TeamSys::Instance().GetAllInviteList().empty(); }, "the veteran's invitation");
  game.Step(10);
  game.Screenshot("invite-runs-out-mira-invited");
  ASSERT_NE(InvitesButtonOnTheLevelPage(), nullptr);
  EXPECT_TRUE(InvitesButtonOnTheLevelPage()->ActiveInHierarchy()) << "the invitation counted under the announcements";
  RunsOutUnderTheAnnouncementsAndLeavesNone(game, "invite-runs-out-mira");
}

}  // namespace
}  // namespace LumoGame::testing
