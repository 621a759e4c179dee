// The first-pass window of a team-boss level: its long title stands inside its plate, and each award's name is
// drawn whole inside the award row that scrolls it.

#include <gtest/gtest.h>

#include "../../FeatureTables.h"
#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "../../windows/WindowTableSupport.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/modes/teamboss/FirstPassLevelUI.h"
#include "TeamBossSamples.h"

namespace LumoGame {
namespace {

// Puts one sample level's award state in the shared ExperiencHellDataMgr and the current player,
// opens the window on it and measures the laid-out rectangles. Both outlive a test, so the
// destructor clears them for the next one.
class FirstPassLevelUITest : public testing::UITest {
 protected:
  ~FirstPassLevelUITest() override {
    ExperiencHellDataMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }

  // A missing path is recorded as a failure and yields an empty rectangle; ASSERT_NE can't be used
  // here, as it needs a function returning void.
  engine::Rect RectOf(engine::Node& root, std::string_view path) {
    engine::Node* node = root.Find(path);
    EXPECT_NE(node, nullptr) << path;
    return node == nullptr ? engine::Rect{} : engine::ui::RectTransform::Of(*node).WorldRect();
  }
};

TEST_F(FirstPassLevelUITest, TheTitleKeepsClearOfItsPlatesEndsAndEveryAwardNameShowsWhole) {
  test::LoadBuiltLevelTables();
  window_table::SampleRole();
  // Progress is written through CurPlayerData(), so the role has to exist first. One win leaves
  // kWarlordsFirst won and the next level open but unwon.
  testing::FillTeamBossProgress(1, false);
  testing::FillTeamBossAwards({testing::Claims(testing::kWarlordsFirst, false, false)},
                              {testing::WorldPass(testing::kWarlordsFirst, false)});
  mgr().ShowWindowAsync<FirstPassLevelUI>([](FirstPassLevelUI* window) { window->Init(testing::kWarlordsFirst); });
  driver.Step(12);
  auto* window = mgr().GetWindow<FirstPassLevelUI>();
  ASSERT_NE(window, nullptr);
  engine::Node& root = *window->gameObject();

  const auto titles = testing::ShownTexts(root, "m_textTitle");
  // The checks below read only titles[0], so exactly one title may be showing.
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0]->GetText(), "Bandit warlords: first pass");
  const engine::Rect plate = engine::ui::RectTransform::Of(*titles[0]->GetNode().Parent()).WorldRect();
  const auto [left, right] = testing::DrawnSpan(*titles[0]);
  // A plate at x 100 and 400 wide would allow text from 124 to 476.
  constexpr float kPlateEnd = 24;  // the plate's rounded ends
  EXPECT_GE(left, plate.x + kPlateEnd);
  EXPECT_LE(right, plate.x + plate.w - kPlateEnd);

  for (const char* row : {"m_scrollFirstAward", "m_scrollCommAward"}) {
    const engine::Rect shown = RectOf(root, row);
    const auto names = root.Find(row)->GetComponentsInChildren<engine::ui::Text>(false);
    // With no names the loop below would run zero times and the row would pass unchecked.
    ASSERT_FALSE(names.empty()) << row;
    for (const engine::ui::Text* name : names) {
      const engine::Rect drawn = engine::ui::RectTransform::Of(name->GetNode()).WorldRect();
      EXPECT_TRUE(testing::RectHolds(shown, drawn))
          << row << ": " << name->GetText() << " " << drawn.x << "," << drawn.y << " " << drawn.w << "x" << drawn.h
          << " in " << shown.x << "," << shown.y << " " << shown.w << "x" << shown.h;
    }
  }
}

}  // namespace
}  // namespace LumoGame
