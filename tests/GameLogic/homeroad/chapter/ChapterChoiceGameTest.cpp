// Choosing chapters and stages in the real client against the development server: a wayfarer who finished
// chapter 101 sees its last stage, taps another of its stages, and then picks chapter 102 in the chapter window.

#include <gtest/gtest.h>

#include "../home/level/LevelPagePath.h"

#include "Engine/scene/Node.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/homeroad/chapter/SelectChapterUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/homeroad/home/unlock/UnlockNewChapterUI.h"

namespace LumoGame::testing {
namespace {

MainLevelPage* LevelPage() {
  GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  return home == nullptr ? nullptr : dynamic_cast<MainLevelPage*>(home->GetChildPage(BtnChallenge));
}

TEST_F(GameTest, TheChapterWindowAndTheStagesChangeTheLevelPagesSelection) {
  game.Start();
  game.LoginAs("wayfarer", "river-road", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  // Chapter 101 is finished: the page shows its last stage.
  game.WaitFor([] { return LevelPage() != nullptr && LevelPage()->SelectLevelID() == 1031; }, "chapter 101");
  const std::string page = PathIn(*UISys::Mgr().GetWindow<GameMainUI>(), *LevelPage()->gameObject());
  EXPECT_EQ(game.Text(page + "/TopLayer/m_rectTitle/m_textChapterName"), "Bamboo road");
  // The newly opened chapter 102 is announced first.
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<UnlockNewChapterUI>(); }, "the new-chapter pop-up");
  EXPECT_EQ(game.Text("UnlockNewChapterUI/m_rectTitle/m_textChapterName"), "River town");
  game.Screenshot("game-chapter-unlocked");
  game.Tap("UnlockNewChapterUI/m_btnClose");
  game.Step(5);
  game.TapText("2");  // the second stage's number
  game.Step(2);
  EXPECT_EQ(LevelPage()->SelectLevelID(), 1012u);
  game.Screenshot("game-chapter-stage");

  game.Tap(page + "/ChapterNode/m_btnSelectChapter");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SelectChapterUI>(); }, "the chapter window");
  game.Step(10);
  EXPECT_EQ(UISys::Mgr().GetWindow<SelectChapterUI>()->CurSelectIdx(), 0);
  game.Tap("SelectChapterUI/m_rectContainer/m_btnRight");
  game.Step(20);
  EXPECT_EQ(UISys::Mgr().GetWindow<SelectChapterUI>()->CurSelectIdx(), 1);
  game.Screenshot("game-chapter-window");
  game.Tap("SelectChapterUI/m_rectContainer/m_btnSelect");
  game.WaitFor([] { return LevelPage()->SelectLevelID() == 1021; }, "chapter 102's first stage");
  EXPECT_FALSE(UISys::Mgr().CheckWindowValid<SelectChapterUI>());
  EXPECT_EQ(game.Text(page + "/TopLayer/m_rectTitle/m_textChapterName"), "River town");
  EXPECT_EQ(SelectChapterDataMgr::Instance().CurSelectLevelId, 1021u);
}

}  // namespace
}  // namespace LumoGame::testing
