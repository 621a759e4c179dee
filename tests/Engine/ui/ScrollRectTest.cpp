#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/ui/ScrollRect.h"
#include "UiTest.h"

namespace engine::ui {
namespace {

using testing::UiTest;

class ScrollRectTest : public UiTest {
 protected:
  // A view of 400 x 600 with content 400 x 2000, anchored at the top.
  ScrollRect& MakeView(const std::string& name, Node* parent, Vec2 viewSize, Vec2 contentSize) {
    Node& view = MakeImage(name, parent, viewSize).GetNode();
    view.AddComponent<RectMask2D>();
    auto& scroll = view.AddComponent<ScrollRect>();
    auto& content = RectTransform::Of(Make(name + "Content", &view, contentSize));
    content.SetAnchors({0, 1}, {0, 1});
    content.SetPivot({0, 1});
    scroll.SetContent(&content);
    return scroll;
  }
  // A sideways strip in the top-left corner of a view's content, moving `step` for a step of the wheel.
  ScrollRect& MakeStrip(const std::string& name, ScrollRect& in, Vec2 viewSize, Vec2 contentSize, float step) {
    auto& strip = MakeView(name, &in.Content()->GetNode(), viewSize, contentSize);
    RectTransform::Of(strip.GetNode()).SetAnchors({0, 1}, {0, 1});
    RectTransform::Of(strip.GetNode()).SetPivot({0, 1});
    strip.SetVertical(false);
    strip.SetScrollSensitivity(step);
    return strip;
  }
};

TEST_F(ScrollRectTest, InertiaCarriesAFlingAndTheElasticEdgeReturns) {
  auto& scroll = MakeView("list", nullptr, {400, 600}, {400, 2000});
  scroll.SetHorizontal(false);
  RectTransform& content = *scroll.Content();
  Drag(Screen({0, -200}), Screen({0, 200}), 5);  // up 400 in five frames: fast
  float released = content.AnchoredPosition().y;
  EXPECT_NEAR(released, 400, 1);
  EXPECT_GT(scroll.Velocity().y, 1000);
  world.Step(30);
  EXPECT_GT(content.AnchoredPosition().y, released + 100);  // coasted on
  world.Step(600);
  EXPECT_EQ(scroll.Velocity(), Vec2(0, 0));
  EXPECT_NEAR(content.AnchoredPosition().y, 1400, 0.5f);  // came back to the bottom edge: 2000 - 600
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-3f);
  scroll.SetVerticalNormalizedPosition(1);
  EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.01f);
}

TEST_F(ScrollRectTest, ClampedViewsNeverPassTheirEdgesAndTheWheelScrolls) {
  auto& scroll = MakeView("list", nullptr, {400, 600}, {400, 2000});
  scroll.SetMovementType(ScrollRect::MovementType::Clamped);
  scroll.SetHorizontal(false);
  scroll.SetScrollSensitivity(50);
  RectTransform& content = *scroll.Content();
  Drag(Screen({0, 100}), Screen({0, -200}), 5);  // pulled down past the top
  EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.01f);
  EventSystem::Current().Scroll(Screen({0, 0}), {0, -2});  // wheel down: content moves up
  EXPECT_NEAR(content.AnchoredPosition().y, 100, 0.01f);
  EventSystem::Current().Scroll(Screen({0, 0}), {0, 10});
  EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.01f);
}

TEST_F(ScrollRectTest, NestedViewsPassDragsAlongTheOtherAxisToTheParent) {
  auto& pages = MakeView("pages", nullptr, {400, 600}, {1200, 600});
  pages.SetVertical(false);
  auto& list = MakeView("list", &pages.Content()->GetNode(), {400, 600}, {400, 2000});
  RectTransform::Of(list.GetNode()).SetAnchors({0, 1}, {0, 1});
  RectTransform::Of(list.GetNode()).SetPivot({0, 1});
  list.SetHorizontal(false);

  Drag(Screen({100, 0}), Screen({-100, 0}), 5);  // sideways: the pages move
  EXPECT_NEAR(pages.Content()->AnchoredPosition().x, -200, 1);
  EXPECT_NEAR(list.Content()->AnchoredPosition().y, 0, 0.01f);
  pages.StopMovement();
  float pagesX = pages.Content()->AnchoredPosition().x;

  Drag(Screen({-150, -100}), Screen({-150, 100}), 5);  // upwards on the list: the list moves
  EXPECT_NEAR(list.Content()->AnchoredPosition().y, 200, 1);
  EXPECT_NEAR(pages.Content()->AnchoredPosition().x, pagesX, 0.01f);
}

// A list whose rows hold sideways strips: the wheel over a strip moves the list, and a strip alone still takes it.
TEST_F(ScrollRectTest, AnUpAndDownWheelOverASidewaysStripMovesTheListAroundIt) {
  auto& list = MakeView("list", nullptr, {400, 600}, {400, 2000});
  list.SetHorizontal(false);
  list.SetScrollSensitivity(50);
  auto& strip = MakeStrip("strip", list, {400, 150}, {1200, 150}, 50);
  world.Step();

  EventSystem::Current().Scroll(Screen({0, 250}), {0, -2});  // over the strip, a step towards the player
  EXPECT_NEAR(list.Content()->AnchoredPosition().y, 100, 0.01f);
  EXPECT_NEAR(strip.Content()->AnchoredPosition().x, 0, 0.01f);

  auto& alone = MakeView("alone", nullptr, {400, 150}, {1200, 150});
  alone.SetVertical(false);
  alone.SetScrollSensitivity(50);
  world.Step();
  // Down and right both go on towards the strip's end, and up and left back, as in an up-and-down list.
  const struct {
    Vec2 wheel;
    float x;
  } steps[] = {{{0, -2}, -100}, {{2, 0}, -200}, {{0, 2}, -100}, {{-2, 0}, 0}};
  for (const auto& step : steps) {
    EventSystem::Current().Scroll(Screen({0, 0}), step.wheel);
    EXPECT_NEAR(alone.Content()->AnchoredPosition().x, step.x, 0.01f) << step.wheel.x << "," << step.wheel.y;
  }
}

// The wheel turned on past either end of a long elastic list stretches it by the drag's rubber rule, never as far as
// its view, and the list springs back to that end once the wheel stops: turned a notch a frame, as a hand turns it,
// or a hundred notches within one frame.
TEST_F(ScrollRectTest, TheWheelPastAnElasticListsEndsStretchesItLessThanItsViewAndItSpringsBack) {
  const struct {
    const char* end;
    float notch;  // towards the player: on towards the list's end
    float rest;
  } ends[] = {{"the end", -1, 1400}, {"the top", 1, 0}};
  int made = 0;
  for (const auto& end : ends) {
    for (const bool aNotchAFrame : {true, false}) {
      auto& scroll = MakeView("list" + std::to_string(made++), nullptr, {400, 600}, {400, 2000});
      scroll.SetHorizontal(false);
      scroll.SetScrollSensitivity(40);
      RectTransform& content = *scroll.Content();
      world.Step();
      float furthest = 0;
      for (int i = 0; i < 100; ++i) {
        EventSystem::Current().Scroll(Screen({0, 0}), {0, end.notch});
        if (aNotchAFrame) world.Step();
        const float past = content.AnchoredPosition().y - end.rest;  // beyond the end is up, beyond the top down
        furthest = std::max(furthest, end.notch < 0 ? past : -past);
      }
      const std::string how = std::string(end.end) + (aNotchAFrame ? ", a notch a frame" : ", all at once");
      EXPECT_GT(furthest, 1) << how << ": the list stretches";
      EXPECT_LT(furthest, 0.8f * 600) << how << ": no further than the rubber band lets a drag";
      world.Step(60);
      EXPECT_NEAR(content.AnchoredPosition().y, end.rest, 0.5f) << how << ": back at its end";
      world.Destroy(scroll.GetNode());
      world.Step();
    }
  }
}

// A list shorter than its view stays where it is under the wheel, turned either way; its drag still stretches it.
TEST_F(ScrollRectTest, TheWheelLeavesAListShorterThanItsViewInPlace) {
  auto& scroll = MakeView("short", nullptr, {400, 600}, {400, 300});
  scroll.SetHorizontal(false);
  scroll.SetScrollSensitivity(40);
  RectTransform& content = *scroll.Content();
  world.Step();
  for (const float notch : {-1.0f, 1.0f}) {
    for (int i = 0; i < 10; ++i) EventSystem::Current().Scroll(Screen({0, 0}), {0, notch});
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.01f) << notch;
    world.Step();
  }
}

// A strip of whole pages that its window places leaves the wheel alone: over a page it moves nothing, and over a
// sideways row on a page only that row moves, within its ends (a clamped row).
TEST_F(ScrollRectTest, APageStripWithoutTheWheelLeavesItToTheRowUnderThePointer) {
  auto& pages = MakeView("pages", nullptr, {400, 600}, {2000, 600});
  pages.SetVertical(false);
  pages.SetWheel(false);
  pages.SetScrollSensitivity(40);
  auto& row = MakeStrip("row", pages, {400, 150}, {800, 150}, 40);
  row.SetMovementType(ScrollRect::MovementType::Clamped);
  world.Step();

  for (int i = 0; i < 40; ++i) EventSystem::Current().Scroll(Screen({0, -100}), {0, -1});  // over the page
  EXPECT_NEAR(pages.Content()->AnchoredPosition().x, 0, 0.01f);
  EXPECT_NEAR(row.Content()->AnchoredPosition().x, 0, 0.01f);
  for (int i = 0; i < 40; ++i) EventSystem::Current().Scroll(Screen({0, 250}), {0, -1});  // over the row
  EXPECT_NEAR(row.Content()->AnchoredPosition().x, -400, 0.01f) << "the row's end: 800 - 400";
  EXPECT_NEAR(pages.Content()->AnchoredPosition().x, 0, 0.01f);
}

TEST_F(ScrollRectTest, ScrollbarsFollowTheViewAndDragIt) {
  auto& scroll = MakeView("list", nullptr, {400, 600}, {400, 2400});
  scroll.SetHorizontal(false);
  scroll.SetMovementType(ScrollRect::MovementType::Clamped);
  Node& track = MakeImage("bar", nullptr, {20, 600}).GetNode();
  RectTransform::Of(track).SetAnchoredPosition({220, 0});
  Node& area = Make("area", &track);
  RectTransform::Of(area).Stretch();
  Node& handle = MakeImage("handle", &area, {0, 0}).GetNode();
  RectTransform::Of(handle).SetSizeDelta({0, 0});
  auto& bar = track.AddComponent<Scrollbar>();
  bar.SetDirection(SlideDirection::BottomToTop);
  bar.SetHandleRect(&RectTransform::Of(handle));
  scroll.SetVerticalScrollbar(&bar);
  scroll.SetVerticalNormalizedPosition(1);
  world.Step();
  EXPECT_FLOAT_EQ(bar.Size(), 0.25f);
  EXPECT_FLOAT_EQ(bar.Value(), 1);
  EXPECT_FLOAT_EQ(RectTransform::Of(handle).Size().y, 150);
  // Dragging the handle from the top to the middle of the track scrolls the content halfway.
  Drag(Screen({220, 225}), Screen({220, 0}), 5);
  EXPECT_NEAR(bar.Value(), 0.5f, 0.01f);
  EXPECT_NEAR(scroll.Content()->AnchoredPosition().y, 900, 10);
}

}  // namespace
}  // namespace engine::ui
