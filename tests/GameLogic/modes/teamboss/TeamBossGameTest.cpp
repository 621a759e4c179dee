// The team-boss chapters as the veteran meets them, by taps: the challenge page opens the chapter window with three
// chapters and the coming-soon card, on the third level of the first chapter whose first two levels it has won; a
// fight alone asks first, and once its "don't show" switch is kept the next fight starts at once and is played to
// its win. A sample friend's
// invitation to the chosen level shows in the invitation list with the team-boss outline, and accepting it closes
// the list and joins the friend's team.

#include <gtest/gtest.h>

#include "../../social/teaminvite/InviteSteps.h"
#include "../endless/PveGameSteps.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "Engine/window/Screen.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/platform/SDKCallback.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/modes/teamboss/ExperienceHellUI.h"
#include "GameLogic/modes/teamboss/FirstPassLevelUI.h"
#include "GameLogic/social/rank/PlayerRankUI.h"
#include "GameLogic/social/team/TeamInviteInfoUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "TeamBossSamples.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kTeamBossChallenge = 113;

void LoginWithTwoWarlordsWon(Game& game) {
  LoginVeteran(game, [](devserver::StoredRole& role) {
    role.stageWins[kWarlordsFirst] = 1;
    role.stageWins[kWarlordsFirst + 1] = 1;
    role.stamina = 100;
  });
}

ExperienceHellUI* OpenChapters(Game& game) {
  TapChallenge(game, kTeamBossChallenge);
  game.WaitFor([] { return Open<ExperienceHellUI>(); }, "the team-boss chapters");
  game.WaitFor([] { return UISys::Mgr().GetWindow<ExperienceHellUI>()->SelectLevelID() == kWarlordsFirst + 2; },
               "the first chapter's third level");
  game.Step(20);
  return UISys::Mgr().GetWindow<ExperienceHellUI>();
}

TEST_F(GameTest, TheTeamBossChaptersSelectTheThirdLevelAndAskBeforeAFightAlone) {
  LoginWithTwoWarlordsWon(game);
  ClientSaveData::Instance().GetSaveData<ActorSaveData>().SkipHellTips = 0;
  ExperienceHellUI* window = OpenChapters(game);
  EXPECT_EQ(window->CardCount(), 4u) << "three chapters and the coming-soon card";
  EXPECT_EQ(window->CurSelectIdx(), 0);
  EXPECT_EQ(game.Text("ExperienceHellUI/m_rectContainer/m_btnEnter/cost/m_textCostStma"), "x6");
  game.Screenshot("teamboss-game-chapters");

  game.Tap("ExperienceHellUI/m_rectContainer/m_btnEnter");
  game.WaitFor([] { return Open<ExperienceHellTipsUI>(); }, "the tip before a fight alone");
  game.Tap("ExperienceHellTipsUI/m_bg/Toggle");
  game.Screenshot("teamboss-game-tips");
  game.Tap("ExperienceHellTipsUI/m_bg/m_btnClose");
  game.WaitFor([] { return !Open<ExperienceHellTipsUI>(); }, "the tip closed");
  EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().SkipHellTips, 1);

  // The switch kept, the next fight asks the server at once.
  game.Tap("ExperienceHellUI/m_rectContainer/m_btnEnter");
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle(); }, "the team-boss battle");
  EXPECT_FALSE(Open<ExperienceHellTipsUI>());
  EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastSelectHellLevelID, kWarlordsFirst + 2);

  // The warlord's band comes, then the warlord; felled by taps, he wins the level, which the server counts.
  game.WaitFor([] { return Open<BattleMainUI>() && !BattleCoreSys::Instance().IsCurrBattleFinish(); },
               "the battle under way", 3000);
  PlayToResult(game);
  game.Step(90);  // the outcome and the rewards show after the title
  game.Screenshot("teamboss-game-result");
  EXPECT_TRUE(UISys::Mgr().GetWindow<BattleResultUI>()->IsWin());
  const auto role = game.Server().Accounts().RoleOf(10001, 1);
  ASSERT_TRUE(role.has_value());
  EXPECT_EQ(role->stageWins.count(kWarlordsFirst + 2), 1u);
  EXPECT_EQ(role->stamina, 100u - 6u) << "the level's stamina";
}

// Where the node is drawn, in window pixels (y down).
glm::vec2 DrawnAt(const engine::Node& node) {
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::SortingCanvases()) canvas->Prepare(true);
  const glm::vec2 centre = engine::ui::RectTransform::Of(const_cast<engine::Node&>(node)).WorldRect().Center();
  return {centre.x, static_cast<float>(engine::Screen::Height()) - centre.y};
}

// A drag that scrolls the challenge list, let come to rest, and the next click on a card opens it.
TEST_F(GameTest, TheFirstClickAfterTheChallengeListCameToRestOpensTheCard) {
  LoginWithTwoWarlordsWon(game);
  engine::Node* banner = OpenChallengePageAt(game, kTeamBossChallenge);
  ASSERT_NE(banner, nullptr);
  DesktopInput mouse(game);
  const glm::vec2 screen(engine::Screen::Width(), engine::Screen::Height());
  const glm::vec2 from(screen.x / 2, screen.y * 0.7f);
  const glm::vec2 before = DrawnAt(*banner);
  mouse.Drag(from, from - glm::vec2(0, screen.y * 0.3f), 8);
  glm::vec2 at = DrawnAt(*banner);
  for (int frame = 0; frame < 600; ++frame) {
    game.Step();
    const glm::vec2 now = DrawnAt(*banner);
    if (glm::length(now - at) < 0.01f && frame > 30) break;
    at = now;
  }
  ASSERT_LT(at.y, before.y - 100) << "the list followed the drag";
  ASSERT_TRUE(at.y > 0 && at.y < screen.y) << "the team boss card in view";
  mouse.Click(at);
  game.Step(30);
  EXPECT_TRUE(Open<ExperienceHellUI>()) << "the first click opened the team-boss chapters";
}

// The third level has no board of its own: its ranking is its chapter's, the first level's board.
TEST_F(GameTest, TheRankingOfALaterLevelIsItsChaptersBoard) {
  LoginWithTwoWarlordsWon(game);
  OpenChapters(game);
  game.Tap("ExperienceHellUI/m_rectContainer/m_goBottom/m_btnRank");
  game.WaitFor([] { return Open<PlayerRankUI>(); }, "the ranking");
  game.Step(20);
  game.Screenshot("teamboss-game-ranking");
  EXPECT_EQ(UISys::Mgr().GetWindow<PlayerRankUI>()->CurrentBoard(), static_cast<int32_t>(kWarlordsBoard));
}

// The back key closes the chapter window as its close button does; it does not ask whether to leave the game.
TEST_F(GameTest, TheBackKeyClosesTheTeamBossChapters) {
  LoginWithTwoWarlordsWon(game);
  OpenChapters(game);
  SDKCallback::OnBackBtnClick();
  game.WaitFor([] { return !Open<ExperienceHellUI>(); }, "the chapters closed");
  game.Step(5);
  EXPECT_FALSE(Open<ButtonTipTitleConfirmUI>()) << "no question about leaving the game";
}

TEST_F(GameTest, ATeamBossInvitationShowsItsOutlineAndAcceptingClosesTheList) {
  LoginWithTwoWarlordsWon(game);
  OpenChapters(game);
  // Choosing the level brought a sample friend's invitation to it.
  game.WaitForServer([] { return !TeamSys::Instance().GetAllInviteList().empty(); }, "the friend's invitation");
  game.WaitForNode("ExperienceHellUI/m_rectContainer/m_btnTeamInvite");
  ExpectATapReaches(game, UISys::Mgr().GetWindow<ExperienceHellUI>()->Require("m_rectContainer/m_btnTeamInvite"));
  game.Tap("ExperienceHellUI/m_rectContainer/m_btnTeamInvite");
  game.WaitFor([] { return Open<TeamInviteInfoUI>(); }, "the invitations");
  game.WaitFor([] { return !UISys::Mgr().GetWindow<TeamInviteInfoUI>()->Items().empty(); }, "an invitation row");
  game.Step(10);
  TeamInviteInfoUIItem* row = UISys::Mgr().GetWindow<TeamInviteInfoUI>()->Items().front();
  EXPECT_EQ(row->MissionOutline(), UICommonCfg::ParseColor("29647b"));
  EXPECT_NE(row->MissionText().find("Bandit warlords"), std::string::npos) << row->MissionText();
  const std::string inviter =
      row->gameObject()->FindByName("nameRow")->FindByName("m_textName")->GetComponent<engine::ui::Text>()->GetText();
  EXPECT_TRUE(inviter.starts_with("Jade Sparrow (sample)"))
      << "the first sample within 10 levels of the veteran: " << inviter;
  game.Screenshot("teamboss-game-invite");

  // The refuse-all switch asks the server, and the team module takes its answer.
  constexpr const char* kRefuseAll = "TeamInviteInfoUI/NotAccepInviteNode/m_toggleNotAccepInvite";
  game.Tap(kRefuseAll);
  game.WaitForServer([] { return TeamSys::Instance().NotAcceptInvite; }, "the refusal of every invitation");
  game.Tap(kRefuseAll);
  game.WaitForServer([] { return !TeamSys::Instance().NotAcceptInvite; }, "invitations taken again");

  game.TapNode(*row->gameObject()->FindByName("m_btnAccept"));
  game.WaitFor([] { return !Open<TeamInviteInfoUI>(); }, "the invitations closed");
  game.WaitForServer([] { return TeamSys::Instance().IsInTeam(); }, "the friend's team");
  EXPECT_TRUE(TeamSys::Instance().GetAllInviteList().empty());
}

TEST_F(GameTest, TheFirstPassWindowShowsTheSampleTeamAndPaysThePersonalAward) {
  LoginWithTwoWarlordsWon(game);
  OpenChapters(game);
  game.Tap("ExperienceHellUI/m_rectContainer/m_goFirstPass/m_btnFirstPass");
  game.WaitFor([] { return Open<FirstPassLevelUI>(); }, "the first-pass awards");
  game.WaitForServer([] { return UISys::Mgr().GetWindow<FirstPassLevelUI>()->FirstPassPlayerCount() == 2; },
                     "the sample team's two members");
  game.Step(20);
  game.Screenshot("teamboss-game-first-pass");
  EXPECT_FALSE(game.Shown("FirstPassLevelUI/buttons/m_btnReceiveFirstPass/m_goReceiveFirstPassRedNote"));
  EXPECT_TRUE(game.Shown("FirstPassLevelUI/buttons/m_btnReceivePersonal/m_goReceivePersonalRedNote"));

  const uint32_t gold = CurPlayerData()->Gold;
  game.Tap("FirstPassLevelUI/buttons/m_btnReceivePersonal");
  game.WaitForServer(
      [] { return ExperiencHellDataMgr::Instance().GetComposeEntry(kWarlordsFirst)->IsGetSelfAward == 1; },
      "the personal award claimed");
  EXPECT_GT(CurPlayerData()->Gold, gold);
}

}  // namespace
}  // namespace LumoGame::testing
