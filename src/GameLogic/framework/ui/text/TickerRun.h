#pragma once

// The run of a ticker's line across its strip: the whole line comes in from beyond the strip's right edge and
// goes out past its left edge, so that no letter of it is seen cut when it appears or when the next line takes
// its place.

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

// The x of a one-line text's centre (the text centred on its node) at the start and at the end of its run.
struct TickerRun {
  float beginX = 0;
  float endX = 0;
  // The distance the line travels: its width and the span between the two edges.
  float Distance() const { return beginX - endX; }
};

// The line's left end starts at `rightEdge` and its right end stops at `leftEdge`, both in the strip's local x.
inline TickerRun TickerRunOf(float textWidth, float rightEdge, float leftEdge) {
  return {.beginX = rightEdge + textWidth / 2, .endX = leftEdge - textWidth / 2};
}

// Puts the text, centred on its node in the middle of the strip, at the start of its run and moves it to the end
// at `speed` units a second, by its anchored place, which its rectangle keeps when it is laid out again (a moved
// transform alone goes back to that place then); answers the seconds the run takes. Cancelling the tweens of the
// text's node stops it.
float StartTickerRun(engine::ui::Text& text, float rightEdge, float leftEdge, float speed);

}  // namespace LumoGame
