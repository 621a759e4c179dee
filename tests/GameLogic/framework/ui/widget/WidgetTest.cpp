/*
 * Checks the widgets by their outcome: the order of a button's events, whether an image takes a
 * hit, where layouts put their children and how far a background is scaled. Each case builds its
 * own nodes, then drives them by pointer input and world steps or by calling the layout directly.
 * The screen size is shared between cases, so the one that changes it sets it again at its end.
 */
#include <gtest/gtest.h>

#include "Engine/core/Time.h"
#include "Engine/ui/UiTest.h"
#include "GameLogic/framework/ui/widget/CircleLayoutGroup.h"
#include "GameLogic/framework/ui/widget/UIBackgroundImageStretch.h"
#include "GameLogic/framework/ui/widget/ZavButton.h"
#include "GameLogic/framework/ui/widget/ZavImage.h"

namespace LumoGame {
namespace {

using engine::ui::PointerPhase;

class WidgetTest : public engine::ui::testing::UiTest {
 protected:
  // Steps until `seconds` of unscaled time have passed.
  void Hold(double seconds) {
    // The end is fixed before the first step, so a hold may overrun by up to a frame; thresholds
    // under test need more margin than that.
    double end = engine::Time::UnscaledTime() + seconds;
    while (engine::Time::UnscaledTime() < end) world.Step();
  }
  // Listeners append here as they fire, so a comparison checks order as well as presence.
  std::vector<std::string> events;
};

TEST_F(WidgetTest, ALongPressDoesNotAlsoClick) {
  engine::Node& node = Make("button");
  node.AddComponent<ZavImage>();
  auto& button = node.AddComponent<ZavButton>();
  // The two presses lie on either side of this: 0.6 seconds passes it and 0.2 does not. Start and
  // cancel come with both, so only "long" tells that the threshold was reached.
  button.durationThreshold = 0.5f;
  auto note = [this](const char* what) { return lumo::Callback<void()>([this, what] { events.push_back(what); }); };
  button.onLongPressStart().AddListener(note("start"));
  button.onLongPress().AddListener(note("long"));
  button.onLongPressCancel().AddListener(note("cancel"));
  button.onClick().AddListener(note("click"));
  auto& input = engine::ui::EventSystem::Current();
  world.Step();

  input.Pointer(0, PointerPhase::Down, Screen({0, 0}));
  Hold(0.6);
  input.Pointer(0, PointerPhase::Up, Screen({0, 0}));
  EXPECT_EQ(events, (std::vector<std::string>{"start", "long", "cancel"}));

  events.clear();
  input.Pointer(0, PointerPhase::Down, Screen({0, 0}));
  Hold(0.2);
  input.Pointer(0, PointerPhase::Up, Screen({0, 0}));
  EXPECT_EQ(events, (std::vector<std::string>{"start", "cancel", "click"}));
}

TEST_F(WidgetTest, APolygonLimitsWhereAnImageTakesHits) {
  engine::Node& node = Make("diamond", nullptr, {100, 100});
  auto& image = node.AddComponent<ZavImage>();
  node.AddComponent<UIPolygonCollider>().points = {{0, 50}, {50, 0}, {0, -50}, {-50, 0}};
  canvas->Prepare(true);
  auto screen = [&](engine::Vec2 p) {
    engine::Vec2 w = Screen(p);
    // Raycast takes points measured from the bottom, while Screen gives them from the top. On a
    // screen 1334 high, y 600 becomes 734.
    return engine::Vec2(w.x, static_cast<float>(engine::ui::UiScreen::Size().y) - w.y);  // y up
  };
  EXPECT_TRUE(image.Raycast(screen({0, 0})));
  // The diamond holds points whose |x| + |y| is at most 50. Here the sum is 90, though each
  // coordinate alone is within the half-width of 50.
  EXPECT_FALSE(image.Raycast(screen({45, 45})));  // inside the rectangle, outside the diamond
}

TEST_F(WidgetTest, LayoutsOnACircleAndInASortedColumn) {
  engine::Node& ring = Make("ring");
  for (int i = 0; i < 4; ++i) Make("c" + std::to_string(i), &ring, {10, 10});
  auto& circle = ring.AddComponent<CircleLayoutGroup>();
  circle.m_radius = 100;
  circle.m_direction = CircleLayoutGroup::Direction::Left;
  circle.Reposition();
  // Four children stand 90 degrees apart. The first is at the top and the rest follow
  // counterclockwise: left, bottom, right.
  std::vector<engine::Vec2> want = {{0, 100}, {-100, 0}, {0, -100}, {100, 0}};
  for (size_t i = 0; i < want.size(); ++i) {
    engine::Vec3 p = ring.GetTransform().GetChild(i)->LocalPosition();
    EXPECT_NEAR(p.x, want[i].x, 1e-3) << i;
    EXPECT_NEAR(p.y, want[i].y, 1e-3) << i;
  }

  engine::Node& column = Make("column", nullptr, {50, 10});
  // b is made before a, yet must end up below it: a at 0, b at -20 after a's height, and the
  // column 20 + 30 = 50 high.
  engine::Node& b = Make("b", &column, {40, 30});
  engine::Node& a = Make("a", &column, {40, 20});
  auto& sorting = column.AddComponent<UISimpleSorting>();
  sorting.ForceSorting();
  EXPECT_EQ(engine::ui::RectTransform::Of(a).AnchoredPosition(), engine::Vec2(0, 0));
  EXPECT_EQ(engine::ui::RectTransform::Of(b).AnchoredPosition(), engine::Vec2(0, -20));
  EXPECT_EQ(engine::ui::RectTransform::Of(column).SizeDelta(), engine::Vec2(50, 50));
  engine::ui::RectTransform::Of(a).SetSizeDelta({40, 25});
  sorting.UpdateSorting();
  EXPECT_EQ(engine::ui::RectTransform::Of(b).AnchoredPosition(), engine::Vec2(0, -25));
}

TEST_F(WidgetTest, ABackgroundGrowsToCoverATallScreen) {
  engine::ui::UiScreen::SetSize({1080, 2400});
  engine::Node& node = Make("bg");
  node.AddComponent<UIBackgroundImageStretch>();
  world.Step();
  // 2400 / 1080 is 2.222, which is 1.25 times 16 / 9.
  EXPECT_NEAR(node.GetTransform().LocalScale().x, 1.25f, 1e-4);
  engine::ui::UiScreen::SetSize({750, 1334});
}

}  // namespace
}  // namespace LumoGame
