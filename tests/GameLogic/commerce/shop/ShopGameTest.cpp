// The shop as a player meets it, by taps: the home screen's Shop button opens the shop page, whose never-bought
// diamond packs show their first-purchase badges, a first-purchase extra of 0 included.

#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ui/ShopPage.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kShopButton = "GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgShopBg/m_btnShop";
constexpr uint32_t kPack680 = 3;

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
  game.Screenshot("shop-page");
}

}  // namespace
}  // namespace LumoGame::testing
