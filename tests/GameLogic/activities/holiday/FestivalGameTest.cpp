// The festival and the fireworks as a player meets them, against the development server: the level page's
// festival icon opens the window on its first strand, a consumption tier and a free gift are claimed by taps and
// words are exchanged through the count window; the fireworks icon opens the lottery on its last stage, whose
// draw runs its light, refuses the close meanwhile and pays.

#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "GameLogic/activities/fireworks/FireworksDataMgr.h"
#include "GameLogic/activities/fireworks/FireworksUI.h"
#include "GameLogic/activities/holiday/HolidayActDataMgr.h"
#include "GameLogic/activities/holiday/HolidayActUI.h"
#include "GameLogic/activities/holiday/pages/HolidayCollectWordsUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "devserver/activities/FestivalStore.h"

namespace LumoGame::testing {
namespace {

// These roles start with the festival's sample fireworks and words; other tests' roles do not.
struct FestivalSamples {
  FestivalSamples() { devserver::SetFestivalSamples(true); }
  ~FestivalSamples() { devserver::SetFestivalSamples(false); }
  FestivalSamples(const FestivalSamples&) = delete;
  FestivalSamples& operator=(const FestivalSamples&) = delete;
};

bool IsOpen(const char* window) { return UISys::Mgr().GetUIWindowByType(window) != nullptr; }

// The level page's icon of a function, when it shows.
engine::Node* ShownIcon(const char* name) {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  engine::Node* column = home == nullptr ? nullptr : home->gameObject()->FindByName("m_tfTopLeftContentH2");
  engine::Node* icon = column == nullptr ? nullptr : column->FindByName(name);
  return icon != nullptr && icon->ActiveInHierarchy() ? icon : nullptr;
}

void CloseReward(Game& game, std::string_view what) {
  game.WaitFor([] { return IsOpen("GetRewardUI"); }, what);
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Step(10);
}

TEST_F(GameTest, TheFestivalIconOpensTheStrandsWhoseTiersAndGiftsAreTakenByTaps) {
  const FestivalSamples samples;
  game.Start();
  game.LoginAs("lantern", "jade-path", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return ShownIcon("FUNC_TYPE_336") != nullptr; }, "the festival icon");
  game.Step(10);
  game.TapNode(*ShownIcon("FUNC_TYPE_336"));
  game.WaitFor([] { return IsOpen("HolidayActUI"); }, "the festival window");
  game.Step(20);
  auto* window = UISys::Mgr().GetWindow<HolidayActUI>();
  ASSERT_NE(window, nullptr);
  using T = HolidayActType;
  EXPECT_EQ(window->HolidayActTypes(),
            (std::vector<T>{T::HolidayAct_CHARGE_GIFT, T::HolidayAct_CONSUME_GIFT, T::HolidayAct_LEVEL_LIMIT_GIFT,
                            T::HolidayAct_FESTIVAL_EXCHANGE}));
  EXPECT_EQ(game.Text("HolidayActUI/m_imgBg/m_textTitle"), "Lantern Festival");
  EXPECT_TRUE(window->TabRowScrolls());
  game.Screenshot("festival-game-charge");

  const uint32_t gold = CurPlayerData()->Gold;
  game.TapText("Limited spending");
  game.WaitFor([] { return HolidayActDataMgr::Instance().IsHavaDoneActive(); }, "the spent diamonds");
  game.Step(10);
  game.TapText("Claim");
  CloseReward(game, "the consumption tier's reward");
  game.WaitFor([&] { return CurPlayerData()->Gold == gold + 20000; }, "the first tier's gold");
  EXPECT_FALSE(HolidayActDataMgr::Instance().IsHavaDoneActive());
  game.Screenshot("festival-game-consume-claimed");

  game.TapText("Level gifts");
  game.Step(20);
  game.TapText("Free");
  CloseReward(game, "the free gift's reward");
  game.WaitFor([] { return HolidayActDataMgr::Instance().GetBuyCntByDangwei(1) == 1; }, "the free gift taken");

  game.TapText("Collect words");
  game.Step(20);
  const uint32_t wealth = CurPlayerData()->GetItemNum(7302);
  auto* words = window->PageMgr()->GetChildPage<HolidayCollectWordsUI>();
  ASSERT_NE(words, nullptr);
  ASSERT_FALSE(words->Items().empty());
  game.TapNode(*words->Items().front()->gameObject()->FindByName("m_btnGet"));
  game.WaitFor([] { return IsOpen("ShopBuyNewGoodsUI"); }, "the count window");
  game.Step(10);
  game.Screenshot("festival-game-count");
  game.Tap("ShopBuyNewGoodsUI/m_btnBuy");
  CloseReward(game, "the exchange's reward");
  game.WaitFor([] { return HolidayActDataMgr::Instance().GetGiftExchangeCountByDangwei(1) == 1; }, "one exchange");
  EXPECT_EQ(CurPlayerData()->GetItemNum(7302), wealth - 1);
}

TEST_F(GameTest, TheFireworksOpenOnTheLastStageAndADrawRunsItsLightBeforeItPays) {
  const FestivalSamples samples;
  game.Start();
  game.LoginAs("rocket", "jade-path", "Loopback", "Yan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return ShownIcon("FUNC_TYPE_320") != nullptr; }, "the fireworks icon");
  game.Step(10);
  game.ScrollIntoView(*ShownIcon("FUNC_TYPE_320"));
  game.TapNode(*ShownIcon("FUNC_TYPE_320"));
  game.WaitFor([] { return IsOpen("FireworksUI"); }, "the lottery");
  game.Step(20);
  auto* window = UISys::Mgr().GetWindow<FireworksUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->CurSelectStageIdx(), 6u);
  EXPECT_EQ(FireworksDataMgr::Instance().GetHasFireworkdCnt(), 6);
  game.Screenshot("fireworks-game");

  game.Tap("FireworksUI/m_rectContainer/ButtonNode/m_btnPlayOne");
  game.WaitFor([&] { return window->IsTurning(); }, "the running light");
  game.Tap("FireworksUI/m_rectContainer/ButtonNode/m_btnClose");
  game.WaitFor([] { return TipShows("Wait for the draw to finish."); }, "the refusal to close");
  EXPECT_TRUE(IsOpen("FireworksUI"));
  EXPECT_FALSE(IsOpen("GetRewardUI")) << "the rewards wait for the light to stop";
  CloseReward(game, "the single draw's reward");
  EXPECT_FALSE(window->IsTurning());
  EXPECT_EQ(FireworksDataMgr::Instance().GetHasFireworkdCnt(), 5);

  // With the show skipped the rewards come at once.
  game.Tap("FireworksUI/m_rectContainer/BottomNode/m_btnJumpAni");
  game.Step(5);
  game.Tap("FireworksUI/m_rectContainer/ButtonNode/m_btnPlayTen");
  CloseReward(game, "the multi-draw's reward");
  EXPECT_FALSE(window->IsTurning());
  // The spent fireworks come with the bag's push, which a fast build can be ahead of.
  game.WaitFor([] { return FireworksDataMgr::Instance().GetHasFireworkdCnt() == 0; }, "the fireworks spent");

  // Out of fireworks, a draw opens the collect window; its collect-all pays the finished task.
  game.Tap("FireworksUI/m_rectContainer/ButtonNode/m_btnPlayOne");
  game.WaitFor([] { return IsOpen("FireworksGetGoodsUI"); }, "the collect window");
  game.Step(20);
  game.Screenshot("fireworks-game-collect");
  game.TapText("Collect all");
  CloseReward(game, "the collected fireworks");
  game.WaitFor([] { return FireworksDataMgr::Instance().GetHasFireworkdCnt() == 2; }, "the task's fireworks");
  EXPECT_EQ(FireworksDataMgr::Instance().GetPlayerItemCnt(), 2u);
}

}  // namespace
}  // namespace LumoGame::testing
