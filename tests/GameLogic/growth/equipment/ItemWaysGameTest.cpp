// An item's ways to get it, by taps: the veteran's iron ore in the role page's bag opens its tips, whose "Quick buy
// in the shop" opens the shop's quick buy of the ore and closes the tips.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../costume/RolePage.h"
#include "Engine/scene/Node.h"
#include "GameLogic/commerce/shop/ui/ShopBuyGoodsUI.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/growth/equipment/BagEquipItem.h"
#include "GameLogic/growth/equipment/EquipPage.h"
#include "GameLogic/growth/equipment/EquipPropertyTipsUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kIronOre = 2001;

EquipPage* RolePage() {
  auto* home = UISys::Mgr().GetWindow<GameMainUI>();
  return home == nullptr ? nullptr : dynamic_cast<EquipPage*>(home->GetChildPage(GameMainButton::BtnRole));
}

// The bag cell that shows the item, once the bag's list has made it; the list is moved to its row first.
engine::Node* BagCellOf(uint32_t itemId) {
  EquipPage* page = RolePage();
  if (page == nullptr || page->BagList() == nullptr) return nullptr;
  const std::vector<GoodsInfoPtr>& goods = page->AllGoodsInfos();
  int32_t index = -1;
  for (size_t i = 0; i < goods.size(); ++i) {
    if (goods[i] != nullptr && goods[i]->ItemID() == itemId) index = static_cast<int32_t>(i);
  }
  if (index < 0) return nullptr;
  page->RefreshListToTargetItemIndex(index, 0);
  for (BagEquipItemGroup* row : page->BagList()->GetItemList()) {
    for (int32_t c = 0; c < row->Count(); ++c) {
      BagEquipItem* cell = row->GetItem(c);
      if (cell != nullptr && cell->Index() == index && cell->gameObject()->ActiveInHierarchy()) {
        return cell->EquipCell() != nullptr ? cell->EquipCell()->gameObject() : nullptr;
      }
    }
  }
  return nullptr;
}

TEST_F(GameTest, TheIronOresQuickBuyWayOpensTheShopsQuickBuyOfTheOre) {
  OpenVeteranRolePage(game);
  game.WaitFor([] { return BagCellOf(kIronOre) != nullptr; }, "the iron ore in the bag");
  game.Step(10);
  game.TapNode(*BagCellOf(kIronOre));
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<EquipPropertyTipsUI>(); }, "the ore's tips");
  game.Step(20);
  game.Screenshot("item-ways-game-ore-tips");
  game.TapText("Quick buy in the shop");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<ShopBuyNewGoodsUI>(); }, "the ore's quick buy");
  EXPECT_FALSE(UISys::Mgr().CheckWindowValid<EquipPropertyTipsUI>()) << "the tips close";
  game.Step(20);
  game.Screenshot("item-ways-game-ore-quick-buy");
}

}  // namespace
}  // namespace LumoGame::testing
