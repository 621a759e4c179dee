/*
 * Places a one-line text just beyond the right edge of its strip and tweens its anchored x until
 * it is just past the left edge, keeping its y.
 */
#include "GameLogic/framework/ui/text/TickerRun.h"

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"

namespace LumoGame {

float StartTickerRun(engine::ui::Text& text, float rightEdge, float leftEdge, float speed) {
  const TickerRun run = TickerRunOf(text.PreferredWidth(), rightEdge, leftEdge);
  engine::Node& node = text.GetNode();
  engine::ui::RectTransform* rect = &engine::ui::RectTransform::Of(node);
  const float y = rect->AnchoredPosition().y;
  rect->SetAnchoredPosition({run.beginX, y});
  // A text 200 wide between edges 150 and -150 runs from 250 to -250, so at speed 100 it takes 5
  // seconds.
  const float seconds = run.Distance() / speed;
  engine::Tween::Value(&node, run.beginX, run.endX, seconds,
                       {&node, [rect, y](float x) { rect->SetAnchoredPosition({x, y}); }});
  return seconds;
}

}  // namespace LumoGame
