// A team invitation is seen wherever it comes, by taps: at home on another page, under a window over home, in a
// battle, in the god tree's window and there right after a team has ended, each time the "Invites" button shows where
// a tap reaches it. And with two clients on one server: Mira turns her level page to Elite, the veteran invites her
// from the god tree's seat, and she sees the page's "Invites" button, taps it, and her first accept puts her in his
// team. An Accept pressed as the invitation runs out is not lost to the time-out passing under the finger.

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "../../homeroad/road/RoadSteps.h"
#include "../../modes/endless/PveGameSteps.h"
#include "../../modes/godtree/GodTreeGameSteps.h"
#include "../teaminvite/InviteSteps.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/UiCommon.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameLogic/modes/godtree/GodTreeMainUI.h"
#include "GameLogic/modes/godtree/GodTreeMakeTeamUI.h"
#include "GameLogic/social/team/TeamInviteInfoUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/CSPkg.h"
#include "GameProto/net/Level.h"
#include "SampleInvitation.h"
#include "devserver/frame/GameService.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kInvitedOnElite = "GameTest.TheSecondPlayerTakesAnInvitationThatComesWhileHerHomeShowsElite";
constexpr int32_t kElite = 2;

MainLevelPage* LevelPage() {
  auto* home = UISys::Mgr().GetWindow<GameMainUI>();
  return home == nullptr ? nullptr : dynamic_cast<MainLevelPage*>(home->GetChildPage(BtnChallenge));
}

// A sample friend invites the veteran to the god tree's first difficulty, as the server sends it. The client's answer
// to the friend's last invitation, a refusal above all, which has no answer, reaches the server when its loop comes
// to it: sent before that, the next invitation would be the one that the late refusal takes, and an accept of it would
// find none. It is sent once the server has the last one's answer. (Each game test runs in a process of its own.)
void PushAnInvitation(Game& game) {
  static uint64_t lastInviter = 0;
  if (lastInviter != 0) {
    game.WaitForServer([&] { return !ServerHoldsInvitationFrom(game.Server().Game(), lastInviter); },
                       "the server's reading of the answer to the last invitation");
  }
  lastInviter = InviteFromASample(game.Server().Game(), 9401, 1);
  ASSERT_NE(lastInviter, 0u) << "a sample friend near the veteran's level";
  game.WaitForServer([] { return !TeamSys::Instance().GetAllInviteList().empty(); }, "the invitation");
}

engine::Node& LevelPageInvites() { return LevelPage()->Require("TopLayer/m_btnTeamInvite"); }

engine::Node& GodTreeInvites() {
  return *UISys::Mgr().GetWindow<GodTreeMainUI>()->gameObject()->FindByName("m_btnTeamInvite");
}

// The "Invites" button shows where a tap reaches it and opens the invitation's row, which the player accepts, or
// refuses, which leaves the button hidden.
void AnswerByTheInvitesButton(Game& game, engine::Node& button, const std::string& screenshot, bool accept) {
  game.WaitFor([&] { return button.ActiveInHierarchy(); }, "the invitations button");
  // The waiting window of an answer still on its way (a battle's report, say) lies over the whole screen for a
  // moment, as long as the server takes: a tap then waits, and the check is of what the page draws over the button.
  game.WaitForAnswers();
  game.Step(10);
  game.Screenshot(screenshot);
  ExpectATapReaches(game, button);
  game.TapNode(button);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<TeamInviteInfoUI>(); }, "the invitations");
  game.WaitFor([] { return !UISys::Mgr().GetWindow<TeamInviteInfoUI>()->Items().empty(); }, "the invitation row");
  game.Step(10);
  TeamInviteInfoUIItem& row = *UISys::Mgr().GetWindow<TeamInviteInfoUI>()->Items().front();
  if (accept) {
    game.TapNode(*row.gameObject()->FindByName("m_btnAccept"));
    game.WaitForServer([] { return TeamSys::Instance().IsInTeam(); }, "the friend's team");
    return;
  }
  game.TapNode(*row.gameObject()->FindByName("m_btnRefuse"));
  game.WaitFor([] { return TeamSys::Instance().GetAllInviteList().empty(); }, "the invitation refused");
  game.TapNode(*UISys::Mgr().GetWindow<TeamInviteInfoUI>()->gameObject()->FindByName("m_btnClose"));
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<TeamInviteInfoUI>(); }, "the invitations closed");
  game.Step(5);
  EXPECT_FALSE(button.ActiveInHierarchy()) << "no invitation left";
}

TEST_F(GameTest, AnInvitationIsSeenWhereverItComes) {
  LoginVeteran(game, [](devserver::StoredRole& role) { role.godTree = {.warShenJi = 1, .tickets = 1}; });
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.WaitForAnswers();
  game.Step(30);

  // On another page of home: the level page shows it once the player comes back to it.
  game.TapText("Role");
  game.Step(30);
  PushAnInvitation(game);
  game.Step(30);
  game.TapText("Battle");
  AnswerByTheInvitesButton(game, LevelPageInvites(), "invite-arrival-back-from-another-page", false);

  // Under a window over home: the level page shows it once the window is closed.
  RoleMoreUI::Show();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<RoleMoreUI>(); }, "the more window");
  PushAnInvitation(game);
  game.Step(30);
  game.Tap("RoleMoreUI/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<RoleMoreUI>(); }, "the more window closed");
  AnswerByTheInvitesButton(game, LevelPageInvites(), "invite-arrival-under-a-window", false);

  // In a battle and on its result: home shows it when the player is back, while it waits.
  EnterSelectedStage(game);
  PushAnInvitation(game);
  game.Step(30);
  QuitThroughPause(game);
  LeaveThroughTheResult(game, "invite-arrival-battle-result");
  AnswerByTheInvitesButton(game, LevelPageInvites(), "invite-arrival-after-a-battle", false);

  // In the god tree's window, which has a button of its own; taken, and the team left again.
  OpenGodTree(game);
  PushAnInvitation(game);
  AnswerByTheInvitesButton(game, GodTreeInvites(), "invite-arrival-god-tree", true);
  game.WaitForNode("GodTreeMainUI/bottom/m_btnLeave");
  game.Tap("GodTreeMainUI/bottom/m_btnLeave");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<ButtonTipTitleConfirmUI>(); }, "the leave confirmation");
  game.Step(10);
  game.Tap("ButtonTipTitleConfirmUI/bkg/BtnGrid/btn1");
  game.WaitForServer([] { return !TeamSys::Instance().IsInTeam(); }, "the team left");

  // Right after the team has ended.
  game.Step(30);
  PushAnInvitation(game);
  AnswerByTheInvitesButton(game, GodTreeInvites(), "invite-arrival-after-a-team", false);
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

namespace LumoGame::testing {
namespace {

// The invitation's row, at home, from the level page's "Invites" button.
TeamInviteInfoUIItem& OpenTheInvitationsRow(Game& game) {
  game.WaitFor([] { return LevelPageInvites().ActiveInHierarchy(); }, "the invitations button");
  game.TapNode(LevelPageInvites());
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<TeamInviteInfoUI>(); }, "the invitations");
  game.WaitFor([] { return !UISys::Mgr().GetWindow<TeamInviteInfoUI>()->Items().empty(); }, "the invitation row");
  return *UISys::Mgr().GetWindow<TeamInviteInfoUI>()->Items().front();
}

// The finger goes down on the row's Accept while the invitation still waits, a frame or two before it runs out, stays
// down while its time passes, which leaves the invitation waiting for it, and lifts: on the button, a tap; away from
// it, no answer.
void PressAcceptAcrossTheTimeOut(Game& game, TeamInviteInfoUIItem& row, bool liftOnTheButton) {
  const float due = TeamSys::Instance().GetAllInviteList().front()->m_timer->TriggerTime();
  engine::Node& accept = *row.gameObject()->FindByName("m_btnAccept");
  game.ScrollIntoView(accept);
  // Thirty seconds are a whole number of frames, so the time-out falls on a frame's time but for the rounding of the
  // clocks, which a sum of the test's own does not repeat to the last bit: a frame ahead, it has taken the frame of
  // the time-out for the one before it in about a fifth of the frames an invitation can come in. Two frames ahead,
  // the next frame is a whole frame short of the time-out.
  while (GameTime::time + 2 * GameTime::deltaTime < due) game.Step();
  const engine::Rect rect = engine::ui::RectTransform::Of(accept).WorldRect();
  const glm::vec2 point{rect.x + rect.w / 2, engine::ui::UiScreen::Size().y - (rect.y + rect.h / 2)};
  ASSERT_EQ(TeamSys::Instance().GetAllInviteList().size(), 1u) << "the finger goes down before the time-out";
  auto& events = engine::ui::EventSystem::Current();
  events.Pointer(0, engine::ui::PointerPhase::Down, point);
  game.Step(6);
  ASSERT_GT(GameTime::time, due) << "the invitation's time is over while the finger is down";
  ASSERT_EQ(TeamSys::Instance().GetAllInviteList().size(), 1u) << "the time-out waits for the finger";
  events.Pointer(0, engine::ui::PointerPhase::Up, liftOnTheButton ? point : glm::vec2{point.x, 40});
  game.Step();
}

// A player who presses Accept as the invitation runs out joins the team: the time-out waited for the finger. One
// who lifts the finger away from the button has answered nothing, and the invitation is refused then.
TEST_F(GameTest, AnAcceptPressedAsTheInvitationRunsOutIsNotLost) {
  LoginVeteran(game, [](devserver::StoredRole& role) { role.godTree = {.warShenJi = 1, .tickets = 1}; });
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.WaitForAnswers();
  game.Step(30);

  PushAnInvitation(game);
  PressAcceptAcrossTheTimeOut(game, OpenTheInvitationsRow(game), false);
  game.WaitFor([] { return TeamSys::Instance().GetAllInviteList().empty(); }, "the invitation refused once lifted");
  EXPECT_FALSE(TeamSys::Instance().IsInTeam());
  game.WaitFor([] { return UISys::Mgr().GetWindow<TeamInviteInfoUI>()->Rows().empty(); }, "no row left");
  game.TapNode(*UISys::Mgr().GetWindow<TeamInviteInfoUI>()->gameObject()->FindByName("m_btnClose"));
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<TeamInviteInfoUI>(); }, "the invitations closed");

  PushAnInvitation(game);
  PressAcceptAcrossTheTimeOut(game, OpenTheInvitationsRow(game), true);
  ASSERT_FALSE(UISys::Mgr().CheckWindowValid<TeamInviteInfoUI>()) << "the tap was an accept, which closes the window";
  game.WaitForServer([] { return TeamSys::Instance().IsInTeam(); }, "the team of the invitation accepted");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GodTreeMainUI>(); }, "the god tree of the team");
  game.Step(30);
  game.Screenshot("invite-accept-pressed-as-it-runs-out");
}

}  // namespace
}  // namespace LumoGame::testing
