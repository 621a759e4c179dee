/*
 * The test places three children at known distances from the view's centre and checks the scale
 * reported for each. The callback is set before Init because the scales are read straight after
 * it, with no scrolling or frame between.
 */
#include "GameLogic/framework/commonui/UIScrollScale.h"

#include <gtest/gtest.h>

#include <map>

#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/UiTest.h"

namespace LumoGame {
namespace {

class UIScrollScaleTest : public engine::ui::testing::UiTest {};

TEST_F(UIScrollScaleTest, ChildrenScaleWithTheirDistanceFromTheCentre) {
  engine::Node& view = Make("view", nullptr, {300, 100});
  auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
  engine::Node& content = Make("content", &view, {600, 100});
  scroll.SetContent(&engine::ui::RectTransform::Of(content));
  std::map<std::string, float> scales;
  for (auto [name, x] : {std::pair{"left", -50.0f}, {"middle", 0.0f}, {"far", 150.0f}}) {
    engine::ui::RectTransform::Of(Make(name, &content, {40, 40})).SetAnchoredPosition({x, 0});
  }
  UIScrollScale aid;
  aid.SetCallback([&scales](engine::ui::RectTransform& child, float scale) { scales[child.GetNode().Name()] = scale; });
  aid.Init(scroll, 1.2f, 0.8f, 100);
  EXPECT_NEAR(scales["middle"], 1.2f, 1e-4);
  // 50 is half of the 100 range, so the scale is half way from 1.2 to 0.8, which is 1.0.
  EXPECT_NEAR(scales["left"], 1.0f, 1e-4);
  EXPECT_NEAR(scales["far"], 0.8f, 1e-4);  // beyond the range: the border scale
}

}  // namespace
}  // namespace LumoGame
