// The hero road window over sample pushes: the empty window before any push, a level's earned value against its
// cap (a cap of 0 leaves the bar empty), today's value, and a toggle set from the data without asking the server.

#include <gtest/gtest.h>

#include <string_view>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IXiaKeRoadUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/modes/xiakeroad/XiaKeRoadDataMgr.h"
#include "GameLogic/modes/xiakeroad/XiaKeRoadUI.h"
#include "XiaKeRoadSamples.h"

namespace LumoGame {
namespace {

std::string TextAt(UIWindow& window, std::string_view path) {
  engine::Node* node = window.gameObject()->Find(path);
  auto* text = node == nullptr ? nullptr : node->GetComponent<engine::ui::Text>();
  return text == nullptr ? std::string("<none>") : text->GetText();
}

class XiaKeRoadWindowTest : public testing::UITest {
 protected:
  // The data manager and the current player outlive a test, so both are reset here; otherwise the
  // empty-window test would depend on which test ran before it.
  void TearDown() override {
    XiaKeRoadDataMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
  XiaKeRoadUI* Open() {
    // The window opens through the event, then needs some frames before it can be looked up, so
    // callers check the pointer for null first.
    GameEvent::Get<IXiaKeRoadUI>()->OnShowXiaKeRoadUI();
    driver.Step(6);
    return mgr().GetWindow<XiaKeRoadUI>();
  }
};

TEST_F(XiaKeRoadWindowTest, BeforeAnyPushTheWindowIsEmptyWithTheToggleOff) {
  XiaKeRoadUI* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->RoadItems().empty());
  // Both numbers are 0 because the daily limit, like the levels, comes from the config push.
  EXPECT_EQ(TextAt(*window, "BottomNode/m_textTodayVal"), "Earned today: 0/0");
  EXPECT_FALSE(window->ToggleOn());
}

TEST_F(XiaKeRoadWindowTest, EachLevelShowsItsEarnedValueAgainstItsCap) {
  testing::FillHeroRoad(true);
  XiaKeRoadUI* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->RoadItems().size(), 3u);
  EXPECT_TRUE(window->RoadItems()[0]->DescText().starts_with("Bamboo road·")) << window->RoadItems()[0]->DescText();
  EXPECT_TRUE(window->RoadItems()[0]->DescText().ends_with(": 10 hero value a pass"));
  EXPECT_EQ(window->RoadItems()[0]->ProgressText(), "20/50");
  // 20 earned of a cap of 50 gives 20 / 50 = 0.4.
  EXPECT_FLOAT_EQ(window->RoadItems()[0]->SliderValue(), 0.4f);
  // Level 1012 is in the config but has no entry in the value list, so the row still appears and
  // counts from 0.
  EXPECT_EQ(window->RoadItems()[1]->ProgressText(), "0/60") << "no value earned there yet";
  EXPECT_FLOAT_EQ(window->RoadItems()[1]->SliderValue(), 0.0f);
  EXPECT_EQ(window->RoadItems()[2]->ProgressText(), "5/0");
  EXPECT_FLOAT_EQ(window->RoadItems()[2]->SliderValue(), 0.0f) << "a level without a cap";
  EXPECT_EQ(TextAt(*window, "BottomNode/m_textTodayVal"), "Earned today: 25/100");
  EXPECT_TRUE(window->ToggleOn());

  testing::FillHeroRoad(false);  // the next push turns it off, and the window follows
  driver.Step(2);
  EXPECT_FALSE(window->ToggleOn());
}

TEST_F(XiaKeRoadWindowTest, APushBeforeTheRoleExistsIsKeptWithoutTellingTheWindows) {
  XiaKeRoadUI* window = Open();
  ASSERT_NE(window, nullptr);
  DropCurPlayerData();
  // The data is pushed directly because FillHeroRoad would create the player again, and this case
  // needs a push with no role while the window is open.
  XiaKeRoadDataMgr::Instance().UpdateXiaKeRoldData(testing::HeroRoadData(true));
  driver.Step(2);
  EXPECT_TRUE(XiaKeRoadDataMgr::Instance().IsSetXiaKe());
  EXPECT_FALSE(window->ToggleOn());
}

}  // namespace
}  // namespace LumoGame
