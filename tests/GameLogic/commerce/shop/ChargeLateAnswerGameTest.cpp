// A purchase whose check the server answers only after the client's time-out, by taps: the player is told it
// failed, in words, and the late answer starts no order; the next tap does. And a gift bought with coupons, as the
// shop's gift row sells it.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ui/ShopPage.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/ConsoleSteps.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HeldAnswer.h"
#include "GameLogic/framework/testing/RewardSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Shop.h"
#include "ShopSteps.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kNoviceGift = "Novice gift";
constexpr uint32_t kNoviceGiftId = 11;
constexpr uint32_t kNoviceGold = 20000;
// The rules' words for a request that failed or went unanswered.
const std::string kNoAnswerTip = "Network error. Please try again.";

// The shop's first gift row while it offers that gift: the gift rows come in the order of their sort.
ShopGroupGiftBagUI* ShopGiftRow(const std::string& name) {
  auto* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  if (home == nullptr) return nullptr;
  for (UIWindowBase* child : home->Children()) {
    auto* page = dynamic_cast<ShopPage*>(child);
    auto* row = page ? page->FirstGroup<ShopGroupGiftBagUI>(TYPE_GIFT_BAG) : nullptr;
    if (row == nullptr || !row->gameObject()->ActiveSelf()) continue;
    const auto* title = row->gameObject()->FindByName("m_textSubTitle")->GetComponent<engine::ui::Text>();
    if (title->GetText() == name) return row;
  }
  return nullptr;
}

void TapBuy(Game& game, const std::string& gift) {
  game.TapNode(*ShopGiftRow(gift)->gameObject()->FindByName("m_btnBuy"));
}

int32_t Order(const char* window) { return UISys::Mgr().GetUIWindowByType(window)->SortingOrder(); }

// A new role at the shop's gift rows.
void OpenTheGifts(Game& game, const std::string& account) {
  game.Start();
  game.LoginAs(account, "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.Tap(kShopButton);
  game.WaitFor([] { return ShopGiftRow(kNoviceGift) != nullptr; }, "the shop's novice gift");
  game.Step(10);
  game.WaitOutTheChargeGuard();
}

// Sends the charge check's answer held on the server on the role's connection now, and answers it.
net::CSChargeCheckRes Release(Game& game, HeldAnswer& held) {
  std::lock_guard lock(held.mutex);
  const auto answers = held.sent->Received<net::CSChargeCheckRes>();
  EXPECT_EQ(answers.size(), 1u);
  const net::CSChargeCheckRes answer = answers.front();
  EXPECT_TRUE(game.Server().Game().WithRoleConnection(
      held.sent->uin, held.sent->roleId,
      [&](devserver::GameConnection& to) { to.Send(net::BuildCSMsg(answer, held.echo)); }));
  return answer;
}

// Counts the charge checks' answers that reach the client, late ones included.
struct CheckAnswers : lumo::Tracked {
  int count = 0;
  void OnAnswer(int32_t, net::CSPkg*) { ++count; }
};

// The server stalls on the gift's check past the client's time-out, then answers. The player was told the purchase
// failed: the late answer starts no order, and the next tap does. The web side that makes orders takes requests and
// never answers here, so that an order started stands waiting for its ten seconds.
TEST_F(GameTest, AGiftWhoseCheckIsAnsweredAfterItsTimeOutStartsNoOrderUntilTheNextTap) {
  OpenTheGifts(game, "late-check");
  game.Server().Http().Stop();
  devserver::GameService& service = game.Server().Game();
  std::shared_ptr<HeldAnswer> held = HoldAnswers(service, net::CSChargeCheckReq::kCmd);
  CheckAnswers answers;
  GameClient::Instance().RegCmdHandle(net::CSChargeCheckRes::kCmd, {&answers, &CheckAnswers::OnAnswer});
  const uint32_t gold = CurPlayerData()->Gold;

  TapBuy(game, kNoviceGift);
  game.WaitForServer([&] { return held->Held(); }, "the check held on the server");
  game.WaitFor([] { return TipShows(kNoAnswerTip); }, "the time-out's tip");
  game.Screenshot("charge-check-timed-out");

  ASSERT_EQ(Release(game, *held).Result.Ret, 0) << "the server found the gift on sale";
  game.WaitForServer([&] { return answers.count == 1; }, "the late answer");
  game.StepFor(1);
  EXPECT_FALSE(WaitingForTheOrder()) << "the late answer ordered the gift";
  EXPECT_FALSE(RewardShown());
  EXPECT_EQ(CurPlayerData()->Gold, gold);
  game.Screenshot("charge-check-late-answer");

  service.ClearScripts();
  game.WaitOutTheChargeGuard();
  TapBuy(game, kNoviceGift);
  game.WaitFor(WaitingForTheOrder, "the order of the next tap");
  EXPECT_EQ(answers.count, 2);
  GameClient::Instance().RmvCmdHandle(net::CSChargeCheckRes::kCmd, {&answers, &CheckAnswers::OnAnswer});
}

// A gift row bought with coupons, as the shop sells it: the tap takes the price in coupons at once and delivers the
// gift, and the tip that says what the coupons paid stands over the gift's rewards, which open at the same time.
TEST_F(GameTest, AGiftBoughtWithCouponsSaysSo) {
  OpenTheGifts(game, "gift-coupons");
  game.Server().Game().SetGmAllowed(true);
  ConsoleLine(game, "additem 7003 50", "added 50 of 7003");
  game.WaitFor([] { return CurPlayerData()->GetItemNum(kCoupon) == 50; }, "the coupons");
  const uint32_t gold = CurPlayerData()->Gold;

  TapBuy(game, kNoviceGift);
  // The purchase's answer shows the tip, and the push after it takes the coupons: the tip is waited for first, as
  // it stands its second only.
  game.WaitForServer([] { return TipShows("Bought with 6 coupons."); }, "the coupons' tip");
  game.WaitForServer([] { return CurPlayerData()->GetItemNum(kCoupon) == 44; }, "the coupons taken");
  game.WaitFor(&RewardShown, "the gift's rewards");
  game.Step(5);
  // The rewards open with the charge's push, within the tip's second unless the machine holds the push back: a tip
  // still up then stands over them.
  if (TipShows("Bought with 6 coupons.")) {
    EXPECT_GT(Order("TipUI"), Order("GetRewardUI")) << "the rewards cover the tip";
  }
  game.Screenshot("gift-bought-with-coupons");
  EXPECT_EQ(CurPlayerData()->Gold, gold + kNoviceGold);
  EXPECT_FALSE(WaitingForTheOrder()) << "coupons need no order";
  EXPECT_FALSE(ShopDataMgr::Instance().IsFirstBuy(kNoviceGiftId));
}

}  // namespace
}  // namespace LumoGame::testing
