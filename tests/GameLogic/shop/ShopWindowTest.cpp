// The shop's windows over sample shop data: the count window's limits and price, the box window's layout and
// buttons, and the gift-code window's refusals.

#include <gtest/gtest.h>

#include "../ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"
#include "GameLogic/shop/ShopConfigMgr.h"
#include "GameLogic/shop/ShopDataMgr.h"
#include "GameLogic/shop/ui/ExChangeGiftUI.h"
#include "GameLogic/shop/ui/ShopBuyGoodsUI.h"
#include "GameLogic/shop/ui/ShopOpenBoxUI.h"
#include "ShopSamples.h"

namespace LumoGame {
namespace {

std::string TextAt(engine::testing::UiDriver& driver, const std::string& path) {
  auto* text = driver.Find("UIRoot/Canvas/" + path).GetComponent<engine::ui::Text>();
  return text ? text->GetText() : "<none>";
}

// The shop and player data are singletons that outlive a test, so each test fills them afresh and
// clears both when it ends.
class ShopWindowTest : public testing::UITest {
 protected:
  void SetUp() override { testing::FillShopSamples(); }
  void TearDown() override {
    ShopDataMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
  // Shows a window of type T, runs init on it in the show callback, steps six frames, and then
  // looks the window up by type. The window belongs to the window manager; the caller only borrows
  // the reference.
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
  // A limit of 5 with 3 already bought leaves 2. The first add reaches 2; the second is refused
  // with a tip and leaves the count at 2.
  ShopBuyNewGoodsUI& window = Open<ShopBuyNewGoodsUI>([](ShopBuyNewGoodsUI& w) { w.InitUI(1001, 5, 1); });
  EXPECT_EQ(window.UseNum(), 1);
  window.AddGoodsNum();
  EXPECT_EQ(window.UseNum(), 2);
  window.AddGoodsNum();
  EXPECT_EQ(window.UseNum(), 2);
  EXPECT_NE(LastTip().find("that many"), std::string::npos);
  // From 2 the first subtraction gives 1. The second is refused with a tip, because the count
  // never falls below one.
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
  // Gold is now the tighter bound: 250 / 100 rounds down to 2 and leaves 50 unspent, where the
  // limit alone would allow 10.
  again.OnClickMax();
  EXPECT_EQ(again.UseNum(), 2);
  EXPECT_EQ(TextAt(driver, "ShopBuyNewGoodsUI/m_btnBuy/m_rectCost/m_textCost"), "200");
}

TEST_F(ShopWindowTest, AShopEntryCostsItsIntegerDiscount) {
  ShopBuyGoodsUI& window = Open<ShopBuyGoodsUI>([](ShopBuyGoodsUI& w) {
    w.InitUI({.ShopID = 102, .ItemID = 6102, .ItemCount = 2, .CurrencyType = 3, .CurrencyNum = 15, .Discount = 7}, 1);
  });
  // A discount of 7 counts in tenths: 15 * 7 = 105, and 105 / 10 is cut to 10, not rounded up from
  // 10.5. The item count of 2 does not multiply the price.
  EXPECT_EQ(window.Price(), 10);
}

TEST_F(ShopWindowTest, TheTenTreasureBoxLaysTwelveRewardsFiveToALineAndShowsItsButtonsAfterFourSeconds) {
  const ResDef::BuyBoxConfig* box = ShopConfigMgr::Instance().GetBuyBoxConfig(301);
  ASSERT_NE(box, nullptr);
  net::CSBootyAwardList awards;
  for (int i = 0; i < 12; ++i) awards.AwardItem.push_back({.AwardItemType = 1, .AwardItemID = 1001, .AwardItemCnt = 1});
  // The skip flag is kept in the data singleton, so it is set here explicitly; with it on, the
  // delay of the buttons could not be observed.
  ShopDataMgr::Instance().HuaSuanBaoXiangSkipAnim = false;
  ShopOpenBoxUI& window = Open<ShopOpenBoxUI>([box, awards](ShopOpenBoxUI& w) { w.RefreshUI(awards, *box, 0); });
  ASSERT_EQ(window.Items().size(), 12u);
  const float xs[] = {-280, -140, 0, 140, 280};
  const float ys[] = {0, -140, -280};
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(ShopOpenBoxUI::TargetPlace(3, i), std::make_pair(xs[i % 5], ys[i / 5])) << i;
  }
  // The same index 7 stands at (0, 0) when the first argument is 2, so a reward's height depends
  // on that argument as well as on its index.
  EXPECT_EQ(ShopOpenBoxUI::TargetPlace(2, 7), std::make_pair(0.f, 0.f));
  EXPECT_FALSE(driver.Find(PathOf("ShopOpenBoxUI", "m_goBuyAgain")).ActiveSelf());
  // Steps are frames, 60 to the second. With the six from Open this makes 186, about 3.1 seconds,
  // so the buttons are still hidden; 120 more make 306, about 5.1 seconds, past the four-second
  // mark.
  driver.Step(60 * 3);
  EXPECT_FALSE(driver.Find(PathOf("ShopOpenBoxUI", "m_goBuyAgain")).ActiveSelf());
  driver.Step(60 * 2);
  EXPECT_TRUE(driver.Find(PathOf("ShopOpenBoxUI", "m_goBuyAgain")).ActiveSelf());
  // At rest every reward stands at its place.
  for (size_t i = 0; i < 12; ++i) {
    // The comparison is exact, so the animation has to end on the target itself and not merely
    // near it.
    const auto cell = engine::ui::RectTransform::Of(*window.Items()[i]->gameObject()).AnchoredPosition();
    EXPECT_EQ(std::make_pair(cell.x, cell.y), ShopOpenBoxUI::TargetPlace(3, i)) << i;
  }
}

TEST_F(ShopWindowTest, ABoxBoughtWithDiamondsOffersTheNextLadderStepBesideTheFirst) {
  const ResDef::BuyBoxConfig* box = ShopConfigMgr::Instance().GetBuyBoxConfig(201);
  ASSERT_NE(box, nullptr);
  net::CSBootyAwardList awards{.AwardItem = {{.AwardItemType = 1, .AwardItemID = 6103, .AwardItemCnt = 1}}};
  ShopDataMgr::Instance().ErJiBaoXiangSkipAnim = true;
  // The last argument, 4, makes the offer the ladder's following step, the fifth, at 180; the
  // price beside it stays at the first step's 100.
  Open<ShopOpenBoxUI>([box, awards](ShopOpenBoxUI& w) { w.RefreshUI(awards, *box, 4); });
  const std::string button = "ShopOpenBoxUI/m_goBuyAgain/m_btnBuyAgain/m_goUseCurrency/";
  EXPECT_EQ(TextAt(driver, button + "m_rectDiscount/m_textDiscount"), "x180");  // step 5 of the jade chest
  EXPECT_EQ(TextAt(driver, button + "m_rectOriginal/m_textOriginal"), "x100");
  EXPECT_TRUE(driver.Find(PathOf("ShopOpenBoxUI", "m_textName")).ActiveSelf());  // one reward, skipping: named at once
}

TEST_F(ShopWindowTest, GiftCodesAreLettersAndDigitsUpTo29) {
  // 29 and 30 letters stand on either side of the length limit, so a bound that is off by one
  // fails one of these two checks.
  EXPECT_TRUE(ExChangeGiftUI::IsSendableCode(std::string(29, 'A')));
  EXPECT_FALSE(ExChangeGiftUI::IsSendableCode(std::string(30, 'A')));
  EXPECT_FALSE(ExChangeGiftUI::IsSendableCode(""));
  EXPECT_FALSE(ExChangeGiftUI::IsSendableCode("JADE-PATH"));
  EXPECT_FALSE(ExChangeGiftUI::IsSendableCode("玉路礼包"));  // a 30-byte field cannot hold 29 of these
  ExChangeGiftUI& window = Open<ExChangeGiftUI>([](ExChangeGiftUI&) {});
  // Nothing was typed into the newly opened window, so the click ends in the refusal for an empty
  // code.
  window.OnClickExChangeBtn();
  EXPECT_EQ(LastTip(), "Enter a gift code.");
}

}  // namespace
}  // namespace LumoGame
