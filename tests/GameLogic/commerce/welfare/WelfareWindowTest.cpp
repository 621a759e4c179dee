// The welfare hub and its pages over the sample state: which tabs the open activities give, what the festival
// login's banner says, and what the rows of the successive-day, consecutive, consumption, value-bag and island pages
// show and send.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../../framework/player/PlayerTables.h"
#include "../../framework/ui/TextLayoutProbe.h"
#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "Engine/scene/Node.h"
#include "Engine/template/Theme.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareUI.h"
#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameLogic/commerce/welfare/offers/SpecialSaleGiftUI.h"
#include "GameLogic/commerce/welfare/pages/CollectWordsUI.h"
#include "GameLogic/commerce/welfare/pages/IslandGiftUI.h"
#include "GameLogic/commerce/welfare/pages/LianXuChargeUI.h"
#include "GameLogic/commerce/welfare/pages/SuccessiveDayChargeUI.h"
#include "GameLogic/commerce/welfare/pages/SuperCashGiftUI.h"
#include "GameLogic/commerce/welfare/pages/SuperGiftUI.h"
#include "GameLogic/commerce/welfare/pages/TotalChargGiftUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/ui/sprite/UIImageEffect.h"
#include "GameProto/net/Account.h"
#include "WelfareSamples.h"

namespace LumoGame {
namespace {

std::string TextAt(engine::Node& root, std::string_view path) {
  engine::Node* node = root.Find(path);
  auto* text = node == nullptr ? nullptr : node->GetComponent<engine::ui::Text>();
  return text == nullptr ? "<none>" : text->GetText();
}

bool ShownAt(engine::Node& root, std::string_view path) {
  engine::Node* node = root.Find(path);
  return node != nullptr && node->ActiveInHierarchy();
}

std::vector<std::string> TabTitles(WelfareUI& hub) {
  std::vector<std::string> titles;
  for (WelfareType type : hub.WelfareTypes()) {
    SwitchTabItem* tab = hub.PageMgr()->GetSwitchTabItem(static_cast<int32_t>(type));
    titles.push_back(TextAt(*tab->gameObject(), "SelectNode/SelectText") + "|" +
                     TextAt(*tab->gameObject(), "NoSelectNode/NoSelectText"));
  }
  return titles;
}

class WelfareWindowTest : public testing::UITest {
 protected:
  WelfareUI* OpenHub(WelfareType type = WelfareType::Welfare_LimitTimeCharge) {
    GameEvent::Get<IWelfareUI>()->ShowWelfareUI(type);
    driver.Step(6);
    return mgr().GetWindow<WelfareUI>();
  }
  // The value bags' page over the samples, selling these goods, bought as often as `bought` says.
  SuperCashGiftUI* OpenValueBags(const std::vector<net::CSGoodsInfoEntry>& bags,
                                 const net::CSChargeDataRes& bought = {}) {
    testing::FillWelfareSamples();
    std::vector<uint32_t> ids;
    for (const auto& bag : bags) ids.push_back(bag.GoodsID);
    ShopDataMgr::Instance().OnQueryGoodsInfoRes({.GoodsList = bags});
    ShopDataMgr::Instance().UpdateChargeData(bought);
    WelfareDataMgr::Instance().HandChaoZhiGifts({.GoodIDList = ids});
    WelfareUI* hub = OpenPage(18, WelfareType::Welfare_SuperCashGift);
    return hub == nullptr ? nullptr : hub->PageMgr()->GetChildPage<SuperCashGiftUI>();
  }
  // The hub over the samples with one activity open, switched to its page.
  WelfareUI* OpenSamplePage(int32_t activity, WelfareType type) {
    testing::FillWelfareSamples();
    return OpenPage(activity, type);
  }
  // The hub over the data as it stands with one activity open, switched to its page.
  WelfareUI* OpenPage(int32_t activity, WelfareType type) {
    testing::OpenWelfareActivities({activity});
    WelfareUI* hub = OpenHub(type);
    if (hub == nullptr) return nullptr;
    hub->PageMgr()->SwichPage(static_cast<int32_t>(type));
    driver.Step(4);
    return hub;
  }
  // The collect-words page over the samples, offering these exchanges.
  CollectWordsUI* OpenCollectWords(std::vector<net::CSFestivalExchangeCfgEntry> exchanges) {
    testing::FillWelfareSamples();
    WelfareDataMgr::Instance().UpdataFestivalExchangeCfg(
        {.ConfigList = std::move(exchanges), .Name = "welfare_banner"});
    WelfareUI* hub = OpenPage(9, WelfareType::Welfare_CollectWords);
    return hub == nullptr ? nullptr : hub->PageMgr()->GetChildPage<CollectWordsUI>();
  }
  // The hub over the samples, whose tabs run past the strip's edge, and the strip's viewport.
  std::pair<WelfareUI*, engine::Node*> OpenSampleStrip() {
    testing::FillWelfareSamples();
    WelfareUI* hub = OpenHub();
    if (hub == nullptr) return {nullptr, nullptr};
    return {hub, hub->gameObject()->Find("m_rectContainer/tabScrollView/Viewport")};
  }
  // The tabs that stand cut by the strip's edges, or whose red point does.
  static std::vector<std::string> CutTabs(WelfareUI& hub, engine::Node& viewport) {
    using engine::ui::RectTransform;
    const engine::Rect view = RectTransform::Of(viewport).WorldRect();
    auto inside = [&](const engine::Rect& r) { return r.x >= view.x - 0.5f && r.x + r.w <= view.x + view.w + 0.5f; };
    auto outside = [&](const engine::Rect& r) { return r.x + r.w <= view.x + 0.5f || r.x >= view.x + view.w - 0.5f; };
    std::vector<std::string> cut;
    for (WelfareType type : hub.WelfareTypes()) {
      auto* tab = dynamic_cast<WelfareTabItem*>(hub.PageMgr()->GetSwitchTabItem(static_cast<int32_t>(type)));
      const engine::Rect item = RectTransform::Of(*tab->gameObject()).WorldRect();
      const engine::Rect dot = RectTransform::Of(*tab->RedNote()).WorldRect();
      const std::string name = TextAt(*tab->gameObject(), "NoSelectNode/NoSelectText");
      if (!inside(item) && !outside(item)) cut.push_back(name);
      if (inside(item) && !inside(dot)) cut.push_back(name + " (red point)");
    }
    return cut;
  }
  void TearDown() override { testing::ClearWelfareSamples(); }
};

TEST_F(WelfareWindowTest, ThreeActivitiesGiveThreeTabsInTheHubsOrderOpeningOnTheSuccessiveDays) {
  testing::OpenWelfareActivities({10, 9, 53});
  WelfareUI* hub = OpenHub();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->WelfareTypes(),
            (std::vector<WelfareType>{WelfareType::Welfare_SuccessiveTotalCharge, WelfareType::Welfare_CollectWords,
                                      WelfareType::Welfare_TotalCharge}));
  const auto titles = TabTitles(*hub);
  ASSERT_EQ(titles.size(), 3u);
  EXPECT_EQ(titles[0], "Daily top-up|Daily top-up");
  EXPECT_EQ(titles[1], "Collect words|Collect words");
  EXPECT_EQ(titles[2], "Total top-up|Total top-up");
  EXPECT_EQ(hub->TabPaddingLeft(), WelfareUI::kFewTabsPadding);
  EXPECT_EQ(hub->PageMgr()->GetCurShowType(), static_cast<int32_t>(WelfareType::Welfare_SuccessiveTotalCharge));
  auto* first = dynamic_cast<WelfareTabItem*>(
      hub->PageMgr()->GetSwitchTabItem(static_cast<int32_t>(WelfareType::Welfare_SuccessiveTotalCharge)));
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->Line()->ActiveSelf()) << "the first tab has no separator";

  // Asked again while open, the hub keeps its tabs and pages.
  GameEvent::Get<IWelfareUI>()->ShowWelfareUI(WelfareType::Welfare_TotalCharge);
  driver.Step(4);
  EXPECT_EQ(hub->PageMgr()->TabCount(), 3);
  EXPECT_NE(hub->PageMgr()->GetChildPage<SuccessiveDayChargeUI>(), nullptr);
}

// The samples claim the gifts of days 1 and 2 of five.
TEST_F(WelfareWindowTest, TheFestivalLoginBannerNamesTheLoginAndCountsTheClaimedGifts) {
  WelfareUI* hub = OpenSamplePage(8, WelfareType::Welfare_ContinueLogin);
  ASSERT_NE(hub, nullptr);
  std::vector<std::string> banner;
  for (auto* text : hub->gameObject()->GetComponentsInChildren<engine::ui::Text>(false)) {
    const std::string& name = text->GetNode().Name();
    if (name == "m_textTitle" || name == "m_textCumCDay") banner.push_back(text->GetText());
  }
  EXPECT_THAT(banner, ::testing::IsSupersetOf({"Festival login", "Gifts claimed: 2/5"}));
}

TEST_F(WelfareWindowTest, AFourthTabDropsThePaddingAndAnyRequestedTabButTheSuccessiveDaysOpensTheFirst) {
  testing::FillWelfareSamples();
  WelfareUI* hub = OpenHub(WelfareType::Welfare_IslandGift);
  ASSERT_NE(hub, nullptr);
  EXPECT_GE(hub->PageMgr()->TabCount(), 4);
  EXPECT_EQ(hub->TabPaddingLeft(), 0);
  EXPECT_EQ(hub->PageMgr()->GetCurShowType(), static_cast<int32_t>(hub->WelfareTypes().front()));
  // The consecutive charge has tiers, so its tab shows; its red point follows the claimable day 2.
  EXPECT_TRUE(hub->CheckIsOpen(WelfareType::Welfare_LianXuCharge));
  auto* lianXu = hub->PageMgr()->GetSwitchTabItem(static_cast<int32_t>(WelfareType::Welfare_LianXuCharge));
  ASSERT_NE(lianXu, nullptr);
  EXPECT_TRUE(dynamic_cast<WelfareTabItem*>(lianXu)->RedNote()->ActiveSelf());
}

// The samples' tabs run past the strip's right edge: the last, once chosen, scrolls whole into view.
TEST_F(WelfareWindowTest, ATabChosenAtTheStripsEdgeScrollsWholeIntoView) {
  auto [hub, viewport] = OpenSampleStrip();
  ASSERT_NE(viewport, nullptr);
  const int32_t last = static_cast<int32_t>(hub->WelfareTypes().back());
  SwitchTabItem* tab = hub->PageMgr()->GetSwitchTabItem(last);
  ASSERT_NE(tab, nullptr);
  auto whole = [&] {
    const engine::Rect view = engine::ui::RectTransform::Of(*viewport).WorldRect();
    const engine::Rect item = engine::ui::RectTransform::Of(*tab->gameObject()).WorldRect();
    return item.x >= view.x - 0.5f && item.x + item.w <= view.x + view.w + 0.5f;
  };
  ASSERT_FALSE(whole()) << "the last tab starts cut by the strip's edge";
  hub->PageMgr()->SwichPage(last);
  driver.Step(4);
  EXPECT_TRUE(whole());
  const int32_t first = static_cast<int32_t>(hub->WelfareTypes().front());
  hub->PageMgr()->SwichPage(first);
  driver.Step(4);
  const engine::Rect view = engine::ui::RectTransform::Of(*viewport).WorldRect();
  const engine::Rect firstTab =
      engine::ui::RectTransform::Of(*hub->PageMgr()->GetSwitchTabItem(first)->gameObject()).WorldRect();
  EXPECT_GE(firstTab.x, view.x - 0.5f) << "back at the first tab, it stands whole in view again";
}

// At rest the strip cuts no tab: each stands whole in view with its red point, or wholly past an edge, and an arrow
// shows on the side where tabs lie past it; a tap on an arrow scrolls that way.
TEST_F(WelfareWindowTest, TheStripShowsOnlyWholeTabsAndAnArrowWhereMoreLie) {
  auto [hub, viewport] = OpenSampleStrip();
  ASSERT_NE(viewport, nullptr);
  auto cutTabs = [&] { return CutTabs(*hub, *viewport); };
  auto arrows = [&] {
    return std::pair{ShownAt(*hub->gameObject(), "m_rectContainer/m_goTabsLeft"),
                     ShownAt(*hub->gameObject(), "m_rectContainer/m_goTabsRight")};
  };
  ASSERT_GT(hub->WelfareTypes().size(), 4u) << "the samples' tabs run past the strip";
  EXPECT_THAT(cutTabs(), ::testing::IsEmpty());
  EXPECT_EQ(arrows(), std::pair(false, true));

  // The arrows are buttons: a tap brings the tabs past its edge into view, still whole.
  auto* content = viewport->Find("m_tfTabNode");
  auto start = [&] { return engine::ui::RectTransform::Of(*content).WorldRect().x; };
  const float before = start();
  driver.Tap(PathOf("WelfareUI", "m_rectContainer/m_goTabsRight"));
  driver.Step(4);
  EXPECT_LT(start(), before - 100) << "the tabs moved left under the strip";
  EXPECT_THAT(cutTabs(), ::testing::IsEmpty()) << "after the right arrow";
  EXPECT_TRUE(arrows().first);
  driver.Tap(PathOf("WelfareUI", "m_rectContainer/m_goTabsLeft"));
  driver.Step(4);
  EXPECT_NEAR(start(), before, 1.0f) << "back at the first tab";
  EXPECT_EQ(arrows(), std::pair(false, true));

  hub->PageMgr()->SwichPage(static_cast<int32_t>(hub->WelfareTypes().back()));
  driver.Step(4);
  EXPECT_THAT(cutTabs(), ::testing::IsEmpty()) << "scrolled to the last tab";
  EXPECT_EQ(arrows(), std::pair(true, false));
}

// A strip dragged by hand and let go between two tabs settles on whole tabs, however far it was flicked.
TEST_F(WelfareWindowTest, AStripLetGoBetweenTabsSettlesOnWholeTabs) {
  auto [hub, viewport] = OpenSampleStrip();
  ASSERT_NE(viewport, nullptr);
  for (const float pixels : {-60.0f, -140.0f, 90.0f}) {
    driver.Drag(PathOf(hub->gameObject()->Name(), "m_rectContainer/tabScrollView"), {pixels, 0}, 6);
    driver.Step(180);
    EXPECT_THAT(CutTabs(*hub, *viewport), ::testing::IsEmpty()) << "let go after a drag of " << pixels;
  }
  EXPECT_TRUE(hub->MoreTabsLeft() || hub->MoreTabsRight());
}

TEST_F(WelfareWindowTest, SuccessiveDayRowsClaimCountedDaysAndSendTheDayBeingWorkedOnToCharge) {
  testing::FillWelfareSamples();
  OpenHub(WelfareType::Welfare_SuccessiveTotalCharge);
  auto* page = mgr().GetWindow<WelfareUI>()->PageMgr()->GetChildPage<SuccessiveDayChargeUI>();
  ASSERT_NE(page, nullptr);
  const auto& rows = page->Items();
  ASSERT_EQ(rows.size(), 4u);
  auto state = [&](size_t i) { return TextAt(*rows[i]->gameObject(), "BtnNode/m_btnState/m_textState"); };
  auto red = [&](size_t i) {
    return ShownAt(*rows[i]->gameObject(), "BtnNode/m_btnState/m_textState/RedNoteGo/m_tfRedNode");
  };
  EXPECT_EQ(state(0), "Claim");
  EXPECT_TRUE(red(0));
  EXPECT_EQ(state(1), "Claim");
  EXPECT_TRUE(red(1));
  EXPECT_EQ(state(2), "Top up");
  EXPECT_EQ(TextAt(*rows[2]->gameObject(), "m_sliderProgress/m_textProgress"), "0/600");
  EXPECT_EQ(state(3), "Locked");
  EXPECT_FALSE(red(3));
  for (auto* row : rows) EXPECT_THAT(testing::NamesOutsideTheRow(*row->gameObject()), ::testing::IsEmpty());

  // Today's target met: day 3 is counted and claimable, day 4 opens tomorrow.
  WelfareDataMgr::Instance().UpdataNewLianXuChargeData(
      {.IsCharge = 1, .ChargeRMB = 600, .ChargeDays = 3, .NextRoundTime = testing::kWelfareNow + 86400});
  driver.Step(2);
  EXPECT_EQ(state(2), "Claim");
  EXPECT_EQ(state(3), "Tomorrow");
}

// Every page of the hub opens under its header banner, its time row and its list below it.
TEST_F(WelfareWindowTest, EveryPageOfTheHubOpensUnderItsBanner) {
  testing::FillWelfareSamples();
  WelfareUI* hub = OpenHub();
  ASSERT_NE(hub, nullptr);
  engine::Node& panel = *hub->gameObject()->Find("m_rectContainer/m_tfActivityPanel");
  for (WelfareType type : hub->WelfareTypes()) {
    hub->PageMgr()->SwichPage(static_cast<int32_t>(type));
    driver.Step(3);
    for (engine::Transform* child : panel.GetTransform().Children()) {
      engine::Node& page = child->GetNode();
      if (!page.ActiveInHierarchy()) continue;
      ASSERT_TRUE(ShownAt(page, "ActiveImage")) << page.Name() << " has no banner";
      engine::Node* time = page.Find("LimitTime");
      if (time == nullptr) continue;
      const engine::Rect bannerRect = engine::ui::RectTransform::Of(*page.Find("ActiveImage")).WorldRect();
      const engine::Rect timeRect = engine::ui::RectTransform::Of(*time).WorldRect();
      EXPECT_LE(timeRect.y + timeRect.h, bannerRect.y + 0.5f) << page.Name() << "'s time row stands below its banner";
    }
  }
}

TEST_F(WelfareWindowTest, TheConsecutiveChargeOpensOnItsLastTierAndRowsSortClaimableFirst) {
  testing::FillWelfareSamples();
  OpenHub();
  WelfareUI* hub = mgr().GetWindow<WelfareUI>();
  hub->PageMgr()->SwichPage(static_cast<int32_t>(WelfareType::Welfare_LianXuCharge));
  driver.Step(3);
  auto* page = hub->PageMgr()->GetChildPage<LianXuChargeUI>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->PageMgr()->GetCurShowType(), 300);
  auto* tier = page->PageMgr()->GetChildPage<LianXuChargeUIPage>();
  ASSERT_NE(tier, nullptr);
  page->PageMgr()->SwichPage(60);
  driver.Step(2);
  const auto rows = tier->ShownRows();
  ASSERT_EQ(rows.size(), 5u);  // four days and the three-day reward
  for (auto* row : rows) EXPECT_THAT(testing::NamesOutsideTheRow(*row->gameObject()), ::testing::IsEmpty());
  // Day 2 charged 80 of 60 and not taken: the top group of days, reading 60/60 and "Claim".
  engine::Node& day2 = *rows[1]->gameObject();
  EXPECT_EQ(rows[1]->SortName(), "3_2");
  EXPECT_EQ(TextAt(day2, "m_sliderProgress/m_textProgress"), "60/60");
  EXPECT_EQ(TextAt(day2, "BtnNode/m_btnGet/m_textGet"), "Claim");
  EXPECT_EQ(rows[0]->SortName(), "2_3") << "the three-day reward is short of its target";
}

// The streak top-up, the level gifts and the total top-up count down the bare time: "Ends in" stands before it while
// it runs, as the other welfare pages read, and gives way to "Ended".
TEST_F(WelfareWindowTest, ABareCountdownReadsEndsInBeforeItsTimeUntilItEnds) {
  const auto countdown = [&](WelfareType type, engine::Node& page) {
    SCOPED_TRACE(static_cast<int32_t>(type));
    EXPECT_TRUE(ShownAt(page, "LimitTime/m_textEndsLabel"));
    EXPECT_EQ(TextAt(page, "LimitTime/m_textEndsLabel"), "Ends in");
    EXPECT_THAT(TextAt(page, "LimitTime/m_textTime"), ::testing::MatchesRegex("[0-9]+d [0-9]+h [0-9]+m"));
    // The label reads with its time, a space apart, not across a gap.
    const auto label = testing::DrawnArea(*page.Find("LimitTime/m_textEndsLabel"));
    const auto time = testing::DrawnArea(*page.Find("LimitTime/m_textTime"));
    ASSERT_TRUE(label.has_value() && time.has_value());
    const float gap = time->x - label->Max().x;
    EXPECT_GT(gap, 0.f);
    EXPECT_LT(gap, label->h) << "a gap of " << gap << " after letters " << label->h << " high";
  };
  testing::FillWelfareSamples();
  WelfareUI* hub = OpenHub(WelfareType::Welfare_LianXuCharge);
  ASSERT_NE(hub, nullptr);
  hub->PageMgr()->SwichPage(static_cast<int32_t>(WelfareType::Welfare_LianXuCharge));
  driver.Step(4);
  countdown(WelfareType::Welfare_LianXuCharge, *hub->PageMgr()->GetChildPage<LianXuChargeUI>()->gameObject());
  hub->PageMgr()->SwichPage(static_cast<int32_t>(WelfareType::Welfare_SuperGift));
  driver.Step(4);
  ASSERT_NE(hub->PageMgr()->GetChildPage<SuperGiftUI>(), nullptr);
  countdown(WelfareType::Welfare_SuperGift, *hub->PageMgr()->GetChildPage<SuperGiftUI>()->gameObject());
  hub->PageMgr()->SwichPage(static_cast<int32_t>(WelfareType::Welfare_TotalCharge));
  driver.Step(4);
  ASSERT_NE(hub->PageMgr()->GetChildPage<TotalChargGiftUI>(), nullptr);
  countdown(WelfareType::Welfare_TotalCharge, *hub->PageMgr()->GetChildPage<TotalChargGiftUI>()->gameObject());

  mgr().CloseWindow<WelfareUI>();
  driver.Step(3);
  TimeUtil::SetServerTime(testing::kWelfareNow + 6 * 86400, 0);
  hub = OpenHub(WelfareType::Welfare_LianXuCharge);
  ASSERT_NE(hub, nullptr);
  hub->PageMgr()->SwichPage(static_cast<int32_t>(WelfareType::Welfare_LianXuCharge));
  driver.Step(4);
  engine::Node& ended = *hub->PageMgr()->GetChildPage<LianXuChargeUI>()->gameObject();
  EXPECT_FALSE(ShownAt(ended, "LimitTime/m_textEndsLabel"));
  EXPECT_EQ(TextAt(ended, "LimitTime/m_textTime"), "Ended");
}

TEST_F(WelfareWindowTest, IslandDrawsPriceByTheLadderAndTheTenthEndsThem) {
  testing::FillWelfareSamples();
  OpenHub();
  WelfareUI* hub = mgr().GetWindow<WelfareUI>();
  hub->PageMgr()->SwichPage(static_cast<int32_t>(WelfareType::Welfare_IslandGift));
  driver.Step(3);
  auto* page = hub->PageMgr()->GetChildPage<IslandGiftUI>();
  ASSERT_NE(page, nullptr);
  engine::Node& root = *page->gameObject();
  EXPECT_EQ(TextAt(root, "BottomNode/BtnNode/m_textCost"), "x80") << "row (7, 4)";
  EXPECT_EQ(TextAt(root, "BottomNode/m_textCnt"), "Draws: 3/10");
  EXPECT_EQ(page->TurnItems().size(), 10u);

  // A refused draw result never reaches the page: it neither animates nor is kept.
  WelfareDataMgr::Instance().UpdataIslandGiftData({.TotalDrawCnt = 10});
  page->RefreshCost();
  page->OnClickDraw();
  EXPECT_EQ(LastTip(), "All ten draws\nhave been made.");
  EXPECT_FALSE(page->IsTurning());
  auto* effect = root.Find("BottomNode/BtnNode/m_btnGet")->GetComponent<UIImageEffect>();
  EXPECT_TRUE(effect != nullptr && effect->IsGray());
}

// The level gifts' prices sit on the dark rows beside their buttons: they read in the theme's light colours, jade
// for a free gift and gold for a price, and grey once the gift is sold out.
TEST_F(WelfareWindowTest, TheLevelGiftsPricesReadLightOnTheirRowsAndGreyOnceSoldOut) {
  WelfareUI* hub = OpenSamplePage(7, WelfareType::Welfare_SuperGift);
  ASSERT_NE(hub, nullptr);
  auto* page = hub->PageMgr()->GetChildPage<SuperGiftUI>();
  ASSERT_NE(page, nullptr);
  std::vector<std::string> prices;
  std::vector<engine::Color> colours;
  for (SuperGiftUIItem* item : page->Items()) {
    auto* text = item->gameObject()->Find("costNode/m_textCostValue")->GetComponent<engine::ui::Text>();
    prices.push_back(text->GetText());
    colours.push_back(text->GetColor());
    EXPECT_THAT(testing::NamesOutsideTheRow(*item->gameObject()), ::testing::IsEmpty());
  }
  ASSERT_EQ(prices, (std::vector<std::string>{"Free", "60", "20000"})) << "the sold-out chest sorts last";
  EXPECT_TRUE(colours[0] == engine::tpl::theme::kJade);
  EXPECT_TRUE(colours[1] == engine::tpl::theme::kGold);
  EXPECT_TRUE(colours[2] == engine::tpl::theme::kGrey);
  // The free gift's dot marks its button, not the middle of the row.
  SuperGiftUIItem* free = page->Items().front();
  ASSERT_TRUE(free->FreeDotShown());
  const engine::Rect dot = engine::ui::RectTransform::Of(*free->gameObject()->FindByName("m_goFreeRedDot")).WorldRect();
  const engine::Rect buy = engine::ui::RectTransform::Of(*free->gameObject()->Find("BtnNode/m_btnGet")).WorldRect();
  EXPECT_TRUE(buy.Contains(dot.Center())) << "the dot's centre lies on the Buy button";
}

// A value bag's former price stands above its price only as a different figure: the server's local price text
// repeated there would promise a saving that is none.
TEST_F(WelfareWindowTest, AValueBagShowsAFormerPriceOnlyWhereItDiffersFromThePrice) {
  const auto bag = [](uint32_t id, std::string former) {
    return net::CSGoodsInfoEntry{.GoodsID = id,
                                 .SortID = static_cast<int32_t>(id),
                                 .Name = "Bag " + std::to_string(id),
                                 .Price = 12,
                                 .GoodType = 4,
                                 .HisLimitNum = 2,
                                 .ShowPrice1 = std::move(former)};
  };
  auto* page = OpenValueBags({bag(31, "30"), bag(32, "12"), bag(33, "")});
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Items().size(), 3u);
  const std::string former = "BtnNode/costNode/m_textBeforeCostValue";
  engine::Node& saving = *page->Items()[0]->gameObject();
  EXPECT_TRUE(ShownAt(saving, former));
  EXPECT_NE(TextAt(saving, former), TextAt(saving, "BtnNode/m_btnGet/m_textCostValue"));
  EXPECT_FALSE(ShownAt(*page->Items()[1]->gameObject(), former)) << "the price itself";
  EXPECT_FALSE(ShownAt(*page->Items()[2]->gameObject(), former)) << "no former price";
}

// A value bag's discount badge reads as the price paid, the festival gifts' and the level gifts' way: the bare
// figure of tenths read as nothing a player could tell.
TEST_F(WelfareWindowTest, AValueBagsDiscountReadsAsThePricePaid) {
  const auto bag = [](uint32_t id, int32_t discount) {
    return net::CSGoodsInfoEntry{.GoodsID = id,
                                 .SortID = static_cast<int32_t>(id),
                                 .Price = 12,
                                 .DiscountRate = discount,
                                 .GoodType = 4,
                                 .HisLimitNum = 2};
  };
  auto* page = OpenValueBags({bag(31, 60), bag(32, 35)});
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Items().size(), 2u);
  const std::string badge = "ImageTitle/Image/m_textZhekou";
  EXPECT_EQ(TextAt(*page->Items()[0]->gameObject(), badge), "6/10 price");
  EXPECT_EQ(TextAt(*page->Items()[1]->gameObject(), badge), "3.5/10 price");
  for (const auto* row : page->Items()) {
    const auto& text = *row->gameObject()->Find(badge)->GetComponent<engine::ui::Text>();
    EXPECT_TRUE(testing::TextFitsItsRect(text)) << text.GetText();
  }
}

// The value bags' banner says what the page sells under its title, with its picture, as the other pages' banners
// do, and its countdown reads days to seconds (the page's own format).
TEST_F(WelfareWindowTest, TheValueBagsBannerSaysWhatThePageSells) {
  auto* page = OpenValueBags({{.GoodsID = 31, .SortID = 31, .Price = 12, .GoodType = 4, .HisLimitNum = 2}});
  ASSERT_NE(page, nullptr);
  driver.Screenshot("welfare-value-bags");
  engine::Node& root = *page->gameObject();
  EXPECT_EQ(TextAt(root, "ActiveImage/m_textTitle"), "Value gift bags");
  ASSERT_TRUE(ShownAt(root, "ActiveImage/ImgChargedDay/m_textCumCDay")) << "the banner holds its title alone";
  const auto& line = *root.Find("ActiveImage/ImgChargedDay/m_textCumCDay")->GetComponent<engine::ui::Text>();
  EXPECT_FALSE(line.GetText().empty());
  EXPECT_TRUE(testing::TextFitsItsRect(line)) << line.GetText();
  EXPECT_TRUE(ShownAt(root, "ActiveImage/m_imgTtitle")) << "the banner has no picture";
  EXPECT_EQ(TextAt(root, "LimitTime/m_textTime"), "Ends in 7d 00h 00m 00s");
}

// A value bag bought out while the finger presses the first row's buy button keeps its row while the page is open:
// neither the lifted finger nor the next tap at its spot buys the bag behind it.
TEST_F(WelfareWindowTest, ABoughtOutValueBagKeepsItsRowWhileThePageIsOpen) {
  const auto bag = [](uint32_t id) {
    return net::CSGoodsInfoEntry{
        .GoodsID = id, .SortID = static_cast<int32_t>(id), .Price = 12, .GoodType = 4, .HisLimitNum = 2};
  };
  auto* page = OpenValueBags({bag(31), bag(32)});
  ASSERT_NE(page, nullptr);
  const auto& rows = page->Items();
  ASSERT_EQ(rows.size(), 2u);
  while (!LastTip().empty()) continue;
  const glm::vec2 button = driver.WindowPoint(*rows[0]->gameObject()->Find("BtnNode/m_btnGet"));
  HoldAcross(button, [] { ShopDataMgr::Instance().UpdateChargeData({.ChargeData = {{.GoodID = 31, .BuyNum = 2}}}); });
  EXPECT_EQ(LastTip(), "None left to take.") << "the lifted finger bought the bag behind it";
  while (!LastTip().empty()) continue;
  EXPECT_EQ(rows[0]->CurData()->GoodsID, 31u) << "the bought-out bag keeps its row";
  TapAt(button);
  EXPECT_EQ(LastTip(), "None left to take.") << "the next tap at the spot is no purchase";
}

// A bag whose lifetime limit is 0 has none: bought many times, it still sells, ahead of a sold-out bag, and shows no
// count of what is left.
TEST_F(WelfareWindowTest, AValueBagWithoutALifetimeLimitStaysOnSale) {
  const auto bag = [](uint32_t id, int32_t limit) {
    return net::CSGoodsInfoEntry{
        .GoodsID = id, .SortID = static_cast<int32_t>(id), .Price = 12, .GoodType = 4, .HisLimitNum = limit};
  };
  auto* page = OpenValueBags({bag(31, 2), bag(32, 0)},
                             {.ChargeData = {{.GoodID = 31, .BuyNum = 2}, {.GoodID = 32, .BuyNum = 7}}});
  ASSERT_NE(page, nullptr);
  const auto& rows = page->Items();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->CurData()->GoodsID, 32u) << "the bag without a limit sorts as one still to buy";
  EXPECT_TRUE(rows[0]->IsCanBuy());
  EXPECT_FALSE(ShownAt(*rows[0]->gameObject(), "m_textProgress")) << TextAt(*rows[0]->gameObject(), "m_textProgress");
  EXPECT_FALSE(rows[1]->IsCanBuy());
  while (!LastTip().empty()) continue;
  driver.Screenshot("welfare-value-bag-without-limit");
  TapAt(driver.WindowPoint(*rows[0]->gameObject()->Find("BtnNode/m_btnGet")));
  EXPECT_NE(LastTip(), "None left to take.");
}

// The exchanges left of the word collection sit on the mid-tone rows: jade while some are left, red at none.
TEST_F(WelfareWindowTest, TheWordExchangesLeftReadLightOnTheirRows) {
  testing::FillWelfareSamples();
  testing::OpenWelfareActivities({10, 9, 53});
  WelfareUI* hub = OpenHub(WelfareType::Welfare_CollectWords);
  ASSERT_NE(hub, nullptr);
  hub->PageMgr()->SwichPage(static_cast<int32_t>(WelfareType::Welfare_CollectWords));
  driver.Step(4);
  auto* page = hub->PageMgr()->GetChildPage<CollectWordsUI>();
  ASSERT_NE(page, nullptr);
  std::vector<std::string> left;
  for (CollectWordsUIItem* item : page->Items()) left.push_back(TextAt(*item->gameObject(), "BtnNode/m_textProgress"));
  EXPECT_EQ(left, (std::vector<std::string>{"<color=#6FD0A8>5</color>/5", "<color=#E8604C>0</color>/1"}));
  // The words' names, wider than their cells, stand apart from their neighbours'.
  for (CollectWordsUIItem* item : page->Items()) {
    float lastRight = -1e9f;
    for (auto* text : item->gameObject()->GetComponentsInChildren<engine::ui::Text>(false)) {
      if (text->GetNode().Name() != "m_textName") continue;
      const engine::Rect name = engine::ui::RectTransform::Of(text->GetNode()).WorldRect();
      EXPECT_GE(name.x, lastRight - 0.5f) << text->GetText() << " runs into the name before it";
      lastRight = name.x + name.w;
    }
  }
}

// An exchange may ask for up to five words: however many, they stand on the row left of the arrow, which stands left
// of the reward's box, which stands left of the exchange button.
TEST_F(WelfareWindowTest, TheWordsOfAnExchangeStandClearOfTheArrowAndTheReward) {
  auto words = [](std::initializer_list<uint32_t> ids) {
    std::vector<net::CSFestivalExchangeConsumeEntry> list;
    for (uint32_t id : ids) list.push_back({.ItemID = id, .ItemCnt = 1});
    return list;
  };
  CollectWordsUI* page =
      OpenCollectWords({{.DangWei = 1, .ExchangeCnt = 1, .ConsumeList = words({7301})},
                        {.DangWei = 2, .ExchangeCnt = 1, .ConsumeList = words({7301, 7302, 7303})},
                        {.DangWei = 3, .ExchangeCnt = 1, .ConsumeList = words({7301, 7302, 7303, 7301, 7302})}});
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Items().size(), 3u);
  auto rect = [](engine::Node& row, const char* path) {
    return engine::ui::RectTransform::Of(*row.Find(path)).WorldRect();
  };
  for (CollectWordsUIItem* item : page->Items()) {
    engine::Node& row = *item->gameObject();
    const engine::Rect arrow = rect(row, "arrow");
    const engine::Rect box = rect(row, "m_btnBox");
    const engine::Rect button = rect(row, "BtnNode/m_btnGet");
    const engine::Rect whole = engine::ui::RectTransform::Of(row).WorldRect();
    int shown = 0;
    for (engine::Transform* word : row.Find("m_tfAwardNode")->GetTransform().Children()) {
      if (!word->GetNode().ActiveSelf()) continue;
      ++shown;
      const engine::Rect cell = engine::ui::RectTransform::Of(word->GetNode()).WorldRect();
      EXPECT_GE(cell.x, whole.x) << "word " << shown << " past the row's left";
      EXPECT_LE(cell.x + cell.w, arrow.x + 0.5f) << "word " << shown << " of " << row.Name() << " under the arrow";
    }
    EXPECT_GT(shown, 0);
    EXPECT_LE(arrow.x + arrow.w, box.x + 0.5f) << "the arrow on the reward's box";
    EXPECT_LE(box.x + box.w, button.x + 0.5f) << "the reward's box on the exchange button";
  }
  driver.Screenshot("welfare-collect-words-many");
}

// The reward tip of an exchange names each award once, beside its icon, and keeps each icon on its own row.
TEST_F(WelfareWindowTest, TheRewardTipOfAnExchangeNamesEachAwardOnceOnItsOwnRow) {
  net::CSBootyAwardList rewards = {.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 5000},
                                                 {.AwardItemType = 4, .AwardItemCnt = 300},
                                                 {.AwardItemType = 2, .AwardItemCnt = 100}}};
  CollectWordsUI* page = OpenCollectWords(
      {{.DangWei = 1, .BootyAwardList = rewards, .ExchangeCnt = 1, .ConsumeList = {{.ItemID = 7301, .ItemCnt = 1}}}});
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Items().size(), 1u);
  TapAt(driver.WindowPoint(*page->Items()[0]->gameObject()->Find("m_btnBox")));
  driver.Step(4);
  std::vector<engine::Rect> icons;
  for (auto* row : page->gameObject()->GetComponentsInChildren<engine::ui::Text>(false)) {
    if (row->GetNode().Name() != "m_textNum" || row->GetText().rfind('X', 0) != 0) continue;
    engine::Node& item = *row->GetNode().GetTransform().Parent()->Parent()->GetNode().Find("m_tfIcon");
    EXPECT_EQ(testing::ShownTexts(item, "m_textName").size(), 0u) << "the icon names its award a second time";
    icons.push_back(engine::ui::RectTransform::Of(*item.Find("m_goRewardItem/animeNode")).WorldRect());
  }
  ASSERT_EQ(icons.size(), 3u) << "a row an award";
  for (size_t i = 1; i < icons.size(); ++i) {
    const float top = std::max(icons[i].y, icons[i - 1].y);
    const float bottom = std::min(icons[i].y + icons[i].h, icons[i - 1].y + icons[i - 1].h);
    EXPECT_LE(bottom - top, 0.5f) << "icons " << i - 1 << " and " << i << " overlap";
  }
  driver.Screenshot("welfare-collect-words-reward-tip");
}

TEST_F(WelfareWindowTest, TheSpecialSalesBadgeReadsItsFigureAndWordsAsOneInsideIt) {
  testing::FillWelfareSamples();
  testing::OpenWelfareActivities({68});
  mgr().ShowWindowAsync<SpecialSaleGiftUI>([](SpecialSaleGiftUI* window) { window->Init(); });
  driver.Step(6);
  auto* window = mgr().GetWindow<SpecialSaleGiftUI>();
  ASSERT_NE(window, nullptr);
  engine::Node* badge = window->gameObject()->FindByName("m_tfImageDiscount");
  ASSERT_NE(badge, nullptr);
  const auto* figure = badge->FindByName("m_textDiscount")->GetComponent<engine::ui::Text>();
  const auto* words = badge->FindByName("off")->GetComponent<engine::ui::Text>();
  ASSERT_EQ(figure->GetText(), "25");
  const auto [figureLeft, figureRight] = testing::DrawnSpan(*figure);
  const auto [wordsLeft, wordsRight] = testing::DrawnSpan(*words);
  EXPECT_NEAR(wordsLeft, figureRight, 4.0f) << "the figure and its words apart";
  const engine::Rect box = engine::ui::RectTransform::Of(*badge).WorldRect();
  EXPECT_GE(figureLeft, box.x + 16) << "inside the badge's rim";
  EXPECT_LE(wordsRight, box.x + box.w - 16) << "inside the badge's rim";
}

TEST_F(WelfareWindowTest, AFullBagRefusesAnIslandDrawWithTheBagTip) {
  testing::FillWelfareSamples();
  std::vector<net::CSItemData> items;
  for (uint32_t gid = 1; gid <= 1024; ++gid) items.push_back(lumo::test::Goods(gid, 2001, 1));
  CurPlayerData()->UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = std::move(items)});
  OpenHub();
  WelfareUI* hub = mgr().GetWindow<WelfareUI>();
  hub->PageMgr()->SwichPage(static_cast<int32_t>(WelfareType::Welfare_IslandGift));
  driver.Step(3);
  auto* page = hub->PageMgr()->GetChildPage<IslandGiftUI>();
  ASSERT_NE(page, nullptr);
  page->OnClickDraw();
  EXPECT_EQ(LastTip(), "The bag is full.");
  EXPECT_FALSE(page->IsTurning());
  EXPECT_EQ(WelfareDataMgr::Instance().GetIslandGiftTotalDrawCnt(), 3u);
}

}  // namespace
}  // namespace LumoGame
