// Two players fight the team boss together, each in a client of its own on one server, by taps: the veteran opens
// the team-boss chapters on the first chapter's third level, invites Mira from the empty seat, and Mira takes the
// invitation, which names that level, from her level page, which brings her the same window; both heroes stand in
// their seats, the captain starts the fight, both play it to the won result, and each pays the level's stamina and
// is paid.

#include <gtest/gtest.h>

#include "../../social/teaminvite/InviteSteps.h"
#include "../endless/PveGameSteps.h"
#include "Engine/scene/Node.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/modes/teamboss/ExperienceHellUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "TeamBossSamples.h"
#include "devserver/frame/GameService.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kSecondPlayer = "GameTest.TheSecondPlayerFightsTheTeamBossInTheVeteransTeam";
constexpr uint32_t kVeteranUin = 10001;
constexpr uint32_t kStamina = 100;
constexpr uint32_t kThirdWarlord = kWarlordsFirst + 2;

void WonTwoWarlords(devserver::StoredRole& role) {
  role.stageWins[kWarlordsFirst] = 1;
  role.stageWins[kWarlordsFirst + 1] = 1;
  role.stamina = kStamina;
}

devserver::StoredRole Stored(Game& game, uint32_t uin) { return *game.Server().Accounts().RoleOf(uin, 1); }

// Waits for the captain's fight to start and plays it to its won result.
void PlayTheTeamsFight(Game& game, const std::string& screenshot) {
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsLevelLoaded(); },
                     "the team's boss battle");
  EXPECT_TRUE(BattleSys::Instance().IsMulti()) << "one battle for both";
  PlayToResult(game);
  game.Step(90);  // the outcome and the rewards show after the title
  game.Screenshot(screenshot);
  EXPECT_TRUE(UISys::Mgr().GetWindow<BattleResultUI>()->IsWin());
}

TEST_F(GameTest, TwoPlayersFightTheTeamBossToItsResult) {
  game.Start();
  const SecondPlayer mira = GiveTheSecondPlayerARole(game, WonTwoWarlords);
  devserver::StoredRole veteranBefore = Stored(game, kVeteranUin);
  WonTwoWarlords(veteranBefore);
  game.Server().Accounts().UpdateRole(kVeteranUin, veteranBefore);
  LoginVeteranByTaps(game);
  const devserver::StoredRole miraBefore = Stored(game, mira.uin);
  game.StartSecondClient(kSecondPlayer);
  ASSERT_TRUE(WaitForTheSecondPlayer(game, mira)) << "the second player's test ended early";

  TapChallenge(game, 113);
  game.WaitFor([] { return Open<ExperienceHellUI>(); }, "the team-boss chapters");
  ExperienceHellUI* window = UISys::Mgr().GetWindow<ExperienceHellUI>();
  game.WaitFor([&] { return window->SelectLevelID() == kThirdWarlord && window->MakeTeamPanel() != nullptr; },
               "the first chapter's third level and its seats");
  ASSERT_TRUE(InviteFromTheEmptySeat(game, *window->MakeTeamPanel(), mira.roleId))
      << "the second player's test ended early";
  game.Screenshot("teamboss-two-veteran-team");
  EXPECT_EQ(ExpectEachSeatsModelOnItsSeat(*window->MakeTeamPanel()), 2) << "both heroes in their seats";

  game.Tap("ExperienceHellUI/m_rectContainer/m_btnEnter");
  PlayTheTeamsFight(game, "teamboss-two-veteran-result");
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";

  for (const auto& [before, uin] : {std::pair{veteranBefore, kVeteranUin}, std::pair{miraBefore, mira.uin}}) {
    const devserver::StoredRole after = Stored(game, uin);
    EXPECT_EQ(after.stamina, kStamina - devserver::StageStaminaCost(kThirdWarlord)) << after.name;
    EXPECT_GT(after.gold, before.gold) << after.name << " is paid";
  }
  // Home shows the fighting value that the teammate's invitation row and seats read on the server, which pushes it
  // once the battle has paid.
  game.WaitForServer([&] { return CurPlayerData()->FightVal == devserver::RoleFight(Stored(game, kVeteranUin)); },
                     "the fighting value the server reads");
}

// Run by the test above as the second player, in a client of its own against the first test's server.
TEST_F(GameTest, TheSecondPlayerFightsTheTeamBossInTheVeteransTeam) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  LoginByTaps(game, SecondPlayer::kAccount, SecondPlayer::kPassword);
  // The invitation names the level that the captain's fight button starts, not the chapter's first.
  game.WaitForServer([] { return !TeamSys::Instance().GetAllInviteList().empty(); }, "the invitation");
  EXPECT_EQ(TeamSys::Instance().GetAllInviteList().front()->LevelID, static_cast<int32_t>(kThirdWarlord));
  TakeTheInvitationFromTheLevelPage(game);
  game.WaitFor([] { return Open<ExperienceHellUI>(); }, "the team boss of the team");
  ExperienceHellUI* window = UISys::Mgr().GetWindow<ExperienceHellUI>();
  game.WaitFor([&] { return window->MakeTeamPanel() != nullptr; }, "the team's seats");
  game.Step(40);
  game.Screenshot("teamboss-two-mira-team");
  EXPECT_EQ(ExpectEachSeatsModelOnItsSeat(*window->MakeTeamPanel()), 2) << "both heroes in their seats";
  PlayTheTeamsFight(game, "teamboss-two-mira-result");
}

}  // namespace
}  // namespace LumoGame::testing
