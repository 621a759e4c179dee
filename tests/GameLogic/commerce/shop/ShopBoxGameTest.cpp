// The shop's free chests and the gift code as a player takes them, by taps: each free chest opens (the day's one
// box advert spent, the next opens without one), its window lays out every award it paid and no advert's reward
// window covers it, the iron chest opened again pays its rising price, and its red dot goes once it is taken; the
// gift code is reached from the role page's "More" list.

#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "Engine/template/Theme.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ui/ShopItems.h"
#include "GameLogic/commerce/shop/ui/ShopOpenBoxUI.h"
#include "GameLogic/commerce/shop/ui/ShopPage.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameProto/res/BuyBox.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kHomeShopButton = "GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgShopBg/m_btnShop";

ShopBoxUIItem* BoxCell(uint8_t type) {
  auto* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  if (home == nullptr) return nullptr;
  for (UIWindowBase* child : home->Children()) {
    auto* page = dynamic_cast<ShopPage*>(child);
    auto* group = page ? page->FirstGroup<ShopGroupBoxUI>(TYPE_BOX) : nullptr;
    if (group == nullptr) continue;
    for (ShopBoxUIItem* cell : group->Cells()) {
      if (cell->Config() && cell->Config()->BoxType == type) return cell;
    }
  }
  return nullptr;
}

bool Open(const char* window) { return UISys::Mgr().GetUIWindowByType(window) != nullptr; }

// Takes the cell's free button and answers the places of the awards the box window then lays out.
std::vector<float> OpenFreeBox(Game& game, uint8_t type) {
  ShopBoxUIItem* cell = BoxCell(type);
  EXPECT_TRUE(cell->gameObject()->FindByName("m_goRedPoint")->ActiveSelf()) << "a free box is something to do";
  game.TapNode(*cell->gameObject()->FindByName("m_btnFreeBuy"));
  game.WaitFor([] { return Open("ShopOpenBoxUI"); }, "the box window");
  game.Step(360);  // the awards fly out and the buttons show
  EXPECT_FALSE(Open("GetRewardUI")) << "the box window alone shows what the box paid";
  std::vector<float> places;
  for (const ShopOpenBoxUIItem* item : UISys::Mgr().GetWindow<ShopOpenBoxUI>()->Items()) {
    if (item->gameObject()->ActiveSelf()) {
      places.push_back(engine::ui::RectTransform::Of(*item->gameObject()).AnchoredPosition().x);
    }
  }
  return places;
}

constexpr const char* kPrices = "ShopOpenBoxUI/m_goBuyAgain/m_btnBuyAgain/m_goUseCurrency";

// Opened again from its window, the iron chest costs the first step of its gold ladder, which the server takes;
// the window then asks the next step, with the first beside it struck out.
void OpenTheIronChestAgainForGold(Game& game) {
  EXPECT_EQ(game.Text(std::string(kPrices) + "/m_rectDiscount/m_textDiscount"), "x2000");
  EXPECT_FALSE(game.Shown(std::string(kPrices) + "/m_rectOriginal")) << "no first price before a paid opening";
  const uint32_t gold = CurPlayerData()->Gold;
  game.Tap("ShopOpenBoxUI/m_goBuyAgain/m_btnBuyAgain");
  game.WaitFor([gold] { return CurPlayerData()->Gold == gold - 2000 + 3000; }, "2000 gold paid, 3000 won");
  game.Step(360);  // the awards fly out again and the buttons show
  EXPECT_EQ(game.Text(std::string(kPrices) + "/m_rectDiscount/m_textDiscount"), "x4000");
  EXPECT_EQ(game.Text(std::string(kPrices) + "/m_rectOriginal/m_textOriginal"), "x2000");
  EXPECT_TRUE(game.Shown(std::string(kPrices) + "/m_rectOriginal/m_textOriginal/Strike")) << "the old price struck";
  game.Screenshot("shop-game-iron-chest-again");
}

TEST_F(GameTest, TheFreeChestsOpenByTapsShowingWhatTheyPaidAndTheGiftCodeIsReachedFromMore) {
  game.Start();
  game.LoginAs("boxer", "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.Tap(kHomeShopButton);
  game.WaitFor([] { return BoxCell(1) != nullptr && ShopDataMgr::Instance().IsBoxFree(2); }, "the free boxes");
  game.Step(30);
  game.ScrollIntoView(*BoxCell(1)->gameObject());
  game.Step(20);
  game.Screenshot("shop-game-boxes");
  EXPECT_FALSE(BoxCell(3)->gameObject()->FindByName("m_goFreeTime")->ActiveSelf())
      << "the ten-treasure chest is never free";

  const uint32_t gold = CurPlayerData()->Gold;
  // The iron chest pays 3000 gold and two buns, side by side.
  EXPECT_EQ(OpenFreeBox(game, 1), (std::vector<float>{-70, 70}));
  EXPECT_EQ(CurPlayerData()->Gold, gold + 3000);
  game.Screenshot("shop-game-iron-chest");
  OpenTheIronChestAgainForGold(game);
  game.Tap("ShopOpenBoxUI/m_btnClose");
  game.WaitFor([] { return !Open("ShopOpenBoxUI"); }, "the box window closed");
  game.Step(10);
  EXPECT_FALSE(BoxCell(1)->gameObject()->FindByName("m_goRedPoint")->ActiveSelf()) << "taken";
  engine::Node* next = BoxCell(1)->gameObject()->FindByName("m_textTime");
  EXPECT_TRUE(next->ActiveInHierarchy()) << "the next free opening counts down";
  EXPECT_TRUE(next->GetComponent<engine::ui::Text>()->GetColor() == engine::tpl::theme::kBrown)
      << "dark on the pale card";

  // The day's box advert is spent: the jade chest opens free all the same.
  EXPECT_EQ(OpenFreeBox(game, 2).size(), 2u);
  game.Tap("ShopOpenBoxUI/m_btnClose");
  game.WaitFor([] { return !Open("ShopOpenBoxUI"); }, "the box window closed");
  game.Step(10);
  EXPECT_FALSE(ShopDataMgr::Instance().IsBoxFree(2));
  EXPECT_FALSE(BoxCell(2)->gameObject()->FindByName("m_goRedPoint")->ActiveSelf()) << "taken";
  EXPECT_FALSE(game.Shown(std::string(kHomeShopButton) + "/m_goShopRedPoint")) << "nothing left to take in the shop";

  RoleMoreUI::Show();  // the role page's "More" button
  game.WaitFor([] { return Open("RoleMoreUI"); }, "the More list");
  game.Step(10);
  game.TapText("Gift code");
  game.WaitFor([] { return Open("ExChangeGiftUI"); }, "the gift code window");
  game.Type("ExChangeGiftUI/bkg/m_inputField", "LUMO2026WELCOMEJADEPATH12345");
  const uint32_t diamonds = CurPlayerData()->Diamond();
  game.Tap("ExChangeGiftUI/bkg/m_btnExChange");
  game.WaitFor([&] { return CurPlayerData()->Diamond() == diamonds + 100; }, "the code's diamonds");
  game.WaitFor([] { return Open("GetRewardUI"); }, "the code's rewards");
  game.Step(120);  // the rewards revealed
  game.Screenshot("shop-game-gift-code");

  // The same code again is refused, and the tip leaves the window's title and close button in sight.
  game.Tap("GetRewardUI/m_tfButtonNode/m_btnGet");
  game.WaitFor([] { return !Open("GetRewardUI"); }, "the rewards closed");
  game.Tap("ExChangeGiftUI/bkg/m_btnExChange");  // the field keeps the code
  game.WaitFor([] { return TipShows("This code has been used."); }, "the used code's tip");
  const auto rectOf = [](const char* window, const char* path) {
    return engine::ui::RectTransform::Of(UISys::Mgr().GetUIWindowByType(window)->Require(path)).WorldRect();
  };
  const engine::Rect tip = rectOf("TipUI", "BgImg");
  EXPECT_FALSE(RectsOverlap(tip, rectOf("ExChangeGiftUI", "bkg/titleBg"))) << "the tip over the title";
  EXPECT_FALSE(RectsOverlap(tip, rectOf("ExChangeGiftUI", "bkg/m_btnClose"))) << "the tip over the close button";
  game.Screenshot("shop-game-gift-code-used");
}

}  // namespace
}  // namespace LumoGame::testing
