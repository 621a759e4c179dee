// The season pass as a new player meets it, against the development server: the level page's pass icon opens the
// pass at its first level with no points, the hero token is bought through the shop's pay route (its window greys
// and says so without being opened again, and the token cells open), claim-all pays the reached award, and the
// stamina the fast tour spends shows as the pass's points.

#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "GameLogic/commerce/xiakexing/BuyXiaKeLingUI.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingDataMgr.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingMainUI.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/homeroad/home/unlock/LevelUpUI.h"
#include "GameLogic/homeroad/tour/MainTourUI.h"

namespace LumoGame::testing {
namespace {

// Plays one continuous session through the real windows: log in, open the pass, buy the token,
// claim what is reached, take the fast tour and read the points. Each stage builds on the server
// state the one before it left, so the order cannot be changed freely. Taps go to nodes and window
// paths, and a WaitFor on a window, a text or the manager's data follows where the result arrives
// later. Expectations are read both from the windows and from XiaKeXingDataMgr, which ties what is
// shown to what was pushed.
bool Open(const char* window) { return UISys::Mgr().GetUIWindowByType(window) != nullptr; }

// Answers null while the home window, its column or the icon is missing, and also when the icon is
// there but inactive. That lets a wait poll it while the home page is still being built.
engine::Node* PassIcon() {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  engine::Node* column = home == nullptr ? nullptr : home->gameObject()->FindByName("m_tfTopRightContentH2");
  engine::Node* icon = column == nullptr ? nullptr : column->FindByName("FUNC_TYPE_313");
  return icon != nullptr && icon->ActiveSelf() ? icon : nullptr;
}

constexpr const char* kPoints =
    "XiaKeXingMainUI/m_rectContainer/MiddleNode/Image/levelNode/m_imgProgressBkg/m_textProgress";
constexpr const char* kLevel = "XiaKeXingMainUI/m_rectContainer/MiddleNode/Image/levelNode/m_btnLv/m_textLv";

// A missing or inactive icon answers false, just as a hidden dot does.
bool RedPointShown() {
  engine::Node* icon = PassIcon();
  engine::Node* dot = icon == nullptr ? nullptr : icon->FindByName("m_tfRedPoint");
  return dot != nullptr && dot->ActiveSelf();
}

// The icon has to be on show before this is called, because the pointer is dereferenced at once.
void OpenThePass(Game& game) {
  game.TapNode(*PassIcon());
  game.WaitFor([] { return Open("XiaKeXingMainUI"); }, "the pass window");
  game.Step(10);
}

// The fast tour from home's tour button, its rewards and the level-up its experience brings closed.
void TakeTheFastTour(Game& game) {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  engine::Node* travel = home == nullptr ? nullptr : home->gameObject()->FindByName("m_btnTravel");
  // A failed ASSERT returns from this helper only; the calling test carries on with its next
  // statement.
  ASSERT_NE(travel, nullptr);
  game.TapNode(*travel);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<MainTourUI>(); }, "the tour window");
  game.Step(10);
  game.Tap("MainTourUI/m_btnTour");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GetRewardUI>(); }, "the tour's rewards");
  game.Step(30);
  UISys::Mgr().CloseWindow<GetRewardUI>();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<LevelUpUI>(); }, "the level-up window");
  game.Tap("LevelUpUI/newLayer/CloseNode/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<LevelUpUI>(); }, "the level-up window to close");
  // The tour window goes last, which leaves the home page for the caller's next tap on the pass
  // icon.
  UISys::Mgr().CloseWindow<MainTourUI>();
  game.Step(10);
}

TEST_F(GameTest, ANewRolesPassStartsAtItsFirstLevelAndTheStaminaItSpendsEarnsThePoints) {
  game.Start();
  game.LoginAs("pass", "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return PassIcon() != nullptr; }, "the season pass icon");
  EXPECT_TRUE(RedPointShown()) << "the first level's award to claim";
  OpenThePass(game);
  // This pointer is used again after the purchase, which works because the pass window stays open
  // underneath until its close button is tapped. It must not be used after that.
  auto* pass = UISys::Mgr().GetWindow<XiaKeXingMainUI>();
  ASSERT_NE(pass, nullptr);
  // Stops the test here if the rows are missing, since they are indexed directly below.
  ASSERT_EQ(pass->Rows().size(), 10u);
  EXPECT_EQ(game.Text(kLevel), "1");
  EXPECT_EQ(game.Text(kPoints), "Points 0/100");
  EXPECT_TRUE(pass->Rows()[0]->LeftItem()->Claimable()) << "a new role has claimed nothing";
  EXPECT_FALSE(pass->Rows()[1]->LeftItem()->Claimable()) << "the second level is ahead";
  // The right-hand cell is the token award, locked until the token is bought; the same cell is
  // checked again after the purchase.
  EXPECT_TRUE(pass->Rows()[1]->RightItem()->Locked());
  game.Screenshot("xiakexing-game-pass");

  game.Tap("XiaKeXingMainUI/m_rectContainer/BottomNode/m_btnXiaKeLing");
  game.WaitFor([] { return Open("BuyXiaKeLingUI"); }, "the hero-token window");
  // The window can be open before its price is filled in. Waiting for the prefix and comparing the
  // whole text afterwards makes a wrong price show up as a mismatch instead of a timeout.
  game.WaitFor([&] { return game.Text("BuyXiaKeLingUI/bkg/m_btnBuy/m_textCost").starts_with("Buy for "); },
               "the token's price");
  EXPECT_EQ(game.Text("BuyXiaKeLingUI/bkg/m_btnBuy/m_textCost"), "Buy for $68");
  game.WaitOutTheChargeGuard();
  game.Tap("BuyXiaKeLingUI/bkg/m_btnBuy");
  game.WaitFor([] { return XiaKeXingDataMgr::Instance().HaveBuyXiaKeLing(); }, "the token bought");
  // The manager's flag and the window's text are waited for separately, as the data can change
  // before the window shows it.
  game.WaitFor([&] { return game.Shown("BuyXiaKeLingUI/bkg/m_btnBuy/m_textHadBuy"); }, "the bought text");
  EXPECT_FALSE(game.Shown("BuyXiaKeLingUI/bkg/m_btnBuy/m_textCost"));
  game.Screenshot("xiakexing-game-token-bought");
  // Closed if it is up, so that the wait for the same window after claim-all can be met only by
  // the claim's own rewards.
  if (Open("GetRewardUI")) UISys::Mgr().CloseWindow("GetRewardUI");
  game.Tap("BuyXiaKeLingUI/bkg/m_btnClose");
  game.WaitFor([] { return !Open("BuyXiaKeLingUI"); }, "the token window closed");
  EXPECT_FALSE(pass->Rows()[1]->RightItem()->Locked());

  // Read before the tap, so the later wait measures exactly what the claim paid.
  const uint32_t gold = CurPlayerData()->Gold;
  game.Tap("XiaKeXingMainUI/m_rectContainer/BottomNode/m_btnGetAll");
  game.WaitFor([] { return Open("GetRewardUI"); }, "the claimed awards");
  // Level 1 pays 1000 gold; its token cell is the token itself.
  game.WaitFor([&] { return CurPlayerData()->Gold == gold + 1000; }, "the gold of the first level");
  game.WaitFor([] { return !XiaKeXingDataMgr::Instance().HaveAward(); }, "nothing left to claim");
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Tap("XiaKeXingMainUI/m_rectContainer/m_btnClose");
  game.WaitFor([] { return !Open("XiaKeXingMainUI"); }, "the pass closed");
  EXPECT_FALSE(RedPointShown());

  // The fast tour's 5 stamina are 5 points.
  TakeTheFastTour(game);
  // Waiting for the pushed value before opening the pass means the window has the 5 points to show
  // from the start.
  game.WaitFor([] { return XiaKeXingDataMgr::Instance().GetXiaKeStma() == 5; }, "the points pushed");
  OpenThePass(game);
  EXPECT_EQ(game.Text(kPoints), "Points 5/100");
  // 5 of the 100 points needed leave the pass at level 1.
  EXPECT_EQ(game.Text(kLevel), "1");
  game.Screenshot("xiakexing-game-pass-points");
}

}  // namespace
}  // namespace LumoGame::testing
