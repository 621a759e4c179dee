// Coupons as a player spends them, by taps: a gift sold for money is bought with the shop's coupon item in its own
// window, and the feature that sells it delivers it as a charge's payment does, once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/holiday/HolidayActDataMgr.h"
#include "GameLogic/activities/holiday/HolidayActUI.h"
#include "GameLogic/activities/holiday/pages/HolidayLevelLimitGiftUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/ConsoleSteps.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/RewardSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "ShopSteps.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kJadeBundleTier = 3;  // the festival's jade bundle, once, for the 30 of its goods
constexpr uint32_t kJadeBundleDiamonds = 300;

bool IsOpen(const char* window) { return UISys::Mgr().GetUIWindowByType(window) != nullptr; }

engine::Node* FestivalIcon() {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  engine::Node* icon = home == nullptr ? nullptr : home->gameObject()->FindByName("FUNC_TYPE_336");
  return icon != nullptr && icon->ActiveInHierarchy() ? icon : nullptr;
}

HolidayLevelLimitGiftUIItem* GiftRow(const std::string& title) {
  auto* page = UISys::Mgr().GetWindow<HolidayActUI>()->PageMgr()->GetChildPage<HolidayLevelLimitGiftUI>();
  if (page == nullptr) return nullptr;
  for (HolidayLevelLimitGiftUIItem* row : page->Items()) {
    if (row->gameObject()->FindByName("m_textTitle")->GetComponent<engine::ui::Text>()->GetText() == title) return row;
  }
  return nullptr;
}

void CloseRewards(Game& game) {
  game.WaitFor([] { return IsOpen("GetRewardUI"); }, "the rewards");
  while (IsOpen("GetRewardUI")) {
    UISys::Mgr().CloseWindow("GetRewardUI");
    game.Step(10);
  }
}

// With the bundle's price in coupons the buy button spends them instead of starting a charge: the festival counts
// the bundle bought, as a paid charge would, shows its rewards once and sells it no more.
TEST_F(GameTest, AFestivalGiftBoughtWithCouponsIsDeliveredAndSoldOnce) {
  game.Start();
  game.LoginAs("coupons", "jade-path", "Loopback", "Quan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return FestivalIcon() != nullptr; }, "the festival icon");
  game.Server().Game().SetGmAllowed(true);
  ConsoleLine(game, "additem 7003 30", "added 30 of 7003");
  game.WaitFor([] { return CurPlayerData()->GetItemNum(kCoupon) == 30; }, "the coupons");
  game.TapNode(*FestivalIcon());
  game.WaitFor([] { return IsOpen("HolidayActUI"); }, "the festival window");
  game.Step(20);
  game.TapText("Level gifts");
  game.WaitFor([] { return GiftRow("Jade bundle") != nullptr; }, "the jade bundle");
  game.Step(10);
  EXPECT_EQ(GiftRow("Jade bundle")->ProgressText(), "Left 1/1");
  EXPECT_EQ(GiftRow("Jade bundle")->PriceText(), "$30") << "the price paid, not the 86 before the discount";

  const uint32_t diamonds = CurPlayerData()->Diamond();
  game.TapNode(*GiftRow("Jade bundle")->gameObject()->FindByName("m_btnGet"));
  game.WaitForServer([] { return HolidayActDataMgr::Instance().GetBuyCntByDangwei(kJadeBundleTier) == 1; },
                     "the bundle bought");
  EXPECT_EQ(RewardNamesShown(game), (std::vector<std::string>{"Diamond", "Word of luck"})) << "each reward once";
  game.Screenshot("coupon-game-festival-rewards");
  CloseRewards(game);
  EXPECT_EQ(CurPlayerData()->GetItemNum(kCoupon), 0U);
  EXPECT_EQ(CurPlayerData()->Diamond(), diamonds + kJadeBundleDiamonds);
  game.WaitFor([] { return !GiftRow("Jade bundle")->IsCanBuy(); }, "the bundle sold out");
  game.Screenshot("coupon-game-festival-gift");
}

}  // namespace
}  // namespace LumoGame::testing
