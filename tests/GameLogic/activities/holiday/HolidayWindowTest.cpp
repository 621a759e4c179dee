// The festival window over the sample state: which tabs the open strands give and how they are shaped, and what
// the rows of the consumption, charge, gift and word pages show and answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../../commerce/shop/ShopSamples.h"
#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/holiday/HolidayActDataMgr.h"
#include "GameLogic/activities/holiday/HolidayActUI.h"
#include "GameLogic/activities/holiday/pages/HolidayCollectWordsUI.h"
#include "GameLogic/activities/holiday/pages/HolidayLevelLimitGiftUI.h"
#include "GameLogic/activities/holiday/pages/HolidayLimitConsumeUI.h"
#include "GameLogic/activities/holiday/pages/HolidayTotalChargGiftUI.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IHolidayActUI.h"
#include "HolidaySamples.h"

namespace LumoGame {
namespace {

using T = HolidayActType;

// Each test fills the samples first and opens the window afterwards, because the open types and
// the data decide which tabs and rows it gets. TearDown clears the shared managers, so no state
// reaches the next test.
class HolidayWindowTest : public testing::UITest {
 protected:
  // The window is asked for through the event interface, as game code would do it, and gets six
  // steps to appear before it is looked up. The type is only a request: when its tab is not open,
  // another one is shown.
  HolidayActUI* Open(T type = T::HolidayAct_CHARGE_GIFT) {
    GameEvent::Get<IHolidayActUI>()->ShowHolidayActUI(type);
    driver.Step(6);
    return mgr().GetWindow<HolidayActUI>();
  }
  // Page and type must name the same tab, since the switch goes by type and the lookup by class.
  // The steps between them give the page time to be created; callers check the result for null.
  template <class Page>
  Page* PageOf(HolidayActUI& window, T type) {
    window.PageMgr()->SwichPage(static_cast<int32_t>(type));
    driver.Step(4);
    return window.PageMgr()->GetChildPage<Page>();
  }
  void TearDown() override { testing::ClearHolidaySamples(); }
};

TEST_F(HolidayWindowTest, WithTheConsumptionAndGiftsOpenTheTabsAreConsumptionThenGifts) {
  testing::FillHolidaySamples({35, 37});
  HolidayActUI* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->HolidayActTypes(), (std::vector<T>{T::HolidayAct_CONSUME_GIFT, T::HolidayAct_LEVEL_LIMIT_GIFT}));
  // Open asks for the charge tab by default, but only 35 and 37 are open, so the window falls back
  // to the first tab it has.
  EXPECT_EQ(window->PageMgr()->GetCurShowType(), static_cast<int32_t>(T::HolidayAct_CONSUME_GIFT))
      << "the asked-for charge tab is not there";
  EXPECT_TRUE(window->Tab(T::HolidayAct_CONSUME_GIFT)->HeadShown());
  EXPECT_FALSE(window->Tab(T::HolidayAct_CONSUME_GIFT)->RearShown());
  EXPECT_TRUE(window->Tab(T::HolidayAct_LEVEL_LIMIT_GIFT)->RearShown());
  // Two tabs fit without scrolling, while the four in the next test do scroll.
  EXPECT_FALSE(window->TabRowScrolls());
  EXPECT_TRUE(window->Tab(T::HolidayAct_CONSUME_GIFT)->RedShown()) << "tier 1 is done and undrawn";
  EXPECT_FALSE(window->Tab(T::HolidayAct_LEVEL_LIMIT_GIFT)->RedShown()) << "the free gift is taken";
}

TEST_F(HolidayWindowTest, FourTabsRunHeadMiddleMiddleRearAndOneTabIsHeadAndRear) {
  // Five types are open by default but only four tabs appear, because the consecutive charge (36)
  // gets none in this window.
  testing::FillHolidaySamples();
  HolidayActUI* window = Open();
  ASSERT_EQ(window->HolidayActTypes().size(), 4u);
  EXPECT_TRUE(window->TabRowScrolls());
  const auto& types = window->HolidayActTypes();
  EXPECT_TRUE(window->Tab(types[0])->HeadShown());
  EXPECT_TRUE(window->Tab(types[1])->MidShown() && !window->Tab(types[1])->RearShown());
  EXPECT_TRUE(window->Tab(types[2])->MidShown() && !window->Tab(types[2])->HeadShown());
  EXPECT_TRUE(window->Tab(types[3])->RearShown());
  // The first window is closed and given steps to go before the open types change, so the second
  // Open builds its tabs from 38 alone. The old window and its type list are not used after this.
  mgr().CloseWindow<HolidayActUI>();
  driver.Step(4);

  testing::FillHolidaySamples({38});
  window = Open();
  ASSERT_EQ(window->HolidayActTypes().size(), 1u);
  EXPECT_TRUE(window->Tab(T::HolidayAct_FESTIVAL_EXCHANGE)->HeadShown());
  EXPECT_TRUE(window->Tab(T::HolidayAct_FESTIVAL_EXCHANGE)->RearShown());
}

// Type 36 has no tab here, so the window still opens but with an empty type list and no tabs, and
// callers cannot count on a first tab being there.
TEST_F(HolidayWindowTest, OnlyTheConsecutiveChargeOpenDrawsTheFrameAlone) {
  testing::FillHolidaySamples({36});
  HolidayActUI* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->HolidayActTypes().empty());
  EXPECT_EQ(window->PageMgr()->TabCount(), 0);
}

TEST_F(HolidayWindowTest, ConsumptionRowsShowTheirProgressAndClaimedTiersGoLast) {
  testing::FillHolidaySamples();
  auto* page = PageOf<HolidayLimitConsumeUI>(*Open(), T::HolidayAct_CONSUME_GIFT);
  ASSERT_NE(page, nullptr);
  const auto& rows = page->Items();
  ASSERT_EQ(rows.size(), 3u);
  // Progress is capped at the tier's amount: 150 spent reads 100/100 in the first row. The second
  // row, still unreached, shows the full 150 against 500 and in another colour.
  EXPECT_EQ(rows[0]->ProgressText(), "<color=#1B9256>100</color>/<color=#443B29>100</color>")
      << "150 spent shows the tier's 100 in green";
  EXPECT_EQ(rows[1]->ProgressText(), "<color=#D5330E>150</color>/<color=#443B29>500</color>");
  // Tier 3 asks only 50 and is long reached, but it is drawn, so it goes last and shows the
  // claimed mark in place of a button.
  EXPECT_TRUE(rows[2]->ClaimedShown());
  EXPECT_FALSE(rows[2]->ButtonShown());
}

TEST_F(HolidayWindowTest, AReachedChargeTierComesBeforeEveryUnreachedOneSmallestFirst) {
  testing::FillHolidaySamples();
  auto* page = PageOf<HolidayTotalChargGiftUI>(*Open(), T::HolidayAct_CHARGE_GIFT);
  ASSERT_NE(page, nullptr);
  std::vector<int32_t> order;
  // The order is read from the manager, not from the rows: the samples push 300, 60, 1280, and by
  // the time the page is open the shared list itself is sorted. With 120 charged, 60 is the only
  // reached tier and comes first.
  for (const auto& tier : HolidayActDataMgr::Instance().CumuChargeActEntryList()) order.push_back(tier.CumuMoneyNum);
  EXPECT_EQ(order, (std::vector<int32_t>{60, 300, 1280}));
  ASSERT_EQ(page->Items().size(), 3u);
  EXPECT_TRUE(page->Items()[0]->ButtonShown());
}

TEST_F(HolidayWindowTest, AGiftAtItsLimitSortsLastAndItsButtonSaysNoneAreLeft) {
  testing::FillHolidaySamples();
  auto* page = PageOf<HolidayLevelLimitGiftUI>(*Open(), T::HolidayAct_LEVEL_LIMIT_GIFT);
  ASSERT_NE(page, nullptr);
  const auto& rows = page->Items();
  ASSERT_EQ(rows.size(), 3u);
  // Gift 1 was pushed first and is now last in the manager's own list. The rows follow that list,
  // so the last row is the sold-out gift.
  EXPECT_EQ(HolidayActDataMgr::Instance().LevelLimitGiftCfgs().back().DangWei, 1u);
  HolidayLevelLimitGiftUIItem* taken = rows.back();
  EXPECT_FALSE(taken->IsCanBuy());
  EXPECT_EQ(taken->ProgressText(), "Sold out 0/1");
  // The free label stays on a sold-out gift and only its red point goes out, so the two must not
  // hang on the same condition.
  EXPECT_TRUE(taken->FreeShown());
  EXPECT_FALSE(taken->RedShown());
  // The charge page's requests find no server here; their tips go first.
  while (!LastTip().empty()) continue;
  // Reading a tip also takes it off, which is why the loop above comes to an end. After it, the
  // next tip read can only come from this click.
  taken->OnClickGetBtn();
  EXPECT_EQ(LastTip(), "None left to take.");
  EXPECT_TRUE(rows[0]->PriceShown()) << "the diamond gift";
  EXPECT_EQ(rows[0]->PriceText(), "60");
  EXPECT_EQ(rows[0]->ProgressText(), "Left 3/3");
}

// A charge tier's goods comes with its price before the discount as its first display price: the button shows the
// price paid, in every area.
TEST_F(HolidayWindowTest, AChargeGiftsButtonShowsThePricePaidNotThePriceBeforeTheDiscount) {
  testing::FillHolidaySamples();
  // The goods ID matches the third sample gift, which is how the row finds its price. The price
  // paid is 30 and the one before the discount is 86, so the two cannot be confused: a button
  // reading 86 would show the wrong field.
  net::CSGoodsInfoEntry jade =
      testing::Priced({.GoodsID = 32, .Name = "Jade bundle", .Price = 30, .DiscountRate = 35, .GoodType = 4});
  jade.ShowPrice1 = "86";
  ShopDataMgr::Instance().OnQueryGoodsInfoRes(net::CSQueryGoodsInfoRes{.GoodsList = {jade}});
  for (LocalAreaType area : {LocalAreaType::CN, LocalAreaType::US}) {
    testing::AreaScope scope{area};
    auto* page = PageOf<HolidayLevelLimitGiftUI>(*Open(), T::HolidayAct_LEVEL_LIMIT_GIFT);
    ASSERT_NE(page, nullptr);
    // On the second pass the page may already have been built under the first area, so it is
    // filled again to draw its prices under the current one.
    page->InitPanel();
    const auto& tiers = HolidayActDataMgr::Instance().LevelLimitGiftCfgs();
    // The gift is looked up by its goods ID because sorting moves it away from its pushed place.
    // Its index in the list is then also its row index, as rows and list run in the same order.
    const auto jadeTier = std::find_if(tiers.begin(), tiers.end(), [](const auto& tier) { return tier.GoodsID == 32; });
    ASSERT_NE(jadeTier, tiers.end());
    const HolidayLevelLimitGiftUIItem* jadeRow = page->Items().at(jadeTier - tiers.begin());
    EXPECT_TRUE(jadeRow->PriceShown());
    EXPECT_EQ(jadeRow->PriceText(), "$30") << static_cast<int>(area);
  }
  // The shared clean-up does not cover the shop, so the goods loaded here are dropped by hand.
  ShopDataMgr::Instance().OnRoleLogout();
}

TEST_F(HolidayWindowTest, AWordRowCountsEveryNeedAndTheCountWindowIsBoundByTheScarcest) {
  testing::FillHolidaySamples();
  auto* page = PageOf<HolidayCollectWordsUI>(*Open(), T::HolidayAct_FESTIVAL_EXCHANGE);
  ASSERT_NE(page, nullptr);
  const auto& rows = page->Items();
  ASSERT_EQ(rows.size(), 2u);
  // Exchange 1: one luck (3 held) and one wealth (1 held), 2 of 5 made.
  EXPECT_TRUE(rows[0]->IsCanGet());
  // The count is the smallest of three limits: 3 held for 1 needed, 1 held for 1 needed, and 5 - 2
  // = 3 exchanges left. That gives 1, while the progress text below shows the 3 left of 5.
  EXPECT_EQ(rows[0]->CanExchangeMaxCnt(), 1u);
  EXPECT_EQ(rows[0]->ProgressText(), "<color=#6FD0A8>3</color>/5");
  // Exchange 2 lacks a wealth word and long life: not exchangeable, though luck is held beyond its need.
  EXPECT_FALSE(rows[1]->IsCanGet());
  // Held counts are not capped at the need, so 3 against 2 is shown as it is, unlike the progress
  // of a consumption row.
  EXPECT_EQ(rows[1]->NeedItems()[0]->ProgressText(), "<color=#FFEB44>3</color>/<color=#F5ECE0>2</color>");
  EXPECT_EQ(HolidayActDataMgr::Instance().MaxItemAwardCnt(), 3u);
}

// Each word's name is drawn whole inside its own cell's text box, with clear space to its neighbour's.
TEST_F(HolidayWindowTest, TheWordNamesOfAnExchangeStandApartAndWhole) {
  testing::FillHolidaySamples();
  auto* page = PageOf<HolidayCollectWordsUI>(*Open(), T::HolidayAct_FESTIVAL_EXCHANGE);
  ASSERT_NE(page, nullptr);
  for (const HolidayCollectWordsUIItem* row : page->Items()) {
    std::vector<std::pair<float, float>> spans;  // the drawn left and right of each centred name
    for (const HolidayCollectWordsNeedItem* need : row->NeedItems()) {
      const auto names = testing::ShownTexts(*need->gameObject(), "m_textName");
      ASSERT_EQ(names.size(), 1u);
      EXPECT_TRUE(testing::TextFitsItsRect(*names[0])) << names[0]->GetText();
      // The name is centred in a box that may be wider than its text, so the drawn edges come from
      // the box's centre and half the laid-out width. A box at x 100 and 80 wide with a text of 50
      // gives 115 to 165.
      const engine::Rect box = engine::ui::RectTransform::Of(names[0]->GetNode()).WorldRect();
      const float half = names[0]->Layout().size.x / 2;
      spans.emplace_back(box.x + box.w / 2 - half, box.x + box.w / 2 + half);
    }
    // Compares each name with the one to its left, so a row of three words checks two gaps.
    // Overlapping names give a negative gap and fail as well.
    for (size_t i = 1; i < spans.size(); ++i) {
      EXPECT_GE(spans[i].first - spans[i - 1].second, 12.0f) << "names " << i - 1 << " and " << i;
    }
  }
}

}  // namespace
}  // namespace LumoGame
