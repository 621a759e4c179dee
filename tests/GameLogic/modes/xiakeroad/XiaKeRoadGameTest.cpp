// The hero road as the veteran meets it, by taps: the level page's hero-road icon opens the window with the
// server's road; switching the hero state off is kept, and switching it on once today's value is full is refused
// with the server's text and the toggle goes back to the stored state.

#include <gtest/gtest.h>

#include "../endless/PveGameSteps.h"
#include "Engine/scene/Node.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/modes/xiakeroad/XiaKeRoadDataMgr.h"
#include "GameLogic/modes/xiakeroad/XiaKeRoadUI.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

// The level page's hero-road icon, once shown.
engine::Node* RoadIcon() {
  auto* home = UISys::Mgr().GetWindow<GameMainUI>();
  auto* page = home == nullptr ? nullptr : static_cast<MainLevelPage*>(home->GetChildPage(BtnChallenge));
  if (page == nullptr) return nullptr;
  auto found = page->BtnDict().find(227);
  engine::Node* icon = found == page->BtnDict().end() ? nullptr : found->second->gameObject();
  return icon != nullptr && icon->ActiveInHierarchy() ? icon : nullptr;
}

constexpr const char* kToggle = "XiaKeRoadUI/BottomNode/m_toggleTeam";

TEST_F(GameTest, TheHeroRoadKeepsASwitchOffAndRefusesOneOnOnceTodaysValueIsFull) {
  const ClockClearOfTheDaysTurns clock;  // the day stored below is the server's until the test ends
  LoginVeteran(game, [](devserver::StoredRole& role) {
    role.heroRoad = {.isXiaKe = true,
                     .value = 300,
                     .day = ClockClearOfTheDaysTurns::CalendarDay(),  // the hero road's day begins at 00:00 UTC
                     .dailyValue = 100,
                     .levelValues = {{1011, 50}}};
  });
  game.WaitFor([] { return RoadIcon() != nullptr; }, "the hero-road icon");
  game.TapNode(*RoadIcon());
  game.WaitFor([] { return Open<XiaKeRoadUI>(); }, "the hero road");
  game.WaitForText("XiaKeRoadUI/BottomNode/m_textTodayVal", "Earned today: 100/100");
  XiaKeRoadUI* road = UISys::Mgr().GetWindow<XiaKeRoadUI>();
  ASSERT_EQ(road->RoadItems().size(), 4u);
  EXPECT_EQ(road->RoadItems()[0]->ProgressText(), "50/50");
  EXPECT_TRUE(road->ToggleOn());
  game.Screenshot("xiakeroad-game-road");

  game.Tap(kToggle);
  game.WaitForServer([] { return !XiaKeRoadDataMgr::Instance().IsSetXiaKe(); }, "the hero state off");
  EXPECT_FALSE(road->ToggleOn());

  game.Tap(kToggle);
  game.WaitFor([] { return TipShows("Today's hero value is full: the hero state opens again tomorrow."); },
               "the refusal");
  game.WaitFor([road] { return !road->ToggleOn(); }, "the toggle back off");
  EXPECT_FALSE(XiaKeRoadDataMgr::Instance().IsSetXiaKe());
}

}  // namespace
}  // namespace LumoGame::testing
