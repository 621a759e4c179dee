// The immortal celebration as the veteran meets it on day 3, by taps against the development server, whose clock
// is moved two days past the world's opening: the home icon opens the window on the sign page; today's day
// claims, a missed day signs late for its price; the free
// gift gives arrows, a shot flies and pays, a finished task claims, and the money gift bought through the pay
// route arrives once; a logout leaves none of it behind.

#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationDataMgr.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationMainUI.h"
#include "GameLogic/activities/celebration/SevenSignPage.h"
#include "GameLogic/activities/celebration/SevenSignRetroActiveUI.h"
#include "GameLogic/activities/celebration/ShotArrowPage.h"
#include "GameLogic/activities/celebration/TaskLiftPage.h"
#include "GameLogic/activities/celebration/WelfareGiftPage.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "devserver/frame/ServerClock.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kArrow = 92001;
constexpr uint32_t kMoneyGiftGoods = 92101;

// Null while the window is not open, which lets the waits below use it as their condition.
template <class T>
T* Window() {
  return UISys::Mgr().GetWindow<T>();
}

ImmortalCelebrationMainUI* Main() { return Window<ImmortalCelebrationMainUI>(); }

// Null while the main window is closed or has no such page yet, so a test can wait on it before it
// dereferences the page.
template <class Page>
Page* PageOf() {
  return Main() == nullptr ? nullptr : Main()->PageMgr()->GetChildPage<Page>();
}

// Counts 0 until there is player data, so a wait may call it at any time.
uint32_t Arrows() { return CurPlayerData() == nullptr ? 0 : CurPlayerData()->GetItemNum(kArrow); }

// The event's third day on the server's clock, for as long as the test runs.
struct OnTheThirdDay {
  OnTheThirdDay() { devserver::MoveClockToWorldDay(3); }
  ~OnTheThirdDay() { devserver::SetClockOffset(found); }
  // Members are initialised before the constructor's body runs, so this holds the offset from
  // before the move. The destructor puts it back, and later tests find the clock as it was.
  const int64_t found = devserver::ClockOffset();
};

void EnterCelebration(Game& game) {
  EnterHomeAsVeteran(game);
  CloseTheReviewRequest(game);
  TapHomeIcon(game, "FUNC_TYPE_342");
  game.WaitFor([] { return PageOf<SevenSignPage>() != nullptr; }, "the celebration on its sign page");
  game.Step(20);
}

// Waits for the window to appear before closing it, since a reward may come after the state that
// the caller waited for. Closing too early would leave it open over the next taps.
void CloseRewards(Game& game) {
  game.WaitFor([] { return Window<GetRewardUI>() != nullptr; }, "the reward window");
  game.Step(30);
  UISys::Mgr().CloseWindow<GetRewardUI>();
  game.WaitFor([] { return Window<GetRewardUI>() == nullptr; }, "the reward window closed");
}

// The enum's value is the tab's index. The main window must be open, as it is dereferenced
// unchecked.
void TapTab(Game& game, ImmortalCelebrationTab tab) {
  game.TapNode(*Main()->PageMgr()->GetSwitchTabItem(static_cast<int32_t>(tab))->gameObject());
  game.Step(10);
}

// The name must exist below the widget, because the result is dereferenced at once.
engine::Node& Child(UIWindowWidget& widget, const char* name) { return *widget.gameObject()->FindByName(name); }

// Holds once day 3 is claimed and before any late sign. Days 1 and 2 show the late-sign mark, days
// 4 to 7 show the mask, and day 3 shows neither. Days count from 1 and the items from 0.
void ExpectDayStates(const SevenSignPage& page) {
  using S = SevenSignItem::State;
  const S expected[] = {S::Missed, S::Missed, S::Claimed, S::Future, S::Future, S::Future, S::Future};
  for (uint32_t day = 1; day <= 7; ++day) {
    SevenSignItem& item = *page.SignItems()[day - 1];
    EXPECT_EQ(SevenSignItem::StateOf(day), expected[day - 1]) << "day " << day;
    EXPECT_EQ(Child(item, "m_goBuQian").ActiveSelf(), day < 3) << "day " << day;
    EXPECT_EQ(Child(item, "m_goNotCanGetMask").ActiveSelf(), day > 3) << "day " << day;
  }
  EXPECT_FALSE(Child(*page.SignItems()[1], "m_textDay").ActiveSelf()) << "a missed day hides its label";
}

TEST_F(GameTest, TheCelebrationSignsTodayAndAMissedDayShootsClaimsATaskAndSellsItsGifts) {
  // The clock moves before the login, so the server already counts day 3 when the role enters, and
  // it stays moved until the test ends.
  const OnTheThirdDay thirdDay;
  EnterCelebration(game);
  const ImmortalCelebrationDataMgr& data = CelebrationData();
  ASSERT_EQ(data.ActSignCurrentDay(), 3u);
  SevenSignPage& sign = *PageOf<SevenSignPage>();
  EXPECT_TRUE(data.CheckSevenSignRedPoint());
  game.Screenshot("celebration-game-sign");

  game.TapNode(Child(*sign.SignItems()[2], "m_btnAward"));
  game.WaitForServer([&] { return data.IsSignAwarded(3); }, "day 3 signed");
  CloseRewards(game);
  ExpectDayStates(sign);

  // Read after day 3's claim and just before the late sign, so the difference is the price alone.
  const uint32_t diamonds = CurPlayerData()->Diamond();
  game.TapNode(Child(*sign.SignItems()[1], "m_btnAward"));
  game.WaitFor([] { return Window<SevenSignRetroActiveUI>() != nullptr; }, "the retroactive sign");
  game.Step(5);
  EXPECT_EQ(Window<SevenSignRetroActiveUI>()->Day(), 2u);
  game.Screenshot("celebration-game-retroactive");
  game.Tap("SevenSignRetroActiveUI/BG/m_btnAward");
  game.WaitForServer([&] { return data.IsSignAwarded(2); }, "day 2 signed late");
  CloseRewards(game);
  // The diamonds are waited for separately, because the signed state and the new balance need not
  // arrive together.
  game.WaitFor([&] { return CurPlayerData()->Diamond() == diamonds - data.SignCfg().ReSignMoneyCount; }, "the price");
  EXPECT_TRUE(data.CheckSevenSignRedPoint()) << "day 1 is still missed";

  TapTab(game, ImmortalCelebrationTab::Gift);
  game.WaitFor([] { return PageOf<WelfareGiftPage>() != nullptr; }, "the gift page");
  game.Step(10);
  WelfareGiftPage& gifts = *PageOf<WelfareGiftPage>();
  ASSERT_EQ(gifts.GiftItems().size(), 3u);
  EXPECT_TRUE(data.CheckGiftRedPoint());
  const uint32_t arrows = Arrows();
  game.TapNode(Child(*gifts.GiftItems()[0], "m_btnAward"));
  // A gift has no entry until it is first taken, so a non-null entry marks the claim as counted.
  game.WaitForServer([&] { return data.GetRankEntry(1) != nullptr; }, "the free gift taken");
  CloseRewards(game);
  game.WaitFor([&] { return Arrows() == arrows + 5; }, "the free gift's arrows");
  EXPECT_FALSE(data.CheckGiftRedPoint());
  // Only the node moves to the end of its parent. The item keeps its index in GiftItems(), so
  // index 2 below is still the money gift.
  EXPECT_EQ(gifts.GiftItems()[0]->gameObject()->GetTransform().SiblingIndex(),
            gifts.GiftItems()[0]->gameObject()->GetTransform().Parent()->ChildCount() - 1)
      << "a sold-out gift moves last";

  game.WaitFor([] { return ShopDataMgr::Instance().GetGoodInfo(kMoneyGiftGoods) != nullptr; }, "the goods list");
  game.WaitOutTheChargeGuard();
  // Counted anew after the free gift's 5 arrows, so that the 20 of the pack can be told apart.
  const uint32_t beforePack = Arrows();
  game.TapNode(Child(*gifts.GiftItems()[2], "m_btnAward"));
  game.WaitForServer([&] { return data.GetRankEntry(3) != nullptr; }, "the money gift counted");
  game.WaitFor([&] { return Arrows() == beforePack + 20; }, "the pack's arrows");
  // Time for a second delivery to show itself: a pack granted twice would stand at 40 more instead
  // of 20.
  game.Step(60);
  EXPECT_EQ(Arrows(), beforePack + 20) << "the pack arrives once";
  EXPECT_EQ(data.GetRankEntry(3)->BuyCnt, 1u);
  UISys::Mgr().CloseWindow<GetRewardUI>();
  game.Screenshot("celebration-game-gifts");

  TapTab(game, ImmortalCelebrationTab::ShotArrow);
  game.WaitFor([] { return PageOf<ShotArrowPage>() != nullptr; }, "the archery page");
  game.Step(10);
  ShotArrowPage& archery = *PageOf<ShotArrowPage>();
  const uint32_t held = Arrows();
  game.TapNode(Child(archery, "m_btnShot"));
  // The score comes with the server's answer, but the reward window waits for the arrow to land.
  // By then the page must no longer be playing.
  game.WaitForServer([&] { return data.ArcheryData().Score > 0; }, "the shot scored");
  game.WaitFor([&] { return Window<GetRewardUI>() != nullptr; }, "the shot's reward after its flight");
  EXPECT_FALSE(archery.IsPlaying());
  // Adding 1 on the left avoids subtracting from an unsigned count.
  game.WaitFor([&] { return Arrows() + 1 == held; }, "one arrow spent");
  UISys::Mgr().CloseWindow<GetRewardUI>();
  game.Step(10);
  game.Screenshot("celebration-game-archery");

  TapTab(game, ImmortalCelebrationTab::Task);
  game.WaitFor([] { return PageOf<TaskLiftPage>() != nullptr; }, "the task page");
  game.Step(10);
  // Rests on the signing of days 3 and 2 at the start of this test; without both the first task
  // could not be claimed.
  ASSERT_TRUE(data.CheckTaskRedPoint()) << "two days signed finish the first task";
  TaskItem* first = PageOf<TaskLiftPage>()->ShownRows().front();
  ASSERT_EQ(first->Entry().TaskID, 1u) << "the claimable task leads the tasks in progress";
  game.TapNode(Child(*first, "m_btnAward"));
  // The entry is checked for null before its drawn flag is read, as the lookup may find none.
  game.WaitForServer([&] { return data.GetTaskEntry(1, 1) != nullptr && data.GetTaskEntry(1, 1)->HaveDrawn == 1; },
                     "the task claimed");
  CloseRewards(game);
  game.Step(10);
  EXPECT_NE(PageOf<TaskLiftPage>()->ShownRows().back()->Entry().TaskID, 0u);
  game.Screenshot("celebration-game-tasks");

  UISys::Mgr().CloseAllWindow(true);
  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();
  game.WaitFor([] { return Window<PersonSettingUI>() != nullptr; }, "the settings window");
  game.Step(5);
  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  // The login window marks the end of the logout. The reference to the manager is still good, and
  // the checks below read what the role left in it.
  game.WaitFor([] { return Window<MainLoginUI>() != nullptr; }, "the login window");
  EXPECT_TRUE(data.DisplayTaskCfgList().empty()) << "no task of the role that left";
  EXPECT_FALSE(data.SignList().has_value());
  EXPECT_EQ(data.ArcheryData().Score, 0u);
  EXPECT_FALSE(data.IsImmortalCelebrationOpen());
}

// With no arrow in the bag the shoot button is refused in words, and no shot flies.
TEST_F(GameTest, AShotWithoutArrowsSaysWhatIsShort) {
  const OnTheThirdDay day;
  EnterCelebration(game);
  // The case depends on an empty bag: with even one arrow the tap would shoot.
  ASSERT_EQ(Arrows(), 0u);
  TapTab(game, ImmortalCelebrationTab::ShotArrow);
  game.WaitFor([] { return PageOf<ShotArrowPage>() != nullptr; }, "the archery page");
  game.Step(10);
  game.TapNode(Child(*PageOf<ShotArrowPage>(), "m_btnShot"));
  game.WaitFor([] { return TipShows("Not enough: Celebration arrow"); }, "the shortage tip");
  // Checked after the tip has appeared, when the tap has been handled and a flight would have
  // begun.
  EXPECT_FALSE(PageOf<ShotArrowPage>()->IsPlaying());
  game.Step(5);
  game.Screenshot("celebration-no-arrow");
}

}  // namespace
}  // namespace LumoGame::testing
