// The special sale's daily pop-up as a player meets it: offered from the login after a first charge, which a
// server's restart brings while the gift code window is open, it waits until that window is closed and then
// comes up over the home screen.

#include <gtest/gtest.h>

#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/offers/SpecialSaleGiftUI.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kSaleTestPack = 4;  // 1280 diamonds for 128

bool SaleTestOpen(const char* window) { return UISys::Mgr().GetUIWindowByType(window) != nullptr; }

// Closes what the charge brought (its rewards and the windows that greet a payer) until home is left alone.
void CloseWhatTheChargeBrought(Game& game) {
  game.WaitFor([] { return SaleTestOpen("GetRewardUI"); }, "the pack's rewards");
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.WaitForAnswers();
  game.Step(30);
}

TEST_F(GameTest, TheSpecialSaleWaitsForTheOpenGiftCodeWindowAfterTheServersRestart) {
  game.Start();
  game.LoginAs("sale-waits", "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.WaitForAnswers();
  game.Step(30);
  game.WaitOutTheChargeGuard();
  ShopNetMsgMgr::Instance().ChargeCheckReq(kSaleTestPack);
  game.WaitForServer([] { return WelfareDataMgr::Instance().CheckIsHaveCharge(); }, "the first charge");
  CloseWhatTheChargeBrought(game);
  ASSERT_FALSE(SaleTestOpen("SpecialSaleGiftUI")) << "the sale is offered from the next login";

  RoleMoreUI::Show();
  game.WaitFor([] { return SaleTestOpen("RoleMoreUI"); }, "the More list");
  game.Step(10);
  game.TapText("Gift code");
  game.WaitFor([] { return SaleTestOpen("ExChangeGiftUI"); }, "the gift code window");

  game.RestartServer();
  game.WaitFor([] { return !GameClient::Instance().IsEntered(); }, "the lost connection");
  game.WaitFor([] { return GameClient::Instance().IsEntered(); }, "the role back on the restarted server");
  game.WaitForAnswers();
  game.WaitFor([] { return WelfareDataMgr::Instance().CheckSpecialSaleGiftOpen(); }, "the offer of the new login");
  game.Step(60);
  EXPECT_FALSE(SaleTestOpen("SpecialSaleGiftUI")) << "the sale over the open gift code window";
  game.Screenshot("special-sale-waits-for-the-gift-code");

  game.Tap("ExChangeGiftUI/bkg/m_btnClose");
  game.WaitFor([] { return !SaleTestOpen("ExChangeGiftUI"); }, "the gift code window closed");
  if (SaleTestOpen("RoleMoreUI")) game.Tap("RoleMoreUI/m_btnClose");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SpecialSaleGiftUI>(); }, "the sale once home is left alone");
  game.Step(30);
  game.Screenshot("special-sale-after-the-gift-code");
}

}  // namespace
}  // namespace LumoGame::testing
