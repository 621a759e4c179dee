// The home window as a new player first sees it, in the real client against the development server.

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/scene/World.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"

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

TEST_F(GameTest, AfterLoginTheHomeWindowOpensOnTheLevelPageAmongItsFivePages) {
  GameMainUI::SetPageMaker(BtnChallenge, MakeStripPage);
  game.Start();
  // A role past its first levels: a new one has no role page yet.
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  // The role page opens with the role's features, which come by push after the window.
  game.WaitForServer(
      [] {
        GameMainUI* shown = UISys::Mgr().GetWindow<GameMainUI>();
        return shown != nullptr && shown->Pages().size() == 5 &&
               static_cast<StripPage*>(shown->GetChildPage(BtnChallenge))->centred;
      },
      "the five pages");
  game.Screenshot("home-main");
  GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  ASSERT_NE(home, nullptr);
  // The shop and the role page stand left of the level page, the martial arts and the sect right of it.
  ASSERT_EQ(home->Pages().size(), 5u);
  EXPECT_EQ(home->GetCurPageIndex(), BtnChallenge);
  EXPECT_EQ(home->GetGameMainIdx(BtnShop), 0);
  EXPECT_EQ(home->GetGameMainIdx(BtnRole), 1);
  EXPECT_EQ(home->GetGameMainIdx(BtnChallenge), 2);
  EXPECT_EQ(home->GetGameMainIdx(BtnWuXue), 3);
  EXPECT_EQ(home->GetGameMainIdx(BtnMenPai), 4);
  EXPECT_TRUE(static_cast<StripPage*>(home->GetChildPage(BtnChallenge))->centred);
  home->JumpPage(7, 0);
  EXPECT_EQ(home->CurIndex(), 2);
  // Going to the role page records that its new-equipment marks have been seen.
  PlayerEquipData* equip = CurrentPlayerEquipData();
  ASSERT_NE(equip, nullptr);
  equip->SetIsClickEquipBtn(1);
  home->JumpPage(BtnRole, 0);
  EXPECT_EQ(equip->GetIsClickEquipBtn(), -1);
  // The bar's highlight glides from under the Battle button to under the Role button with the strip.
  auto centreX = [&](std::string_view path) {
    return engine::ui::RectTransform::Of(home->Require(path)).WorldRect().Center().x;
  };
  constexpr const char* kHighlight = "TopLayout/m_rectInfo/bottom/m_gobtns/m_imgCheck";
  constexpr const char* kRoleButton = "TopLayout/m_rectInfo/bottom/m_goBg/m_imgEquipBg";
  game.WaitFor([&] { return std::abs(centreX(kHighlight) - centreX(kRoleButton)) < 1; }, "the highlight under Role");
}

}  // namespace
}  // namespace LumoGame::testing
