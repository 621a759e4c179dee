// Mira, who has just made her role, is invited by a friend, and while the invitation waits she gives herself the
// whole road by the development server's console, whose announcements stand over her home while the invitation
// runs out. Once she has closed them, her level page shows no "Invites" button, as her invitations window shows no
// invitation.

#include <gtest/gtest.h>

#include <string>

#include "Engine/scene/Node.h"
#include "GameLogic/framework/testing/ConsoleSteps.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/social/team/TeamSys.h"
#include "SampleInvitation.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

// The experience that takes a new role to about level 25, among the sample friends who invite.
constexpr uint32_t kExperienceNearTheSamples = 75000;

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

TEST_F(GameTest, AnInvitationThatRunsOutUnderTheConsolesAnnouncementsLeavesNoInvitesButton) {
  game.Start();
  game.Server().Game().SetGmAllowed(true);
  game.LoginAs(SecondPlayer::kAccount, SecondPlayer::kPassword, "Loopback", "Mira");
  game.SkipOpeningStoryAndBattle();  // a new role's story comes first
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.WaitForAnswers();
  ConsoleLine(game, "addexp " + std::to_string(kExperienceNearTheSamples), "addexp ok");
  CloseTheAnnouncements(game);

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
  // The invitation's thirty seconds pass under the announcements.
  game.WaitFor([] { return TeamSys::Instance().GetAllInviteList().empty(); }, "the invitation run out", 3000);
  EXPECT_GT(AnnouncementsOpen(), 0u) << "the invitation ran out under the announcements";
  UISys::Mgr().CloseWindow<GMPanel>();

  CloseTheAnnouncements(game);
  game.WaitForAnswers();
  game.Step(30);
  game.Screenshot("invite-runs-out-home");
  ASSERT_NE(InvitesButtonOnTheLevelPage(), nullptr);
  EXPECT_FALSE(InvitesButtonOnTheLevelPage()->ActiveInHierarchy())
      << "no \"Invites\" button once no invitation is left";
}

}  // namespace
}  // namespace LumoGame::testing
