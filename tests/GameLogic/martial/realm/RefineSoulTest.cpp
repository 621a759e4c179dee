// Realm refining against the sample realm tables (Qi Refining: levels 1 to 3, UpCost 10/15/20, the third ending in
// a tribulation with a base chance of 50 %, the Thunder talisman adding 20 % and the Calming incense 10 %; the top
// level 7): the tables, the refining condition, the window's sections and dots, the tribulation's rate and its
// hand-over to the result lines.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../../framework/player/PlayerTables.h"
#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "../../framework/ui/VisibleGraphics.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Selectable.h"
#include "GameLogic/framework/events/IRefineSoulUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIJumpPages.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/growth/danyao/DanYaoDataMgr.h"
#include "GameLogic/growth/danyao/HuntDanYaoPage.h"
#include "GameLogic/martial/realm/JingJieConfigMgr.h"
#include "GameLogic/martial/realm/RefineSoulDataMgr.h"
#include "GameLogic/martial/realm/RefineSoulInfuseWidget.h"
#include "GameLogic/martial/realm/RefineSoulThroughWidget.h"
#include "GameLogic/martial/realm/RefineSoulUI.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

// The tribulation page lists the talisman first and the incense second, so the tests below read
// them as Items()[0] and Items()[1].
constexpr uint32_t kTalisman = 13301;
constexpr uint32_t kIncense = 13302;
// Frames in one second of test time; the longer waits below are multiples or fractions of it.
constexpr int kFps = 60;

// The tests work on the same manager instance that the window reads, so a push needs no server: it
// goes into the manager and an open window shows it after a step.
class RefineSoulTest : public testing::UITest {
 protected:
  void SetUp() override {
    PlayerData& player = CreateCurPlayerData();
    player.UpdateRoleBaseData({.Level = 20}, false);
    // The tribulation's result lines name the player, so the texts expected further down contain
    // "Lin".
    player.roleName = "Lin";
  }
  // The managers are singletons and outlive a test, so the realm and the opened features are
  // dropped here. The player goes last and thus still exists while the managers log out.
  void TearDown() override {
    data.OnRoleLogout();
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
  static void Bag(std::vector<net::CSItemData> items) {
    CurPlayerData()->UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = std::move(items)});
  }
  // The arguments follow the order of the message: Push(50, 30, 3, 1) is 50 cultivation and 30
  // experience in the third state of level 1. A test with an open window steps a frame before it
  // reads texts or dots.
  void Push(uint32_t xiuWei, uint32_t exp, uint8_t state, uint32_t level) {
    data.UpdateRefineSoulData({.XiuWei = xiuWei, .Exp = exp, .State = state, .Level = level});
  }
  // The six steps give the window time to load after the event. The lookup can still return null,
  // so callers assert the pointer before they use it.
  RefineSoulUI* OpenWindow(RefineSuolPageTable tab = RefineSuolPageTable::RefinePage) {
    GameEvent::Get<IRefineSoulUI>()->ShowRefineSoulUI(tab);
    driver.Step(6);
    return mgr().GetWindow<RefineSoulUI>();
  }
  // A node counts as shown only if its parents are active too, so a dot inside a hidden section
  // reads as hidden. The window must be open, since the lookup's result is used unchecked.
  static bool Shown(const char* path) {
    return UISys::Mgr().GetWindow<RefineSoulUI>()->Require(path).ActiveInHierarchy();
  }
  // Returns the raw string with its colour markup, so the expected texts must carry the same tags.
  static std::string TextOf(const char* path) {
    return UISys::Mgr().GetWindow<RefineSoulUI>()->Require(path).GetComponent<engine::ui::Text>()->GetText();
  }

  // A tip may be broken over lines for display; with the breaks turned into spaces it compares as
  // one sentence, whatever the place of the break.
  static std::string Spaced(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
  }

  RefineSoulDataMgr& data = RefineSoulDataMgr::Instance();
};

// A lookup of one row gives null for an unknown key, while the state lookup returns as many
// entries as were asked for. Index 4 holds state 5, and realm 9, which has no rows, still gives
// five entries. Callers have to check an entry for null before using it.
TEST_F(RefineSoulTest, TheTablesAnswerByKeyAndAMissingStateLeavesAGap) {
  JingJieConfigMgr& cfg = JingJieConfigMgr::Instance();
  ASSERT_NE(cfg.GetExpConfigByLevel(3), nullptr);
  EXPECT_EQ(cfg.GetExpConfigByLevel(3)->Operate, 1);
  EXPECT_EQ(cfg.GetExpConfigByLevel(99), nullptr);
  ASSERT_NE(cfg.GetDuJieConfigById(1), nullptr);
  EXPECT_FLOAT_EQ(cfg.GetDuJieConfigById(1)->TupoRate, 0.5f);
  const auto states = cfg.GetStateConfigsById(1, 5);
  ASSERT_EQ(states.size(), 5u);
  EXPECT_EQ(states[4]->StatusID, 5);
  const auto missing = cfg.GetStateConfigsById(9, 5);
  ASSERT_EQ(missing.size(), 5u);
  EXPECT_EQ(missing[3], nullptr);
  EXPECT_TRUE(cfg.GetStateConfigsById(1, 0).empty());
}

// Cultivation has to exceed the cost of one practice, not merely reach it: level 1 costs 10, so 10
// is refused and 11 accepted. At level 3 the experience of 200 suffices with no cultivation at
// all, because the tribulation is then due.
TEST_F(RefineSoulTest, TheRefiningConditionAsksForMoreThanOnePracticeOrAReadyTribulation) {
  EXPECT_FALSE(data.CheckCanRefine()) << "before the first push";
  Push(10, 0, 1, 1);
  EXPECT_FALSE(data.CheckCanRefine()) << "cultivation equal to the cost";
  Push(11, 0, 1, 1);
  EXPECT_TRUE(data.CheckCanRefine());
  Push(0, 200, 1, 3);
  EXPECT_TRUE(data.CheckCanRefine()) << "the tribulation is ready";
  Push(500, 0, 1, 99);
  EXPECT_FALSE(data.CheckCanRefine()) << "a level without a row";
  // The realm id falls back to 0 although the push before this one had a known level, so nothing
  // of the earlier realm lingers.
  EXPECT_EQ(data.Data().JingJieID, 0u);
}

// The dots use different comparisons. With 10 held at a cost of 10, the practice dot is lit
// because one practice can be paid, while the tab's dot stays dark like the refining condition,
// which wants more than 10. With 100 held, exactly ten practices can be paid and both the
// ten-practice dot and the tab's dot light up.
TEST_F(RefineSoulTest, AtEqualCultivationThePracticeDotIsLitButNotTheTabs) {
  Push(10, 0, 1, 1);
  RefineSoulUI* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Shown("m_tfInfuseRedNode"));
  EXPECT_FALSE(Shown("m_tfInfuseTenRedNode"));
  EXPECT_FALSE(Shown("m_tfDuJieRedNode"));
  EXPECT_FALSE(window->Tab(0)->Lookup("m_goRedNote")->ActiveSelf());
  // The window stays open across the pushes, so the lines after each one also prove that it
  // refreshes itself.
  Push(100, 0, 1, 1);
  driver.Step(1);
  EXPECT_TRUE(Shown("m_tfInfuseTenRedNode")) << "ten times the cost";
  EXPECT_TRUE(window->Tab(0)->Lookup("m_goRedNote")->ActiveSelf());
  EXPECT_EQ(TextOf("m_textUse"), "Cultivation <color=#258952>100</color>/10 a practice");
  Push(5, 0, 1, 1);
  driver.Step(1);
  // Only the amount held is coloured: green when it covers the cost, as 100 does, and red when it
  // falls short, as 5 does.
  EXPECT_EQ(TextOf("m_textUse"), "Cultivation <color=#FF0000>5</color>/10 a practice");
}

// States count from 1 and pearls from 0, so state 3 selects pearls[2] in full colour. The pearl
// after it shows its name but is gray, and the last one hides its name.
TEST_F(RefineSoulTest, ThePearlsFollowTheStateAndAnUnknownStateKeepsTheLastSelected) {
  Push(50, 30, 3, 1);
  RefineSoulUI* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  const auto& pearls = window->Infuse()->Pearls();
  ASSERT_EQ(pearls.size(), 5u);
  EXPECT_TRUE(pearls[2]->Selected());
  EXPECT_FALSE(pearls[2]->Gray());
  EXPECT_TRUE(pearls[3]->NameShown());
  EXPECT_TRUE(pearls[3]->Gray());
  EXPECT_FALSE(pearls[4]->NameShown());
  // State 9 has no pearl among the five; the index therefore stays at 2 instead of moving out of
  // range.
  Push(50, 30, 9, 1);
  driver.Step(1);
  EXPECT_EQ(window->Infuse()->NowLzIndex(), 2);
  EXPECT_TRUE(pearls[2]->Selected());
}

// The fly starts from the pearl held before the push and lands on the bar, whose flash lies under the count; the
// flash and the bursts are gone once played, so that nothing stays over the count.
TEST_F(RefineSoulTest, APracticeReplyPlaysTheFlyFromThePearlHeldBeforeThePushAndItsEffectsEnd) {
  Push(50, 30, 2, 1);
  RefineSoulUI* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  // The flag must be set before the push: the push that finds it set plays the effect and clears
  // it.
  data.SetShowExpUpEffect(true);
  Push(40, 45, 4, 1);
  EXPECT_FALSE(data.ShowExpUpEffect()) << "played once";
  // No frame has been stepped since the push, so the fly is started by the push itself.
  EXPECT_TRUE(window->Infuse()->FlyEffectAlive());
  EXPECT_EQ(window->Infuse()->NowLzIndex(), 3) << "the new state after the effect started from state 2";
  const engine::Node& flash = window->Require("m_tfExpBatEffectNode");
  const engine::Node& count = window->Require("m_textSliderExp");
  // Siblings are drawn in index order, so the lower index puts the flash behind the count.
  EXPECT_LT(flash.GetTransform().SiblingIndex(), count.GetTransform().SiblingIndex()) << "drawn before the count";
  // 72 frames, or 1.2 seconds: long enough for the fly to land, yet short enough to catch the
  // flash while it still plays.
  driver.Step(kFps + kFps / 5);  // the fly's delay and flight
  EXPECT_FALSE(window->Infuse()->FlyEffectAlive()) << "the fly ends at the bar";
  EXPECT_GT(testing::VisibleGraphicsUnder(flash), 0) << "the flash plays when the fly lands";
  driver.Step(kFps * 2);
  EXPECT_EQ(testing::VisibleGraphicsUnder(flash), 0);
  EXPECT_EQ(testing::VisibleGraphicsUnder(window->Require("m_tfBodyUpEffectNode")), 0);
}

// At the top level there is no next level to measure against, so the bar reads 1 and not the 0
// that an experience of 0 would suggest.
TEST_F(RefineSoulTest, TheLastLevelShowsAFullBarAndHidesTheNextColumn) {
  Push(0, 0, 1, 7);
  ASSERT_NE(OpenWindow(), nullptr);
  EXPECT_EQ(TextOf("m_textSliderExp"), "Highest realm reached");
  auto* slider = UISys::Mgr().GetWindow<RefineSoulUI>()->Require("m_sliderExp").GetComponent<engine::ui::Slider>();
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  EXPECT_FALSE(Shown("m_goNext"));
  EXPECT_FALSE(Shown("m_tfAfterContent"));
  EXPECT_FALSE(Shown("m_goDuJie"));
}

// Asking for the pill tab while its feature is closed still opens the window, but on the realm
// section.
TEST_F(RefineSoulTest, ThePillTabOfAClosedFeatureKeepsTheRealmSection) {
  Push(50, 0, 1, 1);
  RefineSoulUI* window = OpenWindow(RefineSuolPageTable::DanYaoPage);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Infuse()->Visible());
  EXPECT_FALSE(window->DanYao()->Visible());
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {211}});
  // Going to tab 0 first makes the next call a real change of tab, whatever the refused opening
  // left selected.
  window->SwitchTab(0);
  window->SwitchTab(1);
  EXPECT_TRUE(window->DanYao()->Visible());
  EXPECT_FALSE(window->Infuse()->Visible());
}

// The pill page is made hidden under the realm tab; opened later, its model is drawn above its window, not under it.
TEST_F(RefineSoulTest, ThePillTabOpenedLaterDrawsItsModelAboveTheWindow) {
  Push(50, 0, 1, 1);
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {203, 211}});
  RefineSoulUI* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  driver.Step(10);
  window->SwitchTab(1);
  driver.Step(10);
  const engine::Node* model = window->DanYao()->gameObject()->FindByName("UIActorWidget");
  ASSERT_NE(model, nullptr);
  EXPECT_GE(model->GetComponent<engine::SortingGroup>()->SortingOrder(), window->SortingOrder());
}

// A pill's row reads each gain as the attribute's name, a space and the gain: "Health +20", not "Health+20".
TEST_F(RefineSoulTest, ThePillRowsSetEachGainApartFromItsAttributesName) {
  Push(50, 0, 1, 1);
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {203, 211}});
  DanYaoDataMgr::Instance().UpdateUseData({.Total = 1, .DanYaoUseList = {{.DanYaoItemID = 6401, .UseCnt = 2}}});
  RefineSoulUI* window = OpenWindow(RefineSuolPageTable::DanYaoPage);
  ASSERT_NE(window, nullptr);
  driver.Step(10);
  std::vector<std::string> gains;
  for (const engine::ui::Text* line : testing::ShownTexts(*window->DanYao()->gameObject(), "m_textAttrVal")) {
    // Texts without a plus sign are no gains and are left out of the comparison.
    if (line->GetText().find('+') != std::string::npos) gains.push_back(line->GetText());
  }
  EXPECT_THAT(gains, ::testing::Contains("<color=#343232>Health</color> <color=#02802f>+20</color>"));
  // Each also holds for an empty list; the check before it makes sure that a gain was collected.
  EXPECT_THAT(gains, ::testing::Each(::testing::HasSubstr("</color> <color=#02802f>+")));
}

// A tribulation level: 50 % base, talisman +20 % held 10, incense +10 % held 4.
class RefineSoulThroughTest : public RefineSoulTest {
 protected:
  RefineSoulThroughWidget* OpenThrough() {
    // Level 3 with 200 experience has its tribulation due, which the button tapped below needs in
    // order to be there. Bags are filled before this call, so the page opens with the holdings in
    // place.
    Push(0, 200, 2, 3);
    RefineSoulUI* window = OpenWindow();
    if (window == nullptr) return nullptr;
    driver.Tap(PathOf("RefineSoulUI", "m_rectParent/m_itemXiuLianRoot/m_goDuJie/m_btnToDuJie"));
    driver.Step(2);
    return window->Through();
  }
};

// The fill counts from the base chance, not from the choice made by hand: 50, 70, 90, then 110
// with three of the ten talismans. As that reaches 100, the incense is not needed and its count
// goes back to 0.
TEST_F(RefineSoulThroughTest, AutoFillShowsAtMostAHundredAndClearsTheCountsItDoesNotReach) {
  // The arguments are the stack's gid, the item's id and the count; the gids differ so that the
  // bag holds two separate stacks.
  Bag({lumo::test::Goods(1, kTalisman, 10), lumo::test::Goods(2, kIncense, 4)});
  RefineSoulThroughWidget* through = OpenThrough();
  ASSERT_NE(through, nullptr);
  ASSERT_TRUE(through->Visible());
  const auto& items = through->Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(TextOf("m_textSuccess"), "Chance of success <color=#FF0000>50.00%</color>");
  through->OnClickItem(*items[1]);  // one incense by hand
  EXPECT_EQ(items[1]->UseNum(), 1u);
  EXPECT_TRUE(items[1]->ReduceShown());
  through->OnClickAutoAddBtn();
  EXPECT_EQ(items[0]->UseNum(), 3u);
  EXPECT_EQ(items[1]->UseNum(), 0u) << "the count chosen by hand is not sent with the fill";
  EXPECT_EQ(TextOf("m_textSuccess"), "Chance of success <color=#00FF00>100.00%</color>")
      << "the third talisman carries the sum to 110 %, and a chance is 100 % at most";
  through->OnClickAutoAddBtn();
  EXPECT_EQ(Spaced(LastTip()), "The chance is already 100%.");
  // The sum behind the display is still 110, so one talisman less gives 90. Subtracting from the
  // 100 on screen would give 80.
  through->OnReduceUseItem(*items[0]);
  EXPECT_EQ(TextOf("m_textSuccess"), "Chance of success <color=#FF0000>90.00%</color>")
      << "taking the third talisman back returns to the chance before it";
}

TEST_F(RefineSoulThroughTest, TapsStopAtTheHoldings) {
  Bag({lumo::test::Goods(1, kIncense, 1)});
  RefineSoulThroughWidget* through = OpenThrough();
  ASSERT_NE(through, nullptr);
  const auto& items = through->Items();
  // The talisman is listed although the bag holds none, so the incense keeps index 1.
  ASSERT_EQ(items.size(), 2u);
  through->OnClickItem(*items[1]);
  through->OnClickItem(*items[1]);
  EXPECT_EQ(items[1]->UseNum(), 1u);
  // Pre() counts in percent, 50 + 10 here, whereas the table stores the base chance as the
  // fraction 0.5.
  EXPECT_FLOAT_EQ(through->Pre(), 60.0f) << "the second tap adds nothing";
  through->OnReduceUseItem(*items[1]);
  EXPECT_FLOAT_EQ(through->Pre(), 50.0f);
  EXPECT_FALSE(items[1]->ReduceShown());
}

TEST_F(RefineSoulThroughTest, AutoFillWithoutAnyItemSaysSo) {
  RefineSoulThroughWidget* through = OpenThrough();
  ASSERT_NE(through, nullptr);
  through->OnClickAutoAddBtn();
  EXPECT_EQ(Spaced(LastTip()), "You hold none of the breakthrough items.");
}

// The order matters: the push arrives first, then the reply. The waits straddle the ten seconds:
// after 540 frames the result is still hidden, after 602 it is there.
TEST_F(RefineSoulThroughTest, TheReplyPlaysItsEffectAndTenSecondsLaterTheLinesFadeInHalfASecondApart) {
  RefineSoulThroughWidget* through = OpenThrough();
  ASSERT_NE(through, nullptr);
  Push(0, 0, 1, 4);  // the push that follows a success: the lines are the new realm's tribulation's
  GameEvent::Get<IRefineSoulUI>()->ThroughCoupleBack(true);
  EXPECT_TRUE(through->IsShowThroughEffect());
  EXPECT_TRUE(Shown("m_goDuJieTip"));
  driver.Step(kFps * 9);
  RefineSoulUI* window = mgr().GetWindow<RefineSoulUI>();
  EXPECT_FALSE(window->Result()->Visible());
  driver.Step(kFps + 2);
  ASSERT_TRUE(window->Result()->Visible());
  const auto& lines = window->Result()->Lines();
  // All three lines exist from the start and hold an empty text until their turn, so the count
  // alone does not tell how far the fade has come.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->Text(), "Nine bolts fall on Lin.");
  EXPECT_EQ(lines[1]->Text(), "") << "the next line waits half a second";
  // 31 frames, one more than half a second, so that the next line is surely due.
  driver.Step(kFps / 2 + 1);
  EXPECT_EQ(lines[1]->Text(), "Your foundation holds.");
  driver.Step(kFps / 2 + 1);
  EXPECT_EQ(lines[2]->Text(), "Lin rises to <color=#F7CC79>Foundation</color> <color=#3FE68A>Early</color>.");
  driver.Tap(PathOf("RefineSoulUI", "m_rectParent/m_itemResultRoot/m_btnLeave"));
  driver.Step(2);
  EXPECT_TRUE(window->Infuse()->Visible());
}

// Two bars in a row leave an empty entry between them, so "a|b||c" gives four lines, and a text
// without a bar comes back as one.
TEST_F(RefineSoulTest, ResultTextsSplitAtEveryBarKeepingEmptyLines) {
  EXPECT_EQ(RefineSoulResultWidget::SplitLines("one"), std::vector<std::string>{"one"});
  EXPECT_EQ(RefineSoulResultWidget::SplitLines("a|b||c"), (std::vector<std::string>{"a", "b", "", "c"}));
}

// A flag left set would make the next role's first push play an effect for a practice it never
// did.
TEST_F(RefineSoulTest, LogoutForgetsTheRealmAndThePendingPracticeEffect) {
  Push(100, 30, 2, 2);
  data.SetShowExpUpEffect(true);
  data.OnRoleLogout();
  EXPECT_EQ(data.Data().ExpCfg, nullptr);
  EXPECT_EQ(data.Data().Level, 0u);
  EXPECT_FALSE(data.ShowExpUpEffect());
}

}  // namespace
}  // namespace LumoGame
