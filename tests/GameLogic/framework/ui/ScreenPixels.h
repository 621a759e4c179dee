#pragma once

// What a player sees of a window's pixels: the colour a screenshot shows on a node, and whether a picture draws
// anything inside its plate.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Engine/render/Color.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UiCommon.h"
#include "UITestSupport.h"

namespace LumoGame::testing {

// The colour a screenshot of the screen's size shows at a point of a node's rectangle, given as fractions of its
// width and height from its lower-left corner.
inline engine::Color ShownColour(const engine::Texture& shot, engine::Node& node, glm::vec2 at) {
  const engine::Rect rect = engine::ui::RectTransform::Of(node).WorldRect();
  const float height = static_cast<float>(engine::ui::UiScreen::Size().y);
  const int x = std::clamp(static_cast<int>(rect.x + rect.w * at.x), 0, shot.Width() - 1);
  const int y = std::clamp(static_cast<int>(height - (rect.y + rect.h * at.y)), 0, shot.Height() - 1);
  return engine::FromColor32(shot.Pixel(x, y));
}

// Whether a picture draws something inside its plate: along its middle row, within the middle half, two opaque
// pixels differ clearly. A plate filled from top to bottom with one gradient is the same along any row.
inline bool DrawsInsideItsPlate(const engine::Sprite& sprite) {
  const engine::RectI& region = sprite.region;
  const int y = region.y + region.h / 2;
  const engine::Color32 first = sprite.texture->Pixel(region.x + region.w / 4, y);
  for (int x = region.x + region.w / 4; x < region.x + region.w * 3 / 4; ++x) {
    const engine::Color32 p = sprite.texture->Pixel(x, y);
    const int apart = std::abs(p.r - first.r) + std::abs(p.g - first.g) + std::abs(p.b - first.b);
    if (p.a > 200 && apart > 90) return true;
  }
  return false;
}

// A button's label reads on the face the screenshot shows beside it, left of the label's middle: a dark mark on a
// dark face looks like a button that cannot be pressed.
inline void ExpectTheLabelReadsOnItsFace(const engine::Texture& shot, engine::Node& button) {
  const auto* label = button.GetComponentInChildren<engine::ui::Text>();
  ASSERT_NE(label, nullptr) << button.Name() << " has no label";
  const engine::Color face = ShownColour(shot, button, {0.2f, 0.5f});
  EXPECT_GE(Contrast(label->GetColor(), face), 3.f)
      << button.Name() << "'s \"" << label->GetText() << "\" does not stand out from its face";
}

}  // namespace LumoGame::testing
