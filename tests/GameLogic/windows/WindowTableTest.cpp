// Every window class, opened with sample data the way the game opens it. A row fails on a missing node (the
// window's binding throws), a missing sprite (the template does not build) or a missing text id (a label reads
// "id:"), and saves its screenshot as build/screens/<row>.png.
//
// The rows live in the row files beside this one (`*WindowRows.cpp`), one per group of feature folders, each
// folder's rows in one file whose head comment lists its folders. A feature adds its rows to the file that holds
// its folder; a new feature folder may add a row file of its own, which registers its rows (`WindowRowFile`) and
// includes only the headers they use. Helpers that rows of several files share live in WindowTableSupport.h.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../activities/celebration/CelebrationSamples.h"
#include "../activities/collection/CollectionSamples.h"
#include "../activities/lottery/ThreeDaySamples.h"
#include "../activities/lottery/WheelLotterySamples.h"
#include "../commerce/groupbuy/GroupBuySamples.h"
#include "../framework/ui/ListScrollProbe.h"
#include "../framework/ui/TextLayoutProbe.h"
#include "../growth/horse/GrowthSamples.h"
#include "../modes/mijing/MiJingSamples.h"
#include "../modes/xiandao/XianDaoSamples.h"
#include "../social/head/HeadSamples.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/community/CommunityDataMgr.h"
#include "GameLogic/framework/commonui/TipUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/growth/jingmai/JingMaiSys.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/social/team/TeamSys.h"
#include "WindowTableSupport.h"

namespace LumoGame::window_table {
namespace {

// The rows are drawn in the packaged client's area, whose prices read as the development server gives them.
class WindowTableTest : public testing::UITest, public ::testing::WithParamInterface<WindowRow> {
 protected:
  testing::AreaScope area{LocalAreaType::US};
};

TEST_P(WindowTableTest, OpensWithSampleDataAndEveryTextResolved) {
  const WindowRow& row = GetParam();
  PrepareRowOpening();
  row.open(mgr());
  driver.Step(row.frames);
  UIWindow* window = mgr().GetUIWindowByType(row.window);
  ASSERT_NE(window, nullptr) << row.window << " did not open";
  ASSERT_TRUE(window->IsCreated());
  EXPECT_TRUE(window->Visible());
  for (auto* text : window->gameObject()->GetComponentsInChildren<engine::ui::Text>(true)) {
    EXPECT_FALSE(text->GetText().starts_with("id:"))
        << row.window << ": " << text->GetNode().Name() << " shows a missing text: " << text->GetText();
    // One currency sign: the area pays in dollars, as the shop's packs read.
    const bool shown = text->GetNode().ActiveInHierarchy();
    EXPECT_FALSE(shown && (text->GetText().find("\u00a5") != std::string::npos ||
                           text->GetText().find("\uffe5") != std::string::npos))
        << row.window << ": " << text->GetNode().Name() << " reads a yuan price: " << text->GetText();
  }
  // A window's own backdrop either dims what lies under it or hides it: one nearly opaque lets the screen under it
  // show through faintly, which reads as unfinished.
  if (const auto* backdrop = window->gameObject()->GetComponent<engine::ui::Image>()) {
    const float alpha = backdrop->GetColor().a;
    EXPECT_FALSE(alpha >= 0.75f && alpha < 1.f) << row.window << ": a backdrop of alpha " << alpha << " shows through";
  }
  // Windows that ask the server on opening find none here; its "not connected" tip would cover the window.
  if (row.window != std::string_view("TipUI")) mgr().CloseWindow<TipUI>();
  driver.Step();
  driver.Screenshot(row.screenshot);
  // What the screenshot shows is read whole: no letter past the screen's edge, no label crowding its button.
  if (UIWindow* shown = mgr().GetUIWindowByType(row.window); shown != nullptr && shown->gameObject() != nullptr) {
    for (const std::string& fault : testing::TextsCutOrCrowded(*shown->gameObject())) {
      ADD_FAILURE() << row.window << ": " << fault;
    }
  }
  // A list longer than its view follows a finger and the wheel, and lies over none of the window's buttons.
  const testing::ListScrollHost host{[this] { driver.Step(); },
                                     [this](const engine::Node& node) { return driver.WindowPoint(node); }};
  if (UIWindow* shown = mgr().GetUIWindowByType(row.window); shown != nullptr && shown->gameObject() != nullptr) {
    for (const std::string& fault : testing::ButtonsUnderAList(*shown->gameObject(), host.windowPoint)) {
      ADD_FAILURE() << row.window << ": " << fault;
    }
    for (const std::string& fault : testing::ListsThatDoNotScroll(*shown->gameObject(), host)) {
      ADD_FAILURE() << row.window << ": " << fault;
    }
  }
  testing::ClearGrowthSamples();  // also drops the role
  testing::ClearCollectionSamples();
  testing::ClearWheelLotterySamples();
  testing::ClearThreeDaySamples();
  testing::ClearXianDaoRun();
  testing::ClearRoadSamples();
  testing::ClearCelebrationSamples();
  testing::ClearGroupBuySamples();
  testing::ClearHeadSamples();  // also closes the features a row opened
  SelectChapterDataMgr::Instance().OnRoleLogout();
  // What the rows' role leaves in the managers that a logout clears: the invitations (whose timers would end them in
  // a later test), the community's entries and the meridians.
  TeamSys::Instance().OnRoleLogout();
  CommunityDataMgr::Instance().OnRoleLogout();
  JingMaiSys::Instance().OnRoleLogout();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTableTest, ::testing::ValuesIn(AllRows()), [](const auto& info) {
  // One row per screenshot: a window may be shown in more than one state.
  std::string name = info.param.screenshot;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

}  // namespace
}  // namespace LumoGame::window_table
