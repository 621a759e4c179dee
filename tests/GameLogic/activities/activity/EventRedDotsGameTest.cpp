// The event icons' red dots of a new role on the world's first day, driven by taps: each icon's dot shows while its
// event has something to do and goes once that is done (the three-day event's login task and the grids its shards
// light, the festival's free level gift, the tribal carnival's day, task and gift page, with no ticket or score it did
// not earn); and the dice board and the summit wheel, which a new role meets with nothing done, count no lap and no
// round.

#include <gtest/gtest.h>

#include <string>

#include "Engine/scene/Node.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureDataMgr.h"
#include "GameLogic/activities/holiday/HolidayActUI.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalDataMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalMainUI.h"
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckDataMgr.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayActTaskPage.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayActUI.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayDataMgr.h"
#include "GameLogic/activities/lottery/yongpan/YongPanDataMgr.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameProto/res/Activity.h"

namespace LumoGame::testing {
namespace {

bool IconDotShown(const char* icon) {
  const engine::Node* node = HomeIcon(icon);
  const engine::Node* dot = node == nullptr ? nullptr : node->FindByName("m_tfRedPoint");
  return dot != nullptr && dot->ActiveInHierarchy();
}

bool Open(const char* window) { return UISys::Mgr().GetUIWindowByType(window) != nullptr; }

void OpenFromHome(Game& game, const char* icon, const char* window) {
  TapHomeIcon(game, icon);
  game.WaitFor([window] { return Open(window); }, window);
  game.Step(20);
}

void CloseAndGoHome(Game& game, const char* window) {
  UISys::Mgr().CloseWindow(window);
  game.WaitFor([window] { return !Open(window); }, "the window closed");
  game.Step(30);
}

// The reward window of a claim, closed by its own button.
void CollectRewards(Game& game) {
  game.WaitFor([] { return Open("GetRewardUI"); }, "the rewards");
  game.Step(20);
  game.TapText("Collect");
  game.WaitFor([] { return !Open("GetRewardUI"); }, "the rewards collected");
  game.Step(10);
}

// The login task pays two shards, and each lights one grid.
void ClaimTheThreeDayLoginAndLightItsGrids(Game& game) {
  OpenFromHome(game, "FUNC_TYPE_403", "ThreeDayActUI");
  auto* page = UISys::Mgr().GetWindow<ThreeDayActUI>()->PageMgr()->GetChildPage<ThreeDayActTaskPage>();
  ASSERT_NE(page, nullptr);
  game.TapText("Claim");
  CollectRewards(game);
  const ThreeDayDataMgr& data = ThreeDayDataMgr::Instance();
  // The shards come by push, which may follow the claim's answer and its reward window.
  game.WaitFor([&] { return data.IsShowConnectRed(); }, "grids to light");
  for (int32_t grid = 1; grid <= 2; ++grid) {
    game.TapNode(*page->Cells()[grid - 1]->gameObject()->FindByName("m_btnIcon"));
    game.WaitFor([&] { return data.IsConnectGridLight(grid); }, "a grid lit");
    CollectRewards(game);
  }
  EXPECT_FALSE(data.IsShowAnyRed());
  game.Screenshot("game-event-dots-threeday");
  CloseAndGoHome(game, "ThreeDayActUI");
}

void TakeTheFestivalsFreeLevelGift(Game& game) {
  OpenFromHome(game, "FUNC_TYPE_336", "HolidayActUI");
  game.TapText("Level gifts");
  game.Step(20);
  game.TapText("Free");
  CollectRewards(game);
  game.Screenshot("game-event-dots-festival");
  CloseAndGoHome(game, "HolidayActUI");
}

// Day 1 signed, the login task claimed, the gifts seen. A new role holds no ticket and no score: it has drawn
// nothing and spent no diamonds, so the fortune wheel and the exchange have nothing to offer yet.
void DoTheTribalCarnivalsDay(Game& game) {
  OpenFromHome(game, "FUNC_TYPE_8701", "TribalCarnivalMainUI");
  const TribalCarnivalDataMgr& data = TribalCarnivalDataMgr::Instance();
  EXPECT_EQ(data.LotteryTicket(), 0);
  EXPECT_EQ(data.ExchangeScore(), 0);
  game.TapText("Claim");
  CollectRewards(game);
  // The day's new state comes by push, which may follow the claim's answer and its reward window.
  game.WaitFor([&] { return !data.CheckSevenLoginRedPoint(); }, "today signed");
  game.TapText("Fortune");
  game.Step(20);
  game.Screenshot("game-event-dots-carnival-fortune");
  game.TapText("Tasks");
  game.WaitFor([] { return Open("TribalCarnivalTaskUI"); }, "the carnival's tasks");
  game.Step(20);
  game.TapText("Claim");
  CollectRewards(game);
  game.TapText("Close");
  game.Step(20);
  EXPECT_FALSE(data.HaveLotteryRed()) << "no ticket held, no task to claim";
  game.TapText("Rewards");
  game.Step(20);
  EXPECT_FALSE(data.HaveExchangeReward()) << "no score to exchange";
  game.TapText("Gifts");
  game.Step(30);
  game.Screenshot("game-event-dots-carnival");
  CloseAndGoHome(game, "TribalCarnivalMainUI");
}

TEST_F(GameTest, ANewRolesEventDotsShowWhileThereIsSomethingToDoAndGoOnceItIsDone) {
  game.Start();
  CreateANewRoleByTaps(game, "eventful-role", "jade-path");
  // The events' states come in pushes of the login, which no request waits for.
  for (const char* icon : {"FUNC_TYPE_403", "FUNC_TYPE_336", "FUNC_TYPE_8701"}) {
    game.WaitForServer([icon] { return IconDotShown(icon); }, std::string("the dot of ") + icon);
  }
  ClaimTheThreeDayLoginAndLightItsGrids(game);
  EXPECT_FALSE(IconDotShown("FUNC_TYPE_403")) << "the task claimed and its grids lit";
  TakeTheFestivalsFreeLevelGift(game);
  EXPECT_FALSE(IconDotShown("FUNC_TYPE_336")) << "the free gift taken";
  DoTheTribalCarnivalsDay(game);
  EXPECT_FALSE(IconDotShown("FUNC_TYPE_8701")) << "the carnival's day done";

  // The sample events opened with the world, as the carnival did.
  const ActivityDataMgr& activities = ActivityDataMgr::Instance();
  const auto* carnival = activities.GetActivityEntry(TribalCarnivalDataMgr::kActivityType);
  ASSERT_NE(carnival, nullptr);
  for (int32_t type :
       {YongPanDataMgr::kActivityType, TimeLuckDataMgr::kActivityType, GreatAdventureDataMgr::kActivityType,
        static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_TURNTABLE)}) {
    const auto* entry = activities.GetActivityEntry(type);
    ASSERT_NE(entry, nullptr) << type;
    EXPECT_EQ(entry->OpenTime, carnival->OpenTime) << type;
  }

  // A new role has walked no lap of the dice board.
  const GreatAdventureDataMgr& board = GreatAdventureDataMgr::Instance();
  EXPECT_FALSE(board.GetGreatAdventureIsGetRoundAwardByCompleteCnt(1));
  EXPECT_FALSE(board.LapAwardReady()) << "no lap walked";
  // Nor has it drawn a round of the summit wheel.
  const auto& summit = YongPanDataMgr::Instance().YongPanData();
  EXPECT_EQ(summit.Rounds, 0);
  EXPECT_TRUE(summit.RoundAwardList.empty());
  game.Screenshot("game-event-dots-done");
}

}  // namespace
}  // namespace LumoGame::testing
