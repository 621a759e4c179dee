// The veteran on the elite road, by taps: the elite toggle, the chapter window's arrows and the stage circles
// pick a stage he has won already (Elite 1-1) and one of another chapter (Elite 2-1); each is fought to its
// result, which names the stage and shows the gold that the server paid, and home stays on the chapter played.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../home/level/LevelPagePath.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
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

}  // namespace
}  // namespace LumoGame::testing
