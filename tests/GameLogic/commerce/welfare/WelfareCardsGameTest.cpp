// The sign-in, the funds, the lucky week card, the super month card, the seven-day carnival and the first top-up as
// a player meets them against the development server: reached from their icons by taps, bought through the shop's
// pay route and claimed by taps.

#include <gtest/gtest.h>

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/carnival/SevenDayHappyDataMgr.h"
#include "GameLogic/commerce/welfare/carnival/SevenDayHappyUI.h"
#include "GameLogic/commerce/welfare/diy/DiamondDiyUI.h"
#include "GameLogic/commerce/welfare/monthcard/SuperMonthCardDataMgr.h"
#include "GameLogic/commerce/welfare/monthcard/SuperMonthCardUI.h"
#include "GameLogic/commerce/welfare/signin/GoodSignUI.h"
#include "GameLogic/commerce/welfare/signin/SignInFundPages.h"
#include "GameLogic/commerce/welfare/signin/SignInUI.h"
#include "GameLogic/framework/commonui/choose/PropSelectUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/ConsoleSteps.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/homeroad/road/RoadSteps.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

// The tests wait until the shop finds this id and the one below before they tap a price, so the
// goods list has come from the server by then. GetGoodInfo gives null until it has.
constexpr uint32_t kSuperFundGoodsId = 88001;
constexpr uint32_t kWeekCardGoodsId = 88003;

// Tells only that a window of this type is registered, not that it has settled or can be tapped.
// That is why most callers step some frames after waiting on it.
bool WindowOpen(const char* window) { return UISys::Mgr().GetUIWindowByType(window) != nullptr; }

// Gives null in three cases: the home window is not there, it has no node of that name, or the
// icon or a parent of it is switched off. Callers wait for a non-null result and then look the
// icon up again to tap it, with no frame stepped in between, so the dereference holds.
engine::Node* HomeIcon(const std::string& name) {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  engine::Node* icon = home == nullptr ? nullptr : home->gameObject()->FindByName(name);
  return icon != nullptr && icon->ActiveInHierarchy() ? icon : nullptr;
}

// Waits for the window first, so it fits only where a reward must come; with none, the wait itself
// fails the test. Where the number of reward windows is open, the tests loop over WindowOpen
// instead.
void CloseRewards(Game& game) {
  game.WaitFor([] { return WindowOpen("GetRewardUI"); }, "the rewards");
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Step(10);
}

// Counts the reward windows asked for.
struct RewardCounter : lumo::Tracked {
  // Registered as a listener of ShowGetRewardUI, so the parameters have to match what that event
  // carries, though none of them is read.
  void OnReward(const net::CSBootyAwardList&, bool, bool, AdType) { ++count; }
  int count = 0;
};

// As a full-screen window over the home screen does, opening and closing.
void CoverAndUncover(Game& game, UIWindow& home) {
  // The frames between the two calls let the home screen live through being hidden; the second
  // call then counts as a new showing, which is what brings up the first top-up offer.
  home.Show(false);
  game.Step(5);
  home.Show(true);
  game.Step(5);
}

// The order is fixed: the game runs before the login, and the opening story and battle stand
// between the login and the home screen. Each test passes an account of its own, so no role starts
// with another test's purchases or claims. A test that wants the offer switches it on before
// calling this.
void EnterHome(Game& game, const std::string& account, const std::string& role) {
  game.Start();
  game.LoginAs(account, "jade-path", "Loopback", role);
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return WindowOpen("GameMainUI"); }, "the home screen");
}

// Closes the first top-up offer when it shows, counting it.
bool CloseTheOffer(int& offers) {
  // Closing in the same call that counts keeps one showing from being counted again on the next
  // frame, since this is called once a frame or once a poll.
  if (!WindowOpen("FirstChargeUI")) return false;
  ++offers;
  UISys::Mgr().CloseWindow("FirstChargeUI");
  return true;
}

// A battle left through its pause window and its result, back to the home screen, closing the offer wherever it
// shows on the way.
void ReturnHomeFromABattle(Game& game, int& offers) {
  EnterSelectedStage(game);
  QuitThroughPause(game);
  // The condition acts as well as asks: each poll closes the offer if it has come up, so it cannot
  // stand over the result window. The window is checked before its button, and the button has to
  // be shown, because the next step taps it.
  game.WaitFor(
      [&] {
        CloseTheOffer(offers);
        return UISys::Mgr().CheckWindowValid<BattleResultUI>() && game.Shown("BattleResultUI/m_btnClose");
      },
      "the result window");
  game.Tap("BattleResultUI/m_btnClose");
  // All three have to hold together. The battle can be over while the result still shows, and the
  // home window can exist underneath it, so neither alone means the player is back.
  game.WaitFor(
      [&] {
        CloseTheOffer(offers);
        return !BattleSys::Instance().IsInBattle() && WindowOpen("GameMainUI") &&
               !UISys::Mgr().CheckWindowValid<BattleResultUI>();
      },
      "home after the result");
  // The offer may come up some frames after the return. Watching 90 more frames counts a late one
  // towards this return and not the next, and gives an unwanted one time to show itself.
  for (int frame = 0; frame < 90; ++frame) {
    CloseTheOffer(offers);
    game.Step();
  }
}

// Opens the month card from its icon, past the special sale that a new day's pushes offer on the home screen.
SuperMonthCardUI* OpenTheMonthCard(Game& game) {
  // The sale comes up by itself after a moment, so the frames come before the look. It may also
  // not come at all, hence a plain check and not a wait. The window returned is a new one each
  // time; cells fetched from an earlier opening must not be used with it.
  game.Step(30);
  if (WindowOpen("SpecialSaleGiftUI")) UISys::Mgr().CloseWindow("SpecialSaleGiftUI");
  game.Step(10);
  game.WaitFor([] { return HomeIcon("FUNC_TYPE_368") != nullptr; }, "the month card's icon");
  game.TapNode(*HomeIcon("FUNC_TYPE_368"));
  game.WaitFor([] { return WindowOpen("SuperMonthCardUI"); }, "the month card");
  game.Step(20);
  return UISys::Mgr().GetWindow<SuperMonthCardUI>();
}

// The offer opens by itself once per role: the home's showing after the opening guide holds it back, the first
// return home from a battle makes it, and no later return does.
TEST_F(GameTest, TheFirstTopUpOpensByItselfOnceOverTwoReturnsHomeFromABattle) {
  // Set before the login, so that the role enters the game with the offer already on.
  devserver::SetFirstChargeOffered(true);
  EnterHome(game, "returner", "Lan");
  // Runs through the whole test and is not reset between returns, so the expected values 0, 1 and
  // 1 are totals: the second return must add nothing.
  int offers = 0;
  // Watches 60 frames instead of looking once, so an offer that opens late after the guide is
  // counted too.
  for (int frame = 0; frame < 60; ++frame) {
    CloseTheOffer(offers);
    game.Step();
  }
  EXPECT_EQ(offers, 0) << "held back after the opening guide";
  ReturnHomeFromABattle(game, offers);
  EXPECT_EQ(offers, 1) << "the first return home";
  ReturnHomeFromABattle(game, offers);
  EXPECT_EQ(offers, 1) << "not on the second return home";
  EXPECT_FALSE(WelfareDataMgr::IsNeedShowFirstCharge());
}

// One session goes through the offer, the sign-in and the value fund in turn. Each part has to
// close its windows before the next taps, since a window left open would stand over the icon or
// button that follows.
TEST_F(GameTest, ANewRoleIsOfferedTheFirstTopUpOnceAndSignsInByTaps) {
  devserver::SetFirstChargeOffered(true);
  EnterHome(game, "signer", "Lan");
  // The showing that follows the opening guide holds the offer back; the home's next showing makes it.
  game.Step(30);
  EXPECT_FALSE(WindowOpen("FirstChargeUI"));
  // Taken once and used for both rounds of hiding and showing, so the home window has to stay
  // open, if hidden, all the while.
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  CoverAndUncover(game, *home);
  game.WaitFor([] { return WindowOpen("FirstChargeUI"); }, "the first top-up offer");
  game.Screenshot("welfare-game-first-charge");
  UISys::Mgr().CloseWindow("FirstChargeUI");
  game.Step(20);
  EXPECT_FALSE(WelfareDataMgr::IsNeedShowFirstCharge()) << "offered once per role";
  CoverAndUncover(game, *home);
  game.Step(30);
  EXPECT_FALSE(WindowOpen("FirstChargeUI")) << "not a second time";

  game.WaitFor([] { return HomeIcon("FUNC_TYPE_306") != nullptr; }, "the sign-in icon");
  game.TapNode(*HomeIcon("FUNC_TYPE_306"));
  game.WaitFor([] { return WindowOpen("SignInUI"); }, "the sign-in window");
  game.Step(20);
  auto& data = WelfareDataMgr::Instance();
  auto* window = UISys::Mgr().GetWindow<SignInUI>();
  ASSERT_NE(window, nullptr);
  auto* page = window->PageMgr()->GetChildPage<SignInWelfarePageUI>();
  ASSERT_NE(page, nullptr);
  // Thirty days at five to a row. The first slot of the first row, tapped below, is therefore day
  // 1.
  ASSERT_EQ(page->Rows().size(), 6u);
  game.Screenshot("welfare-game-sign-in");
  game.TapNode(*page->Rows()[0]->Slot(0)->gameObject());
  // The day number moves only when the server has answered the claim, so waiting on it covers the
  // whole round trip. The reward window follows, and CloseRewards waits for it.
  game.WaitFor([&] { return data.CurSignDayNum() == 1; }, "day 1 signed");
  CloseRewards(game);
  EXPECT_EQ(data.DaySignInData().front().State, 1);

  // The value fund's tab buys the fund through the pay route; its first day is then claimed.
  game.TapNode(*window->PageMgr()->GetSwitchTabItem(static_cast<int32_t>(SignInType::SuperValueFund))->gameObject());
  // The page is made when its tab is first chosen; until then the lookup gives null and must not
  // be dereferenced.
  game.WaitFor([&] { return window->PageMgr()->GetChildPage<SuperValueFundPageUI>() != nullptr; }, "the fund page");
  game.WaitFor([] { return ShopDataMgr::Instance().GetGoodInfo(kSuperFundGoodsId) != nullptr; }, "the goods list");
  game.Step(10);
  // The guard that spaces out charges has to lapse before the tap, or the purchase may not start.
  // The price is tapped only once.
  game.WaitOutTheChargeGuard();
  game.TapNode(
      *window->PageMgr()->GetChildPage<SuperValueFundPageUI>()->gameObject()->Find("BottomContent/m_btnMoney"));
  // A purchase is confirmed by the server, so this waits at the server's pace and not by a count
  // of frames.
  game.WaitForServer([&] { return data.IsBuySuperValueFund(); }, "the fund bought");
  game.Step(20);
  // A purchase may bring no reward window, one, or several in a row. The loop closes however many
  // there are, where CloseRewards would fail on none, and leaves the page clear for the claim.
  while (WindowOpen("GetRewardUI")) {
    UISys::Mgr().CloseWindow("GetRewardUI");
    game.Step(10);
  }
  auto* fund = window->PageMgr()->GetChildPage<SuperValueFundPageUI>();
  // State 2 is a day that can be claimed. The emptiness check comes first because front() on an
  // empty list is undefined, and the rows may not be filled yet when the polling starts.
  game.WaitFor([&] { return !fund->Items().empty() && fund->Items().front()->State() == 2; }, "day 1 claimable");
  // Read after the purchase and its rewards have settled, so the 60 diamonds expected next come
  // from the claim alone. With 500 before, the wait ends at exactly 560; a claim paid twice would
  // go to 620 and, if both came at once, the wait would run out.
  const uint32_t diamonds = CurPlayerData()->Diamond();
  game.TapNode(*fund->Items().front()->gameObject()->FindByName("m_imgBg"));
  game.WaitFor([&] { return CurPlayerData()->Diamond() == diamonds + 60; }, "day 1's diamonds");
  CloseRewards(game);
  game.Screenshot("welfare-game-fund");
}

// Goes through the card in the order the game demands: a purchase refused for want of picks, a
// pick for each optional day, the purchase, and the claim of day 1.
TEST_F(GameTest, TheLuckyCardIsBoughtOnceItsBoxesArePickedAndItsFirstDayClaimed) {
  devserver::SetFirstChargeOffered(true);
  EnterHome(game, "lucky", "Mei");
  // Clears the offer from over the home icons should it have come up by now.
  UISys::Mgr().CloseWindow("FirstChargeUI");
  game.WaitFor([] { return HomeIcon("FUNC_TYPE_362") != nullptr; }, "the card's icon");
  game.TapNode(*HomeIcon("FUNC_TYPE_362"));
  game.WaitFor([] { return WindowOpen("GoodSignUI"); }, "the card");
  game.WaitFor([] { return ShopDataMgr::Instance().GetGoodInfo(kWeekCardGoodsId) != nullptr; }, "the goods list");
  game.Step(20);
  auto& data = WelfareDataMgr::Instance();
  // Tapped too early on purpose: days 2 and 5 have no box yet. The attempt has to end in a tip and
  // leave the card unbought, with no payment begun.
  game.Tap("GoodSignUI/AnimationLayout/m_btnBuy");
  game.WaitFor([] { return TipShows("Pick a package first"); }, "the refusal");
  EXPECT_FALSE(data.LuckyWeekCardIsBuy);

  auto* card = UISys::Mgr().GetWindow<GoodSignUI>();
  // Days count from 1 and the cells from 0, so day 2 is cell 1 and day 5 is cell 4. These are the
  // two days whose reward the player chooses.
  for (size_t day : {2u, 5u}) {
    game.TapNode(*card->Items()[day - 1]->gameObject()->FindByName("m_btnGet"));
    game.WaitFor([] { return WindowOpen("GoodSignSelectUI"); }, "the choice");
    game.Step(20);
    auto* choice = UISys::Mgr().GetWindow<GoodSignSelectUI>();
    ASSERT_NE(choice, nullptr);
    ASSERT_FALSE(choice->Items().empty());
    game.TapNode(*choice->Items()[0]->gameObject()->FindByName("m_btnSelect"));
    game.Step(5);
    game.Tap("GoodSignSelectUI/Bg/m_btnSure");
    // An id of 0 means the day has no box. Waiting for the change before the next round makes sure
    // that the pick of day 2 has been kept before the dialog for day 5 opens.
    game.WaitFor([&] { return data.GetLuckyWeekCardDayBootyID(static_cast<int32_t>(day)) != 0; }, "the box kept");
    game.Step(20);
  }
  game.Screenshot("welfare-game-lucky-card");
  game.WaitOutTheChargeGuard();
  game.Tap("GoodSignUI/AnimationLayout/m_btnBuy");
  game.WaitForServer([&] { return data.LuckyWeekCardIsBuy; }, "the card bought");
  game.Step(20);
  while (WindowOpen("GetRewardUI")) {
    UISys::Mgr().CloseWindow("GetRewardUI");
    game.Step(10);
  }
  // Still the same window that was opened before the purchase: its cells have to take up the new
  // state without being reopened.
  game.WaitFor([&] { return card->Items()[0]->CanGet(); }, "day 1 claimable");
  const uint32_t gold = CurPlayerData()->Gold;
  game.TapNode(*card->Items()[0]->gameObject()->FindByName("m_btnGet"));
  game.WaitFor([&] { return data.CheckLuckyWeekCardHasTaked(1); }, "day 1 taken");
  // Checked in the same frame in which the day is seen as taken, with no wait of its own, so the
  // gold must have been credited no later than the mark.
  EXPECT_EQ(CurPlayerData()->Gold, gold + 5000);
  CloseRewards(game);
}

// Walks the month card through pick, purchase and claim, then takes a carnival task, and at the
// end moves the server's clock to see the daily claim close and open again. The clock comes last
// because the parts before it depend on today's date.
TEST_F(GameTest, TheMonthCardIsPickedBoughtAndClaimedAndTheCarnivalsFirstTaskTaken) {
  devserver::SetFirstChargeOffered(true);
  EnterHome(game, "carded", "Yun");
  UISys::Mgr().CloseWindow("FirstChargeUI");
  auto& card = SuperMonthCardDataMgr::Instance();
  game.WaitFor([] { return HomeIcon("FUNC_TYPE_368") != nullptr; }, "the month card's icon");
  game.TapNode(*HomeIcon("FUNC_TYPE_368"));
  game.WaitFor([] { return WindowOpen("SuperMonthCardUI"); }, "the month card");
  // The entrance's click is the server's to count: its push follows the answer, at the server's pace.
  game.WaitForServer([&card] { return card.IsClick(); }, "the month card's entrance counted as clicked");
  game.Step(20);
  auto* window = UISys::Mgr().GetWindow<SuperMonthCardUI>();
  // The second daily cell is the one with an optional reward. The pointer belongs to this opening
  // of the window and is not used after the window closes.
  SuperMonthCardAwardItem* slot = window->LowPrice()->DailyAwardItems().at(1);
  // The price before the daily pick says what is missing.
  game.WaitOutTheChargeGuard();
  game.TapNode(*window->LowPrice()->gameObject()->FindByName("m_btnBuy"));
  game.WaitFor([] { return TipShows("Pick every optional reward first."); }, "the missing pick named");
  game.Screenshot("welfare-game-month-card-unpicked");
  game.TapNode(*slot->OptionalBtn());
  game.WaitFor([] { return WindowOpen("PropSelectUI"); }, "the choice");
  game.Step(20);
  // Confirming without a choice is refused by the dialog; with one, the pick goes to the server.
  game.Tap("PropSelectUI/Bg/m_btnSure");
  game.WaitFor([] { return TipShows("Pick a package first"); }, "the dialog's refusal");
  auto* choice = UISys::Mgr().GetWindow<PropSelectUI>();
  ASSERT_NE(choice, nullptr);
  ASSERT_EQ(choice->SelectItems().size(), 3u);
  game.TapNode(*choice->SelectItems()[0]->gameObject()->FindByName("m_btnSelect"));
  game.Step(5);
  game.Tap("PropSelectUI/Bg/m_btnSure");
  // The entry is null until the pick has been kept. The first argument is the card: 1 is the
  // low-priced one, as in the purchase and claim checks below.
  game.WaitFor([&] { return card.GetSuperMonthCardBootyEntryById(1, 2, 2) != nullptr; }, "the pick kept");
  game.Step(10);
  EXPECT_FALSE(slot->OptionalBtn()->ActiveSelf());
  game.WaitOutTheChargeGuard();
  game.TapNode(*window->LowPrice()->gameObject()->FindByName("m_btnBuy"));
  game.WaitForServer([&] { return card.CheckIsCardBuy(1); }, "the card bought");
  game.Step(20);
  while (WindowOpen("GetRewardUI")) {
    UISys::Mgr().CloseWindow("GetRewardUI");
    game.Step(10);
  }
  game.TapNode(*window->LowPrice()->gameObject()->FindByName("m_btnAward"));
  // The claim is followed in the data first; the window's own mark is looked at only after the
  // rewards are closed.
  game.WaitFor([&] { return card.CheckIsDailyCardGet(1); }, "today's claim");
  CloseRewards(game);
  EXPECT_TRUE(window->LowPrice()->gameObject()->FindByName("m_goGot")->ActiveSelf());
  game.Screenshot("welfare-game-month-card");
  UISys::Mgr().CloseWindow("SuperMonthCardUI");
  game.Step(10);

  auto& carnival = SevenDayHappyDataMgr::Instance();
  game.WaitFor([] { return HomeIcon("FUNC_TYPE_334") != nullptr; }, "the carnival's icon");
  game.TapNode(*HomeIcon("FUNC_TYPE_334"));
  game.WaitFor([] { return WindowOpen("SevenDayHappyUI"); }, "the carnival");
  game.Step(20);
  auto* days = UISys::Mgr().GetWindow<SevenDayHappyUI>();
  ASSERT_FALSE(days->Rows().empty());
  SevenDayHappyUITaskItem* login = days->Rows().front();
  EXPECT_EQ(login->SubTaskID(), 1u) << "complete and untaken, the lowest id first";
  game.TapNode(*login->gameObject()->FindByName("m_btnTake"));
  // The entry is looked up afresh on each poll and checked for null before HaveDrawn is read. The
  // arguments are the tab, 11, and the task within it, 1, the same id as was read from the row.
  game.WaitFor(
      [&] { return carnival.GetTaskDataEntry(11, 1) != nullptr && carnival.GetTaskDataEntry(11, 1)->HaveDrawn != 0; },
      "the first task taken");
  CloseRewards(game);
  game.Screenshot("welfare-game-carnival");
  UISys::Mgr().CloseWindow("SevenDayHappyUI");
  game.Step(10);

  // The console's clock a day back finds the day claimed already; the day after today pays again.
  const auto today = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
  // Has to come before the two console lines that set the server's time.
  game.Server().Game().SetGmAllowed(true);
  ConsoleLine(game, SetTimeLine(today - 86400), "server time: ");
  SuperMonthCardItem* value = OpenTheMonthCard(game)->LowPrice();
  EXPECT_FALSE(value->gameObject()->FindByName("m_btnAward")->ActiveSelf()) << "a day back";
  EXPECT_TRUE(value->gameObject()->FindByName("m_goGot")->ActiveSelf()) << "a day back";
  game.Screenshot("welfare-game-month-card-a-day-back");
  UISys::Mgr().CloseWindow("SuperMonthCardUI");
  game.Step(10);
  ConsoleLine(game, SetTimeLine(today + 86400), "server time: ");
  // The window was closed and opened again, so the cell from the visit a day back is replaced and
  // not reused.
  value = OpenTheMonthCard(game)->LowPrice();
  game.TapNode(*value->gameObject()->FindByName("m_btnAward"));
  // The clock goes on running after it is set, so the stamp may be some seconds past the day's
  // mark, hence "at least". The first claim was stamped before the clock moved, so its old value
  // cannot satisfy this.
  game.WaitForServer([&] { return card.GetCardData(1)->RecvDailyAwardTimestamp >= today + 86400; },
                     "the next day's claim");
  CloseRewards(game);
  EXPECT_TRUE(value->gameObject()->FindByName("m_goGot")->ActiveSelf()) << "the next day";
}

TEST_F(GameTest, AFreeDiamondGiftWithItsBoxPickedIsTakenWithOneRewardWindow) {
  devserver::SetFirstChargeOffered(true);
  EnterHome(game, "crafter", "Jin");
  UISys::Mgr().CloseWindow("FirstChargeUI");
  auto& data = WelfareDataMgr::Instance();
  game.WaitFor([] { return HomeIcon("FUNC_TYPE_337") != nullptr; }, "the diamond gifts' icon");
  game.TapNode(*HomeIcon("FUNC_TYPE_337"));
  game.WaitFor([] { return WindowOpen("DiamondDiyUI"); }, "the diamond gifts");
  auto* window = UISys::Mgr().GetWindow<DiamondDiyUI>();
  game.WaitFor([&] { return window->Rows().size() == 3; }, "the gifts");
  game.Step(20);
  game.TapNode(*window->Rows()[0]->gameObject()->FindByName("m_btnSelect"));
  game.WaitFor([] { return WindowOpen("DiamondDiySelectUI"); }, "the pick dialog");
  game.Step(20);
  auto* dialog = UISys::Mgr().GetWindow<DiamondDiySelectUI>();
  game.TapNode(*dialog->PoolItems()[1]->gameObject());
  game.Step(5);
  game.Tap("DiamondDiySelectUI/m_rectContainer/m_btnYes");
  // The pick is entered in the client's data as the dialog is confirmed, so this can hold before
  // the server has answered. The null check covers a gift list that does not hold gift 1.
  game.WaitFor([&] { return data.GetDiamondGift(1) != nullptr && data.GetDiamondGift(1)->IsBootyAllSelect(); },
               "the pick");
  // The data changes first and the row redraws after it, so the button needs a wait of its own
  // before it can be tapped.
  game.WaitFor([&] { return window->Rows()[0]->gameObject()->FindByName("m_btnFree")->ActiveInHierarchy(); },
               "the free button");
  game.Screenshot("welfare-game-diamond-diy");
  RewardCounter rewards;
  // Counts requests, not windows: two requests could end in a single window, and looking for
  // GetRewardUI would not tell them from one. Added just before the claim, so nothing earlier is
  // counted.
  GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI.Id(), &rewards, &RewardCounter::OnReward);
  const uint32_t diamonds = CurPlayerData()->Diamond();
  game.TapNode(*window->Rows()[0]->gameObject()->FindByName("m_btnFree"));
  game.WaitFor([&] { return data.GetDiamondGift(1)->BuyCnt == 1; }, "the gift taken");
  // Gives a second handling of the same answer time to arrive. Checked at once, the count could
  // read 1 and still rise afterwards.
  game.Step(30);
  EXPECT_EQ(rewards.count, 1) << "the answer is handled once";
  GameEvent::RemoveListener(ICommUI_Event::ShowGetRewardUI.Id(), &rewards, &RewardCounter::OnReward);
  EXPECT_EQ(CurPlayerData()->Diamond(), diamonds + 20);
  EXPECT_TRUE(window->Rows()[0]->gameObject()->FindByName("m_imgBuyed")->ActiveInHierarchy());
}

// A node that is not found and a node without a Text both give an empty string, so a comparison
// simply fails. Where the label is read as a number, std::stoi throws on the empty string, which
// fails the test too.
std::string LabelOf(engine::Node& root, const char* name) {
  engine::Node* node = root.FindByName(name);
  auto* label = node == nullptr ? nullptr : node->GetComponent<engine::ui::Text>();
  return label == nullptr ? std::string() : label->GetText();
}

// What a fund's page promises against what its rows pay: the total, beside the diamonds its price buys, and the
// return in percent of those.
void ExpectTheFundPromisesWhatItsRowsPay(SignInFundPageBase& page) {
  // With rows adding up to 1200 and a price that buys 300, the page has to say "x1200" and "400%".
  // With 1000 against 300 the percent label would still match, as 333 after rounding down, but the
  // remainder of 100 fails the last check.
  int32_t rows = 0;
  for (SignInFundRewardItem* item : page.Items()) rows += std::stoi(LabelOf(*item->gameObject(), "m_textNum"));
  ASSERT_FALSE(page.Items().empty());
  EXPECT_EQ(LabelOf(*page.gameObject(), "m_textAllDiamond"), "x" + std::to_string(rows));
  // Drops the one character before the number, as the total has its "x". An empty label makes
  // substr throw, and the price has to be above zero, as it divides the sum below.
  const int32_t price = std::stoi(LabelOf(*page.gameObject(), "m_textReceiveDiamond").substr(1));
  EXPECT_EQ(LabelOf(*page.gameObject(), "m_textPercent"), std::to_string(rows * 100 / price) + "%");
  EXPECT_EQ(rows * 100 % price, 0) << "a return of whole percents";
}

// Both funds' pages, opened by their tabs, say what their rows pay in all.
TEST_F(GameTest, TheFundsPromiseWhatTheirRowsPay) {
  // Nothing is bought here: the figures are what the pages promise to a player who has yet to
  // decide.
  EnterHome(game, "fund-reader", "Lin");
  game.WaitFor([] { return HomeIcon("FUNC_TYPE_306") != nullptr; }, "the sign-in icon");
  game.TapNode(*HomeIcon("FUNC_TYPE_306"));
  game.WaitFor([] { return WindowOpen("SignInUI"); }, "the sign-in window");
  game.Step(20);
  auto* window = UISys::Mgr().GetWindow<SignInUI>();
  ASSERT_NE(window, nullptr);
  game.TapNode(*window->PageMgr()->GetSwitchTabItem(static_cast<int32_t>(SignInType::SuperValueFund))->gameObject());
  game.WaitFor([&] { return window->PageMgr()->GetChildPage<SuperValueFundPageUI>() != nullptr; }, "the value fund");
  game.Step(10);
  game.Screenshot("welfare-game-value-fund-figures");
  // Both funds' pages share one base class, which is why a single check serves them. Each page is
  // fetched by its own type after its tab has been tapped.
  ExpectTheFundPromisesWhatItsRowsPay(*window->PageMgr()->GetChildPage<SuperValueFundPageUI>());
  game.TapNode(*window->PageMgr()->GetSwitchTabItem(static_cast<int32_t>(SignInType::GrowFund))->gameObject());
  game.WaitFor([&] { return window->PageMgr()->GetChildPage<GrowFundPageUI>() != nullptr; }, "the growth fund");
  game.Step(10);
  game.Screenshot("welfare-game-growth-fund-figures");
  ExpectTheFundPromisesWhatItsRowsPay(*window->PageMgr()->GetChildPage<GrowFundPageUI>());
}

}  // namespace
}  // namespace LumoGame::testing
