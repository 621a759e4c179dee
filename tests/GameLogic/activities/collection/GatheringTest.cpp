// The gathering of heroes over the development server's sample configuration: the open test, the stages and the
// bars, the scratch slots and cards, the gift and sign-in pages, the recharge window, and the faults mended on
// the way (a pool doubled by a second push, a negative purchase count, the cards past the sign-in days).

#include <gtest/gtest.h>

#include <algorithm>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "CollectionSamples.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/gathering/QYSHDataMgr.h"
#include "GameLogic/activities/gathering/QYSHGiftSignPages.h"
#include "GameLogic/activities/gathering/QYSHMainUI.h"
#include "GameLogic/activities/gathering/QYSHPicturePage.h"
#include "GameLogic/activities/gathering/QYSHRechargeTipsUI.h"
#include "GameLogic/activities/gathering/QYSHScratchPage.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/activities/EventsSamples.h"
#include "devserver/rules/ShopRules.h"

namespace LumoGame {
namespace {

using ResDef::TextDefine;

// World rectangles put nodes with different parents into one coordinate space, which the layout
// checks below need to compare them.
engine::Rect WorldRectOf(engine::Node& node) { return engine::ui::RectTransform::Of(node).WorldRect(); }

std::string TextAt(UIWindowWidget& widget, std::string_view name) {
  engine::Node* node = widget.gameObject()->FindByName(name);
  auto* text = node == nullptr ? nullptr : node->GetComponent<engine::ui::Text>();
  return text == nullptr ? "<none>" : text->GetText();
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Gives the gathering tests their openers. State is filled before a window is shown, so the first
// drawing already has it; later pushes in a test then check that the open window follows.
class GatheringTest : public testing::UITest {
 protected:
  // Runs after a failed ASSERT too, since that only leaves the test's body, so the managers are
  // emptied for the next test in either case.
  ~GatheringTest() override { testing::ClearCollectionSamples(); }
  // Opens the main window and turns to the tab. The picture page is the one the window opens on,
  // so it needs no switch. The steps give the asynchronous showing and the new page frames to
  // finish in.
  QYSHMainUI* OpenOn(QYSHTab tab) {
    mgr().ShowWindowAsync<QYSHMainUI>();
    driver.Step(12);
    auto* window = mgr().GetWindow<QYSHMainUI>();
    if (window != nullptr && tab != QYSHTab::Picture) {
      window->PageMgr()->SwichPage(static_cast<int32_t>(tab));
      driver.Step(6);
    }
    // Null when the window did not come up; the callers assert on it before they use it.
    return window;
  }
  // The scratch page of a role holding two tickets, over the sample configuration.
  QYSHScartchTicketPage* OpenScratchWithTwoTickets() {
    testing::FillGatheringSamples();
    // The role comes after the configuration and before the window, so the page counts two tickets
    // when it first fills.
    testing::SampleEventsRole(2, 0);
    QYSHMainUI* window = OpenOn(QYSHTab::GuaGuaLe);
    return window == nullptr ? nullptr : window->PageMgr()->GetChildPage<QYSHScartchTicketPage>();
  }
  // The day's recharge window on day 1 with 450 charged.
  QYSHCumulativeRechargeUI* OpenRechargeOnDayOneAt450() {
    testing::FillGatheringSamples();
    // Replaces the sample's 120 charged. The recharge window is shown by itself, without the main
    // window behind it.
    QYSHData().UpdateQYSHScratchTicketData({.TotalChargeMoney = 450, .CurDay = 1});
    mgr().ShowWindowAsync<QYSHCumulativeRechargeUI>();
    driver.Step(12);
    return mgr().GetWindow<QYSHCumulativeRechargeUI>();
  }
  // A real tap on the first node of that name under the widget.
  void TapNamed(UIWindowBase& owner, std::string_view name) {
    engine::Node* node = owner.gameObject()->FindByName(name);
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // without the tap. It also requires the helper to return void.
    ASSERT_NE(node, nullptr) << name;
    TapAt(driver.WindowPoint(*node));
  }
};

// The times are chosen for their size: near 1.7 billion a 32-bit float moves in steps of 128, so
// 1700000126 and 1700000127 would round to the same value and an end test done in float would
// close too soon. Whole seconds keep them apart.
TEST_F(GatheringTest, TheEventClosesAtItsEndSecondNotUpTo128SecondsEarly) {
  TimeUtil::SetServerTime(1700000000, 0);
  net::CSNotifyActivityOpenConfig list{
      .ActivityList = {{.ActivityID = 1, .ActivityType = 103, .OpenTime = 1699990000, .EndTime = 1700000127}}};
  // The test sends its own list because OpenCollectionActivities would set the clock to the
  // machine's time, and the end second has to be exact here.
  ActivityDataMgr::Instance().OnActivityOpenConfig(list);
  EXPECT_TRUE(QYSHData().IsQYSHOpen());
  TimeUtil::SetServerTime(1700000126, 0);
  EXPECT_TRUE(QYSHData().IsQYSHOpen()) << "a second before the end is still open";
  // The end second itself is already closed: open at ...126, closed at ...127.
  TimeUtil::SetServerTime(1700000127, 0);
  EXPECT_FALSE(QYSHData().IsQYSHOpen());
  // The end time stays readable after the event has closed; only the logout below resets it, to -1
  // and not to 0.
  EXPECT_EQ(QYSHData().ActEndTime(), 1700000127);
  QYSHData().OnRoleLogout();
  EXPECT_EQ(QYSHData().ActEndTime(), -1);
}

TEST_F(GatheringTest, TheStageRepairedIsTheFirstNotPassedAndItsBarsClampToFull) {
  testing::FillGatheringSamples();
  struct Case {
    int32_t progress;
    int32_t stage;
  };
  // A threshold belongs to the stage it ends: 100 is still stage 1 and 101 is stage 2. Progress
  // past the last threshold stays on the last stage, so the lookup never comes back null.
  for (Case c : {Case{0, 1}, {100, 1}, {101, 2}, {900, 3}}) {
    QYSHData().UpdateGlobalDrawOfHeroseProgress({.CurProgress = c.progress});
    ASSERT_NE(QYSHData().GetCurAllSvrRepairStageCfg(), nullptr);
    EXPECT_EQ(QYSHData().GetCurAllSvrRepairStageCfg()->RepairStage, c.stage) << c.progress;
  }
  // The arguments are the progress and the stage's two ends: (150 - 100) / (300 - 100) = 0.25. For
  // 900 between 300 and 600 the plain quotient would be 2, and for equal ends it would divide by
  // zero.
  EXPECT_FLOAT_EQ(QYSHStageRatio(150, 100, 300), 0.25f);
  EXPECT_FLOAT_EQ(QYSHStageRatio(900, 300, 600), 1.0f) << "past the last threshold the bar is full, not beyond";
  EXPECT_FLOAT_EQ(QYSHStageRatio(5, 100, 100), 1.0f) << "a zero span counts as full";

  // The loop above left the progress at 900, so it is put back to 150 before the page opens.
  QYSHData().UpdateGlobalDrawOfHeroseProgress({.CurProgress = 150});
  QYSHMainUI* window = OpenOn(QYSHTab::Picture);
  ASSERT_NE(window, nullptr);
  auto* page = window->PageMgr()->GetChildPage<QYSHPicturePage>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->RepairStage(), 2);
  // The label counts within the stage, not from zero: 150 less the 100 of stage 1, out of 300 less
  // 100.
  EXPECT_EQ(TextAt(*page, "m_textFixPro"), "50/200");
  // A stage already passed can still be looked at, and shows its whole span as done.
  page->RefreshPictureInfoByStage(1);
  EXPECT_EQ(TextAt(*page, "m_textFixPro"), "100/100");
  // There is no stage 9, so the page falls back to the last one. That stage starts at 300, above
  // the progress of 150, and its count stops at 0 instead of going to -150.
  page->RefreshPictureInfoByStage(9);
  EXPECT_EQ(page->RepairStage(), 3);
  EXPECT_EQ(TextAt(*page, "m_textFixPro"), "0/300");
  driver.Step(3);
  EXPECT_GT(page->TotalBarWidth(), 0.0f);
  EXPECT_LT(page->TotalBarWidth(), 580.0f);
  driver.Screenshot("gathering-picture");
  // The boxes' bar is drawn once after the page fills, not on every frame: closing the window stops no timer but
  // the event's countdown.
  const int32_t open = GameTimerMgr::Instance().GetAllLoopTimerCount();
  mgr().CloseWindow<QYSHMainUI>();
  driver.Step(2);
  // The count is compared with the one taken before closing, since other loop timers may be
  // running: from 7 down to 6 passes, down to 5 fails.
  EXPECT_LE(open - GameTimerMgr::Instance().GetAllLoopTimerCount(), 1);
}

TEST_F(GatheringTest, TenAtOnceNeedsTheContributionOfTheFirstParameter) {
  testing::FillGatheringSamples();
  // One short of the 50 needed, so that the two halves of the test stand on either side of the
  // limit.
  QYSHData().UpdateQYSHPerairProData({.CommitCnt = 49});
  QYSHMainUI* window = OpenOn(QYSHTab::Picture);
  ASSERT_NE(window, nullptr);
  auto* page = window->PageMgr()->GetChildPage<QYSHPicturePage>();
  ASSERT_NE(page, nullptr);
  TapNamed(*page, "m_btnTenCommit");
  std::string tip = LastTip();
  std::replace(tip.begin(), tip.end(), '\n', ' ');  // the tip breaks long texts into lines
  EXPECT_EQ(tip, TextConfigMgr::Instance().GetText(TextDefine::LabelId21180307, {50.0f}));
  // The refused tap must leave the switch off as well as show the tip.
  EXPECT_FALSE(QYSHData().IsTenCommit());
  // The count rises while the page is open and the same button is tapped again, so the page has to
  // read the present contribution at the tap and not the one it opened with. Exactly 50 is enough.
  QYSHData().UpdateQYSHPerairProData({.CommitCnt = 50});
  TapNamed(*page, "m_btnTenCommit");
  EXPECT_TRUE(QYSHData().IsTenCommit());
}

TEST_F(GatheringTest, TwoTicketsShowTwoSlotsAndCardsFollowTheirType) {
  testing::FillGatheringSamples();
  testing::SampleEventsRole(2, 0);
  ASSERT_NE(CurPlayerData(), nullptr);
  // The ticket's item id comes from the configuration. Checking it and the bag first makes a wrong
  // sample fail here, and not later as a wrong number of slots.
  ASSERT_EQ(QYSHData().TicketItemId(), devserver::kScratchTicket);
  ASSERT_EQ(CurPlayerData()->GetItemNum(devserver::kScratchTicket), 2u);
  QYSHMainUI* window = OpenOn(QYSHTab::GuaGuaLe);
  ASSERT_NE(window, nullptr);
  auto* page = window->PageMgr()->GetChildPage<QYSHScartchTicketPage>();
  ASSERT_NE(page, nullptr);
  // The page keeps three slot widgets whatever the role holds; a slot without a ticket is switched
  // off, not removed. The list's size therefore says nothing about the tickets.
  ASSERT_EQ(page->Tickets().size(), 3u);
  EXPECT_TRUE(page->Tickets()[0]->gameObject()->ActiveSelf());
  EXPECT_TRUE(page->Tickets()[1]->gameObject()->ActiveSelf());
  EXPECT_FALSE(page->Tickets()[2]->gameObject()->ActiveSelf());
  EXPECT_EQ(page->TicketsHeld(), 2u);
  driver.Screenshot("gathering-scratch");

  // The symbols: a winning card its prize three times, a pair card never three alike, a mixed card all apart.
  ASSERT_EQ(QYSHData().SymbolPool().size(), 3u);
  // The argument is a card's id. The answer is optional, so it is tested for a value before its
  // size is read.
  const auto win = QYSHData().GetShowAward(1);
  ASSERT_TRUE(win && win->size() == 3u);
  EXPECT_TRUE(std::all_of(win->begin(), win->end(), [](const auto& s) { return s.AwardItemCnt == 100; }));
  // The call is repeated because a single good answer would not rule out a later one with three
  // symbols alike.
  for (int i = 0; i < 20; ++i) {
    const auto pair = QYSHData().GetShowAward(4);
    ASSERT_TRUE(pair && pair->size() == 3u);
    // Two symbols are alike when type and id agree. The amount is left out, so the same item in
    // two different amounts still counts as alike.
    const bool allSame =
        (*pair)[0].AwardItemType == (*pair)[1].AwardItemType && (*pair)[1].AwardItemType == (*pair)[2].AwardItemType &&
        (*pair)[0].AwardItemID == (*pair)[1].AwardItemID && (*pair)[1].AwardItemID == (*pair)[2].AwardItemID;
    EXPECT_FALSE(allSame);
  }
  // An id that no card has gives an empty optional, not an empty list.
  EXPECT_FALSE(QYSHData().GetShowAward(99).has_value());
  // A second configuration push leaves the pool as it was.
  QYSHData().UpdateQYSHScratchTicketCfg(devserver::HeroesConfig().cards);
  // Three symbols, not six: a repeated push must not add the same cards to the pool again.
  EXPECT_EQ(QYSHData().SymbolPool().size(), 3u);
}

// Nothing of a card shows round its ticket's cover before a scratch: its three symbols lie under the cover and
// their names, which would hang below it, are hidden.
TEST_F(GatheringTest, ACardsThreeSymbolsLieUnderItsTicketsCover) {
  QYSHScartchTicketPage* page = OpenScratchWithTwoTickets();
  ASSERT_NE(page, nullptr);
  QYSHScratchTicketItem& ticket = *page->Tickets()[0];
  // The card is handed to the slot directly, with no tap and no request, and the cover stays on
  // while the rectangles are measured.
  ticket.TakeCard(4, false);
  driver.Step(3);
  const engine::Rect cover = WorldRectOf(*ticket.gameObject()->FindByName("m_rectTopSTBG"));
  ASSERT_EQ(ticket.Symbols().size(), 3u);
  // Each symbol is measured by its quality frame. A frame that ends exactly at the cover's edge
  // still counts as covered.
  for (RewardItemEx* symbol : ticket.Symbols()) {
    const engine::Rect frame = WorldRectOf(*symbol->gameObject()->FindByName("m_imgQuality"));
    EXPECT_GE(frame.x, cover.x);
    EXPECT_LE(frame.x + frame.w, cover.x + cover.w);
    EXPECT_GE(frame.y, cover.y);
    EXPECT_LE(frame.y + frame.h, cover.y + cover.h);
    // Asked through the hierarchy, so a name hidden by a parent that is switched off passes too.
    EXPECT_FALSE(symbol->gameObject()->FindByName("m_textName")->ActiveInHierarchy());
  }
  // The cover is lifted only after the checks, for the picture of the bare card.
  ticket.HideCover();
  driver.Step(3);
  driver.Screenshot("gathering-scratch-card");
}

// A pair or three different symbols pay the consolation of their card, which no symbol shows: the page's hint
// names what each pays, from the cards the server sent, and follows a new configuration.
TEST_F(GatheringTest, TheScratchHintNamesWhatAPairAndThreeDifferentSymbolsPay) {
  QYSHScartchTicketPage* page = OpenScratchWithTwoTickets();
  ASSERT_NE(page, nullptr);
  const std::string hint = TextAt(*page, "m_textSTHint");
  EXPECT_NE(hint.find("Gold x500"), std::string::npos) << hint;
  EXPECT_NE(hint.find("Gold x200"), std::string::npos) << hint;
  // The pair's 500 must be named before the 200 for three different symbols. The search gives a
  // position, so the smaller one comes first in the text.
  EXPECT_LT(hint.find("Gold x500"), hint.find("Gold x200")) << hint;
  engine::Node& hintNode = *page->gameObject()->FindByName("m_textSTHint");
  EXPECT_TRUE(testing::TextFitsItsRect(*hintNode.GetComponent<engine::ui::Text>()));
  // Its two lines stand clear of the tickets and of the panel that shows when none is held.
  EXPECT_FALSE(Overlap(WorldRectOf(hintNode), WorldRectOf(*page->gameObject()->FindByName("m_goNullBG"))));
  EXPECT_FALSE(
      Overlap(WorldRectOf(hintNode), WorldRectOf(*page->Tickets()[0]->gameObject()->FindByName("m_rectTopSTBG"))));

  // A copy is changed, so the sample configuration stays as it is for other tests.
  net::CSSendScratchTicketCfg cards = devserver::HeroesConfig().cards;
  for (auto& card : cards.ScratchCardCfgData) {
    // Only the pair cards pay a new amount, so finding 700 in the hint shows that the pair's part
    // was rewritten.
    if (card.CardType == QYSHDataMgr::kPairCard) card.BootyList.AwardItem[0].AwardItemCnt = 700;
  }
  QYSHData().UpdateQYSHScratchTicketCfg(cards);
  // The cards go in before the progress push, and the label is read after two more frames, on the
  // page that has been open all along.
  QYSHData().UpdateQYSHScratchTicketData({.CurDay = 1});
  driver.Step(2);
  EXPECT_NE(TextAt(*page, "m_textSTHint").find("Gold x700"), std::string::npos) << TextAt(*page, "m_textSTHint");
}

TEST_F(GatheringTest, AllSlotsAtOnceGiveASlotPastTheCardsAnEmptyCardAndTheMergedListIsCapped) {
  testing::FillGatheringSamples();
  // Stands in for the one-key request: all slots are marked as in use and the three indexes set
  // before the answer arrives, because the answer's cards are dealt to those indexes in order.
  QYSHData().SetCurrUseIndex(QYSHDataMgr::kAllSlots);
  QYSHData().CurrUseIndexs() = {0, 1, 2};
  QYSHData().UpdateQYSHScratchTicketAwardData(
      {.CardList = {{.CardID = 1,
                     .BootyList = {.AwardItem = std::vector<net::CSBootyAwardItem>(
                                       40, {.AwardItemType = 2, .AwardItemCnt = 1})}},
                    {.CardID = 4,
                     .BootyList = {.AwardItem = std::vector<net::CSBootyAwardItem>(
                                       40, {.AwardItemType = 2, .AwardItemCnt = 1})}}}});
  // Two cards come back for three slots. Slots 0 and 1 take ids 1 and 4; slot 2 counts as started,
  // yet its card id is 0.
  EXPECT_EQ(QYSHData().GetScratchTicketShowAwardID(0), 1u);
  EXPECT_EQ(QYSHData().GetScratchTicketShowAwardID(1), 4u);
  EXPECT_TRUE(QYSHData().CheckCurrScratchTicketIsStart(2));
  EXPECT_EQ(QYSHData().GetScratchTicketShowAwardID(2), 0u);
  // The two cards bring 40 rewards each, 80 together, and the list to show stops at
  // kMostAwardItems.
  EXPECT_EQ(QYSHData().GetScratchTicketShowAwardList().AwardItem.size(), QYSHDataMgr::kMostAwardItems);
}

TEST_F(GatheringTest, TheCountBoxBarAndThePopUpFollowTheirRules) {
  const std::vector<int32_t> boxes{10, 30, 60};
  // The three boxes stand at 0.3, 0.6 and 0.9 of the bar, whatever the gaps between their counts.
  // A count of 20 is halfway from 10 to 30, so 0.3 + 0.15 = 0.45.
  EXPECT_FLOAT_EQ(QYSHBoxCumuPage::FillFor(20, boxes), 0.45f);
  EXPECT_FLOAT_EQ(QYSHBoxCumuPage::FillFor(60, boxes), 0.9f);
  // Past the last box the remaining tenth fills up slowly: 0.95 at 70, and full, never more, at
  // 81. This one is compared with a wider tolerance than EXPECT_FLOAT_EQ allows.
  EXPECT_NEAR(QYSHBoxCumuPage::FillFor(70, boxes), 0.95f, 1e-5);
  EXPECT_FLOAT_EQ(QYSHBoxCumuPage::FillFor(81, boxes), 1.0f);
  EXPECT_FLOAT_EQ(QYSHBoxCumuPage::FillFor(5, {}), 0.0f) << "no boxes, no fill";
  // The pop-up is pulled inwards on either side: 200 comes back as 135, and -400 as -320.
  EXPECT_FLOAT_EQ(QYSHScartchTicketBoxTip::ClampX(200, 1), 135);
  EXPECT_FLOAT_EQ(QYSHScartchTicketBoxTip::ClampX(-400, 3), -320);
}

TEST_F(GatheringTest, AFreeGiftShowsFreeAndOneOfOneUntilBoughtThenNoneAndGrey) {
  testing::FillGatheringSamples();
  // The free gift not yet taken is enough for the red point, before any window is open.
  EXPECT_TRUE(QYSHData().CheckGiftRedPoint());
  QYSHMainUI* window = OpenOn(QYSHTab::Gift);
  ASSERT_NE(window, nullptr);
  auto* page = window->PageMgr()->GetChildPage<QYSHGiftPackPage>();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Items().size(), 3u);
  // Held by reference: the same row is read again after the purchase below, so the test sees it
  // refresh in place.
  QYSHGiftPackItem& free = *page->Items()[0];
  EXPECT_EQ(TextAt(free, "m_textCostValue"), G::R(TextDefine::ID_LABEL_GREAT_ADVENTURE_FREE));
  EXPECT_EQ(TextAt(free, "m_textProgress"),
            TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_GREAT_ADVENTURE_PURCHASE_LIMITATION, {"1/1"}));
  EXPECT_TRUE(free.gameObject()->FindByName("m_goFreeRedDot")->ActiveSelf());
  EXPECT_TRUE(free.IsCanBuy());
  EXPECT_EQ(TextAt(*page->Items()[2], "m_textDiscount"), "30%");
  // The hero pack is a shop goods: before the shop's goods list comes its price is not known, never "Free".
  QYSHGiftPackItem& pack = *page->Items()[2];
  EXPECT_EQ(TextAt(pack, "m_textCostValue"), "");
  EXPECT_FALSE(pack.gameObject()->FindByName("m_goFreeRedDot")->ActiveSelf());
  // The goods list arrives while the page is open, and the row has to take up its price without
  // being opened again.
  ShopDataMgr::Instance().OnQueryGoodsInfoRes({.GoodsList = {*devserver::SampleGoods(devserver::kHeroPackGoods)}});
  driver.Step(2);
  EXPECT_NE(TextAt(pack, "m_textCostValue").find("12"), std::string::npos) << "the goods' price of 12";
  // Each row holds its rewards' names, and a price's currency stands on its button.
  for (QYSHGiftPackItem* row : page->Items()) {
    // Measured after the goods list has come, so the price and its currency are in place.
    const engine::Rect rowBox = WorldRectOf(*row->gameObject());
    for (engine::ui::Text* name : testing::ShownTexts(*row->gameObject(), "m_textName")) {
      EXPECT_TRUE(testing::RectHolds(rowBox, WorldRectOf(name->GetNode()))) << name->GetText() << " in its row";
    }
    engine::Node* currency = row->gameObject()->FindByName("m_imgCostType");
    // A row whose price has no currency mark keeps the node switched off, and its rectangle is
    // then not checked.
    if (currency->ActiveSelf()) {
      EXPECT_TRUE(testing::RectHolds(WorldRectOf(*row->gameObject()->FindByName("m_btnGet")), WorldRectOf(*currency)));
    }
  }
  driver.Screenshot("gathering-gifts");

  // The label counts what is left to buy, not what was bought: one purchase out of one turns 1/1
  // into 0/1.
  QYSHData().UpdateQYSHGiftData({.GiftData = {{.GiftID = 1, .BuyCnt = 1}}});
  driver.Step(2);
  EXPECT_EQ(TextAt(free, "m_textProgress"),
            TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_GREAT_ADVENTURE_PURCHASE_LIMITATION, {"0/1"}));
  EXPECT_FALSE(free.gameObject()->FindByName("m_goFreeRedDot")->ActiveSelf());
  EXPECT_FALSE(free.IsCanBuy());
  // The button of a used-up gift still takes the tap, and answers with the limit's tip.
  TapNamed(free, "m_btnGet");
  EXPECT_EQ(LastTip(), G::R(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH));

  // More purchases than the limit leave none, never a huge unsigned count.
  QYSHData().UpdateQYSHGiftData({.GiftData = {{.GiftID = 1, .BuyCnt = 3}}});
  // With a limit of 1 and 3 bought, plain 32-bit unsigned subtraction would give 4294967294, which
  // would also light the red point again.
  EXPECT_EQ(QYSHData().GetQYSHGiftItemBuyCntByID(1), 0u);
  EXPECT_FALSE(QYSHData().CheckGiftRedPoint());
}

TEST_F(GatheringTest, OnlyConfiguredDaysHaveCardsAndReachedUnsignedOnesLight) {
  testing::FillGatheringSamples();
  net::CSSendGatheringOfHeroesSignCfg five = devserver::HeroesConfig().signDays;
  // A copy cut to five days, pushed over the sample's configuration before the page opens.
  five.SignCfgData.resize(5);
  QYSHData().UpdateQYSHSignCfg(five);
  QYSHData().UpdateQYSHScratchTicketData({.CurDay = 3});
  QYSHMainUI* window = OpenOn(QYSHTab::Sign);
  ASSERT_NE(window, nullptr);
  auto* page = window->PageMgr()->GetChildPage<QYSHSignPage>();
  ASSERT_NE(page, nullptr);
  // The page keeps seven cards, and those beyond the configured days are switched off, so the
  // list's size does not follow the configuration.
  ASSERT_EQ(page->Items().size(), 7u);
  EXPECT_FALSE(page->Items()[5]->gameObject()->ActiveSelf()) << "no card for a day not configured";
  EXPECT_FALSE(page->Items()[6]->gameObject()->ActiveSelf());
  // On day 3 the cards show three states: day 1 is signed in the sample, day 2 is reached but
  // unsigned and lights its mark, and day 4 is still to come and lies under the mask. The indexes
  // are one less than the days.
  EXPECT_TRUE(page->Items()[0]->gameObject()->FindByName("m_goHasGet")->ActiveSelf());
  EXPECT_TRUE(page->Items()[1]->gameObject()->FindByName("m_tfFixRedNode")->ActiveSelf());
  EXPECT_TRUE(page->Items()[3]->gameObject()->FindByName("m_goMask")->ActiveSelf());
  EXPECT_TRUE(QYSHData().CheckSignRedPoint());
  driver.Screenshot("gathering-sign");
}

TEST_F(GatheringTest, TheRechargeWindowListsTodaysTiersAgainstTheTotal) {
  QYSHCumulativeRechargeUI* window = OpenRechargeOnDayOneAt450();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Items().size(), 2u) << "day 1's two tiers";
  // The total of 450 lies between the day's tiers of 60 and 600, so one window shows a reached
  // tier and one that is not. The label sets the whole total against the tier.
  EXPECT_EQ(TextAt(*window->Items()[1], "m_textProgress"), "450/600");
  EXPECT_EQ(TextAt(*window->Items()[1], "m_textCostValue"), G::R(TextDefine::ID_LABEL_QYSH_BTN_NOT_REACH));
  EXPECT_TRUE(QYSHData().CheckGuaGuaLeCumulativeRechargeRedPoint()) << "the 60 tier is reached";
  driver.Screenshot("gathering-recharge");
  QYSHData().UpdateQYSHScratchTicketData({.CurDay = 9});
  // Day 9 has no tiers. No frame is stepped after the push, so the open window must drop day 1's
  // rows at once; removing them and switching them off are both accepted.
  EXPECT_TRUE(window->Items().empty() || !window->Items()[0]->gameObject()->ActiveSelf());
}

TEST_F(GatheringTest, EachRechargeRowHoldsItsRewardsNameAndItsCountClearOfTheButton) {
  QYSHCumulativeRechargeUI* window = OpenRechargeOnDayOneAt450();
  ASSERT_NE(window, nullptr);
  // Without this an empty list would skip the loop and the test would pass with nothing checked.
  ASSERT_FALSE(window->Items().empty());
  for (auto* row : window->Items()) {
    engine::Node& node = *row->gameObject();
    const engine::Rect rowBox = WorldRectOf(node);
    engine::Node* name = node.FindByName("m_textName");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(testing::RectHolds(rowBox, WorldRectOf(*name))) << "the reward's name lies inside its row";
    engine::Node* count = node.FindByName("m_textProgress");
    ASSERT_NE(count, nullptr);
    // The count has to lie wholly inside the slider's rectangle, both measured in world space.
    EXPECT_TRUE(testing::RectHolds(WorldRectOf(*node.FindByName("m_sliderProgress")), WorldRectOf(*count)))
        << TextAt(*row, "m_textProgress") << " stands on its bar";
    // Overlap is strict, so a count that ends exactly where the button begins still passes.
    EXPECT_FALSE(Overlap(WorldRectOf(*count), WorldRectOf(*node.FindByName("m_btnGet"))));
  }
}

}  // namespace
}  // namespace LumoGame
