// The season pass as a player meets it, against the development server: the level page's pass icon opens the pass
// at the first level to claim, the hero token is bought through the shop's pay route (its window greys and says so
// without being opened again, and the token cells open), and claim-all pays every reached award.

#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "GameLogic/commerce/xiakexing/BuyXiaKeLingUI.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingDataMgr.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingMainUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame::testing {
namespace {

bool Open(const char* window) { return UISys::Mgr().GetUIWindowByType(window) != nullptr; }

engine::Node* PassIcon() {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  engine::Node* column = home == nullptr ? nullptr : home->gameObject()->FindByName("m_tfTopRightContentH2");
  engine::Node* icon = column == nullptr ? nullptr : column->FindByName("FUNC_TYPE_313");
  return icon != nullptr && icon->ActiveSelf() ? icon : nullptr;
}

bool RedPointShown() {
  engine::Node* icon = PassIcon();
  engine::Node* dot = icon == nullptr ? nullptr : icon->FindByName("m_tfRedPoint");
  return dot != nullptr && dot->ActiveSelf();
}

TEST_F(GameTest, ThePassIconOpensThePassWhoseTokenIsBoughtByChargeAndWhoseAwardsAreClaimedByTaps) {
  game.Start();
  game.LoginAs("pass", "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return PassIcon() != nullptr; }, "the season pass icon");
  EXPECT_TRUE(RedPointShown()) << "awards to claim";
  game.TapNode(*PassIcon());
  game.WaitFor([] { return Open("XiaKeXingMainUI"); }, "the pass window");
  game.Step(10);
  auto* pass = UISys::Mgr().GetWindow<XiaKeXingMainUI>();
  ASSERT_NE(pass, nullptr);
  ASSERT_EQ(pass->Rows().size(), 10u);
  EXPECT_TRUE(pass->Rows()[0]->LeftItem()->Claimable()) << "a new role has claimed nothing";
  EXPECT_TRUE(pass->Rows()[1]->RightItem()->Locked());
  game.Screenshot("xiakexing-game-pass");

  game.Tap("XiaKeXingMainUI/m_rectContainer/BottomNode/m_btnXiaKeLing");
  game.WaitFor([] { return Open("BuyXiaKeLingUI"); }, "the hero-token window");
  game.WaitFor([&] { return game.Text("BuyXiaKeLingUI/bkg/m_btnBuy/m_textCost").starts_with("Buy for "); },
               "the token's price");
  EXPECT_EQ(game.Text("BuyXiaKeLingUI/bkg/m_btnBuy/m_textCost"), "Buy for $68");
  game.WaitOutTheChargeGuard();
  game.Tap("BuyXiaKeLingUI/bkg/m_btnBuy");
  game.WaitFor([] { return XiaKeXingDataMgr::Instance().HaveBuyXiaKeLing(); }, "the token bought");
  game.WaitFor([&] { return game.Shown("BuyXiaKeLingUI/bkg/m_btnBuy/m_textHadBuy"); }, "the bought text");
  EXPECT_FALSE(game.Shown("BuyXiaKeLingUI/bkg/m_btnBuy/m_textCost"));
  game.Screenshot("xiakexing-game-token-bought");
  if (Open("GetRewardUI")) UISys::Mgr().CloseWindow("GetRewardUI");
  game.Tap("BuyXiaKeLingUI/bkg/m_btnClose");
  game.WaitFor([] { return !Open("BuyXiaKeLingUI"); }, "the token window closed");
  EXPECT_FALSE(pass->Rows()[1]->RightItem()->Locked());

  const uint32_t gold = CurPlayerData()->Gold;
  game.Tap("XiaKeXingMainUI/m_rectContainer/BottomNode/m_btnGetAll");
  game.WaitFor([] { return Open("GetRewardUI"); }, "the claimed awards");
  // Levels 1 and 3 pay 1000 and 3000 gold.
  game.WaitFor([&] { return CurPlayerData()->Gold == gold + 4000; }, "the gold of the free awards");
  game.WaitFor([] { return !XiaKeXingDataMgr::Instance().HaveAward(); }, "nothing left to claim");
  EXPECT_FALSE(RedPointShown());
}

}  // namespace
}  // namespace LumoGame::testing
