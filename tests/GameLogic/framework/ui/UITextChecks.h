#pragma once

// Checks of how texts are drawn in a window: whole inside their own boxes, found by their node's name.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/testing/UiDriver.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UiCommon.h"

namespace LumoGame::testing {

// Whether a text's drawn block, after its best fit and wrapping, lies within its own rectangle.
inline bool TextFitsItsRect(const engine::ui::Text& text) {
  const engine::Vec2 size = engine::ui::RectTransform::Of(text.GetNode()).Size();
  const engine::Vec2 drawn = text.Layout().size;
  return drawn.x <= size.x + 0.5f && drawn.y <= size.y + 0.5f;
}

// Whether a rectangle lies wholly inside another.
inline bool RectHolds(const engine::Rect& outer, const engine::Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The screen span (left, right) of a one-line text's letters as drawn, which its alignment places in its box.
inline std::pair<float, float> DrawnSpan(const engine::ui::Text& text) {
  const auto& rect = engine::ui::RectTransform::Of(text.GetNode());
  const engine::Rect local = rect.GetRect();
  const engine::Rect world = rect.WorldRect();
  const auto& glyphs = text.Layout().glyphs;
  if (glyphs.empty() || local.w <= 0) return {world.x, world.x};
  const float scale = world.w / local.w;
  const float left = glyphs.front().pen.x - local.x;
  const float right = glyphs.back().pen.x + glyphs.back().advance - local.x;
  return {world.x + left * scale, world.x + right * scale};
}

// A ticker's line crosses its strip whole: laid out on one line with every letter, it comes in from beyond the
// strip's right edge and, before the next line or pass takes its place, goes out past the left one. Steps the driver
// through the pass that has just begun, at most `frames` frames and one.
inline void ExpectTheWholeLineCrosses(engine::testing::UiDriver& driver, const engine::ui::Text& text,
                                      engine::Node& strip, int frames) {
  constexpr float kFrameSlack = 5;  // what a line moves in a frame or two
  const std::string line = text.GetText();
  const engine::ui::TextLayout& layout = text.Layout();
  EXPECT_EQ(layout.lines.size(), 1u) << line;
  const auto letters = std::count_if(line.begin(), line.end(), [](char c) { return c != ' '; });
  const auto laid =
      std::count_if(layout.glyphs.begin(), layout.glyphs.end(), [](const auto& g) { return g.c != U' '; });
  EXPECT_EQ(laid, letters) << line << " loses letters";
  const engine::Rect frame = engine::ui::RectTransform::Of(strip).WorldRect();
  driver.Step();  // where the line was put shows in its rectangle from the next frame on
  const std::pair<float, float> first = DrawnSpan(text);
  std::pair<float, float> last = first;
  for (int i = 0; i < frames; ++i) {
    driver.Step();
    const std::pair<float, float> span = DrawnSpan(text);
    if (span.first > last.first + kFrameSlack) break;  // back at the start: the pass is over
    last = span;
  }
  EXPECT_GE(first.first, frame.x + frame.w - kFrameSlack) << line << " comes in already cut by its strip";
  EXPECT_LE(last.second, frame.x + kFrameSlack) << line << " is still cut by its strip when it goes";
}

// Two one-line texts side by side as a player reads them: with no space where their letters touch, one space where
// the gap between them is about as wide as one, and a wide gap shown as three spaces.
inline std::string ReadSideBySide(const engine::ui::Text& first, const engine::ui::Text& second) {
  const float gap = DrawnSpan(second).first - DrawnSpan(first).second;
  const float size = static_cast<float>(first.FontSize());
  const char* between = gap < size / 5 ? "" : gap <= size / 2 ? " " : "   ";
  return first.GetText() + between + second.GetText();
}

// The shown texts under a node whose own node has this name.
inline std::vector<engine::ui::Text*> ShownTexts(const engine::Node& root, std::string_view name) {
  std::vector<engine::ui::Text*> texts = root.GetComponentsInChildren<engine::ui::Text>(false);
  std::erase_if(texts, [&](const engine::ui::Text* text) { return text->GetNode().Name() != name; });
  return texts;
}

// The shown pictures of a window's currency bar, by name, that come closer than a few units to the screen's sides,
// where the top bar's frame runs, or to `left` (the right end of what stands before the bar in the top bar: the
// title's letters, a help button).
inline std::vector<std::string> CurrencyPicturesOutOfPlace(const engine::Node& bar, float left) {
  constexpr float kMargin = 6;
  std::vector<std::string> out;
  left += kMargin;
  const float width = static_cast<float>(engine::ui::UiScreen::Size().x) - kMargin;
  for (auto* image : bar.GetComponentsInChildren<engine::ui::Image>(false)) {
    if (image->GetSprite() == nullptr || image->GetColor().a <= 0.02f) continue;
    const engine::Rect rect = engine::ui::RectTransform::Of(image->GetNode()).WorldRect();
    if (rect.x < left - 0.5f || rect.x + rect.w > width + 0.5f) out.push_back(image->GetNode().Name());
  }
  return out;
}

}  // namespace LumoGame::testing
