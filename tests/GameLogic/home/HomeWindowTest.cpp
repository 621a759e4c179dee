// The home window as a new player first sees it, in the real client against the development server.

#include <gtest/gtest.h>

#include "Engine/scene/World.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/home/GameMainUI.h"
#include "GameLogic/model/DataCenterSys.h"
#include "GameLogic/testing/GameFixture.h"
#include "GameLogic/ui/UIManager.h"
#include "GameLogic/ui/UISys.h"

namespace LumoGame::testing {
namespace {

// A page standing in for the feature pages in the strip.
class StripPage : public HomeChildPage {
 public:
  void OnCenterOn(bool isSelf) override { centred = isSelf; }
  void OnChangeViewTab(int32_t index) override { tab = index; }
  bool centred = false;
  int32_t tab = -1;
};

StripPage* MakeStripPage(GameMainUI& window, engine::Transform& strip) {
  engine::Node& node = engine::World::Current().CreateNode("StripPage", &strip);
  engine::ui::RectTransform::Of(node);
  return window.CreateWidget<StripPage>(&node, true);
}

TEST_F(GameTest, AfterLoginTheHomeWindowOpensOnTheLevelPageAndALockedButtonKeepsIt) {
  GameMainUI::SetPageMaker(BtnChallenge, MakeStripPage);
  game.Start();
  game.LoginAs("wanderer", "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.Step(30);
  game.Screenshot("home-main");
  GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  ASSERT_NE(home, nullptr);
  ASSERT_EQ(home->Pages().size(), 1u);
  EXPECT_EQ(home->GetCurPageIndex(), BtnChallenge);
  EXPECT_EQ(home->GetGameMainIdx(BtnChallenge), 0);
  EXPECT_TRUE(static_cast<StripPage*>(home->GetChildPage(BtnChallenge))->centred);
  EXPECT_TRUE(game.Shown("GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgEquipBg/m_btnEquip/m_goEquipLock"));
  // The role feature is still closed for a new role: its tip shows and the level page stays.
  game.Tap("GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgEquipBg/m_btnEquip");
  game.Step(5);
  EXPECT_EQ(home->GetCurPageIndex(), BtnChallenge);
  EXPECT_EQ(home->GetChildPage(BtnRole), nullptr);
  home->JumpPage(7, 0);
  EXPECT_EQ(home->CurIndex(), 0);
}

}  // namespace
}  // namespace LumoGame::testing
