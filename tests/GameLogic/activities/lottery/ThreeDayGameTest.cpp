// The three-day event as the veteran meets it, by taps against the development server: its home icon opens the
// task tab, a finished task's claim pays the grid shards, and the shard then lights its grid of the board.

#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayActTaskPage.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayActUI.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayDataMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"
#include "GameProto/net/EventThreeDay.h"
#include "ThreeDaySamples.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

engine::Rect RectOf(engine::Node& node) { return engine::ui::RectTransform::Of(node).WorldRect(); }

// Every grid of the board, the bottom row too, lies within the jade frame.
void ExpectBoardInsideItsFrame(ThreeDayActTaskPage& page) {
  const engine::Rect frame = RectOf(*page.gameObject()->FindByName("m_imgTopBg"));
  for (ThreeDayTaskLianXianItem* cell : page.Cells()) {
    const engine::Rect rect = RectOf(*cell->gameObject());
    EXPECT_TRUE(rect.x >= frame.x && rect.y >= frame.y && rect.x + rect.w <= frame.x + frame.w &&
                rect.y + rect.h <= frame.y + frame.h)
        << "a grid at " << rect.x << "," << rect.y << " leaves the frame";
  }
}

engine::Node* ThreeDayIcon() {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  return home == nullptr ? nullptr : home->gameObject()->FindByName(MainLevelPageBtnBase::FuncTypeName(403));
}

TEST_F(GameTest, TheThreeDayIconOpensTheTasksWhereAClaimPaysTheShardThatLightsAGrid) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  // The login's last answers and pushes may still be on their way on a loaded machine.
  game.WaitForAnswers();
  game.Step(60);
  game.WaitFor([] { return ThreeDayIcon() != nullptr && ThreeDayIcon()->ActiveInHierarchy(); }, "the three-day icon");
  game.TapNode(*ThreeDayIcon());
  game.WaitFor([] { return UISys::Mgr().GetWindow<ThreeDayActUI>() != nullptr; }, "the three-day window");
  game.Step(20);
  auto* page = UISys::Mgr().GetWindow<ThreeDayActUI>()->PageMgr()->GetChildPage<ThreeDayActTaskPage>();
  ASSERT_NE(page, nullptr);
  game.Screenshot("threeday-game-tasks");
  ASSERT_EQ(page->Cells().size(), 16u);
  ExpectBoardInsideItsFrame(*page);

  // The daily tab lists the claimable task 1 first; its claim pays two shards.
  const uint32_t before = CurPlayerData()->GetItemNum(kThreeDayShard);
  auto* list = page->PageMgr()->GetChildPage<ThreeDayActTaskListPage>();
  ASSERT_TRUE(list != nullptr && !list->Rows().empty());
  ASSERT_EQ(list->Rows()[0]->Info()->GetTaskID(), 1);
  engine::Node* claim = list->Rows()[0]->gameObject()->FindByName("m_btnGet");
  ASSERT_NE(claim, nullptr);
  game.TapNode(*claim);
  game.WaitFor([before] { return CurPlayerData()->GetItemNum(kThreeDayShard) == before + 2; }, "the task's shards");
  game.WaitFor([] { return ThreeDayDataMgr::Instance().GetTaskDataByTaskID(1)->IsGetAward == 1; }, "task 1 claimed");
  game.Step(30);
  game.Screenshot("threeday-game-claimed");
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Step(10);

  // Grid 1 now shows its hint; a tap lights it for one shard.
  ThreeDayTaskLianXianItem& grid = *page->Cells()[0];
  game.WaitFor([&grid] { return grid.Tips()->ActiveSelf(); }, "the grid's hint");
  game.TapNode(*grid.gameObject()->FindByName("m_btnIcon"));
  game.WaitFor([] { return ThreeDayDataMgr::Instance().IsConnectGridLight(1); }, "grid 1 lit");
  EXPECT_EQ(CurPlayerData()->GetItemNum(kThreeDayShard), before + 1);
  game.Step(30);
  EXPECT_FALSE(grid.Tips()->ActiveSelf());
  game.Screenshot("threeday-game-lit");
}

}  // namespace
}  // namespace LumoGame::testing
