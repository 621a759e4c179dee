// A team-boss battle that a member's game leaves. The veteran and Mira, each in a client of her own, fight the team
// boss's third level together; a few seconds in, Mira's game is killed. The veteran leaves the battle and is back in
// the team-boss window; Mira starts her game again and logs in. She lands at home, in no team and in no battle: the
// veteran's invitation list offers her to invite, she takes his invitation, and the two are a team again. Her
// battle ended unpaid, the stamina it took kept taken, with nothing left for a later server to give back.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Engine/scene/Node.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/modes/teamboss/ExperienceHellUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "TeamBossPairSteps.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kKilledTeammate = "GameTest.TheSecondPlayerFightsUntilHerGameIsKilled";
constexpr const char* kBackTeammate = "GameTest.TheSecondPlayerBackAfterTheKillTakesTheInvitation";

// The veteran leaves the battle as a player does, and closes its result, which takes him back to the team-boss
// window.
void LeaveToTheTeamBossWindow(Game& game) {
  LeaveBattleToResult<BattleResultUI>(game);
  game.WaitForServer([&] { return game.Shown("BattleResultUI/m_btnClose"); }, "the result's close button");
  game.Tap("BattleResultUI/m_btnClose");
  game.WaitForServer([] { return !BattleSys::Instance().IsInBattle() && Open<ExperienceHellUI>(); },
                     "the team-boss window after the battle");
  game.WaitFor([] { return TeamBossWindow()->MakeTeamPanel() != nullptr; }, "the team's seats");
}

TEST_F(GameTest, AMemberWhoseGameWasKilledInATeamBossBattleTeamsUpAgainOnceBack) {
  const SecondPlayer mira = TheVeteranAndMiraInATeam(game, kKilledTeammate);
  ASSERT_NE(mira.roleId, 0u) << "the second player's test ended early";
  const uint32_t cost = devserver::StageStaminaCost(kThirdWarlord);
  const devserver::StoredRole miraBefore = Stored(game, mira.uin);
  game.Tap("ExperienceHellUI/m_rectContainer/m_btnEnter");
  game.WaitForServer([] { return FightingOverTheRelay(); }, "the team's boss battle over the relay");
  // The relay makes frames only once both players are ready: Mira's client fights too.
  game.WaitForServer([] { return RelayFramesRun() >= 90; }, "three seconds of the battle");
  ASSERT_TRUE(game.SecondClientRunning()) << "the second player's test ended early";
  game.KillSecondClient();
  game.Screenshot("team-kill-veteran-alone");

  LeaveToTheTeamBossWindow(game);
  game.StartSecondClient(kBackTeammate);
  ASSERT_TRUE(WaitForTheSecondPlayer(game, mira)) << "Mira is not back";
  // She is free: the invitation list offers her, and she joins from her level page.
  ASSERT_TRUE(InviteFromTheEmptySeat(game, *TeamBossWindow()->MakeTeamPanel(), mira.roleId));
  game.WaitForServer([&] { return TipShows(kUrged) || !game.SecondClientRunning(); }, "Mira's urge");
  game.WaitFor([] { return SeatedTeammates() == 1; }, "Mira in her seat again");
  game.Screenshot("team-kill-veteran-team-again");
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";

  const devserver::StoredRole miraAfter = Stored(game, mira.uin);
  EXPECT_EQ(miraAfter.stamina, miraBefore.stamina - cost) << "a battle left keeps the stamina it took";
  EXPECT_EQ(miraAfter.gold, miraBefore.gold) << "a battle left with the game pays nothing";
  EXPECT_FALSE(miraAfter.teamBattle) << "nothing left for a later server to give back";
}

// Run by the test above as the second player: she joins the team and its battle, and fights until her game is
// killed.
TEST_F(GameTest, TheSecondPlayerFightsUntilHerGameIsKilled) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  MiraInTheVeteransTeam(game);
  game.WaitForServer([] { return FightingOverTheRelay(); }, "the team's boss battle over the relay");
  game.WaitForServer([] { return false; }, "her game's end");
}

// Run by the test above as the second player, on the folder of her killed game: she logs in again and lands at home,
// in no team, and takes the veteran's invitation.
TEST_F(GameTest, TheSecondPlayerBackAfterTheKillTakesTheInvitation) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  SecondPlayerLogsInAgainByTaps(game);
  game.WaitForServer([] { return AtHome(); }, "home after the kill");
  game.WaitForAnswers();
  game.Step(60);
  EXPECT_FALSE(TeamSys::Instance().IsInTeam());
  game.Screenshot("team-kill-mira-back-home");
  TakeTheInvitationFromTheLevelPage(game, "team-kill-mira-invited");
  game.WaitFor([] { return Open<ExperienceHellUI>(); }, "the team boss of the team");
  game.WaitFor([] { return SeatedTeammates() == 1; }, "the veteran in his seat");
  game.Screenshot("team-kill-mira-team-again");
  game.Tap("ExperienceHellUI/m_rectContainer/m_goTeammate/m_btnUrge");
}

}  // namespace
}  // namespace LumoGame::testing
