// The shop's windows over sample shop data: the count window's limits and price, the box window's layout and
// buttons, the gift-code window's refusals, and the shape of the currency icons on their buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopConfigMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ui/BuySTMAUI.h"
#include "GameLogic/commerce/shop/ui/ConsumptionRankUI.h"
#include "GameLogic/commerce/shop/ui/ExChangeGiftUI.h"
#include "GameLogic/commerce/shop/ui/MenPaiExchangeUI.h"
#include "GameLogic/commerce/shop/ui/QuickBuyUI.h"
#include "GameLogic/commerce/shop/ui/ShopBuyGoodsUI.h"
#include "GameLogic/commerce/shop/ui/ShopItems.h"
#include "GameLogic/commerce/shop/ui/ShopOpenBoxUI.h"
#include "GameLogic/commerce/shop/ui/ShopUI.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameLogic/social/rank/PlayerRankUI.h"
#include "ShopSamples.h"

namespace LumoGame {
namespace {

std::string TextAt(engine::testing::UiDriver& driver, const std::string& path) {
  auto* text = driver.Find("UIRoot/Canvas/" + path).GetComponent<engine::ui::Text>();
  return text ? text->GetText() : "<none>";
}

// The currency icons beside a price that a layout has drawn out of their square, by node name and size.
std::vector<std::string> StretchedCostIcons(engine::Node& window) {
  std::vector<std::string> stretched;
  for (auto* image : window.GetComponentsInChildren<engine::ui::Image>(false)) {
    engine::Node& node = image->GetNode();
    if (!node.ActiveInHierarchy() || node.Name().find("Cost") == std::string::npos) continue;
    const engine::Rect rect = engine::ui::RectTransform::Of(node).WorldRect();
    if (std::abs(rect.w - rect.h) > 1.0f) {
      stretched.push_back(node.Name() + " " + std::to_string(int(rect.w)) + "x" + std::to_string(int(rect.h)));
    }
  }
  return stretched;
}

class ShopWindowTest : public testing::UITest {
 protected:
  void SetUp() override { testing::FillShopSamples(); }
  void TearDown() override {
    ShopDataMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
  template <class T, class Init>
  T& Open(Init init) {
    mgr().ShowWindowAsync<T>([init](T* window) { init(*window); });
    driver.Step(6);
    T* window = mgr().GetWindow<T>();
    EXPECT_NE(window, nullptr);
    return *window;
  }
};

// Item 1001: limit 5, 3 bought, 100 gold each; the sample role holds 5000 gold.
TEST_F(ShopWindowTest, TheCountWindowStaysWithinTheLimitLeftAndFallsToWhatCanBePaid) {
  ShopBuyNewGoodsUI& window = Open<ShopBuyNewGoodsUI>([](ShopBuyNewGoodsUI& w) { w.InitUI(1001, 5, 1); });
  EXPECT_EQ(window.UseNum(), 1);
  window.AddGoodsNum();
  EXPECT_EQ(window.UseNum(), 2);
  window.AddGoodsNum();
  EXPECT_EQ(window.UseNum(), 2);
  EXPECT_NE(LastTip().find("that many"), std::string::npos);
  window.SubtractGoodsNum();
  window.SubtractGoodsNum();
  EXPECT_EQ(window.UseNum(), 1);
  EXPECT_NE(LastTip().find("at least one"), std::string::npos);

  // 250 gold at 100 each with room for 10: the maximum falls to 2 and shows 200.
  ShopDataMgr::Instance().HandleQuickBuyData({});
  ShopDataMgr::Instance().HandleQuickBuyCfg(
      {.ConfigList = {{.ItemID = 1001, .limitCnt = 10, .CurrencyType = 2, .CurrencyNum = 100}}});
  CurPlayerData()->UpdateRoleBaseData({.Level = 5, .Gold = 250}, true);
  ShopBuyNewGoodsUI& again = Open<ShopBuyNewGoodsUI>([](ShopBuyNewGoodsUI& w) { w.InitUI(1001, 10, 1); });
  again.OnClickMax();
  EXPECT_EQ(again.UseNum(), 2);
  EXPECT_EQ(TextAt(driver, "ShopBuyNewGoodsUI/m_btnBuy/m_rectCost/m_textCost"), "200");
}

TEST_F(ShopWindowTest, AShopEntryCostsItsIntegerDiscount) {
  ShopBuyGoodsUI& window = Open<ShopBuyGoodsUI>([](ShopBuyGoodsUI& w) {
    w.InitUI({.ShopID = 102, .ItemID = 6102, .ItemCount = 2, .CurrencyType = 3, .CurrencyNum = 15, .Discount = 7}, 1);
  });
  EXPECT_EQ(window.Price(), 10);
}

// Goods given for nothing say so, with no currency and no "0" beside their name.
TEST_F(ShopWindowTest, AFreeEntryReadsFreeWithoutACurrency) {
  Open<ShopBuyGoodsUI>([](ShopBuyGoodsUI& w) {
    w.InitUI({.ShopID = 701, .ItemID = 1001, .ItemCount = 2, .CurrencyType = 2, .CurrencyNum = 0}, 1);
  });
  EXPECT_EQ(TextAt(driver, "ShopBuyGoodsUI/m_btnBuy/m_rectCost/m_textCost"), "Free");
  EXPECT_FALSE(driver.Find(PathOf("ShopBuyGoodsUI", "m_btnBuy/m_rectCost/m_imgCost")).ActiveSelf());
  Open<ShopBuyGoodsUI>([](ShopBuyGoodsUI& w) {
    w.InitUI({.ShopID = 101, .ItemID = 1001, .ItemCount = 5, .CurrencyType = 2, .CurrencyNum = 500}, 1);
  });
  EXPECT_EQ(TextAt(driver, "ShopBuyGoodsUI/m_btnBuy/m_rectCost/m_textCost"), "500");
  EXPECT_TRUE(driver.Find(PathOf("ShopBuyGoodsUI", "m_btnBuy/m_rectCost/m_imgCost")).ActiveSelf());
}

// The buy window's frame closes under its button, with no empty half below it, and its close button sits on the
// frame's top right corner.
TEST_F(ShopWindowTest, TheBuyWindowsFrameEndsUnderItsButton) {
  Open<ShopBuyGoodsUI>([](ShopBuyGoodsUI& w) {
    w.InitUI({.ShopID = 701, .ItemID = 1001, .ItemCount = 2, .CurrencyType = 2, .CurrencyNum = 0}, 1);
  });
  engine::Node& buy = driver.Find(PathOf("ShopBuyGoodsUI", "m_btnBuy"));
  const engine::Rect button = engine::ui::RectTransform::Of(buy).WorldRect();
  const engine::Rect frame = engine::ui::RectTransform::Of(*buy.Parent()->Parent()).WorldRect();
  const float below = button.y - frame.y;  // y grows upwards
  EXPECT_GT(below, 0);
  EXPECT_LT(below, frame.h * 0.2f);
  engine::Node& closeNode = driver.Find(PathOf("ShopBuyGoodsUI", "m_btnClose"));
  const engine::Rect close = engine::ui::RectTransform::Of(closeNode).WorldRect();
  EXPECT_NEAR(close.y + close.h / 2, frame.y + frame.h, frame.h * 0.1f);
}

// The diamonds' quick-buy window holds two rows of packs, and its frame ends under the second, with no empty
// band below the packs.
TEST_F(ShopWindowTest, TheQuickBuyFrameEndsUnderItsLastRowOfPacks) {
  QuickBuyUI& window = Open<QuickBuyUI>(
      [](QuickBuyUI&) { ShopDataMgr::Instance().OnQueryGoodsInfoRes(ShopDataMgr::Instance().GoodsInfo()); });
  driver.Step(2);
  ASSERT_FALSE(window.Items().empty());
  float lowest = 1e9f;
  for (ShopDiamondUIItem* cell : window.Items()) {
    if (cell->gameObject()->ActiveInHierarchy()) {
      lowest = std::min(lowest, engine::ui::RectTransform::Of(*cell->gameObject()).WorldRect().y);
    }
  }
  // The frame holds the title's bar.
  engine::Node& frameNode = *driver.Find(PathOf("QuickBuyUI", "m_textTitle")).Parent()->Parent();
  const engine::Rect frame = engine::ui::RectTransform::Of(frameNode).WorldRect();
  const float below = lowest - frame.y;  // y grows upwards
  EXPECT_GT(below, 0);
  EXPECT_LT(below, frame.h * 0.1f);
}

TEST_F(ShopWindowTest, TheTenTreasureBoxLaysTwelveRewardsFiveToALineAndShowsItsButtonsAfterFourSeconds) {
  const ResDef::BuyBoxConfig* box = ShopConfigMgr::Instance().GetBuyBoxConfig(301);
  ASSERT_NE(box, nullptr);
  net::CSBootyAwardList awards;
  for (int i = 0; i < 12; ++i) awards.AwardItem.push_back({.AwardItemType = 1, .AwardItemID = 1001, .AwardItemCnt = 1});
  ShopDataMgr::Instance().HuaSuanBaoXiangSkipAnim = false;
  ShopOpenBoxUI& window = Open<ShopOpenBoxUI>([box, awards](ShopOpenBoxUI& w) { w.RefreshUI(awards, *box, 0); });
  ASSERT_EQ(window.Items().size(), 12u);
  const float xs[] = {-280, -140, 0, 140, 280};
  const float ys[] = {0, -140, -280};
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(ShopOpenBoxUI::TargetPlace(3, i, 12), std::make_pair(xs[i % 5], ys[i / 5])) << i;
  }
  // A single box's one award stands in the centre, its two awards side by side.
  EXPECT_EQ(ShopOpenBoxUI::TargetPlace(2, 0, 1), std::make_pair(0.f, 0.f));
  EXPECT_EQ(ShopOpenBoxUI::TargetPlace(1, 0, 2), std::make_pair(-70.f, 0.f));
  EXPECT_EQ(ShopOpenBoxUI::TargetPlace(1, 1, 2), std::make_pair(70.f, 0.f));
  EXPECT_FALSE(driver.Find(PathOf("ShopOpenBoxUI", "m_goBuyAgain")).ActiveSelf());
  driver.Step(60 * 3);
  EXPECT_FALSE(driver.Find(PathOf("ShopOpenBoxUI", "m_goBuyAgain")).ActiveSelf());
  driver.Step(60 * 2);
  EXPECT_TRUE(driver.Find(PathOf("ShopOpenBoxUI", "m_goBuyAgain")).ActiveSelf());
  // At rest every reward stands at its place, its name clear of the icon on the line below.
  for (size_t i = 0; i < 12; ++i) {
    const auto cell = engine::ui::RectTransform::Of(*window.Items()[i]->gameObject()).AnchoredPosition();
    EXPECT_EQ(std::make_pair(cell.x, cell.y), ShopOpenBoxUI::TargetPlace(3, i, 12)) << i;
  }
  const auto worldRect = [&](size_t cell, std::string_view name) {
    return engine::ui::RectTransform::Of(*window.Items()[cell]->gameObject()->FindByName(name)).WorldRect();
  };
  for (size_t i = 0; i + 5 < 12; ++i) {
    const engine::Rect name = worldRect(i, "m_textName");
    const engine::Rect below = worldRect(i + 5, "m_imgQuality");
    EXPECT_GE(name.y, below.y + below.h) << "the name of reward " << i << " stands above the next line";  // y up
  }
}

TEST_F(ShopWindowTest, ABoxBoughtWithDiamondsOffersTheNextLadderStepBesideTheFirst) {
  const ResDef::BuyBoxConfig* box = ShopConfigMgr::Instance().GetBuyBoxConfig(201);
  ASSERT_NE(box, nullptr);
  net::CSBootyAwardList awards{.AwardItem = {{.AwardItemType = 1, .AwardItemID = 6103, .AwardItemCnt = 1}}};
  ShopDataMgr::Instance().ErJiBaoXiangSkipAnim = true;
  Open<ShopOpenBoxUI>([box, awards](ShopOpenBoxUI& w) { w.RefreshUI(awards, *box, 4); });
  const std::string button = "ShopOpenBoxUI/m_goBuyAgain/m_btnBuyAgain/m_goUseCurrency/";
  EXPECT_EQ(TextAt(driver, button + "m_rectDiscount/m_textDiscount"), "x180");  // step 5 of the jade chest
  EXPECT_EQ(TextAt(driver, button + "m_rectOriginal/m_textOriginal"), "x100");
  EXPECT_TRUE(driver.Find("UIRoot/Canvas/" + button + "m_rectOriginal/m_textOriginal/Strike").ActiveInHierarchy())
      << "the first price is struck out: the next step is the one paid";
  EXPECT_TRUE(driver.Find(PathOf("ShopOpenBoxUI", "m_textName")).ActiveSelf());  // one reward, skipping: named at once
}

// The ten-treasure chest costs the same at every opening: its price to open ten again stands once, not beside
// itself as a first price.
TEST_F(ShopWindowTest, AFlatPricedBoxOpenedAgainShowsItsPriceOnce) {
  const ResDef::BuyBoxConfig* box = ShopConfigMgr::Instance().GetBuyBoxConfig(301);
  ASSERT_NE(box, nullptr);
  net::CSBootyAwardList awards{.AwardItem = {{.AwardItemType = 1, .AwardItemID = 6103, .AwardItemCnt = 1}}};
  ShopDataMgr::Instance().HuaSuanBaoXiangSkipAnim = true;
  Open<ShopOpenBoxUI>([box, awards](ShopOpenBoxUI& w) { w.RefreshUI(awards, *box, 1); });
  const std::string button = "ShopOpenBoxUI/m_goBuyAgain/m_btnBuyAgain/";
  EXPECT_EQ(TextAt(driver, button + "m_textAgain"), "Open ten again");
  EXPECT_EQ(TextAt(driver, button + "m_goUseCurrency/m_rectDiscount/m_textDiscount"), "x900");
  EXPECT_FALSE(
      driver.Find("UIRoot/Canvas/ShopOpenBoxUI/m_goBuyAgain/m_btnBuyAgain/m_goUseCurrency/m_rectOriginal").ActiveSelf())
      << "no second x900";
}

TEST_F(ShopWindowTest, GiftCodesAreLettersAndDigitsUpTo29) {
  EXPECT_TRUE(ExChangeGiftUI::IsSendableCode(std::string(29, 'A')));
  EXPECT_FALSE(ExChangeGiftUI::IsSendableCode(std::string(30, 'A')));
  EXPECT_FALSE(ExChangeGiftUI::IsSendableCode(""));
  EXPECT_FALSE(ExChangeGiftUI::IsSendableCode("JADE-PATH"));
  EXPECT_FALSE(ExChangeGiftUI::IsSendableCode("玉路礼包"));  // a 30-byte field cannot hold 29 of these
  ExChangeGiftUI& window = Open<ExChangeGiftUI>([](ExChangeGiftUI&) {});
  window.OnClickExChangeBtn();
  EXPECT_EQ(LastTip(), "Enter a gift code.");
}

net::CSExchangeShopItemData Offer(uint32_t no, uint8_t currency, uint32_t bought, uint32_t limit) {
  return {.ExchangeShopItemNO = no,
          .ItemID = 6102,
          .ItemCnt = 2,
          .CurrencyType = currency,
          .CurrencyCount = 30,
          .BuyCnt = bought,
          .BuyLimitCnt = limit};
}

net::CSQueryExchangeShopRes ExchangePage(uint8_t type, std::vector<net::CSExchangeShopItemData> rows) {
  net::CSQueryExchangeShopRes res{.Type = type};
  res.ExchangeShopData.AllItemData.ExchangeShopItemData = std::move(rows);
  return res;
}

// The decomposition shop is priced in SuiJiaoYin (9): a row in weapon souls (8) is not drawn, the rows come in
// number order, one bought out is grey with 0 left, and a limit of 0 never runs out; the count left reads light.
TEST_F(ShopWindowTest, TheExchangeShopShowsItsCurrencysRowsInOrderAndALimitOfZeroNeverRunsOut) {
  CurPlayerData()->UpdateSuiJiaoYin(100);
  MenPaiExchangeUI& window = Open<MenPaiExchangeUI>([](MenPaiExchangeUI& w) { w.Init(4); });
  EXPECT_EQ(window.CurCurrencyType(), 9);
  EXPECT_EQ(TextAt(driver, "MenPaiExchangeUI/gongXian/gongXianNode/m_textGongXian"), "100");
  window.OnExchangeShopChange(
      ExchangePage(4, {Offer(3, 9, 7, 0), Offer(2, 8, 0, 5), Offer(1, 9, 6, 5), Offer(4, 9, 2, 5)}));
  driver.Step(3);
  const auto& rows = window.Offers().ExchangeShopItemData;
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].ExchangeShopItemNO, 1u);
  EXPECT_EQ(rows[2].ExchangeShopItemNO, 3u);
  const std::vector<MenPaiExchangeUIItem*> shown = window.ShownItems();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_FALSE(shown[0]->HaveCnt());  // 6 bought of 5: none left, never a wrapped count
  EXPECT_EQ(shown[0]->LeftCnt(), 0u);
  EXPECT_TRUE(shown[1]->HaveCnt());
  // The count left reads light on the row: jade while some are left, red at none; no limit shows none.
  auto leftText = [](MenPaiExchangeUIItem* row) {
    return row->gameObject()->Find("bkg/m_textLeftTimes")->GetComponent<engine::ui::Text>();
  };
  EXPECT_EQ(leftText(shown[0])->GetText(), "Left: <color=#E8604C>0</color>");
  EXPECT_FALSE(leftText(shown[1])->GetNode().ActiveSelf());
  EXPECT_EQ(leftText(shown[2])->GetText(), "Left: <color=#6FD0A8>3</color>");
  // The card shop's reply belongs to another window.
  window.OnExchangeShopChange(ExchangePage(2, {}));
  EXPECT_EQ(window.Offers().ExchangeShopItemData.size(), 4u);
}

TEST_F(ShopWindowTest, TheGrottoShopPutsOffersWithExchangesLeftFirstAndAsksACountOnlyWhenTwoCanBeHad) {
  const MenPaiExchangeUI::ArrayComparer grotto{11};
  EXPECT_TRUE(grotto(Offer(5, 22, 0, 1), Offer(1, 22, 1, 1)));
  EXPECT_FALSE(grotto(Offer(1, 22, 1, 1), Offer(5, 22, 0, 1)));
  EXPECT_TRUE(grotto(Offer(1, 22, 0, 1), Offer(5, 22, 0, 1)));
  EXPECT_FALSE(grotto(Offer(5, 22, 0, 1), Offer(5, 22, 0, 1)));  // equal numbers are not ordered

  MenPaiExchangeUI& window = Open<MenPaiExchangeUI>([](MenPaiExchangeUI& w) { w.Init(16); });
  window.OnExchangeShopChange(ExchangePage(16, {Offer(1, 22, 0, 3)}));
  driver.Step(3);
  ASSERT_EQ(window.ShownItems().size(), 1u);
  MenPaiExchangeUIItem& row = *window.ShownItems()[0];
  row.CheckNumToNet(16, 1, 5);
  driver.Step(6);
  EXPECT_EQ(mgr().GetWindow<ShopBuyNewGoodsUI>(), nullptr);
  row.CheckNumToNet(16, 3, 5);
  driver.Step(6);
  ASSERT_NE(mgr().GetWindow<ShopBuyNewGoodsUI>(), nullptr);
  mgr().GetWindow<ShopBuyNewGoodsUI>()->OnClickMax();
  EXPECT_EQ(mgr().GetWindow<ShopBuyNewGoodsUI>()->UseNum(), 3);
}

// Seven market goods make three rows, the last with one cell; only the mystical tab shows the refresh button
// with its next price, and its red dot follows the free good.
TEST_F(ShopWindowTest, TheShopWindowLaysGoodsInRowsOfThreeAndOnlyTheMysticalTabRefreshes) {
  ShopDataMgr& shop = ShopDataMgr::Instance();
  net::CSQuickBuyConfigNotify cfg;
  for (uint32_t item : {1001u, 6102u, 6104u, 7001u, 1002u, 1003u, 1004u}) {
    cfg.ConfigList.push_back({.ItemID = item, .limitCnt = 0, .CurrencyType = 2, .CurrencyNum = 10});
  }
  shop.HandleQuickBuyCfg(cfg);
  net::CSGetShopItemRes mystical{.ShopType = 7};
  mystical.ShopItemList = {{.ShopID = 701, .ItemID = 6102, .ItemCount = 1, .CurrencyType = 3},
                           {.ShopID = 702, .ItemID = 6104, .ItemCount = 1, .CurrencyType = 3, .CurrencyNum = 40}};
  shop.UpdateShopItemData(mystical);
  shop.ShopRefreshItemNumNotify({.ShopType = 7, .NextMoneyType = 3, .NextMoney = 20});

  ShopUI& window = Open<ShopUI>([](ShopUI&) {});
  auto* market = window.PageMgr()->GetChildPage<ShopDirectedBuyPage>();
  ASSERT_NE(market, nullptr);
  const std::vector<ShopUIItemGroup*> rows = market->ShownRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[2]->Cell(0)->gameObject()->ActiveSelf());
  EXPECT_FALSE(rows[2]->Cell(1)->gameObject()->ActiveSelf());
  EXPECT_FALSE(rows[2]->Cell(2)->gameObject()->ActiveSelf());
  EXPECT_FALSE(driver.Find(PathOf("ShopUI", "m_rectContainer/m_btnReflash")).ActiveSelf());
  EXPECT_EQ(window.CurType(), ShopUI::kDirectedTab);

  window.PageMgr()->SwichPage(ShopUI::kMysticalTab);
  driver.Step(3);
  EXPECT_EQ(window.CurType(), ShopUI::kMysticalTab);
  EXPECT_TRUE(driver.Find(PathOf("ShopUI", "m_rectContainer/m_btnReflash")).ActiveSelf());
  EXPECT_EQ(TextAt(driver, "ShopUI/m_rectContainer/m_btnReflash/cost/m_textReflashCost"), "20");
  window.PageMgr()->SwichPage(ShopUI::kDirectedTab);
  driver.Step(3);
  EXPECT_FALSE(driver.Find(PathOf("ShopUI", "m_rectContainer/m_btnReflash")).ActiveSelf());
}

// A row stretches its children to its height: the price rows are as high as their icons, so a diamond stays square.
TEST_F(ShopWindowTest, TheCurrencyIconsOfThePriceButtonsKeepTheirSquare) {
  ShopDataMgr& shop = ShopDataMgr::Instance();
  net::CSGetShopItemRes mystical{.ShopType = 7};
  mystical.ShopItemList = {{.ShopID = 702, .ItemID = 6104, .ItemCount = 1, .CurrencyType = 3, .CurrencyNum = 40}};
  shop.UpdateShopItemData(mystical);
  shop.ShopRefreshItemNumNotify({.ShopType = 7, .NextMoneyType = 3, .NextMoney = 20});
  ShopUI& window = Open<ShopUI>([](ShopUI&) {});
  window.PageMgr()->SwichPage(ShopUI::kMysticalTab);
  driver.Step(3);
  EXPECT_EQ(StretchedCostIcons(*window.gameObject()), std::vector<std::string>{});

  BuySTMAUI& stamina = Open<BuySTMAUI>([](BuySTMAUI&) {});
  EXPECT_EQ(StretchedCostIcons(*stamina.gameObject()), std::vector<std::string>{});
}

net::CSPlayerRankData Spender(uint64_t roleId, int32_t spend) {
  return {.BaseData = {.RoleID = roleId, .RoleName = "P" + std::to_string(roleId)}, .SpecParam = {spend}};
}

// Bands 1 (5000), 2-3 (3000) and 4-10 (1000); players spent 6000, 2500 and 2000, so places 2 and 3 stand empty.
void FillSpendRanking(uint16_t ownPlace, int32_t ownSpend) {
  PlayerRankDataMgr& ranks = PlayerRankDataMgr::Instance();
  ranks.HandConsumeRankActCfg({.RankActBootyCfg = {{.RankHigh = 1, .Ranklow = 1, .MinConsume = 5000},
                                                   {.RankHigh = 3, .Ranklow = 2, .MinConsume = 3000},
                                                   {.RankHigh = 10, .Ranklow = 4, .MinConsume = 1000}}});
  ranks.UpdateRankInfo({.RankTypeID = 111,
                        .RankList = {Spender(1, 6000), Spender(2, 2500), Spender(3, 2000)},
                        .SelfData = {.Ranking = ownPlace, .SpecParam = {ownSpend}}});
}

// The own row needs one more than the player above; unranked, it needs the last band's least spend.
TEST_F(ShopWindowTest, TheSpendRankingShowsEmptyPlacesAndWhatTheOwnRowStillNeeds) {
  ConsumptionRankUI& window =
      Open<ConsumptionRankUI>([](ConsumptionRankUI& w) { w.InitRankType(ConsumptionRankUIRankType::TYPE_SELF_SVR); });
  CurPlayerData()->roleid = 3;  // the player who spent 2000, on place 5
  FillSpendRanking(5, 2000);    // the board's answer to the window's request
  driver.Step(4);
  EXPECT_EQ(window.RankType(), 111);
  EXPECT_EQ(window.SelfRow()->NeedCostText(), "501");  // 2500 + 1 - 2000
  auto* places = window.PageMgr()->GetChildPage<ConsumptionRankPage>();
  ASSERT_NE(places, nullptr);
  const std::vector<ConsumptionRankItem*> rows = places->ShownItems();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_TRUE(rows[0]->HasPlayer());
  EXPECT_FALSE(rows[1]->HasPlayer());  // nobody else reaches 3000
  EXPECT_FALSE(rows[2]->HasPlayer());

  PlayerRankDataMgr::Instance().UpdataSelfInfo({.Ranking = 0, .SpecParam = {10}}, 111);
  window.OnPlayerRankChanged();
  EXPECT_EQ(window.SelfRow()->NeedCostText(), "1000");

  window.PageMgr()->SwichPage(ConsumptionRankUI::kAwardTab);
  driver.Step(3);
  auto* awards = window.PageMgr()->GetChildPage<ConsumptionAwardPage>();
  ASSERT_NE(awards, nullptr);
  ASSERT_EQ(awards->Items().size(), 3u);
  EXPECT_EQ(awards->Items()[0]->RankText(), "");  // a medal
  EXPECT_EQ(awards->Items()[2]->RankText(), "4-10");
  window.Close();
  driver.Step(3);
  EXPECT_EQ(PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(111), nullptr);  // closing forgets the boards
}

}  // namespace
}  // namespace LumoGame
