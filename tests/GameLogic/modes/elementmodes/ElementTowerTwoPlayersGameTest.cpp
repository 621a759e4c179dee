// Two players climb today's element tower in one team, each in a client of its own on one server, by taps: the
// veteran invites Mira from the team-boss chapters' empty seat, and then starts the tower from the "More" list, which
// takes both into one battle. Each gets the skill choice of its own battle, with the skills listed; each takes them
// with the start button (a team's choice counts down and does not hold the battle), and both play the floor to its
// won result, felling its foes as fast as one player alone does.

#include <gtest/gtest.h>

#include <string>

#include "../../social/teaminvite/InviteSteps.h"
#include "../endless/PveGameSteps.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/PauseUISkillItem.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameLogic/modes/elementteam/ElementTeamDataMgr.h"
#include "GameLogic/modes/elementteam/ElementTeamQuickSkillUI.h"
#include "GameLogic/modes/teamboss/ExperienceHellUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "devserver/DevServer.h"
#include "devserver/GameService.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kSecondPlayer = "GameTest.TheSecondPlayerClimbsTheElementTowerInTheVeteransTeam";
constexpr uint32_t kTowerVeteranUin = 10001;
// The team-boss chapters' first level, whose window shows the team's seats.
constexpr int32_t kTowerTeamLevel = 4041;
// Alone, the veteran fells the floor's foes (six of them, on the clock of their waves) and its guard in about 64
// seconds of the battle; a team of two, each as strong, takes no longer.
constexpr float kSoloSeconds = 70.0f;

struct TowerResult {
  int kills = 0;
  float seconds = 0;
};

// In the tower's battle: the skill choice lists this player's own offer and takes it with the start button; then
// the floor is played to its result.
TowerResult ClimbTheTowersFloor(Game& game, const std::string& name) {
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().IsLevelLoaded(); },
                     "the team's tower battle");
  EXPECT_TRUE(BattleSys::Instance().IsMulti()) << "one battle for both";
  game.WaitFor([] { return Open<ElementTeamQuickSkillUI>(); }, "the tower's skill choice");
  game.WaitForServer([] { return UISys::Mgr().GetWindow<ElementTeamQuickSkillUI>()->SkillItems().size() == 3; },
                     "the offered skills listed");
  for (const PauseUISkillItem* item : UISys::Mgr().GetWindow<ElementTeamQuickSkillUI>()->SkillItems())
    EXPECT_TRUE(item->gameObject()->ActiveInHierarchy()) << "a skill without its row";
  game.Step(10);
  game.Screenshot("elementtower-two-" + name + "-skills");
  game.Tap("ElementTeamQuickSkillUI/m_btnStart");
  game.WaitForServer([] { return !Open<ElementTeamQuickSkillUI>(); }, "the skills taken");
  EXPECT_EQ(BattleSys::Instance().XYSkillList.size(), 3u);
  PlayToResult(game);
  game.Step(90);
  game.Screenshot("elementtower-two-" + name + "-result");
  BattleResultUI* result = UISys::Mgr().GetWindow<BattleResultUI>();
  EXPECT_TRUE(result->IsWin());
  engine::Node* kills = result->gameObject()->FindByName("m_textKillNum");
  EXPECT_NE(kills, nullptr);
  const auto* label = kills ? kills->GetComponent<engine::ui::Text>() : nullptr;
  return {.kills = label ? std::stoi(label->GetText()) : 0, .seconds = BattleSys::Instance().GetShownBattleTime()};
}

TEST_F(GameTest, TwoPlayersClimbTheElementTowerInOneTeam) {
  game.Start();
  const SecondPlayer mira = GiveTheSecondPlayerARole(game, [](devserver::StoredRole&) {});
  LoginVeteranByTaps(game);
  game.StartSecondClient(kSecondPlayer);
  ASSERT_TRUE(WaitForTheSecondPlayer(game, mira)) << "the second player's test ended early";
  game.WaitForServer([] { return ElementTeamDataMgr::Instance().GetTodayTower() != 0; }, "today's tower");

  TapChallenge(game, 113);
  game.WaitFor([] { return Open<ExperienceHellUI>(); }, "the team-boss chapters");
  ExperienceHellUI* window = UISys::Mgr().GetWindow<ExperienceHellUI>();
  game.WaitFor([&] { return window->SelectLevelID() == kTowerTeamLevel && window->MakeTeamPanel() != nullptr; },
               "the first chapter's first level and its seats");
  ASSERT_TRUE(InviteFromTheEmptySeat(game, *window->MakeTeamPanel(), mira.roleId))
      << "the second player's test ended early";
  ASSERT_TRUE(TeamSys::Instance().IsTeammate(mira.roleId));

  RoleMoreUI::Show();  // the role page's "More" button
  game.TapText("Element tower");
  const TowerResult own = ClimbTheTowersFloor(game, "veteran");
  EXPECT_GT(own.kills, 0);
  EXPECT_LE(own.seconds, kSoloSeconds) << own.kills << " kills";
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
  EXPECT_EQ(game.Server().Accounts().RoleOf(kTowerVeteranUin, 1)->elementModes.elementTeam.battles, 1);
  EXPECT_EQ(game.Server().Accounts().RoleOf(mira.uin, 1)->elementModes.elementTeam.battles, 1);
}

// Run by the test above as the second player, in a client of its own against the first test's server.
TEST_F(GameTest, TheSecondPlayerClimbsTheElementTowerInTheVeteransTeam) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  LoginByTaps(game, SecondPlayer::kAccount, SecondPlayer::kPassword);
  TakeTheInvitationFromTheLevelPage(game);
  game.WaitFor([] { return Open<ExperienceHellUI>(); }, "the team boss of the team");
  const TowerResult own = ClimbTheTowersFloor(game, "mira");
  EXPECT_LE(own.seconds, kSoloSeconds) << own.kills << " kills";
}

}  // namespace
}  // namespace LumoGame::testing
