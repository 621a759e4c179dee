// The personal DIY gift, the target gifts with their home pop-up steps, and the rice-full board over sample state:
// what their rows and cells show, what their buttons refuse, and how the steps wait for their windows.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameBase/json/ZJson.h"
#include "GameComponents/json/JsonImp.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/booty/TimeLimitBootyDataMgr.h"
#include "GameLogic/commerce/welfare/booty/TimeLimitBootyUI.h"
#include "GameLogic/commerce/welfare/diy/PersonalDiyUI.h"
#include "GameLogic/commerce/welfare/fullrice/FullRiceActUI.h"
#include "GameLogic/commerce/welfare/offers/TargetGiftProgress.h"
#include "GameLogic/commerce/welfare/offers/TargetGiftUI.h"
#include "GameLogic/commerce/welfare/review/PingLunActUI.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/sprite/UIImageEffect.h"
#include "GameLogic/homeroad/home/unlock/UnlockUIController.h"
#include "GameProto/net/Bag.h"
#include "WelfareOfferSamples.h"
#include "WelfareSamples.h"

namespace LumoGame {
namespace {

// Reads the node's own flag only, so a node under a hidden parent still counts as shown. A path
// that finds nothing counts as hidden.
bool OfferShown(const engine::Node* node) { return node != nullptr && node->ActiveSelf(); }

// A missing node, or one without the effect component, counts as not grey.
bool Grey(const engine::Node* node) {
  const auto* effect = node == nullptr ? nullptr : node->GetComponent<UIImageEffect>();
  return effect != nullptr && effect->IsGray();
}

// Returns an empty string for a missing node or label, so a comparison fails with a message and
// the test run goes on.
std::string TextOf(const engine::Node* node) {
  const auto* text = node == nullptr ? nullptr : node->GetComponent<engine::ui::Text>();
  return text == nullptr ? "" : text->GetText();
}

// World coordinates let boxes of nodes under different parents be compared directly.
engine::Rect BoxOf(engine::Node& node) { return engine::ui::RectTransform::Of(node).WorldRect(); }

// Each reward shows its name inside the strip's mask, and a strip of few rewards stands at its middle.
void ExpectRewardsNamedAndCentredInTheirStrip(PingLunActUI& window) {
  // The bounds start swapped, left at the strip's right edge and right at its left edge, so the
  // first item inside the strip replaces both. With no items they would still average to the
  // strip's middle and pass, so the caller has to check the item count first.
  const engine::Rect strip = BoxOf(*window.gameObject()->FindByName("ScrollView"));
  float left = strip.x + strip.w;
  float right = strip.x;
  for (PingLunActUIItem* item : window.Items()) {
    const std::vector<engine::ui::Text*> names = testing::ShownTexts(*item->gameObject(), "m_textName");
    // A failed ASSERT leaves only this helper, not the calling test. It guards the access to the
    // first name below.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_FALSE(names[0]->GetText().empty());
    EXPECT_TRUE(testing::RectHolds(strip, BoxOf(names[0]->GetNode()))) << names[0]->GetText() << " in the strip";
    // The middle is measured over the items' own boxes, since a long name may be wider than its
    // icon. One unit of rounding is allowed.
    const engine::Rect icon = BoxOf(*item->gameObject());
    left = std::min(left, icon.x);
    right = std::max(right, icon.x + icon.w);
  }
  EXPECT_NEAR((left + right) / 2, strip.x + strip.w / 2, 1.0f) << "the rewards at the strip's middle";
}

class WelfareOffersWindowTest : public testing::UITest {
 protected:
  // The managers are singletons that outlive a test, so whatever was filled has to be removed
  // here. The samples are logged out while the current player still exists, and the player goes
  // last.
  void TearDown() override {
    testing::ClearWelfareOfferSamples();
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }

  // Line breaks in a tip become spaces, so the expected text does not depend on where the tip
  // wraps.
  std::string Tip() {
    std::string tip = LastTip();
    std::replace(tip.begin(), tip.end(), '\n', ' ');
    return tip;
  }

  // Opens the window through the interface event and then steps six frames for it to come up. The
  // result is null when no window opened, as for a type with no offer.
  TargetGiftUI* OpenTargetGift(net::TargetGiftType type) {
    GameEvent::Get<IWelfareUI>()->ShowTargetGiftUI(type);
    driver.Step(6);
    return mgr().GetWindow<TargetGiftUI>();
  }
};

// ---- Personal DIY gift ----

TEST_F(WelfareOffersWindowTest, PersonalGiftsShowTheirButtonsByPicksAndASoldOutGiftKeepsItsGreyBuyButton) {
  testing::FillPersonalDiySamples(false, 0);
  auto* window = Open<PersonalDiyUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(WelfareDataMgr::Instance().IsRedPersonalGift) << "opening clears the red flag";
  ASSERT_EQ(window->Rows().size(), 2u);
  // Looks the row up again on every call, because the refills below may rebuild the rows while the
  // window stays open. Row 0 is the paid gift and row 1 the free one, in the configuration's
  // order.
  auto row = [&](size_t i, const char* path) { return window->Rows()[i]->gameObject()->Find(path); };
  for (auto* gift : window->Rows()) {
    EXPECT_TRUE(testing::NamesOutsideTheRow(*gift->gameObject()).empty()) << "the reward names fit the row";
  }
  EXPECT_TRUE(OfferShown(row(0, "BtnNode/m_btnSelect")));
  EXPECT_FALSE(OfferShown(row(0, "BtnNode/m_btnBuy")));
  EXPECT_FALSE(OfferShown(row(1, "BtnNode/m_btnFree")));
  EXPECT_FALSE(OfferShown(window->gameObject()->Find("m_goNotchTop"))) << "no notch on the desktop";

  // The window is left open and gets the new state as it would from a push; two frames let the
  // rows redraw.
  testing::FillPersonalDiySamples(true, 0);
  driver.Step(2);
  EXPECT_TRUE(OfferShown(row(0, "BtnNode/m_btnBuy")));
  EXPECT_FALSE(Grey(row(0, "BtnNode/m_btnBuy")));
  EXPECT_EQ(TextOf(row(0, "BtnNode/m_btnBuy/m_textCost")), "$6");
  // The limit is two and none are bought, so two are left.
  EXPECT_EQ(TextOf(row(0, "BtnNode/m_textLimitCount")), "Left: 2/2") << "none bought yet";
  EXPECT_TRUE(OfferShown(row(1, "BtnNode/m_btnFree")));
  EXPECT_FALSE(OfferShown(row(1, "BtnNode/m_btnFree/m_imgAD"))) << "no advertisement can be shown here";
  EXPECT_TRUE(OfferShown(row(1, "BtnNode/m_btnFree/m_tfFreeRed")));

  // Two bought of a limit of two leaves none, but the pick is still there. The row therefore keeps
  // its buy button and greys it, and does not fall back to the select button.
  testing::FillPersonalDiySamples(true, 2);
  driver.Step(2);
  EXPECT_TRUE(OfferShown(row(0, "BtnNode/m_btnBuy"))) << "sold out, the buy button stays";
  EXPECT_TRUE(Grey(row(0, "BtnNode/m_btnBuy")));
  Tip();
  // The handler is called directly, so this checks its own refusal and not whether a grey button
  // takes taps.
  window->Rows()[0]->OnClickBuyBtn();
  EXPECT_EQ(Tip(), "None left to take.");
}

TEST_F(WelfareOffersWindowTest, AnEmptyPersonalGiftListOpensWithNoRowsAndTheAdvertExtraNamesTheGift) {
  testing::FillPersonalDiySamples(false, 0);
  // The empty configuration replaces the two gifts just filled in, so the window has to cope with
  // a list that has become empty.
  WelfareDataMgr::Instance().HandPersonalCfg({});
  auto* window = Open<PersonalDiyUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Rows().empty());
  // The extra is written through the registered JSON implementation. One is registered only if
  // none exists yet, so the test works alone as well as after others.
  if (ZJson::Imp() == nullptr) ZJson::RegistImp(std::make_shared<JsonImp>());
  // The gift's id is written as a number while the extra kind is a string. The comparison is on
  // the exact text, so key order and spacing count too.
  EXPECT_EQ(PersonalDiyUiItem::AdExtra(80002), R"({"Extra":"7","Param1":80002})");
  EXPECT_FALSE(window->gameObject()->Find("m_goNotchTop")->ActiveSelf()) << "no notch, no bar";
}

TEST_F(WelfareOffersWindowTest, APersonalPickDialogAsksForEveryBoxAndARefusedPickIsPutBack) {
  testing::FillPersonalDiySamples(false, 0);
  auto* window = Open<PersonalDiyUI>();
  ASSERT_NE(window, nullptr);
  window->Rows()[0]->OnClickSelectBtn();
  driver.Step(6);
  auto* dialog = mgr().GetWindow<PersonalDiySelectUI>();
  ASSERT_NE(dialog, nullptr);
  // Box 1 is fixed and offers no choice, so the dialog starts at box 2.
  EXPECT_EQ(dialog->CurSelect(), 2u) << "the first optional box";
  ASSERT_EQ(dialog->PoolItems().size(), 2u);
  Tip();
  // Confirming with box 2 still open must be refused and leave the dialog up, since the same
  // dialog is used for the pick that follows.
  dialog->OnClickYesBtn();
  EXPECT_EQ(Tip(), "Pick a reward for every box first.");
  // Picks booty 43, the second choice in box 2's pool, which completes the only optional box.
  dialog->SelectPoolCall(2, 43);
  dialog->OnClickYesBtn();
  driver.Step(4);
  // The change goes out to no session here, which refuses it at once: the pick is put back.
  auto& data = WelfareDataMgr::Instance();
  // Nothing was picked before the dialog opened, so putting the pick back means booty 0 and the
  // row's select button again.
  EXPECT_EQ(data.GetPersonalGift(testing::kPersonalGiftGoods)->GetDiyItem(2)->bootyID, 0u);
  EXPECT_TRUE(OfferShown(window->Rows()[0]->gameObject()->Find("BtnNode/m_btnSelect")));
}

// ---- Target gifts ----

TEST_F(WelfareOffersWindowTest, ATargetGiftCountsDownInHoursBelowADayAndRefusesWhenExpired) {
  // 6200 seconds are 1 hour (3600), 43 minutes (2580) and 20 seconds. 90061 is one each of day,
  // hour, minute and second, which shows the change of format and the padding to two digits.
  EXPECT_EQ(TargetGiftUI::LeftTimeText(6200), "Gone in 01 : 43 : 20");
  EXPECT_EQ(TargetGiftUI::LeftTimeText(90061), "Gone in 1d 01h 01m 01s");
  testing::FillTargetGiftSamples(7200, 4, 101);
  TargetGiftUI* window = OpenTargetGift(net::TargetGiftType::TARGET_GIFT_TYPE_ROLE_LEVEL);
  ASSERT_NE(window, nullptr);
  // Reached 1000 s before the samples' clock with 7200 s to run, counted from the clock when the window opened.
  EXPECT_LE(window->RecoverTime(), 6200);
  // The server clock keeps running after it is set, so an exact value would fail on a slow run. If
  // two seconds have passed since then, anything from 6198 to 6200 is accepted.
  EXPECT_GE(window->RecoverTime(), 6200 - (TimeUtil::GetServerSeconds() - int64_t{testing::kWelfareNow}));
  EXPECT_EQ(TextOf(window->gameObject()->Find("Content/m_textTopTip")), "Level 10 reached");
  EXPECT_EQ(TextOf(window->gameObject()->Find("Content/Discount/m_textDiscountTwo")), "+300%");
  // The level gift costs currency, so its price shows the count 60 with an x. The chapter gift is
  // sold as shop goods and shows money instead.
  EXPECT_EQ(TextOf(window->gameObject()->Find("Content/m_btnBuy/m_textPrice")), "x60");
  ASSERT_EQ(window->AwardItems().size(), 4u);
  EXPECT_FALSE(OfferShown(window->gameObject()->Find("Content/m_btnLeft"))) << "four awards need no arrows";
  EXPECT_FALSE(OfferShown(window->gameObject()->Find("Content/m_btnRight")));
  // Closed before the refill, so that the next opening starts from the expired offer.
  window->Close();
  driver.Step(4);

  // Reached 1000 seconds ago with 500 to run, the offer ended 500 seconds before the clock. The
  // window still opens, and the refusal comes only from the buy handler.
  testing::FillTargetGiftSamples(500, 4, 101);
  window = OpenTargetGift(net::TargetGiftType::TARGET_GIFT_TYPE_ROLE_LEVEL);
  ASSERT_NE(window, nullptr);
  Tip();  // the shop's refresh finds no server
  Tip();
  window->OnClickBuyBtn();
  EXPECT_EQ(Tip(), "The activity has ended.");
  EXPECT_NE(mgr().GetWindow<TargetGiftUI>(), nullptr) << "an expired offer stays open";
}

TEST_F(WelfareOffersWindowTest, SixTargetAwardsShowTheArrowsByScrollPositionAndAnUnknownChapterHidesTheTopText) {
  // One fill serves both halves: the six awards belong to the level gift, and chapter 999 to the
  // chapter gift opened afterwards.
  testing::FillTargetGiftSamples(7200, 6, 999);
  TargetGiftUI* window = OpenTargetGift(net::TargetGiftType::TARGET_GIFT_TYPE_ROLE_LEVEL);
  ASSERT_NE(window, nullptr);
  auto* left = window->gameObject()->Find("Content/m_btnLeft");
  auto* right = window->gameObject()->Find("Content/m_btnRight");
  EXPECT_FALSE(OfferShown(left));
  EXPECT_TRUE(OfferShown(right));
  // One press reaches the end of six awards, so the two arrows swap. Each arrow is shown only
  // while there is something further on its side.
  window->OnClickRightBtn();
  driver.Step(2);
  EXPECT_TRUE(OfferShown(left));
  EXPECT_FALSE(OfferShown(right));
  window->Close();
  driver.Step(4);
  window = OpenTargetGift(net::TargetGiftType::TARGET_GIFT_TYPE_CHAPTER);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(OfferShown(window->gameObject()->Find("Content/m_textTopTip")));
  // The price comes from the shop goods 80011, so it is shown even though the chapter has no text.
  EXPECT_EQ(TextOf(window->gameObject()->Find("Content/m_btnBuy/m_textPrice")), "$6");
}

TEST_F(WelfareOffersWindowTest, APushThatMarksTheOfferBoughtClosesItsWindowAndWithoutAnOfferNoneStays) {
  testing::FillTargetGiftSamples(7200, 4, 101);
  ASSERT_NE(OpenTargetGift(net::TargetGiftType::TARGET_GIFT_TYPE_CHAPTER), nullptr);
  // This push names the chapter gift alone, and its non-zero BuyTime marks it as bought.
  WelfareDataMgr::Instance().UpdateTargetGiftData(
      {.TargetGiftList = {{.Type = 2, .GoodID = testing::kChapterGiftGoods, .ReachTime = 1, .BuyTime = 2}}});
  // The event is raised after the data is in place, so the open window finds the bought offer when
  // it looks.
  GameEvent::Get<IWelfareUI>()->TargetGiftDataChange();
  driver.Step(4);
  EXPECT_EQ(mgr().GetWindow<TargetGiftUI>(), nullptr);
  // The samples contain no rank gift, so the request must leave no window behind.
  EXPECT_EQ(OpenTargetGift(net::TargetGiftType::TARGET_GIFT_TYPE_RANK), nullptr);
}

// A step in a queue of its own: a new offer makes it due, its turn opens the window once, and the window's close
// clears the flag.
TEST_F(WelfareOffersWindowTest, ATargetGiftStepOpensItsWindowOnceAndItsCloseClearsTheFlag) {
  testing::FillTargetGiftSamples(7200, 4, 101);
  // Opens function 322, the level gift's, before the step is built.
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {322}});
  std::vector<std::unique_ptr<UnlockProgress>> steps;
  steps.push_back(std::make_unique<TargetGiftBreakLevelProgress>());
  // The raw pointer is taken before the vector is moved into the queue. Moving a unique_ptr does
  // not move the object it owns, so the pointer stays valid for as long as the queue keeps the
  // step.
  auto* step = static_cast<TargetGiftProgress*>(steps.back().get());
  UnlockUIController queue(std::move(steps));
  queue.OnInit();
  auto& data = WelfareDataMgr::Instance();
  // A later push with a new level offer (not the login's) raises the flag.
  auto offer = *data.GetTargetGiftEntry(1);
  // The entry was copied, so the manager's own one is untouched by this change. The new id makes
  // the offer differ from the login's gift 1; without it there would be nothing new to pop up.
  offer.GiftID = 7;
  data.UpdateTargetGiftData({.IsLogIn = 0, .TargetGiftList = {offer}});
  EXPECT_TRUE(data.m_breakLevel);
  GameEvent::Get<IWelfareUI>()->TargetGiftDataChange();
  EXPECT_TRUE(step->ShouldShow());
  step->StartProgress();  // as the queue does at its turn, with the home screen up
  driver.Step(6);
  // The step is done as soon as it has opened the window, although the manager's flag is cleared
  // only by the close.
  EXPECT_FALSE(step->ShouldShow());
  auto* window = mgr().GetWindow<TargetGiftUI>();
  ASSERT_NE(window, nullptr);
  window->Close();
  driver.Step(4);
  EXPECT_FALSE(data.m_breakLevel) << "the close clears the flag";
  // The change event is repeated without a new push, as any later update would do.
  GameEvent::Get<IWelfareUI>()->TargetGiftDataChange();
  EXPECT_FALSE(step->ShouldShow()) << "the same offer does not pop up again";
}

// ---- Rice-full board ----

TEST_F(WelfareOffersWindowTest, TheRiceBoardKeepsBoxesOffTheDiagonalAndCountsLaterDaysForTheRedPoint) {
  testing::FillRiceFullSamples(1, 1);
  const FullRiceActData& board = WelfareDataMgr::Instance().FullRiceAct();
  // The three entries are the row boxes 11 to 13. Box 99, at column 2 and row 2, must not appear
  // here, nor replace column box 2 in the lookup below.
  EXPECT_EQ(board.DayTaskCfgDic().size(), 3u) << "the box on the diagonal is dropped";
  ASSERT_NE(board.GetOneDaySlotTaskCfg(2), nullptr);
  EXPECT_EQ(board.GetOneDaySlotTaskCfg(2)->NOID, 2u);
  EXPECT_TRUE(board.CheckOneDayCellIsRewarded(1, 11));
  // Day 1's charge of 300 reaches cells 11 and 12, and 11 is already claimed, so 12 is the one
  // left.
  EXPECT_TRUE(board.CheckOneDayCanGetReward(1)) << "day 1's second cell";
  // The data check does not compare the day with today: day 2's 700 counts although the board is
  // on day 1. The window's cells are stricter, as the next test shows.
  EXPECT_TRUE(board.CheckOneDayCanGetReward(2)) << "day 2 is charged already";
  // Neither way is open yet: the total is 1000 of 1280, and one cell is finished of nine.
  EXPECT_FALSE(board.CheckCanGetBigAward());
  EXPECT_TRUE(board.CheckGetAwardRed());
  EXPECT_FALSE(board.CheckOneRowCanGetAward(board.DayTaskCfgDic().at(1))) << "progress 1 of 3";
  // Column box 1 has progress 3, one for each of its three cells.
  EXPECT_TRUE(board.CheckOneColumnCanGetAward(*board.GetOneDaySlotTaskCfg(1)));
  // A panel position beyond the limit stops at 100 on its own side, while 20 lies within it and is
  // kept.
  EXPECT_EQ(FullRiceBoxInfo::PanelX(200, 3), 100);
  EXPECT_EQ(FullRiceBoxInfo::PanelX(-200, 3), -100);
  EXPECT_EQ(FullRiceBoxInfo::PanelX(20, 3), 20);

  // The total is still 1000, so the count of nine cells alone must open the big award. The
  // reference to the board stays valid across the refill.
  testing::FillRiceFullSamples(1, 9);
  EXPECT_TRUE(board.CheckCanGetBigAward()) << "nine cells, whatever the total";
  WelfareDataMgr::Instance().OnRoleLogout();
  EXPECT_FALSE(board.CheckCanGetBigAward());
  EXPECT_EQ(board.GetDayBaseCfgList(1), nullptr);
}

TEST_F(WelfareOffersWindowTest, TheRiceWindowGreysALaterDaysCellAndShowsTheBigAwardCountAndTheBoxTip) {
  testing::FillRiceFullSamples(1, 9);
  auto* window = Open<FullRiceActUI>();
  ASSERT_NE(window, nullptr);
  auto* panel = window->Panel();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->Days().size(), 3u);
  ASSERT_EQ(panel->Days()[0]->Cells().size(), 3u);
  EXPECT_TRUE(panel->Days()[0]->Cells()[0]->Claimed());
  EXPECT_TRUE(panel->Days()[0]->Cells()[1]->Claimable());
  EXPECT_FALSE(panel->Days()[0]->Cells()[2]->Claimable()) << "680 not reached";
  // Cell 21 needs 60 and day 2 already has 700, so only the board's day keeps it from being
  // claimed.
  auto* laterCell = panel->Days()[1]->Cells()[0];
  EXPECT_FALSE(laterCell->Claimable()) << "day 2's charge counts from day 2 on";
  EXPECT_TRUE(OfferShown(laterCell->gameObject()->Find("m_goGray")));
  EXPECT_EQ(panel->RowBoxes().size(), 3u);
  const auto* count = panel->gameObject()->Find("dayAwardNode/award/m_btnBigAward/m_textTotalSlotCnt");
  // Looks for the number alone, so the wording around the count can change.
  EXPECT_NE(TextOf(count).find("9"), std::string::npos);
  EXPECT_TRUE(OfferShown(panel->gameObject()->Find("dayAwardNode/award/m_btnBigAward/m_goBigAwardRed")));
  EXPECT_FALSE(WelfareDataMgr::Instance().FullRiceAct().CheckNewActRed()) << "opening turns the new mark off";

  // A box that cannot be claimed shows what it pays.
  panel->Days()[1]->OnClickSlotTaskItem();
  driver.Step(2);
  ASSERT_NE(window->BoxInfo(), nullptr);
  EXPECT_TRUE(window->BoxInfo()->gameObject()->ActiveSelf());
  // Day 2's column box has no progress entry, so the tap shows its contents: a single award of 30
  // jade, hence one line.
  EXPECT_EQ(window->BoxInfo()->Lines().size(), 1u);
}

// ---- Time-limited booty ----

TEST_F(WelfareOffersWindowTest, TheBootyToggleSuppressesTheDayOnlyWhenTickedAndARefillLeavesItAlone) {
  testing::FillTimeLimitBootySamples();
  // Held by reference, so the checks below see what the window writes into the save.
  auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  // The save may still hold a tick from earlier, and 0 stands for no tick.
  save.LastClickTimeLimitBootyNotTipTime = 0;
  EXPECT_TRUE(TimeLimitBootyDataMgr::CheckIsNewDay()) << "a saved 0 is an earlier day";
  ShowTimeLimitBootyUI();
  driver.Step(6);
  auto* window = mgr().GetWindow<TimeLimitBootyUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Rewards().size(), 3u);
  EXPECT_EQ(TextOf(window->gameObject()->Find("Content/Title/m_textTitleTop")), "Elite hunt");
  EXPECT_TRUE(TextOf(window->gameObject()->Find("Content/m_textTime")).starts_with("Ends in ")) << "the week's end";
  EXPECT_FALSE(window->NotAskTicked());
  EXPECT_EQ(save.LastClickTimeLimitBootyNotTipTime, 0) << "opening writes nothing";

  // The clock runs on during the test, so the saved time is checked to lie between a reading
  // before the tick and one after it.
  const int32_t beforeTick = TimeUtil::GetServerSeconds();
  window->OnToggleNotAsk(true);
  const int32_t ticked = save.LastClickTimeLimitBootyNotTipTime;
  EXPECT_GE(ticked, beforeTick) << "the tick saves the server's time";
  EXPECT_LE(ticked, TimeUtil::GetServerSeconds());
  EXPECT_FALSE(TimeLimitBootyDataMgr::CheckIsNewDay());
  // The new configuration arrives while the window is open. The refill sets the toggle from the
  // save, and setting it must not count as a tap that writes the save again.
  TimeLimitBootyDataMgr::Instance().UpdateTimeLimitBootyConfig({.ActivityNameUp = "Second hunt"});
  driver.Step(2);
  EXPECT_EQ(TextOf(window->gameObject()->Find("Content/Title/m_textTitleTop")), "Second hunt");
  EXPECT_TRUE(window->NotAskTicked()) << "ticked earlier today";
  EXPECT_EQ(save.LastClickTimeLimitBootyNotTipTime, ticked) << "the refill leaves the tick alone";
  // Unticking writes 0 and does not keep the old time, so the pop-up is allowed again on the same
  // day.
  window->OnToggleNotAsk(false);
  EXPECT_EQ(save.LastClickTimeLimitBootyNotTipTime, 0);
  EXPECT_TRUE(TimeLimitBootyDataMgr::CheckIsNewDay());

  // The next local day brings the pop-up back.
  window->OnToggleNotAsk(true);
  // Only the clock moves; the tick from the day before stays in the save and no longer holds the
  // pop-up back.
  TimeUtil::SetServerTime(testing::kWelfareNow + 86400, 0);
  EXPECT_TRUE(TimeLimitBootyDataMgr::CheckIsNewDay());
}

TEST_F(WelfareOffersWindowTest, AnUnknownBootyWayDoesNothingAndALogoutForgetsTheAnnouncement) {
  testing::FillTimeLimitBootySamples();
  // The update replaces the filled announcement, leaving a jump id that leads nowhere.
  TimeLimitBootyDataMgr::Instance().UpdateTimeLimitBootyConfig({.JumpID = 424242});
  ShowTimeLimitBootyUI();
  driver.Step(6);
  auto* window = mgr().GetWindow<TimeLimitBootyUI>();
  ASSERT_NE(window, nullptr);
  window->OnClickGoTo();
  driver.Step(4);
  EXPECT_NE(mgr().GetWindow<TimeLimitBootyUI>(), nullptr);
  // Set by hand, so that the logout has a raised flag to clear.
  TimeLimitBootyDataMgr::Instance().IsOpen = true;
  TimeLimitBootyDataMgr::Instance().OnRoleLogout();
  EXPECT_EQ(TimeLimitBootyDataMgr::Instance().GetTimeLimitBooty(), nullptr);
  EXPECT_FALSE(TimeLimitBootyDataMgr::Instance().IsOpen);
}

// ---- Store review ----

TEST_F(WelfareOffersWindowTest, TheReviewWindowListsItsRewardsAndClosesOnceTheyAreTaken) {
  testing::FillStoreReviewSamples();
  auto* window = Open<PingLunActUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Items().size(), 2u);
  ExpectRewardsNamedAndCentredInTheirStrip(*window);
  // An award time of 0 means the rewards are not taken, so the window must survive this update.
  // The non-zero time sent next closes it.
  PingLunActNetMgr::Instance().OnData({.AwardTime = 0});
  driver.Step(2);
  EXPECT_NE(mgr().GetWindow<PingLunActUI>(), nullptr);
  PingLunActNetMgr::Instance().OnData({.AwardTime = 1234});
  driver.Step(4);
  EXPECT_EQ(mgr().GetWindow<PingLunActUI>(), nullptr);
}

}  // namespace
}  // namespace LumoGame
