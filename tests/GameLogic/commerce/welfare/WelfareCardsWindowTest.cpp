// The sign-in window with its fund tabs, the lucky week card, the super month card, the seven-day carnival and the
// first top-up over sample state: what their cells show and what their buttons refuse.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../../framework/player/PlayerTables.h"
#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "Engine/scene/Node.h"
#include "Engine/template/Theme.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/carnival/SevenDayHappyDataMgr.h"
#include "GameLogic/commerce/welfare/carnival/SevenDayHappyUI.h"
#include "GameLogic/commerce/welfare/diy/DiamondDiyUI.h"
#include "GameLogic/commerce/welfare/monthcard/SuperMonthCardUI.h"
#include "GameLogic/commerce/welfare/offers/FirstChargeUI.h"
#include "GameLogic/commerce/welfare/signin/GoodSignUI.h"
#include "GameLogic/commerce/welfare/signin/SignInFundPages.h"
#include "GameLogic/commerce/welfare/signin/SignInUI.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IGoodSignUI.h"
#include "GameLogic/framework/events/ISuperMonthCardUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Account.h"
#include "WelfareCardSamples.h"
#include "WelfareSamples.h"

namespace LumoGame {
namespace {

// Looks at the node's own switch and not at its parents', so a node under a hidden parent still
// counts as shown. A null node counts as hidden, which means a check that something is hidden also
// passes when its path finds nothing.
bool Shown(const engine::Node* node) { return node != nullptr && node->ActiveSelf(); }

// Puts nodes with different parents into one space, so that their edges can be compared directly.
engine::Rect WorldRectOf(engine::Node& node) { return engine::ui::RectTransform::Of(node).WorldRect(); }

// A month card's reward names stand inside its panel, a margin above its lower edge, and clear of "Every day".
void ExpectNamesInsideTheirCardAndClearOfTheDayTitle(UIWindowWidget& card) {
  // The margin is taken off above and below but not at the sides: a panel from 100 with a height
  // of 200 becomes one from 108 with a height of 184. Only the names that are shown are looked at,
  // so a cell still waiting for its pick does not count.
  engine::Rect panel = WorldRectOf(*card.gameObject()->FindByName("Image"));
  const engine::Rect dayTitle = WorldRectOf(*card.gameObject()->FindByName("m_textDayTitle"));
  constexpr float kMargin = 8;
  panel = {panel.x, panel.y + kMargin, panel.w, panel.h - 2 * kMargin};
  for (engine::ui::Text* name : testing::ShownTexts(*card.gameObject(), "m_textName")) {
    const engine::Rect box = WorldRectOf(name->GetNode());
    EXPECT_TRUE(testing::RectHolds(panel, box)) << name->GetText() << " inside its card";
    EXPECT_FALSE(testing::RectsOverlap(box, dayTitle)) << name->GetText() << " clear of the day title";
  }
}

class WelfareCardsWindowTest : public testing::UITest {
 protected:
  // The samples live in data managers shared by all tests of the process, so they are cleared
  // here, or the next test would start with this one's cards and days.
  void TearDown() override { testing::ClearWelfareCardSamples(); }

  // The tip on screen as one line.
  std::string Tip() {
    // Long tips are broken over lines to fit the screen; with the breaks turned into spaces the
    // tests can compare whole sentences wherever the break falls. Some tests call this and drop
    // the result, to get past a tip raised earlier.
    std::string tip = LastTip();
    std::replace(tip.begin(), tip.end(), '\n', ' ');
    return tip;
  }

  // Opens through the event interface, as the game does, because the tab to start on goes with the
  // request. The frames let the window be built before it is looked up; the result is null if it
  // did not open, which callers check.
  SignInUI* OpenSignIn(SignInType type) {
    GameEvent::Get<IWelfareUI>()->ShowSignInUI(type);
    driver.Step(6);
    return mgr().GetWindow<SignInUI>();
  }
};

TEST_F(WelfareCardsWindowTest, ThirtyDaysMakeSixRowsAndTheLastMilestoneCarriesTheEndMark) {
  testing::FillSignInSamples();
  SignInUI* window = OpenSignIn(SignInType::SignInWelfare);
  ASSERT_NE(window, nullptr);
  // The order counts as well as the content: it is the order of the tabs, with both funds on offer
  // under these samples.
  EXPECT_EQ(window->SignInTypes(),
            (std::vector<SignInType>{SignInType::SignInWelfare, SignInType::SuperValueFund, SignInType::GrowFund}));
  auto* page = window->PageMgr()->GetChildPage<SignInWelfarePageUI>();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Rows().size(), 6u);
  EXPECT_EQ(page->Rows().front()->Count(), 5u);
  ASSERT_EQ(page->Milestones().size(), 5u);
  // Five milestones, and only the last, at index 4, may carry the mark. Checking each one catches
  // a mark on the wrong milestone as well as one that is absent.
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(Shown(page->Milestones()[i]->gameObject()->Find("m_goEnd")), i == 4) << "milestone " << i;
  }
  // Day 11 is the one to claim: its select frame shows, day 10's claimed mark.
  SignInAwardItem* day11 = page->Rows()[2]->Slot(0);
  // With five cells to a row, day 11 is row (11 - 1) / 5 = 2, slot 0, and day 10 is row 9 / 5 = 1,
  // slot 4. The claimed and the claimable day thus lie on either side of a row break.
  ASSERT_NE(day11, nullptr);
  EXPECT_TRUE(Shown(day11->gameObject()->Find("m_goSelect")));
  EXPECT_TRUE(Shown(page->Rows()[1]->Slot(4)->gameObject()->Find("m_goAwarded")));
}

// A milestone names its day under its icon: the number and the day unit ("3d"), and in English, which puts the word
// first, the day cells' "Day 3" rather than "d3".
TEST_F(WelfareCardsWindowTest, AMilestoneNamesItsDayUnderItsIconInEitherOrder) {
  using Language = LocalizationManager::ResLanguageType;
  LocalizationManager& language = LocalizationManager::Instance();
  // The language belongs to a shared instance, so the old one is kept and put back at the end;
  // other tests compare texts in it.
  const Language before = language.CurrentLanguageType();
  for (const auto& [type, third] :
       {std::pair{Language::RES_LANGUAGE_TYPE_CH, "3d"}, std::pair{Language::RES_LANGUAGE_TYPE_EN, "Day 3"}}) {
    // Switched before the samples are filled and the window opened, so that texts made at either
    // step come out in this language.
    language.SetCurrentLanguageType(type);
    testing::FillSignInSamples();
    SignInUI* window = OpenSignIn(SignInType::SignInWelfare);
    ASSERT_NE(window, nullptr);
    auto* page = window->PageMgr()->GetChildPage<SignInWelfarePageUI>();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->Milestones().empty());
    engine::Node& milestone = *page->Milestones().front()->gameObject();
    EXPECT_EQ(milestone.Find("m_textDay")->GetComponent<engine::ui::Text>()->GetText(), third);
    // Closed so that the next round builds the window anew in the other language, and does not
    // find this one with its texts already set.
    mgr().CloseWindow<SignInUI>();
    driver.Step(2);
  }
  language.SetCurrentLanguageType(before);
}

TEST_F(WelfareCardsWindowTest, AClaimWithAFullBagShowsTheBagTipAndNothingElse) {
  testing::FillSignInSamples();
  std::vector<net::CSItemData> items;
  // Each entry has a gid of its own, so they stand as 1024 separate ones and leave no room for a
  // reward. IsAll marks the list as the whole bag and not an addition to it.
  for (uint32_t gid = 1; gid <= 1024; ++gid) items.push_back(lumo::test::Goods(gid, 1001, 1));
  CurPlayerData()->UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = items});
  SignInUI* window = OpenSignIn(SignInType::SignInWelfare);
  ASSERT_NE(window, nullptr);
  auto* page = window->PageMgr()->GetChildPage<SignInWelfarePageUI>();
  // This is day 11, the one that can be claimed, so the full bag is the only thing in the way. No
  // frame is stepped before the tip is read: the refusal has to come within the click itself,
  // without asking the server.
  page->Rows()[2]->Slot(0)->OnClickItem();
  EXPECT_EQ(Tip(), "The bag is full.");
  EXPECT_EQ(mgr().GetUIWindowByType("GetRewardUI"), nullptr);
}

TEST_F(WelfareCardsWindowTest, TheFundTabListsUnclaimedDaysFromTheCurrentOneAndMarksOnlyIt) {
  testing::FillSignInSamples();
  SignInUI* window = OpenSignIn(SignInType::SignInWelfare);
  ASSERT_NE(window, nullptr);
  SwitchTabItem* tab = window->PageMgr()->GetSwitchTabItem(static_cast<int32_t>(SignInType::SuperValueFund));
  ASSERT_NE(tab, nullptr);
  // A real tap at the tab's place on screen, not a call to its handler, so it also shows that
  // nothing covers the tab.
  TapAt(driver.WindowPoint(*tab->gameObject()));
  driver.Step(4);
  auto* page = window->PageMgr()->GetChildPage<SuperValueFundPageUI>();
  ASSERT_NE(page, nullptr);
  // State 2 can be claimed, 3 has not come yet and 1 is taken. On day 3 with two days claimed, the
  // list runs 3, 4, 5, 6, 7, 1, 2, which gives 2, 3, 3, 3, 3, 1, 1: what is done sinks to the end.
  std::vector<uint8_t> states;
  std::vector<bool> current;
  for (auto* item : page->Items()) {
    states.push_back(item->State());
    current.push_back(item->IsCurrent());
  }
  EXPECT_EQ(states, (std::vector<uint8_t>{2, 3, 3, 3, 3, 1, 1})) << "days 3 to 7, then 1 and 2";
  // Being current is kept apart from the state, and only the row at the top may have it.
  EXPECT_EQ(current, (std::vector<bool>{true, false, false, false, false, false, false}));
  EXPECT_EQ(page->BuyText()->GetText(), "Bought");
}

TEST_F(WelfareCardsWindowTest, TheLuckyCardRefusesToSellWhileAnOptionalDayHasNoBox) {
  // A card neither bought nor picked for, on day 0: the state of a player who opens the window for
  // the first time.
  testing::FillLuckyCardSamples(false, false, 0);
  auto* card = Open<GoodSignUI>();
  ASSERT_NE(card, nullptr);
  ASSERT_EQ(card->Items().size(), 7u);
  Tip();  // the goods query's, with no server here
  // The tip has to be the one about the pick, so the check for open picks comes before anything
  // that concerns the payment.
  card->OnClickBuyBtn();
  EXPECT_EQ(Tip(), "Pick a package first");
  EXPECT_TRUE(Shown(card->Items()[1]->HintText())) << "day 2 asks for a pick";
  auto* hint = card->Items()[1]->HintText()->FindByName("m_textHint")->GetComponent<engine::ui::Text>();
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->GetColor() == engine::tpl::theme::kInk) << "the ask reads dark on the pale cell";
  // The day cards stand apart, each ask inside its own card.
  for (size_t i = 1; i < card->Items().size(); ++i) {
    const engine::Rect left =
        engine::ui::RectTransform::Of(*card->Items()[i - 1]->gameObject()->FindByName("m_btnGet")).WorldRect();
    const engine::Rect right =
        engine::ui::RectTransform::Of(*card->Items()[i]->gameObject()->FindByName("m_btnGet")).WorldRect();
    // Only neighbours at the same height are compared. Where the cells wrap, the next one starts
    // again at the left and the comparison would fail without cause. Edges may touch: a card from
    // 0 with a width of 100 allows the next to begin at 100.
    if (left.y == right.y) {
      EXPECT_LE(left.x + left.w, right.x) << "cards " << i - 1 << " and " << i;
    }
  }
  const engine::Rect cell =
      engine::ui::RectTransform::Of(*card->Items()[1]->gameObject()->FindByName("m_btnGet")).WorldRect();
  // The text's own box is measured, and it has to keep 8 units from both sides of the cell, so
  // that a longer wording that fills the cell shows up here.
  const engine::Rect ask = engine::ui::RectTransform::Of(hint->GetNode()).WorldRect();
  EXPECT_GE(ask.x, cell.x + 8);
  EXPECT_LE(ask.x + ask.w, cell.x + cell.w - 8) << "the ask stands clear of the card's edges";
}

TEST_F(WelfareCardsWindowTest, ABoughtCardOnItsThirdDayHighlightsTheDaysItHasReached) {
  testing::FillLuckyCardSamples(true, true, 3);
  auto* card = Open<GoodSignUI>();
  ASSERT_NE(card, nullptr);
  // Index 0 is day 1, so i < 3 covers days 1 to 3. None of them has been claimed, which is why the
  // red dot goes with the highlight on exactly the same days.
  for (size_t i = 0; i < 7; ++i) {
    const bool reached = i < 3;
    EXPECT_EQ(Shown(card->Items()[i]->Highlight()), reached) << "day " << i + 1;
    EXPECT_EQ(Shown(card->Items()[i]->RedPoint()), reached) << "day " << i + 1;
  }
  // An optional day the card has not come to yet still opens its choice, with its box marked.
  card->Items()[5 - 1]->OnClickGetBtn();
  driver.Step(6);
  auto* choice = mgr().GetWindow<GoodSignSelectUI>();
  ASSERT_NE(choice, nullptr);
  // The choice opens on the box kept earlier and not on an empty selection. Goods 51 is the first
  // of the three on offer, so the first is marked and the second is not.
  EXPECT_EQ(choice->CurSelectGoodsID(), 51u);
  ASSERT_EQ(choice->Items().size(), 3u);
  EXPECT_TRUE(choice->Items()[0]->Selected());
  EXPECT_FALSE(choice->Items()[1]->Selected());
}

TEST_F(WelfareCardsWindowTest, AMonthCardWithAnUnpickedSlotShowsThePickButtonAndWillNotSell) {
  // The three flags stand for the optional reward picked, the card bought and today's reward
  // claimed, as the later calls show by switching them on in that order.
  testing::FillMonthCardSamples(false, false, false);
  auto* window = Open<SuperMonthCardUI>();
  ASSERT_NE(window, nullptr);
  // Held as a reference while the samples change twice below. The window has to update these same
  // cells in place; the checks after each change read them without fetching them again.
  const auto& daily = window->LowPrice()->DailyAwardItems();
  ASSERT_EQ(daily.size(), 2u);
  EXPECT_TRUE(Shown(daily[1]->OptionalBtn()));
  EXPECT_FALSE(Shown(daily[1]->Icon()));
  // The same rule as for the lucky card: with a slot still open, the price answers with a tip and
  // the purchase does not begin.
  window->LowPrice()->OnClickBuyBtn();
  EXPECT_EQ(Tip(), "Pick every optional reward first.");
  ExpectNamesInsideTheirCardAndClearOfTheDayTitle(*window->LowPrice());
  ExpectNamesInsideTheirCardAndClearOfTheDayTitle(*window->HighPrice());

  // After the pick's push the slot shows its choice.
  testing::FillMonthCardSamples(true, false, false);
  // The window is not reopened. Two frames are enough for it to take up the new data by itself, as
  // it must when the server's push arrives while the player is looking at it.
  driver.Step(2);
  EXPECT_FALSE(Shown(daily[1]->OptionalBtn()));
  EXPECT_TRUE(Shown(daily[1]->Icon()));
  EXPECT_EQ(daily[1]->BootyId(), 122u);
  // The pick can still change: its mark says so, and is no red dot, which would mean something is to be done.
  ASSERT_TRUE(Shown(daily[1]->ChangeableMark()));
  EXPECT_NE(daily[1]->ChangeableMark()->GetComponent<engine::ui::Image>()->GetSprite()->name, "ui/red_dot");

  // Bought, the pick is fixed and the mark goes.
  testing::FillMonthCardSamples(true, true, false);
  // The purchase settles the choice: a mark left showing would promise a change that is no longer
  // possible.
  driver.Step(2);
  EXPECT_FALSE(Shown(daily[1]->ChangeableMark()));
}

TEST_F(WelfareCardsWindowTest, ABoughtMonthCardClaimedTodayHidesBothButtonsAndMarksEveryCell) {
  // With everything done for today neither the price nor the claim has a use, so both go and the
  // mark of the claimed day stands in their place.
  testing::FillMonthCardSamples(true, true, true);
  auto* window = Open<SuperMonthCardUI>();
  ASSERT_NE(window, nullptr);
  engine::Node& low = *window->LowPrice()->gameObject();
  EXPECT_FALSE(Shown(low.Find("Image/RightPart/m_btnBuy")));
  EXPECT_FALSE(Shown(low.Find("Image/RightPart/m_btnAward")));
  EXPECT_TRUE(Shown(low.Find("Image/RightPart/m_goGot")));
  // Both kinds of reward are checked: the ones paid each day, by today's claim, and the ones paid
  // once, by the purchase itself.
  for (auto* cell : window->LowPrice()->DailyAwardItems()) EXPECT_TRUE(Shown(cell->Received()));
  for (auto* cell : window->LowPrice()->FirstAwardItems()) EXPECT_TRUE(Shown(cell->Received()));
  // The state is kept per card: buying the low-priced one must leave the other still for sale.
  EXPECT_TRUE(Shown(window->HighPrice()->gameObject()->Find("Image/RightPart/m_btnBuy"))) << "the other card";
}

TEST_F(WelfareCardsWindowTest, OnTheThirdDayTheCarnivalLocksLaterDaysAndKeepsTheSelection) {
  testing::FillCarnivalSamples(3);
  auto* window = Open<SevenDayHappyUI>();
  ASSERT_NE(window, nullptr);
  const auto& days = window->DayItems();
  ASSERT_EQ(days.size(), 7u);
  // The carnival opens on day 1 although it is already the third day.
  EXPECT_EQ(window->CurSelectDay(), 1);
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(Shown(days[i]->Select()), i == 0) << i;
    EXPECT_EQ(Shown(days[i]->NoSelect()), i != 0) << i;
    // Index 3 is day 4, the first that has not come. Locked days must not show a red dot either,
    // since nothing there can be taken yet.
    EXPECT_EQ(Shown(days[i]->Lock()), i >= 3) << i;
    if (i >= 3) {
      EXPECT_FALSE(Shown(days[i]->RedNode())) << i;
    }
  }
  // Day 5 lies beyond day 3. The click is answered with a tip and leaves the selection where it
  // was, so the page never shows a locked day.
  window->OnClickDayItem(5);
  EXPECT_EQ(Tip(), "That day has not come yet.");
  EXPECT_EQ(window->CurSelectDay(), 1);

  window->OnClickDayItem(2);
  ASSERT_EQ(window->Tabs().size(), 3u);
  // The last of day 2's three tabs, so that falling back to the first would be noticed below. The
  // tab ids used here read as the day and then the place: 23 is day 2, tab 3, and 31 is day 3, tab
  // 1.
  window->OnClickTabItem(23);
  // FullList is 0, so this is a partial update: it carries the counts and times but no tasks, and
  // the tasks filled in before have to remain. The event after it is what tells the window to
  // redraw.
  SevenDayHappyDataMgr::Instance().UpdateTaskData({.FullList = 0,
                                                   .TaskProgressCnt = 11,
                                                   .ActDayIdx = 3,
                                                   .ActOpenTime = testing::kWelfareNow - 86400,
                                                   .ActEndTime = testing::kWelfareNow + 6 * 86400});
  GameEvent::Get<IWelfareUI>()->OnSevenDayDataChange();
  EXPECT_EQ(window->CurSelectDay(), 2);
  EXPECT_EQ(window->CurSelectTaskID(), 23) << "a data change keeps the tab";
  window->OnClickDayItem(3);
  // Another day does change the tab: tab 23 does not belong to day 3, so the selection goes to
  // that day's first one.
  EXPECT_EQ(window->CurSelectTaskID(), 31);
}

TEST_F(WelfareCardsWindowTest, TheCarnivalsChestsSitAlongTheBarAndASoldOutGiftShowsItsMark) {
  testing::FillCarnivalSamples(2);
  auto* window = Open<SevenDayHappyUI>();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Chests().size(), 3u);
  EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(*window->Chests()[1]->gameObject()).AnchoredPosition().x, 325);
  // The chests clear the completed count on the bar's left and stay on the panel.
  auto worldRect = [&](const std::string& path) {
    return engine::ui::RectTransform::Of(*window->gameObject()->Find(path)).WorldRect();
  };
  auto iconRect = [](SevenDayHappyUITaskRewardItem* chest) {
    return engine::ui::RectTransform::Of(*chest->gameObject()->Find("m_imgIcon")).WorldRect();
  };
  // The icons are measured rather than the chests' own nodes. The first one's left edge has to lie
  // past the right edge of the label, and the last one's right edge within the panel.
  EXPECT_GT(iconRect(window->Chests().front()).x, worldRect("GoTop/GoTask/TaskCnt/m_textDoneLabel").Max().x);
  EXPECT_LT(iconRect(window->Chests().back()).Max().x, worldRect("GoTop/GoTask").Max().x);
  EXPECT_TRUE(Shown(window->Chests()[0]->Received()));
  window->OnClickDayItem(1);
  window->OnClickTabItem(11);
  // Task 11's jade chest (gift 114) was bought twice of two.
  bool soldOut = false;
  for (auto* row : window->Rows()) {
    if (row->SubTaskID() == 4) soldOut = Shown(row->gameObject()->Find("m_goBuyGift/m_goBuyOver"));
  }
  EXPECT_TRUE(soldOut);
  // A chest beyond the completed count previews its rewards instead of claiming.
  window->OnclickTaskCntReward(15, {.AwardItem = {{.AwardItemType = 3, .AwardItemCnt = 150}}}, 2);
  ASSERT_NE(window->ShowPage(), nullptr);
  EXPECT_TRUE(window->ShowPage()->gameObject()->ActiveSelf());
  // Holds the preview to a furthest place on the right, so that it does not follow a chest near
  // the end of the bar without limit.
  EXPECT_LE(engine::ui::RectTransform::Of(*window->ShowPage()->gameObject()).AnchoredPosition().x, 320);
}

TEST_F(WelfareCardsWindowTest, TheCarnivalClosesItselfWhenItsEndPasses) {
  testing::FillCarnivalSamples(2);
  // Only the times and counts are replaced; the tasks stay as filled. The end is set three seconds
  // ahead, so the window still opens as usual and then has to notice the end while it is showing.
  SevenDayHappyDataMgr::Instance().UpdateTaskData({.FullList = 0,
                                                   .TaskProgressCnt = 10,
                                                   .ActDayIdx = 2,
                                                   .ActOpenTime = testing::kWelfareNow - 86400,
                                                   .ActEndTime = testing::kWelfareNow + 3});
  ASSERT_NE(Open<SevenDayHappyUI>(), nullptr);
  // At 60 frames a second this is four seconds, one more than the three that were left, which
  // gives the window's own check time to run after the end. Nothing else closes the window here.
  driver.Step(60 * 4);
  EXPECT_EQ(mgr().GetWindow<SevenDayHappyUI>(), nullptr);
}

TEST_F(WelfareCardsWindowTest, FiveFirstChargeRewardsMakeTheRowScroll) {
  testing::FillWelfareSamples();
  auto& data = WelfareDataMgr::Instance();
  // Five rewards, of 1000 up to 5000, put in place of the sample's own before the window opens.
  // The count is what matters: it is more than the row can show at once.
  net::CSNotifyFirstChargeActCfg cfg{.ShowText = "Top up once for all of this"};
  for (int32_t i = 0; i < 5; ++i)
    cfg.BootyList.AwardItem.push_back({.AwardItemType = 2, .AwardItemCnt = 1000 * (i + 1)});
  data.UpdataFirstChargeCfg(&cfg);
  auto* window = Open<FirstChargeUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Items().size(), 5u);
  EXPECT_TRUE(window->RowScrolls());
  // The samples' role has charged and claimed, and the second charge's function is closed: the claim stays, grey.
  EXPECT_TRUE(Shown(window->gameObject()->Find("CenterPanel/m_btnGet")));
  EXPECT_FALSE(Shown(window->gameObject()->Find("CenterPanel/m_btnToCharge")));
}

TEST_F(WelfareCardsWindowTest, DiamondGiftsShowTheirButtonsByPicksAndLimitsAndTheDialogAsksForEveryBox) {
  testing::FillDiySamples();
  // 90061 seconds are 25 hours (90000), one minute and one second. The hours run on past 24 and do
  // not turn into days, and each part is filled up to two digits.
  EXPECT_EQ(DiamondDiyUI::TimeText(90061), "25:01:01");
  ASSERT_EQ(WelfareDataMgr::Instance().GetDiamondGiftList().size(), 3u) << "the repeated bag is dropped";
  auto* window = Open<DiamondDiyUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(WelfareDataMgr::Instance().IsRedDiamondGift) << "opening clears the red flag";
  ASSERT_EQ(window->Rows().size(), 3u);
  // Paths start at the row's own node, so the same one can be asked of every row. A path that
  // finds nothing reads as hidden.
  auto shown = [&](size_t row, const char* path) { return Shown(window->Rows()[row]->gameObject()->Find(path)); };
  // The three rows stand for the three states: a box without a pick offers the choice, a gift with
  // its picks made offers its price, and one bought up to its limit offers neither and drops its
  // count as well.
  EXPECT_TRUE(shown(0, "BtnNode/m_btnSelect"));
  EXPECT_FALSE(shown(0, "BtnNode/m_btnFree"));
  EXPECT_TRUE(shown(1, "BtnNode/m_btnBuy"));
  EXPECT_FALSE(shown(1, "BtnNode/m_btnSelect"));
  EXPECT_TRUE(shown(2, "BtnNode/m_imgBuyed")) << "bought up to its limit";
  EXPECT_FALSE(shown(2, "BtnNode/m_textLimitCount"));
  EXPECT_FALSE(shown(2, "BtnNode/m_btnBuy"));

  // The first gift has one box still to be filled, and the dialog opens on that box, number 1,
  // with its two possible rewards.
  window->Rows()[0]->OnClickSelectBtn();
  driver.Step(6);
  auto* dialog = mgr().GetWindow<DiamondDiySelectUI>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->CurSelect(), 1u);
  ASSERT_EQ(dialog->PoolItems().size(), 2u);
  Tip();
  dialog->OnClickYesBtn();
  EXPECT_EQ(Tip(), "Pick a reward for every box first.");
  // The dialog closes when it has a pick to send, so finding it still open is the sign that the
  // confirmation stopped at the tip.
  ASSERT_NE(mgr().GetWindow<DiamondDiySelectUI>(), nullptr) << "nothing was sent";
  // Box 1 takes reward 12, the second of the pool. The choice so far exists only in the dialog;
  // the gift's own data changes on the confirmation.
  dialog->SelectPoolCall(1, 12);
  EXPECT_TRUE(dialog->PoolItems()[1]->Selected());
  dialog->OnClickYesBtn();
  driver.Step(4);
  EXPECT_EQ(WelfareDataMgr::Instance().GetDiamondGift(1)->GetDiyItem(1)->bootyID, 12u) << "set before the answer";
  // The row follows the pick at once and offers the gift before any answer has come, which is why
  // a refusal needs a way back.
  EXPECT_TRUE(shown(0, "BtnNode/m_btnFree"));
  // The server refuses: the box goes back to having no pick.
  WelfareDataMgr::Instance().OnDiamondPickAnswered(true);
  driver.Step(2);
  // On a refusal the box returns to what it held before, here 0 for no pick, and the row has to
  // offer the choice again in place of the free button.
  EXPECT_EQ(WelfareDataMgr::Instance().GetDiamondGift(1)->GetDiyItem(1)->bootyID, 0u);
  EXPECT_TRUE(shown(0, "BtnNode/m_btnSelect"));
}

}  // namespace
}  // namespace LumoGame
