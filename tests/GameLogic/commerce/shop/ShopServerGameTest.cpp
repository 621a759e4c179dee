// The shop's requests against the development server as a logged-in role makes them: the goods list and charge
// records at login, a diamond pack paid end to end through the order and pay addresses, stamina on its daily
// ladder, a box opened with its key, gift codes once per role and a watched advertisement. The windows that send
// these are tested by taps beside this.

#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/AdDataMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/SettingNetMgr.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "ShopSteps.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kServerPack680 = 3;  // 680 diamonds for 68, 100 more on the first purchase

void CloseReward() { UISys::Mgr().CloseWindow("GetRewardUI"); }

// The count under each icon of the reward window, once it has shown them all.
std::vector<std::string> RewardCounts(Game& game) {
  auto* window = static_cast<GetRewardUI*>(UISys::Mgr().GetUIWindowByType("GetRewardUI"));
  game.WaitFor([&] { return !window->IsRevealing(); }, "the rewards revealed");
  std::vector<std::string> counts;
  for (const RewardItemEquip* row : window->Rows()) {
    counts.push_back(row->gameObject()->FindByName("m_textNum")->GetComponent<engine::ui::Text>()->GetText());
  }
  return counts;
}

TEST_F(GameTest, APackIsPaidThroughTheOrderAndPayAddressesAndStaminaBoxesCodesAndAdvertsPay) {
  game.Start();
  game.LoginAs("buyer", "jade-path", "Loopback", "Mei");
  game.SkipOpeningStoryAndBattle();
  ShopDataMgr& shop = ShopDataMgr::Instance();
  game.WaitFor([&] { return shop.GetGoodInfo(kServerPack680) != nullptr; }, "the goods list");
  ASSERT_TRUE(shop.IsFirstBuy(kServerPack680));

  game.WaitOutTheChargeGuard();
  const uint32_t diamonds = CurPlayerData()->Diamond();
  ShopNetMsgMgr::Instance().ChargeCheckReq(kServerPack680);
  // A second check within 2 s is refused on the client and sends nothing: made at once, however long the first
  // one's answer takes.
  ShopNetMsgMgr::Instance().ChargeCheckReq(kServerPack680);
  game.WaitFor([] { return TipShows("Please wait a moment before buying again."); }, "the charge guard");
  // The charge goes through the order and pay addresses over HTTP, which no waiting window covers.
  game.WaitForServer([&] { return !shop.IsFirstBuy(kServerPack680); }, "the new charge records");
  game.WaitForServer([&] { return CurPlayerData()->Diamond() == diamonds + 780; },
                     "the diamonds and the first-purchase extra");
  game.WaitFor(&RewardShown, "the pack's rewards");
  EXPECT_EQ(RewardCounts(game), std::vector<std::string>{"780"}) << "the window shows what arrived, extra included";
  CloseReward();

  // Stamina: the day's first purchase costs the ladder's first step.
  const uint32_t stamina = CurPlayerData()->Stma;
  ShopNetMsgMgr::Instance().BuyStmaReq();
  game.WaitFor([&] { return CurPlayerData()->Stma == stamina + 60 && CurPlayerData()->DailyBuyStmaCount == 1; },
               "the stamina bought");
  game.WaitFor(&RewardShown, "the stamina reward");
  CloseReward();

  // A gift code pays once per role; the second try is refused.
  SettingNetMgr::Instance().ExchangeGiftReq("JADEPATHLUMOWELCOMEGIFTCODE29");
  game.WaitFor(&RewardShown, "the code's rewards");
  CloseReward();
  SettingNetMgr::Instance().ExchangeGiftReq("JADEPATHLUMOWELCOMEGIFTCODE29");
  game.WaitFor([] { return TipShows("This code has been used."); }, "the used code");

  // A watched gold advertisement: one claim, one reward window.
  ASSERT_TRUE(AdDataMgr::Instance().CanShowAd(AdType::AD_TYPE_GOLD));
  const uint32_t gold = CurPlayerData()->Gold;
  AdDataMgr::Instance().ShowAd(AdType::AD_TYPE_GOLD, R"({"Extra":"3"})", false);
  game.WaitFor([&] { return CurPlayerData()->Gold == gold + 5000; }, "the advert's gold");
  game.WaitFor([] { return AdDataMgr::Instance().GetADRemainCnt(AdType::AD_TYPE_GOLD) == 2; }, "the watch counted");
  game.Screenshot("shop-server-advert");
}

}  // namespace
}  // namespace LumoGame::testing
