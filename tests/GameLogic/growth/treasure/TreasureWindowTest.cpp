// The treasure windows over the sample treasures: what an activation window shows for a second treasure and that
// it gives the wardrobe its model back, a re-opened resonance window's candidates, the draw animation's timing and
// skip, and the develop window's arrows.

#include <gtest/gtest.h>

#include "../../framework/ui/UITestSupport.h"
#include "../costume/CostumeSamples.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/LoopListView.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/growth/costume/FashionActiveUI.h"
#include "GameLogic/growth/costume/FashionUI.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewActiveUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewDevelopUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewGongMingSelectUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewItem.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewMainPageUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewMainUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewSuitPageUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewXunBaoPageUI.h"
#include "TreasureSamples.h"

namespace LumoGame {
namespace {

class TreasureWindowTest : public testing::UITest {
 protected:
  void SetUp() override {
    testing::UITest::SetUp();
    testing::FillTreasureSamples();
  }
  void TearDown() override {
    FaBaoNewDataMgr::Instance().OnRoleLogout();
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
};

// The pop-ups that say "tap" close on a tap anywhere: on their hint, their title and an empty corner.
TEST_F(TreasureWindowTest, TheActivationAndNewLookPopUpsCloseOnATapAnywhere) {
  testing::FillCostumeSamples(false);
  struct Case {
    const char* hint;
    const char* title;
  };
  for (const char* at : {"hint", "title", "corner"}) {
    for (bool costume : {false, true}) {
      SCOPED_TRACE(std::string(at) + (costume ? " of the new look" : " of the activation"));
      UIWindow* window = nullptr;
      Case paths{};
      if (costume) {
        FashionActiveUI* look = Open<FashionActiveUI>();
        ASSERT_NE(look, nullptr);
        look->Init(805);
        window = look;
        paths = {"m_textTapClose", "m_imgTitleBg/m_textActiveName"};
      } else {
        FaBaoNewActiveUI* active = Open<FaBaoNewActiveUI>();
        ASSERT_NE(active, nullptr);
        active->Init(7642);
        window = active;
        paths = {"Content/m_textHint", "Content/TitleBg/m_textActiveName"};
      }
      driver.Step(30);  // past the opening
      const std::string_view where = at == std::string_view("hint") ? paths.hint : paths.title;
      TapAt(at == std::string_view("corner") ? glm::vec2{20, 20} : driver.WindowPoint(window->Require(where)));
      driver.Step(10);
      EXPECT_EQ(mgr().GetUIWindowByType(costume ? "FashionActiveUI" : "FaBaoNewActiveUI"), nullptr);
    }
  }
}

// The hidden relic has no level row: its window shows its own rows, none of the mirror's.
TEST_F(TreasureWindowTest, AnActivationWindowReopenedShowsOnlyTheNewTreasuresRows) {
  FaBaoNewActiveUI* window = Open<FaBaoNewActiveUI>();
  ASSERT_NE(window, nullptr);
  window->Init(7642);
  const std::vector<std::string> rows = window->Rows();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0], "Health +200");
  EXPECT_EQ(rows[1], "Damage +30");
  EXPECT_EQ(rows.back(), "Star bonus +5%");
  window->Init(7645);
  EXPECT_TRUE(window->Rows().empty());
}

// The wardrobe's model hides under the activation window and comes back when it closes.
TEST_F(TreasureWindowTest, TheWardrobesModelReturnsWhenTheActivationWindowCloses) {
  testing::FillCostumeSamples(false);
  FashionUI* wardrobe = Open<FashionUI>();
  ASSERT_NE(wardrobe, nullptr);
  const engine::Node& model = wardrobe->Require("m_rectContainer/m_goModelNode");
  ASSERT_TRUE(model.ActiveSelf());
  ASSERT_NE(Open<FaBaoNewActiveUI>(), nullptr);
  EXPECT_FALSE(model.ActiveSelf());
  mgr().CloseWindow<FaBaoNewActiveUI>();
  driver.Step(6);
  EXPECT_TRUE(model.ActiveSelf());
  mgr().CloseWindow<FashionUI>();
}

TEST_F(TreasureWindowTest, AReopenedResonanceWindowListsEachCandidateOnce) {
  FaBaoNewGongMingSelectUI* window = Open<FaBaoNewGongMingSelectUI>();
  ASSERT_NE(window, nullptr);
  window->Init(7641);
  window->Init(7641);
  EXPECT_EQ(window->CandidateCount(), 3u);
  ASSERT_EQ(window->Items().size(), 3u);
  EXPECT_TRUE(window->Items()[0]->IsSelected());
  EXPECT_TRUE(window->Items()[1]->HasGongMingMark());  // the mirror is the bell's resonance
  window->Init(7644);                                  // not active: nothing changes
  EXPECT_EQ(window->CandidateCount(), 3u);
}

// Three awards appear one interval apart after the first delay; skip shows the rewards at once.
TEST_F(TreasureWindowTest, TheDrawAnimationShowsAnEffectPerAwardAndSkipEndsIt) {
  FaBaoNewMainUI* window = Open<FaBaoNewMainUI>();
  ASSERT_NE(window, nullptr);
  window->ShowPage(FaBaoNewMainTab::XunBao);
  driver.Step(2);
  auto* page = window->PageMgr()->GetChildPage<FaBaoNewXunBaoPageUI>();
  ASSERT_NE(page, nullptr);
  net::CSBootyAwardList awards{.AwardItem = {{.AwardItemType = 1, .AwardItemID = 7643, .AwardItemCnt = 1},
                                             {.AwardItemType = 1, .AwardItemID = 7653, .AwardItemCnt = 3},
                                             {.AwardItemType = 1, .AwardItemID = 7651, .AwardItemCnt = 2}}};
  page->PlayXunBaoAnimation(awards);
  EXPECT_TRUE(page->IsAnimating());
  EXPECT_EQ(page->EffectsLeft(), 3u);
  driver.Step(63);  // 0.4 s to the first effect, 0.3 s to the second, at 60 frames a second
  EXPECT_EQ(page->EffectsShown(), 2u);
  page->StopAnim();
  EXPECT_FALSE(page->IsAnimating());
  EXPECT_EQ(page->EffectsShown(), 0u);
  driver.Step(3);
  EXPECT_NE(mgr().GetWindow<GetRewardUI>(), nullptr);
  EXPECT_EQ(FaBaoNewXunBaoPageUI::GetEffectIdByItemId(7643, true), 149u);
  EXPECT_EQ(FaBaoNewXunBaoPageUI::GetEffectIdByItemId(7653, false), 148u);
  EXPECT_EQ(FaBaoNewXunBaoPageUI::GetEffectIdByItemId(9999, true), 144u);
  EXPECT_EQ(FaBaoNewXunBaoPageUI::FreeTimeText(61), "Free in 01m");
  EXPECT_EQ(FaBaoNewXunBaoPageUI::FreeTimeText(60), "Free in 60s");
}

TEST_F(TreasureWindowTest, TheDevelopArrowsWalkTheListThePageSet) {
  FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  data.FaBaoNewDevelopUiList = {FaBaoNewDataMgr::Placeholder(7641), FaBaoNewDataMgr::Placeholder(7642),
                                FaBaoNewDataMgr::Placeholder(7644)};
  FaBaoNewDevelopUI* window = Open<FaBaoNewDevelopUI>();
  ASSERT_NE(window, nullptr);
  window->Init(7641);
  EXPECT_EQ(window->PreviousId(), 0u);
  EXPECT_EQ(window->NextId(), 7642u);
  window->SelectPage(FaBaoNewDevelopUIPageType::GongMing);
  window->Init(7642);  // no resonance: back to the level page
  EXPECT_EQ(window->PageType(), FaBaoNewDevelopUIPageType::LvUp);
  EXPECT_TRUE(window->Require("m_goActive").ActiveSelf());
  window->Init(7644);
  EXPECT_EQ(window->NextId(), 0u);
  EXPECT_TRUE(window->Require("m_goNoHaveTips").ActiveSelf());
}

// The level page shows each attribute's next step below the top level, and none at it. A treasure just activated
// stands at its first level, with the cost of the next.
TEST_F(TreasureWindowTest, TheLevelPageShowsNoNextStepAtTheTopLevel) {
  FaBaoNewDevelopUI* window = Open<FaBaoNewDevelopUI>();
  ASSERT_NE(window, nullptr);
  window->Init(7641);
  ASSERT_FALSE(window->BaseRows().empty());
  EXPECT_FALSE(window->BaseRows()[0]->NextText().empty());

  net::CSNotifyFaBaoNewData activated{.FaBaoList = {{.FaBaoID = 7642, .Star = 1, .Quality = 1, .IsActive = 1}}};
  FaBaoNewDataMgr::Instance().UpdateFaBaoData(&activated);
  window->Init(7642);
  EXPECT_FALSE(window->Require("m_goLvMaxTips").ActiveSelf());
  EXPECT_TRUE(window->Require("m_goLvUp").ActiveSelf());

  net::CSNotifyFaBaoNewData top{.FaBaoList = {{.FaBaoID = 7641, .Star = 1, .Quality = 3, .IsActive = 1}}};
  FaBaoNewDataMgr::Instance().UpdateFaBaoData(&top);
  window->Init(7641);
  EXPECT_TRUE(window->Require("m_goLvMaxTips").ActiveSelf());
  for (const FaBaoNewPropertyValueItem* row : window->BaseRows()) {
    EXPECT_TRUE(row->NextText().empty()) << row->CurText() << " promises " << row->NextText();
  }
}

std::vector<std::string> StarPageRows(FaBaoNewDevelopUI& window) {
  window.Init(7641);
  window.SelectPage(FaBaoNewDevelopUIPageType::StarUp);
  std::vector<std::string> shown;
  for (const FaBaoNewSpecialPropertyValueItem* row : window.SpecialRows()) shown.push_back(row->Shown());
  return shown;
}

// The star page names this star's and the next star's skills, and the resonance partner's skill at the partner's
// own star: a star-up of this treasure keeps what the next star promised.
TEST_F(TreasureWindowTest, TheStarPageDescribesThisAndTheNextStarsSkills) {
  FaBaoNewDevelopUI* window = Open<FaBaoNewDevelopUI>();
  ASSERT_NE(window, nullptr);
  const std::vector<std::string> before = StarPageRows(*window);
  EXPECT_EQ(before, (std::vector<std::string>{
                        "This star\nStar skill: Every 8 seconds the bell tolls and stuns nearby foes for 1 second.",
                        "Resonance: Turns 10% of the damage taken back on the attacker.",
                        "Next star\nStar skill: Every 7 seconds the bell tolls and stuns nearby foes for 1.5 seconds.",
                        "Resonance: Turns 10% of the damage taken back on the attacker."}));
  driver.Screenshot("treasure-star-page");
  net::CSNotifyFaBaoNewData starUp{
      .FaBaoList = {{.FaBaoID = 7641, .Star = 2, .Quality = 1, .IsActive = 1, .ResonanceID = 7642}}};
  FaBaoNewDataMgr::Instance().UpdateFaBaoData(&starUp);
  const std::vector<std::string> after = StarPageRows(*window);
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[0], "This star\nStar skill: Every 7 seconds the bell tolls and stuns nearby foes for 1.5 seconds.");
  EXPECT_EQ(after[1], before[3]) << "the star-up gave another resonance than the one promised";
}

TEST_F(TreasureWindowTest, MyTreasuresListTheActiveOnes) {
  FaBaoNewMainUI* window = Open<FaBaoNewMainUI>();
  ASSERT_NE(window, nullptr);
  driver.Step(5);
  auto* page = window->PageMgr()->GetChildPage<FaBaoNewMainPageUI>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Shown().size(), 1u);
  auto* view = page->Require("m_goScroll").GetComponent<engine::ui::LoopListView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->ItemCount(), 1);
  EXPECT_EQ(view->ShownItemCount(), 1);
}

// The suits page lists the suits that show: the hidden relic's suit, whose only treasure is hidden, is not an
// empty group on it.
TEST_F(TreasureWindowTest, TheSuitsPageListsNoSuitOfAHiddenTreasure) {
  FaBaoNewMainUI* window = Open<FaBaoNewMainUI>();
  ASSERT_NE(window, nullptr);
  window->ShowPage(FaBaoNewMainTab::Suit);
  driver.Step(5);
  auto* page = window->PageMgr()->GetChildPage<FaBaoNewSuitPageUI>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->SuitIds(), (std::vector<uint32_t>{1}));
}

struct QuickBuyListener : lumo::Tracked {
  QuickBuyListener() {
    GameEvent::AddListener(IShopUI_Event::ShowShopNewBuyGoddsUIById.Id(), this, &QuickBuyListener::On);
  }
  ~QuickBuyListener() override {
    GameEvent::RemoveListener(IShopUI_Event::ShowShopNewBuyGoddsUIById.Id(), this, &QuickBuyListener::On);
  }
  void On(int32_t itemId, int32_t count, int32_t buyCnt) { offered.push_back(count); }
  std::vector<int32_t> offered;
};

// The count offered is what the limit leaves, never below 0; a limit of 0 means none and is passed as it is.
TEST_F(TreasureWindowTest, TheQuickBuyOffersWhatTheLimitLeaves) {
  QuickBuyListener listener;
  ShopDataMgr& shop = ShopDataMgr::Instance();
  for (auto [limit, bought, offered] : {std::tuple{5u, 2u, 3}, {5u, 7u, 0}, {0u, 4u, 0}}) {
    shop.HandleQuickBuyCfg({.ConfigList = {{.ItemID = 7662, .limitCnt = limit}}});
    shop.HandleQuickBuyData({.BuyedItemList = {{.ItemID = 7662, .BuyedCnt = bought}}});
    listener.offered.clear();
    EXPECT_TRUE(FaBaoNewText::OfferQuickBuy(7662, 0, 1));
    EXPECT_EQ(listener.offered, std::vector<int32_t>{offered}) << limit << " " << bought;
  }
  EXPECT_FALSE(FaBaoNewText::OfferQuickBuy(7662, 1, 1));  // enough held
  EXPECT_FALSE(FaBaoNewText::OfferQuickBuy(7663, 0, 1));  // no quick-buy entry
  shop.OnRoleLogout();
}

}  // namespace
}  // namespace LumoGame
