// The tribal carnival and the theme shop as the veteran meets them, by taps against the development server: the
// carnival's icon opens its four tabs, a missed day is signed for diamonds and claimed once the server signs it, a
// draw spends the tickets and shows its prizes; the theme shop's icon opens its rows of three, an entry offers at
// most what the limit leaves, and a logout leaves neither the carnival's days nor the theme score behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalDataMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalExchangePage.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalGiftPage.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalLoginPage.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalLotteryPage.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalMainUI.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalSignRetroActiveUI.h"
#include "GameLogic/activities/lottery/theme_shop/ThemeShopDataMgr.h"
#include "GameLogic/activities/lottery/theme_shop/ThemeShopMainUI.h"
#include "GameLogic/commerce/shop/ui/ShopBuyGoodsUI.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UIImageEffect.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "LotteryGameSteps.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"

namespace LumoGame::testing {
namespace {

constexpr int32_t kClaimed = 2;

void TapTab(Game& game, TribalCarnivalTab tab) {
  game.TapNode(*Window<TribalCarnivalMainUI>()->PageMgr()->GetSwitchTabItem(static_cast<int32_t>(tab))->gameObject());
  game.Step(10);
}

// The sample tickets and theme score, which a role otherwise earns by spending diamonds, for as long as the test runs.
struct LotterySamples {
  LotterySamples() { devserver::SetLotterySamples(true); }
  ~LotterySamples() { devserver::SetLotterySamples(false); }
};

// The carnival's third day on the server's clock, for as long as the test runs.
struct OnTheCarnivalsThirdDay {
  OnTheCarnivalsThirdDay() { devserver::MoveClockToWorldDay(3); }
  ~OnTheCarnivalsThirdDay() { devserver::SetClockOffset(found); }
  const int64_t found = devserver::ClockOffset();
};

TEST_F(GameTest, TheCarnivalSignsAMissedDayForDiamondsAndADrawSpendsTheTickets) {
  const OnTheCarnivalsThirdDay thirdDay;
  const LotterySamples samples;
  EnterHome(game);
  // On the world's third day the home asks once for a review; a player closes it.
  game.Step(30);
  if (UIWindow* review = UISys::Mgr().GetUIWindowByType("StoreCommentUI")) {
    game.TapNode(*review->gameObject()->FindByName("m_btnClose"));
  }
  const auto& data = TribalCarnivalDataMgr::Instance();
  game.WaitFor([] { return HomeIcon("FUNC_TYPE_8701") != nullptr && HomeIcon("FUNC_TYPE_8701")->ActiveSelf(); },
               "the carnival icon");
  game.TapNode(*HomeIcon("FUNC_TYPE_8701"));
  game.WaitFor([] { return Window<TribalCarnivalMainUI>() != nullptr; }, "the carnival window");
  game.Step(20);
  auto* main = Window<TribalCarnivalMainUI>();
  EXPECT_EQ(main->Tabs(), (std::vector<int32_t>{0, 3, 2, 1})) << "login, exchange, lottery, gift";
  EXPECT_EQ(main->PageMgr()->GetCurShowType(), 0);
  auto* login = main->PageMgr()->GetChildPage<TribalCarnivalLoginPage>();
  ASSERT_NE(login, nullptr);
  ASSERT_FALSE(login->Items().empty());
  EXPECT_EQ(login->Items().front()->Entry().LoginDays, 7) << "day 7 heads the list";
  game.Screenshot("carnival-game-login");

  // Day 2 was missed: its button asks to sign it for the pushed price, and the page claims it once signed.
  TribalCarnivalLoginItem* dayTwo = nullptr;
  for (auto* item : login->Items()) {
    if (item->Entry().LoginDays == 2) dayTwo = item;
  }
  ASSERT_NE(dayTwo, nullptr);
  ASSERT_EQ(dayTwo->StateType(), 0);
  game.TapNode(*dayTwo->gameObject()->FindByName("m_btnGet"));
  game.WaitFor([] { return Window<TribalCarnivalSignRetroActiveUI>() != nullptr; }, "the retroactive window");
  game.Step(10);
  EXPECT_EQ(game.Text("TribalCarnivalSignRetroActiveUI/BG/m_btnAward/m_textCurrency"), "50");
  game.Screenshot("carnival-game-retroactive");
  game.Tap("TribalCarnivalSignRetroActiveUI/BG/m_btnAward");
  game.WaitFor([&data] { return data.GetLoginStateByDay(2) == kClaimed; }, "day 2 signed and claimed");
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr; }, "day 2's rewards");
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Step(10);

  // Three tickets: the draw button asks for three draws and shows their prizes.
  TapTab(game, TribalCarnivalTab::Lottery);
  ASSERT_EQ(data.LotteryTicket(), 3);
  auto* lottery = main->PageMgr()->GetChildPage<TribalCarnivalLotteryPage>();
  ASSERT_NE(lottery, nullptr);
  EXPECT_EQ(lottery->TenDrawCount(), 3u);
  game.Screenshot("carnival-game-lottery");
  game.Tap(
      "TribalCarnivalMainUI/BG/m_tfAcitivityNode/TribalCarnivalLotteryPage/m_rectContainer/BottomNode/m_btnPlayTen");
  game.WaitFor([&data] { return data.AllLotteryCnt() == 3 && data.LotteryTicket() == 0; }, "three draws");
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr; }, "the drawn prizes");
  EXPECT_GE(lottery->CurrentAwardIndex(), 0) << "the first hit grid is on the wheel";
  UISys::Mgr().CloseWindow("GetRewardUI");
  TapTab(game, TribalCarnivalTab::Exchange);
  game.Screenshot("carnival-game-exchange");
  TapTab(game, TribalCarnivalTab::Gift);
  game.Screenshot("carnival-game-gift");
  EXPECT_FALSE(data.HasGiftRedPoint()) << "opening the gift page clears its red point";
  game.Tap("TribalCarnivalMainUI/BG/m_btnClose");

  Logout(game);
  EXPECT_EQ(data.ActLoginCurrentDay(), 0u);
  EXPECT_EQ(data.GetLoginDataByDay(2), nullptr);
  EXPECT_FALSE(data.LotteryData().has_value());
}

void OpenTheCarnival(Game& game) {
  game.WaitFor([] { return HomeIcon("FUNC_TYPE_8701") != nullptr && HomeIcon("FUNC_TYPE_8701")->ActiveSelf(); },
               "the carnival icon");
  game.TapNode(*HomeIcon("FUNC_TYPE_8701"));
  game.WaitFor([] { return Window<TribalCarnivalMainUI>() != nullptr; }, "the carnival window");
  game.Step(20);
}

constexpr const char* kDrawButtons =
    "TribalCarnivalMainUI/BG/m_tfAcitivityNode/TribalCarnivalLotteryPage/"
    "m_rectContainer/BottomNode/";

bool DrawButtonGrey(const std::string& button) {
  auto* page = Window<TribalCarnivalMainUI>()->PageMgr()->GetChildPage<TribalCarnivalLotteryPage>();
  auto* effect = page->gameObject()->FindByName(button)->GetComponent<UIImageEffect>();
  return effect != nullptr && effect->IsGray();
}

// The carnival promises a ticket for every 100 diamonds spent and a point of score for every 10: two of its 60-diamond
// packs bought by taps earn one ticket and 12 points, which its lottery and exchange pages then show. Before that
// the draw buttons are grey and a tap on one says how a ticket is earned, without asking the server.
TEST_F(GameTest, DiamondsSpentOnTheCarnivalsPacksEarnItsTicketAndScore) {
  EnterHome(game);
  OpenTheCarnival(game);
  const auto& data = TribalCarnivalDataMgr::Instance();
  const int32_t tickets = data.LotteryTicket();
  ASSERT_EQ(tickets, 0) << "a role meets the carnival with no ticket";
  TapTab(game, TribalCarnivalTab::Lottery);
  for (const char* button : {"m_btnPlayOne", "m_btnPlayTen"}) {
    EXPECT_TRUE(DrawButtonGrey(button)) << button;
    game.Tap(kDrawButtons + std::string(button));
    game.WaitFor([] { return TipShows("No ticket yet: every 100 diamonds spent earn one"); }, "the no-ticket tip");
    game.Step(10);
    EXPECT_EQ(data.AllLotteryCnt(), 0) << button;
  }
  game.Screenshot("carnival-game-no-ticket");
  const int32_t score = data.ExchangeScore();
  const uint32_t diamonds = CurPlayerData()->Diamond();
  TapTab(game, TribalCarnivalTab::Gift);
  auto* gifts = Window<TribalCarnivalMainUI>()->PageMgr()->GetChildPage<TribalCarnivalGiftPage>();
  ASSERT_NE(gifts, nullptr);
  TribalCarnivalGiftItem* bundle = nullptr;
  for (auto* item : gifts->GiftItems()) {
    if (item->Entry().GiftID == 1) bundle = item;
  }
  ASSERT_NE(bundle, nullptr);
  ASSERT_EQ(bundle->Entry().CurrencyCnt, 60);
  for (uint32_t bought = 1; bought <= 2; ++bought) {
    game.TapNode(*bundle->gameObject()->FindByName("m_btnAward"));
    game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr; }, "the pack's rewards");
    game.WaitFor([&] { return CurPlayerData()->Diamond() == diamonds - 60 * bought; }, "the pack paid");
    UISys::Mgr().CloseWindow("GetRewardUI");
    game.Step(10);
  }
  game.WaitFor([&] { return data.ExchangeScore() == score + 12; }, "12 points for 120 diamonds");
  EXPECT_EQ(data.LotteryTicket(), tickets + 1);

  TapTab(game, TribalCarnivalTab::Lottery);
  auto* lottery = Window<TribalCarnivalMainUI>()->PageMgr()->GetChildPage<TribalCarnivalLotteryPage>();
  ASSERT_NE(lottery, nullptr);
  EXPECT_EQ(lottery->TenDrawCount(), static_cast<uint32_t>(tickets + 1)) << "the draw button draws every ticket";
  EXPECT_FALSE(DrawButtonGrey("m_btnPlayOne"));
  EXPECT_FALSE(DrawButtonGrey("m_btnPlayTen"));
  TapTab(game, TribalCarnivalTab::Exchange);
  auto* exchange = Window<TribalCarnivalMainUI>()->PageMgr()->GetChildPage<TribalCarnivalExchangePage>();
  ASSERT_NE(exchange, nullptr);
  auto* shown = exchange->gameObject()->FindByName("m_textCurSocre")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(shown->GetText(), std::to_string(score + 12));
  game.Screenshot("carnival-game-earned");
}

TEST_F(GameTest, TheThemeShopOffersWhatTheLimitLeavesAndItsRedPointFollowsTheExchanges) {
  const LotterySamples samples;
  EnterHome(game);
  const auto& data = ThemeShopDataMgr::Instance();
  game.WaitFor([] { return HomeIcon("FUNC_TYPE_385") != nullptr; }, "the theme shop icon");
  engine::Node* icon = HomeIcon("FUNC_TYPE_385");
  ASSERT_TRUE(icon->ActiveSelf());
  EXPECT_TRUE(icon->FindByName("m_tfRedPoint")->ActiveSelf()) << "the first refresh after login lights it";
  game.ScrollIntoView(*icon);
  game.TapNode(*icon);
  game.WaitFor([] { return Window<ThemeShopMainUI>() != nullptr; }, "the theme shop");
  game.Step(20);
  EXPECT_FALSE(data.EntranceRed());
  EXPECT_EQ(Window<ThemeShopMainUI>()->RowCount(), 3u) << "seven entries: rows of 3, 3 and 1";
  game.Screenshot("themeshop-game");

  // Score 250, price 100, limit 5 with none made: the count window offers two.
  ThemeShopItemGroup* first = Window<ThemeShopMainUI>()->Row(0);
  ASSERT_NE(first, nullptr);
  game.TapNode(*first->ShopItemLst()[0]->gameObject()->FindByName("priceRow"));  // the icon opens its tips
  game.WaitFor([] { return Window<ShopBuyNewGoodsUI>() != nullptr; }, "the count window");
  game.Step(10);
  Window<ShopBuyNewGoodsUI>()->OnClickMax();
  EXPECT_EQ(Window<ShopBuyNewGoodsUI>()->UseNum(), 2);
  Window<ShopBuyNewGoodsUI>()->OnClickBuy();
  game.WaitFor([&data] { return data.Score() == 50; }, "the exchange paid");
  EXPECT_EQ(data.GetThemeExchangeDataById(1)->Count, 2u);
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Tap("ThemeShopMainUI/m_rectContainer/Top/m_btnClose");
  game.Step(10);
  EXPECT_EQ(icon->FindByName("m_tfRedPoint")->ActiveSelf(), data.CheckCanExchange());

  Logout(game);
  EXPECT_EQ(data.Score(), 0u);
  EXPECT_TRUE(data.ThemeExchangeMallCfgLst().empty());
  EXPECT_TRUE(data.EntranceRed());
}

}  // namespace
}  // namespace LumoGame::testing
