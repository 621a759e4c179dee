// The veteran on the elite road, by taps: the elite toggle, the chapter window's arrows and the stage circles
// pick a stage he has won already (Elite 1-1) and one of another chapter (Elite 2-1); each is fought to its
// result, which names the stage and shows the gold that the server paid, and home stays on the chapter played. In a
// co-op team the page shows the team's stage: the captain's circle is the team's choice, and a member's page names
// the stage that the team's data names, a stage won already, not the chapter's frontier. A stage taken alone stays
// through a reconnection, whose pushes carry no new win.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "../home/level/LevelPagePath.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameLogic/homeroad/chapter/SelectChapterUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/level/LevelDifficultToggleItem.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/homeroad/home/unlock/LevelUpUI.h"
#include "GameLogic/homeroad/road/RoadSteps.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/CSPkg.h"
#include "GameProto/net/Level.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr int32_t kMountainGate = 901;
constexpr int32_t kRiverFort = 902;
constexpr uint32_t kEliteOneOne = 9011;
constexpr uint32_t kEliteOneTwo = 9012;
constexpr uint32_t kEliteTwoOne = 9021;

std::string ResultText(std::string_view name) {
  engine::Node* node = UISys::Mgr().GetWindow<BattleResultUI>()->gameObject()->FindByName(name);
  return node->GetComponent<engine::ui::Text>()->GetText();
}

std::vector<std::string> ShownRewardCounts() {
  std::vector<std::string> counts;
  for (const RewardItemEquip* item : UISys::Mgr().GetWindow<BattleResultUI>()->RewardItems()) {
    if (item->gameObject()->ActiveInHierarchy()) counts.push_back(item->GetRewardItemObject()->NumText()->GetText());
  }
  return counts;
}

// Fights the selected stage to its result, checks that the result names `stageName` and shows the gold the server
// paid, and leaves for home, closing a level-up window on the way.
void WinTheStage(Game& game, DesktopInput& input, uint32_t stage, const std::string& stageName,
                 const std::string& screenshot) {
  SCOPED_TRACE(stageName);
  const uint32_t wins = StageWinsOf(game, stage);
  const uint32_t gold = StoredRoleOf(game).gold;
  EnterSelectedStage(game);
  PlayToTheEnd(game, input);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<BattleResultUI>(); }, "the result window", 3000);
  game.WaitForNode("BattleResultUI/m_btnClose");
  game.Step(60);  // the rewards show after the title
  game.Screenshot(screenshot);
  EXPECT_TRUE(UISys::Mgr().GetWindow<BattleResultUI>()->IsWin());
  EXPECT_EQ(ResultText("m_textStage"), stageName);
  EXPECT_EQ(StageWinsOf(game, stage), wins + 1) << "the server counted the win of the stage played";
  const uint32_t paid = StoredRoleOf(game).gold - gold;
  const std::vector<std::string> counts = ShownRewardCounts();
  EXPECT_GT(paid, 0u);
  EXPECT_NE(std::find(counts.begin(), counts.end(), std::to_string(paid)), counts.end())
      << "the result shows the " << paid << " gold paid";
  game.Tap("BattleResultUI/m_btnClose");
  game.WaitFor(
      [] { return UISys::Mgr().CheckWindowValid<GameMainUI>() && !UISys::Mgr().CheckWindowValid<BattleResultUI>(); },
      "home after the result", 3000);
  game.Step(60);
  if (UISys::Mgr().CheckWindowValid<LevelUpUI>()) CloseTheLevelUpWindow(game, "");
}

TEST_F(GameTest, TheVeteranPicksEliteStagesByTheirCirclesAndHomeKeepsTheChapterPlayed) {
  DesktopInput input(game);
  game.Start();
  LoginVeteranByTaps(game);
  game.TapNode(*ElitePage().DifficultToggles().at(1)->gameObject());
  game.WaitFor([] { return ShownChapter() != nullptr && ShownChapter()->Difficult == 2; }, "the elite road at home");
  ASSERT_EQ(ShownChapter()->ChapterID, kRiverFort) << "the newest elite chapter";

  ChooseEliteChapter(game, kMountainGate, "elite-stages-chapter-window");
  EXPECT_EQ(SelectedStage(), kEliteOneTwo) << "a chapter won whole shows its last stage";
  ASSERT_TRUE(game.Shown(ElitePagePath("TopLayer/m_goSectionScrollView")));
  EXPECT_EQ(ElitePage().StageCount(), 2u);
  TapStageCircle(game, 0);
  EXPECT_EQ(SelectedStage(), kEliteOneOne);
  game.Screenshot("elite-stages-home-first-stage");
  WinTheStage(game, input, kEliteOneOne, "Elite 1-1", "elite-stages-result-one-one");
  ASSERT_NE(ShownChapter(), nullptr);
  EXPECT_EQ(ShownChapter()->ChapterID, kMountainGate) << "home stays on the chapter played";
  EXPECT_EQ(game.Text(ElitePagePath("TopLayer/m_rectTitle/m_textChapterName")), "Mountain gate");
  EXPECT_EQ(SelectedStage(), kEliteOneTwo) << "the chapter's frontier again";

  ChooseEliteChapter(game, kRiverFort);
  EXPECT_EQ(SelectedStage(), kEliteTwoOne);
  WinTheStage(game, input, kEliteTwoOne, "Elite 2-1", "elite-stages-result-two-one");
  ASSERT_NE(ShownChapter(), nullptr);
  EXPECT_EQ(ShownChapter()->ChapterID, kRiverFort) << "home stays on the chapter played";
  EXPECT_EQ(ElitePage().SelectDifficultType(), 2);
  game.Screenshot("elite-stages-home-after");
}

// Alone on an elite chapter won whole, the veteran takes its first stage; the server restarts under him, and the
// road that the reconnection pushes again, with no new win in it, leaves the page on the stage he took.
TEST_F(GameTest, AnEliteStageTakenAloneStaysThroughAReconnection) {
  game.Start();
  LoginVeteranByTaps(game);
  game.TapNode(*ElitePage().DifficultToggles().at(1)->gameObject());
  game.WaitFor([] { return ShownChapter() != nullptr && ShownChapter()->Difficult == 2; }, "the elite road at home");
  ChooseEliteChapter(game, kMountainGate);
  TapStageCircle(game, 0);
  ASSERT_EQ(SelectedStage(), kEliteOneOne);

  game.RestartServer();
  game.WaitFor([] { return !GameClient::Instance().IsEntered(); }, "the lost connection");
  game.WaitFor([] { return GameClient::Instance().IsEntered(); }, "the role back on the restarted server");
  game.WaitForAnswers();
  game.Step(20);
  EXPECT_EQ(SelectedStage(), kEliteOneOne) << "the stage taken, not the chapter's last";
  ASSERT_NE(ShownChapter(), nullptr);
  EXPECT_EQ(ShownChapter()->ChapterID, kMountainGate);
  game.Screenshot("elite-stages-after-reconnection");
}

// The server's team of the veteran and a sample player at a stage, with the veteran as its captain or its member.
void PushTheTeam(Game& game, uint32_t stage, bool veteranLeads) {
  const uint64_t veteran = StoredRoleOf(game).roleId;
  net::CSNotifyTeamPlayerData team{.LevelID = static_cast<int32_t>(stage), .LevelDiffcult = 1};
  team.TeamPlayerData.push_back({.RoleBaseData = {.RoleID = veteran, .WorldID = 1},
                                 .IsCaptain = static_cast<uint8_t>(veteranLeads ? 1 : 0),
                                 .TeamIndex = 1});
  team.TeamPlayerData.push_back({.RoleBaseData = {.RoleID = 7000001, .WorldID = 1, .RoleName = "Mei Ling"},
                                 .IsCaptain = static_cast<uint8_t>(veteranLeads ? 0 : 1),
                                 .TeamIndex = 0});
  game.Server().Game().PushToAll(net::BuildCSMsg(std::move(team), 0));
  game.WaitForServer(
      [&] { return TeamSys::Instance().IsInTeam() && TeamSys::Instance().LevelID() == static_cast<int32_t>(stage); },
      "the team's data");
}

TEST_F(GameTest, ATeamsElitePageShowsTheStageTheTeamPlays) {
  game.Start();
  std::atomic<uint32_t> asked = 0;
  devserver::GameService& service = game.Server().Game();
  const devserver::GameHandler choose = service.HandlerOf(net::CSTeamChangeSelectLevelReq::kCmd);
  service.Script(net::CSTeamChangeSelectLevelReq::kCmd, [&, choose](devserver::GameContext& context) {
    if (const auto* req = context.request.Body.Get<net::CSTeamChangeSelectLevelReq>()) {
      asked = static_cast<uint32_t>(req->LevelID);
    }
    choose(context);
  });
  LoginVeteranByTaps(game);

  // The veteran leads the team at Elite 1-2, the chapter's frontier, and takes its first circle: the team's level.
  PushTheTeam(game, kEliteOneTwo, true);
  game.WaitFor([] { return SelectedStage() == kEliteOneTwo; }, "the team's stage at home");
  asked = 0;
  TapStageCircle(game, 0);
  game.WaitForServer([&] { return asked == kEliteOneOne; }, "the team's level changed to the circle taken");
  game.Step(10);
  EXPECT_EQ(SelectedStage(), kEliteOneOne) << "the captain's page keeps the stage the team plays";

  // As the sample's member at Elite 1-2 and then 1-1, the page names each stage the team's data names.
  PushTheTeam(game, kEliteOneTwo, false);
  game.WaitFor([] { return SelectedStage() == kEliteOneTwo; }, "the member's page on Elite 1-2");
  PushTheTeam(game, kEliteOneOne, false);
  game.Step(10);
  EXPECT_EQ(SelectedStage(), kEliteOneOne) << "the member's page on the team's stage, not the chapter's frontier";
  game.Screenshot("elite-stages-team-member");
}

}  // namespace
}  // namespace LumoGame::testing
