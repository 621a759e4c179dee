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

MainLevelPage& ElitePage() {
  auto* home = UISys::Mgr().GetWindow<GameMainUI>();
  return *dynamic_cast<MainLevelPage*>(home->GetChildPage(BtnChallenge));
}

std::string ElitePagePath(std::string_view below) {
  return PathIn(*UISys::Mgr().GetWindow<GameMainUI>(), *ElitePage().gameObject()) + "/" + std::string(below);
}

// The chapter of the stage the level page has selected, or null.
const ResDef::ChapterConfig* ShownChapter() {
  const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelCfg(SelectedStage());
  return level == nullptr ? nullptr : LevelCfgMgr::Instance().GetChapterCfg(level->ChapterID);
}

// Taps the stage circle at `index` of the shown chapter's row.
void TapStageCircle(Game& game, size_t index) {
  const engine::Transform* content =
      ElitePage().gameObject()->GetTransform().Find("TopLayer/m_goSectionScrollView/Viewport/m_tfSectionContent");
  ASSERT_NE(content, nullptr);
  // The circles follow the progress bar and the hidden template.
  game.TapNode(content->GetChild(index + 2)->GetNode());
}

// Opens the chapter window from the title's map button and moves its carousel with the arrows to `chapterId`,
// then takes "Go": home shows that chapter once the server has taken the choice.
void ChooseEliteChapter(Game& game, int32_t chapterId) {
  game.Tap(ElitePagePath("TopLayer/m_rectTitle/m_btnInfo"));
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SelectChapterUI>(); }, "the chapter window");
  game.Step(20);
  const std::vector<const ResDef::ChapterConfig*> chapters = SelectChapterUI::GetChapterInfoWithoutGuide(2);
  auto centred = [&chapters] {
    const auto index = static_cast<size_t>(UISys::Mgr().GetWindow<SelectChapterUI>()->CurSelectIdx());
    return index < chapters.size() ? chapters[index]->ChapterID : 0;
  };
  size_t target = 0;
  while (target < chapters.size() && chapters[target]->ChapterID != chapterId) ++target;
  ASSERT_LT(target, chapters.size()) << "chapter " << chapterId << " among the elite chapters";
  for (int moves = 0; centred() != chapterId && moves < 6; ++moves) {
    const auto index = static_cast<size_t>(UISys::Mgr().GetWindow<SelectChapterUI>()->CurSelectIdx());
    game.Tap(index > target ? "SelectChapterUI/m_rectContainer/m_btnLeft"
                            : "SelectChapterUI/m_rectContainer/m_btnRight");
    game.Step(20);
  }
  ASSERT_EQ(centred(), chapterId);
  game.Screenshot("elite-stages-chapter-window");
  game.Tap("SelectChapterUI/m_rectContainer/m_btnSelect");
  game.WaitFor([chapterId] { return ShownChapter() != nullptr && ShownChapter()->ChapterID == chapterId; },
               "the chosen chapter at home");
}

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

  ChooseEliteChapter(game, kMountainGate);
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
