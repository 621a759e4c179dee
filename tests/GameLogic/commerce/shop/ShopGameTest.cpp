// The shop as a player meets it, by taps: the home screen's Shop button opens the shop page, whose never-bought
// diamond packs show their first-purchase badges, a first-purchase extra of 0 included, with their texts inside them;
// an order that is not made is told, but not after a logout.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../framework/ui/ScreenPixels.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ui/ShopPage.h"
#include "GameLogic/framework/commonui/AsyncWaitingUI.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/AccountAuthMgr.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "ShopSteps.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kPack680 = 3;
// Small letters draw a few units wider on a small screen than they measure: the badge's text keeps this much room
// to each side of the badge.
constexpr float kBadgeTextMargin = 12;

ShopDiamondUIItem* PackCell(uint32_t goodsId) {
  auto* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  if (home == nullptr) return nullptr;
  for (UIWindowBase* child : home->Children()) {
    auto* page = dynamic_cast<ShopPage*>(child);
    auto* group = page ? page->FirstGroup<ShopGroupDiamondUI>(TYPE_DIAMOND) : nullptr;
    if (group == nullptr) continue;
    for (ShopDiamondUIItem* cell : group->Items()) {
      if (cell->Data() && cell->Data()->GoodsID == goodsId) return cell;
    }
  }
  return nullptr;
}

bool BadgeShown(uint32_t goodsId) {
  ShopDiamondUIItem* cell = PackCell(goodsId);
  engine::Node* badge = cell ? cell->gameObject()->GetTransform().Find("m_imgFirstTime") != nullptr
                                   ? &cell->gameObject()->GetTransform().Find("m_imgFirstTime")->GetNode()
                                   : nullptr
                             : nullptr;
  return badge != nullptr && badge->ActiveSelf();
}

engine::Node* BadgeNode(uint32_t goodsId, const std::string& path) {
  ShopDiamondUIItem* cell = PackCell(goodsId);
  engine::Transform* found = cell ? cell->gameObject()->GetTransform().Find(path) : nullptr;
  return found ? &found->GetNode() : nullptr;
}

// The first-purchase text of a pack, as laid out, stays within its box, and the box keeps its margin in the badge.
void ExpectBadgeTextInside(uint32_t goodsId) {
  SCOPED_TRACE("pack " + std::to_string(goodsId));
  engine::Node* badge = BadgeNode(goodsId, "m_imgFirstTime");
  engine::Node* desc = BadgeNode(goodsId, "m_imgFirstTime/m_textDesc");
  ASSERT_TRUE(badge != nullptr && desc != nullptr);
  const engine::Rect outer = engine::ui::RectTransform::Of(*badge).WorldRect();
  const engine::Rect box = engine::ui::RectTransform::Of(*desc).WorldRect();
  // The world is in screen pixels: margins are compared in the badge's own units.
  const float units = engine::ui::RectTransform::Of(*badge).Size().x / outer.w;
  EXPECT_GE((box.x - outer.x) * units, kBadgeTextMargin);
  EXPECT_GE((outer.x + outer.w - (box.x + box.w)) * units, kBadgeTextMargin);
  EXPECT_GE(box.y, outer.y);
  const engine::ui::TextLayout& layout = desc->GetComponent<engine::ui::Text>()->Layout();
  const engine::Vec2 room = engine::ui::RectTransform::Of(*desc).Size();
  EXPECT_LE(layout.size.x, room.x);
  EXPECT_LE(layout.size.y, room.y);
}

// A badge lies beside the pack's picture of its diamonds, not over it.
void ExpectTheBadgeClearOfTheDiamonds(uint32_t goodsId) {
  SCOPED_TRACE("pack " + std::to_string(goodsId));
  engine::Node* badge = BadgeNode(goodsId, "m_imgFirstTime");
  engine::Node* icon = BadgeNode(goodsId, "m_imgIcon");
  ASSERT_TRUE(badge != nullptr && icon != nullptr);
  EXPECT_FALSE(RectsOverlap(engine::ui::RectTransform::Of(*badge).WorldRect(),
                            engine::ui::RectTransform::Of(*icon).WorldRect()));
}

void CenterOnTheDiamonds(Game& game) {
  auto* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  for (UIWindowBase* child : home->Children()) {
    if (auto* page = dynamic_cast<ShopPage*>(child)) page->CenterOn(TYPE_DIAMOND);
  }
  game.Step(30);
}

void OpenShop(Game& game) {
  game.Tap(kShopButton);
  game.WaitFor([] { return PackCell(kPack680) != nullptr; }, "the shop page's diamond packs");
  game.Step(10);
}

TEST_F(GameTest, TheShopButtonOpensTheShopPageWithItsFirstPurchaseBadges) {
  game.Start();
  game.LoginAs("shopper", "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  OpenShop(game);
  EXPECT_TRUE(BadgeShown(kPack680));
  EXPECT_TRUE(BadgeShown(2));  // a first-purchase extra of 0 shows too
  for (uint32_t pack : {1u, 2u, kPack680, 4u}) ExpectBadgeTextInside(pack);
  game.Screenshot("shop-page");
  CenterOnTheDiamonds(game);
  game.Screenshot("shop-page-diamonds");
  for (uint32_t pack : {1u, 2u, kPack680, 4u}) ExpectTheBadgeClearOfTheDiamonds(pack);
}

// A gift's Details button opens its panel, whose words read on the panel's face, and the panel's close button
// hides it again.
TEST_F(GameTest, AGiftsDetailsReadOnTheirPanel) {
  game.Start();
  game.LoginAs("gift-reader", "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  OpenShop(game);
  ShopGroupGiftBagUI* gift = nullptr;
  for (UIWindowBase* child : UISys::Mgr().GetUIWindowByType("GameMainUI")->Children()) {
    if (auto* page = dynamic_cast<ShopPage*>(child)) gift = page->FirstGroup<ShopGroupGiftBagUI>(TYPE_GIFT_BAG);
  }
  ASSERT_NE(gift, nullptr);
  engine::Node& panel = *gift->gameObject()->FindByName("m_goShowPage");
  EXPECT_FALSE(panel.ActiveInHierarchy());
  game.TapNode(*gift->gameObject()->FindByName("m_btnContent"));
  game.Step(5);
  ASSERT_TRUE(panel.ActiveInHierarchy());
  const auto* words = panel.FindByName("m_textContent")->GetComponent<engine::ui::Text>();
  EXPECT_FALSE(words->GetText().empty());
  const auto shot = game.Screenshot("shop-gift-details");
  // The panel's face left of its words, inside its frame.
  const engine::Color face = ShownColour(*shot, panel, {0.03f, 0.5f});
  EXPECT_GE(Contrast(words->GetColor(), face), 3.f) << "\"" << words->GetText() << "\" does not stand out";
  game.TapNode(*panel.FindByName("m_btnClose"));
  game.Step(5);
  EXPECT_FALSE(panel.ActiveInHierarchy());
}

// The mystical goods' refresh reads the price the server charges, in diamonds: the diamond's own icon, square as on
// the currency bar, not squeezed into a tall crystal by the button's row.
TEST_F(GameTest, TheMysticalRefreshShowsTheDiamondItCharges) {
  game.Start();
  LoginVeteranByTaps(game);
  OpenShop(game);
  ShopGroupBlackUI* black = nullptr;
  auto* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  for (UIWindowBase* child : home->Children()) {
    if (auto* page = dynamic_cast<ShopPage*>(child)) {
      black = page->FirstGroup<ShopGroupBlackUI>(TYPE_BLACK);
      if (black != nullptr) page->CenterOn(TYPE_BLACK);
    }
  }
  ASSERT_NE(black, nullptr);
  game.Step(30);
  game.Screenshot("shop-mystical-refresh");
  engine::Node& icon = *black->gameObject()->FindByName("m_imgReflashCost");
  const auto* image = icon.GetComponent<engine::ui::Image>();
  ASSERT_NE(image->GetSprite(), nullptr);
  EXPECT_EQ(image->GetSprite()->name, "ui/icon_gem") << "the diamond's icon";
  const engine::Rect rect = engine::ui::RectTransform::Of(icon).WorldRect();
  EXPECT_NEAR(rect.w, rect.h, 1) << "the diamond keeps its square";
  EXPECT_EQ(black->gameObject()->FindByName("m_textReflashCost")->GetComponent<engine::ui::Text>()->GetText(), "20");
}

// A new role at the shop's diamond packs, while the web side that makes orders takes requests and never answers.
void OpenTheDiamondsWithoutOrders(Game& game) {
  game.Start();
  game.LoginAs("no-orders", "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  OpenShop(game);
  CenterOnTheDiamonds(game);
  game.WaitOutTheChargeGuard();
  game.Server().Http().Stop();
}

// A pack tapped while the web side that makes orders takes the request and never answers: the order is waited for
// under the wait, which then goes, and the tip says the order could not be made; the pack's button asks again.
TEST_F(GameTest, APackTappedWhileTheOrderAddressDoesNotAnswerSaysTheOrderCouldNotBeMade) {
  OpenTheDiamondsWithoutOrders(game);
  for (int tap = 0; tap < 2; ++tap) {
    game.TapNode(*PackCell(kPack680)->gameObject());
    game.WaitFor(WaitingForTheOrder, "the wait for the order");
    game.WaitForServer([] { return TipShows("The order could not be made (PingTimeOut)."); }, "the order's failure");
    EXPECT_FALSE(WaitingForTheOrder()) << "the wait left up";
    if (tap == 0) game.Screenshot("shop-order-not-made");
    game.WaitOutTheChargeGuard();
    game.WaitFor([] { return !TipShows("The order could not be made (PingTimeOut)."); }, "the tip gone");
  }
}

// The role logs out while its order is waited for (as the platform's own logout or a kick does at any time): the
// wait is the role's, and nothing of it shows on the login screen, however long the order's time-out runs after it.
TEST_F(GameTest, AnOrderWaitedForAtALogoutIsNotToldOnTheLoginScreen) {
  OpenTheDiamondsWithoutOrders(game);
  game.TapNode(*PackCell(kPack680)->gameObject());
  game.WaitFor(WaitingForTheOrder, "the wait for the order");
  DataCenterSys::Instance().AuthMgr().OnPlatformLogout();
  game.WaitFor([] { return UISys::Mgr().GetWindow<MainLoginUI>() != nullptr; }, "the login window");

  const float loggedOut = GameTime::unscaledTime;
  bool told = false;
  while (GameTime::unscaledTime - loggedOut < 12) {  // past the order's ten seconds
    game.Step(1);
    told = told || TipShows("The order could not be made (PingTimeOut).");
  }
  game.Screenshot("shop-order-after-logout");
  EXPECT_FALSE(told) << "the last role's order was told on the login screen";
  EXPECT_FALSE(WaitingForTheOrder());
}

}  // namespace
}  // namespace LumoGame::testing
