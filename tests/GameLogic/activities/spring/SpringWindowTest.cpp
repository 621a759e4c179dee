// The spring festival window over the sample state: the tabs the open activities give and their places, the wish
// choice's limits, the cumulative gift's refusals, and what the sign, gift and word pages show and answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/spring/SpringActivityCollectPageUI.h"
#include "GameLogic/activities/spring/SpringActivityDataMgr.h"
#include "GameLogic/activities/spring/SpringActivityShopPages.h"
#include "GameLogic/activities/spring/SpringActivityUI.h"
#include "GameLogic/activities/spring/SpringActivityWishPageUI.h"
#include "GameLogic/commerce/shop/GiftBagData.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ISpringActivityUI.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/TextDefine.h"
#include "SpringSamples.h"
#include "Support/Format.h"

namespace LumoGame {
namespace {

using P = SpringActivityPageType;

// Runs the real windows over the sample managers. Most tests fill the samples before opening a
// window, then push changed messages to the managers and step the driver to see the open page
// follow.
class SpringWindowTest : public testing::UITest {
 protected:
  // Opens the window by the event instead of creating it directly, so the handler's own rules
  // apply, such as showing no second window. The steps give the window time to appear before it is
  // looked up.
  SpringActivityUI* Open() {
    GameEvent::Get<ISpringActivityUI>()->ShowSpringActivityUI();
    driver.Step(6);
    return mgr().GetWindow<SpringActivityUI>();
  }
  // The page is switched by type but looked up by class, so the two arguments must name the same
  // page. The activity behind it has to be open in the samples.
  template <class Page>
  Page* PageOf(SpringActivityUI& window, P type) {
    window.PageMgr()->SwichPage(static_cast<int32_t>(type));
    driver.Step(4);
    return window.PageMgr()->GetChildPage<Page>();
  }
  // Showing is asynchronous, so the lookup only makes sense after the driver has stepped.
  template <class T>
  T* OpenWindow() {
    mgr().ShowWindowAsync<T>();
    driver.Step(6);
    return mgr().GetWindow<T>();
  }
  // The requests of the pages find no server here; their tips go first.
  void DrainTips() {
    while (!Tip().empty()) continue;
  }
  // The tip on screen, its wrapping undone.
  std::string Tip() {
    // Reading a tip also takes it away; DrainTips relies on this to end its loop. Call this once
    // for each expected tip, since a second call would not see it again.
    std::string shown = LastTip();
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return shown;
  }
  void TearDown() override { testing::ClearBoardEventSamples(); }
};

TEST_F(SpringWindowTest, WithOnlySignAndCollectOpenTheSignTabComesFirstAtItsPlace) {
  // Across these tests type 41 opens the collect page, 42 the gifts, 43 the sign page and 45 the
  // wishes.
  testing::FillSpringSamples({41, 43});
  SpringActivityUI* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->TabTypes(), (std::vector<P>{P::SpringActivitySign, P::SpringActivityCollect}));
  EXPECT_EQ(window->CurSelPageIndex(), static_cast<int32_t>(P::SpringActivitySign));
  // The two tabs have different heights as well as different columns, so these are exact places
  // and not steps of an even row.
  EXPECT_EQ(window->Tab(P::SpringActivitySign)->rectTransform()->AnchoredPosition(), engine::Vec2(275, -120));
  EXPECT_EQ(window->Tab(P::SpringActivityCollect)->rectTransform()->AnchoredPosition(), engine::Vec2(655, -100));
  EXPECT_EQ(window->Tab(P::SpringActivityWish), nullptr);
  EXPECT_TRUE(window->TimerRunning()) << "the week card runs four more days";
  // The same event again while the window is open must bring back the same object, which the
  // pointer comparison checks.
  GameEvent::Get<ISpringActivityUI>()->ShowSpringActivityUI();
  driver.Step(6);
  EXPECT_EQ(mgr().GetWindow<SpringActivityUI>(), window) << "no second window";
}

TEST_F(SpringWindowTest, AFifthPickIsRefusedAndOnlyFourPicksAreSent) {
  testing::FillSpringSamples();
  // The choice window is opened on its own; it takes its six rewards from the manager and needs no
  // festival window behind it.
  auto* choose = OpenWindow<SpringWishChooseUI>();
  ASSERT_NE(choose, nullptr);
  const auto& cells = choose->Cells();
  ASSERT_EQ(cells.size(), 6u);
  // The fifth click is on reward 105, with 101 to 104 already picked.
  for (size_t i = 0; i < 5; ++i) choose->OnClickItem(*cells[i]);
  EXPECT_EQ(Tip(), "At most 4 rewards can be picked.");
  EXPECT_EQ(choose->Picked(), (std::vector<uint32_t>{101, 102, 103, 104}));
  EXPECT_FALSE(cells[4]->Selected());
  // A click on a picked cell takes the pick back, and the remaining picks keep their order.
  choose->OnClickItem(*cells[1]);
  EXPECT_EQ(choose->Picked(), (std::vector<uint32_t>{101, 103, 104}));
  EXPECT_FALSE(cells[1]->Selected());
  // Three picks are left at this point, so confirming is refused for too few, just as the fifth
  // click was for too many.
  choose->OnClickEquipBtn();
  EXPECT_EQ(Tip(), "Pick exactly four rewards.");
  EXPECT_NE(mgr().GetWindow<SpringWishChooseUI>(), nullptr) << "a refused confirm keeps the window";
  // Each card's tips button leaves its reward's name clear.
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::SortingCanvases()) canvas->Prepare(true);
  for (const SpiritWishChooseItem* cell : cells) {
    engine::Node* name = cell->gameObject()->FindByName("m_textName");
    engine::Node* tips = cell->gameObject()->FindByName("m_btnItemTips");
    ASSERT_TRUE(name != nullptr && tips != nullptr);
    EXPECT_FALSE(testing::RectsOverlap(engine::ui::RectTransform::Of(*name).WorldRect(),
                                       engine::ui::RectTransform::Of(*tips).WorldRect()));
  }
}

TEST_F(SpringWindowTest, TheLoginGiftOfDaySevenWaitsForLoginDays) {
  testing::FillSpringSamples();
  auto& data = SpringActivityDataMgr::Instance();
  EXPECT_EQ(data.GetCurCumuDay(), 7) << "days 1 and 3 are bought";
  auto* box = OpenWindow<SpringWishBuyBoxUI>();
  ASSERT_NE(box, nullptr);
  // The cost is that of the day 7 gift, which the samples list first but which is offered last.
  EXPECT_EQ(box->CostText()->GetText(), "60");
  EXPECT_TRUE(box->BuyButton()->ActiveSelf());
  // The button is shown although five login days fall short of seven, so it is the click that has
  // to refuse.
  box->OnClickBuyBtn();
  EXPECT_EQ(Tip(), "Not enough login days yet.");
  // This is a copy, so the edit reaches the manager and the open window only through the push
  // below.
  auto wish = data.GetWishData();
  // LastBuyCumuDay stays at 3, so it is the list of bought days alone that hides the button.
  wish.CumuBootyData.push_back({.Day = 7});
  data.UpdtaFestivalWishData(wish);
  driver.Step(2);
  EXPECT_FALSE(box->BuyButton()->ActiveSelf()) << "all three are bought";
}

TEST_F(SpringWindowTest, TheWishPageShowsDoubledRewardsAndTheGiftCaption) {
  testing::FillSpringSamples({45});
  SpringActivityUI* window = Open();
  ASSERT_NE(window, nullptr);
  auto* page = window->PageMgr()->GetChildPage<SpringActivityWishPageUI>();
  ASSERT_NE(page, nullptr);
  // One icon for each reward stored under day 1, the last wish day.
  ASSERT_EQ(page->Icons().size(), 4u);
  EXPECT_EQ(page->Icons()[3]->NumText()->GetText(), "x10") << "five buns, doubled after a charge";
  EXPECT_TRUE(page->CanReceiveGift());
  EXPECT_TRUE(page->GetButton()->ActiveSelf());
  // The 5 is the role's login days and the 7 is the day of the gift now on offer, not a fixed
  // length.
  EXPECT_EQ(page->BoxTips()->GetText(), "Days logged in for the gift: <color=#ffe931>5</color>/7");
  auto wish = SpringActivityDataMgr::Instance().GetWishData();
  // 2 marks the wish as received; the page is open already and must follow the push without being
  // opened again.
  wish.IsReveive = 2;
  SpringActivityDataMgr::Instance().UpdtaFestivalWishData(wish);
  driver.Step(2);
  EXPECT_FALSE(page->WishParent()->ActiveSelf()) << "received wishes are hidden";
  // With nothing to receive the wish button stands alone in the middle of the page.
  EXPECT_FALSE(page->GetButton()->ActiveSelf());
  // The canvases are prepared after the receive button is hidden and before the rectangles are
  // read, so the measured places are those of the changed page.
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::SortingCanvases()) canvas->Prepare(true);
  const engine::Rect pageRect = engine::ui::RectTransform::Of(*page->gameObject()).WorldRect();
  const engine::Rect wishRect = engine::ui::RectTransform::Of(*page->gameObject()->FindByName("m_btnWish")).WorldRect();
  EXPECT_NEAR(wishRect.Center().x, pageRect.Center().x, 1.0f);
}

TEST_F(SpringWindowTest, TheSignPageShowsTheBoughtCardAndItsDays) {
  testing::FillSpringSamples({43});
  auto* page = PageOf<SpringActivitySignPageUI>(*Open(), P::SpringActivitySign);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->CurDayText()->GetText(), "Day 3 of the card");
  // Cells count from 0 and days from 1: cell 0 is day 1, already taken, cell 2 is day 3, waiting,
  // and cell 6 is day 7, still to come.
  EXPECT_TRUE(page->Cell(0)->GetShown());
  EXPECT_TRUE(page->Cell(2)->HighLightShown());
  EXPECT_TRUE(page->Cell(6)->DontGetShown());
  EXPECT_EQ(page->Cell(6)->Day(), 7u);
  EXPECT_EQ(page->BuyText()->GetText(), "$30");
  // Earlier tips must go first, or the check below could read one of them instead of the answer to
  // the click.
  DrainTips();
  // The samples mark the card as bought, so the click is answered with a tip.
  page->OnClickBuyBtn();
  EXPECT_EQ(Tip(), "Bought");
}

TEST_F(SpringWindowTest, ASoldOutGiftGoesLastAndRefusesItsBuy) {
  testing::FillSpringSamples({42});
  auto* page = PageOf<SpringActivityGiftPageUI>(*Open(), P::SpringActivityGift);
  ASSERT_NE(page, nullptr);
  const auto& rows = page->Items();
  ASSERT_EQ(rows.size(), 2u);
  // The sort values alone would give this same order; the next test is the one that sets a
  // sold-out gift against its sort value.
  EXPECT_EQ(rows[0]->CurData()->GoodsID, 83012u);
  EXPECT_EQ(rows[1]->CurData()->GoodsID, 83011u);
  EXPECT_EQ(rows[1]->ProgressText(), "(Left 0/1)");
  EXPECT_FALSE(rows[1]->IsCanBuy());
  DrainTips();
  rows[1]->OnClickGetBtn();
  EXPECT_EQ(Tip(), "None left to take.");
}

// A gift whose lifetime limit is 0 has none: bought many times, it still sells, ahead of a sold-out gift, and shows no
// count of what is left.
TEST_F(SpringWindowTest, AGiftWithoutALifetimeLimitStaysOnSale) {
  testing::FillSpringSamples({42});
  // This answer replaces the samples' goods under the same ids. 83011 now carries no lifetime
  // limit, which leaves the field at 0.
  ShopDataMgr::Instance().OnQueryGoodsInfoRes(net::CSQueryGoodsInfoRes{
      .GoodsList = {
          {.GoodsID = 83011, .SortID = 2, .Name = "Endless packet", .Price = 6, .GoodType = 7},
          {.GoodsID = 83012, .SortID = 1, .Name = "Lantern bundle", .Price = 12, .GoodType = 7, .HisLimitNum = 3}}});
  // Limit minus purchases would make 83011 0 - 5 = -5 and look sold out, so 0 has to be treated as
  // no limit. 83012 is at 3 of 3 and truly sold out, which puts it last despite its lower sort
  // value.
  ShopDataMgr::Instance().UpdateChargeData(
      {.ChargeData = {{.GoodID = 83011, .BuyNum = 5}, {.GoodID = 83012, .BuyNum = 3}}});
  auto* page = PageOf<SpringActivityGiftPageUI>(*Open(), P::SpringActivityGift);
  ASSERT_NE(page, nullptr);
  const auto& rows = page->Items();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->CurData()->GoodsID, 83011u) << "the gift without a limit sorts as one still to buy";
  EXPECT_TRUE(rows[0]->IsCanBuy());
  EXPECT_FALSE(rows[0]->gameObject()->Find("BtnNode/m_textProgress")->ActiveInHierarchy()) << rows[0]->ProgressText();
  EXPECT_EQ(rows[1]->ProgressText(), "(Left 0/3)");
  EXPECT_FALSE(rows[1]->IsCanBuy());
  DrainTips();
  driver.Screenshot("spring-gift-without-limit");
  // Only the sold-out refusal is ruled out here; what else the click answers is left open.
  rows[0]->OnClickGetBtn();
  EXPECT_NE(Tip(), "None left to take.");
}

// A gift shows the price paid on its button and, struck through above it, its price before the discount, in every
// area: outside the home area too, where the first display price would otherwise stand for the price. A former
// price no higher than the price is no saving and stays hidden.
TEST_F(SpringWindowTest, AGiftShowsItsPriceAndAboveItThePriceBeforeItsDiscount) {
  testing::FillSpringSamples({42});
  auto* page = PageOf<SpringActivityGiftPageUI>(*Open(), P::SpringActivityGift);
  ASSERT_NE(page, nullptr);
  SpringActivityGiftItem& row = *page->Items()[0];
  ASSERT_EQ(row.CurData()->GoodsID, 83012u);
  // A copy is kept because SetValue below replaces the row's own data, which CurData points into.
  const GiftBagData gift = *row.CurData();
  for (const LocalAreaType area : {LocalAreaType::CN, LocalAreaType::US}) {
    testing::AreaScope scope{area};
    // The row is set again inside each area, so its texts are made under that area's rules and not
    // left over from opening.
    row.SetValue(gift);
    EXPECT_EQ(row.CostText(), "$12") << LocalAreaName(area);
    EXPECT_TRUE(row.ShowsFormerPrice()) << LocalAreaName(area);
    EXPECT_EQ(row.FormerCostText(), "$27") << LocalAreaName(area);
  }
  GiftBagData same = gift;
  // The former price now equals the price of 12. The comparison has to be strict for the
  // struck-through text to hide.
  same.ShowPrice1 = "12";
  row.SetValue(same);
  EXPECT_FALSE(row.ShowsFormerPrice()) << "the price itself";
}

// A gift's discount figure is the tenths of its price paid; with its label touching it, the badge reads as the price,
// in the words of the level gifts' discount: "4.5/10 price", "3/10 price".
TEST_F(SpringWindowTest, AGiftsDiscountReadsAsThePricePaidInTheLevelGiftsWords) {
  testing::FillSpringSamples({42});
  auto* page = PageOf<SpringActivityGiftPageUI>(*Open(), P::SpringActivityGift);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Items().size(), 2u);
  driver.Screenshot("spring-gift-discounts");
  for (auto* row : page->Items()) {
    engine::Node& badge = *row->gameObject()->Find("Discount");
    const auto& figure = *badge.Find("m_textZhekou")->GetComponent<engine::ui::Text>();
    const auto& label = *badge.Find("m_textDisLabel")->GetComponent<engine::ui::Text>();
    // Dividing by 10.0 and not 10 keeps the half: 45 gives 4.5, where whole numbers would give 4.
    // A rate of 30 still reads as 3.
    EXPECT_EQ(figure.GetText(), lumo::Format("{0}", row->CurData()->GreatValue / 10.0)) << "the figure stays tenths";
    EXPECT_EQ(testing::ReadSideBySide(figure, label), G::R(ResDef::TextDefine::LabelId21180062, figure.GetText()));
    const engine::Rect box = engine::ui::RectTransform::Of(badge).WorldRect();
    // The drawn text is measured, not its layout box, so a longer figure or translation that
    // spills over either edge of the badge fails here.
    EXPECT_GE(testing::DrawnSpan(figure).first, box.x) << figure.GetText();
    EXPECT_LE(testing::DrawnSpan(label).second, box.x + box.w) << figure.GetText();
  }
}

// A gift bought out while the finger presses the buy button of the first row keeps its row while the page is open:
// neither the lifted finger nor the next tap at its spot buys the gift behind it. The page sorts it last when it
// opens again.
TEST_F(SpringWindowTest, ABoughtOutGiftKeepsItsRowUntilThePageOpensAgain) {
  testing::FillSpringSamples({42});
  // Clears the purchase of 83011 that the samples made. With both gifts on sale, a row that moved
  // up under the finger could really be bought, and the test would notice.
  ShopDataMgr::Instance().UpdateChargeData({});
  auto* page = PageOf<SpringActivityGiftPageUI>(*Open(), P::SpringActivityGift);
  ASSERT_NE(page, nullptr);
  const auto& rows = page->Items();
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_EQ(rows[0]->CurData()->GoodsID, 83012u);
  DrainTips();
  // The spot is fixed before anything changes, so both taps land on the same place on screen
  // whatever the rows do.
  const glm::vec2 button = driver.WindowPoint(*rows[0]->gameObject()->Find("BtnNode/m_btnGet"));
  // The purchase count arrives between press and release: three bought of a limit of three sells
  // out 83012 under the finger.
  HoldAcross(button,
             [] { ShopDataMgr::Instance().UpdateChargeData({.ChargeData = {{.GoodID = 83012, .BuyNum = 3}}}); });
  ASSERT_EQ(rows[0]->CurData()->GoodsID, 83012u) << "the bought-out gift keeps its row";
  EXPECT_EQ(Tip(), "None left to take.") << "the lifted finger bought the gift behind it";
  DrainTips();
  TapAt(button);
  EXPECT_EQ(Tip(), "None left to take.") << "the next tap at the spot is no purchase";
  // Closing drops the order held by the open page; the steps let the close finish before the
  // window is opened anew.
  mgr().CloseWindow<SpringActivityUI>();
  driver.Step(4);
  auto* again = PageOf<SpringActivityGiftPageUI>(*Open(), P::SpringActivityGift);
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(again->Items().size(), 2u);
  EXPECT_EQ(again->Items()[0]->CurData()->GoodsID, 83011u) << "opened again, the bought-out gift goes last";
}

TEST_F(SpringWindowTest, AWordTierCountsEachCostAndAUsedUpTierGoesLast) {
  testing::FillSpringSamples({41});
  auto* page = PageOf<SpringActivityCollectPageUI>(*Open(), P::SpringActivityCollect);
  ASSERT_NE(page, nullptr);
  const auto& rows = page->Items();
  ASSERT_EQ(rows.size(), 3u);
  // Three of the first word are held and tier 1 costs one, so it can be taken.
  EXPECT_TRUE(rows[0]->IsCanGet()) << "tier 1 first";
  const auto& needs = rows[1]->NeedItems();
  ASSERT_EQ(needs.size(), 2u);
  // Each cost is coloured by itself: 3 of 3 is met, 1 of 2 is not. One unmet cost is enough to
  // block the whole tier.
  EXPECT_EQ(needs[0]->ProgressText(), "<color=#9fe8c4>3</color>/3");
  EXPECT_EQ(needs[1]->ProgressText(), "<color=#ff7a6a>1</color>/2");
  EXPECT_FALSE(rows[1]->IsCanGet());
  EXPECT_TRUE(rows[2]->IsDone()) << "tier 3 is used up";
  // Here the text counts exchanges left, 1 - 1 = 0 of 1, not items held. The role could still pay
  // the tier's cost, so the refusal below comes from the used-up count alone.
  EXPECT_EQ(rows[2]->ProgressText(), "<color=#ff7a6a>0</color>/1");
  DrainTips();
  rows[2]->OnClickGetBtn();
  EXPECT_EQ(Tip(), "None left to take.");
}

}  // namespace
}  // namespace LumoGame
