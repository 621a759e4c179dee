#include "TextLayoutProbe.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "Support/Format.h"

namespace LumoGame::testing {
namespace {

struct Span {
  float left = 0;
  float right = 0;
};

// The screen span of a text's letters as drawn, over all its lines; none for a text without letters.
std::optional<Span> LettersSpan(const engine::ui::Text& text) {
  const auto& glyphs = text.Layout().glyphs;
  const auto& rect = engine::ui::RectTransform::Of(text.GetNode());
  const engine::Rect local = rect.GetRect();
  if (glyphs.empty() || local.w <= 0) return std::nullopt;
  const engine::Rect world = rect.WorldRect();
  const float scale = world.w / local.w;
  float left = glyphs.front().pen.x;
  float right = left;
  for (const engine::ui::TextGlyph& glyph : glyphs) {
    if (glyph.c == U' ' || glyph.c == U'\n') continue;
    left = std::min(left, glyph.pen.x);
    right = std::max(right, glyph.pen.x + glyph.advance);
  }
  return Span{world.x + (left - local.x) * scale, world.x + (right - local.x) * scale};
}

// Whether a text is shown to the player as it is laid out: a masked text is clipped on purpose (scrolling lists,
// the broadcast banner), and a see-through one is not read.
bool ShownUnmasked(const engine::ui::Text& text) {
  if (!text.GetNode().ActiveInHierarchy() || !text.Enabled() || text.GetColor().a <= 0.01f) return false;
  return text.GetNode().GetComponentInParent<engine::ui::RectMask2D>() == nullptr;
}

// The drawn button or tab a text is the label of: the nearest one above it that draws a picture and whose middle
// the text stands at. A row that is a button as a whole holds texts beside its middle; those are not labels.
const engine::ui::Selectable* LabelledButton(const engine::ui::Text& text) {
  const auto* button = text.GetNode().GetComponentInParent<engine::ui::Selectable>();
  if (button == nullptr) return nullptr;
  const auto* image = button->GetNode().GetComponent<engine::ui::Image>();
  if (image == nullptr || image->GetSprite() == nullptr || image->GetColor().a <= 0.01f) return nullptr;
  const engine::Rect box = engine::ui::RectTransform::Of(button->GetNode()).WorldRect();
  const engine::Rect own = engine::ui::RectTransform::Of(text.GetNode()).WorldRect();
  const float dx = (own.x + own.w / 2) - (box.x + box.w / 2);
  const float dy = (own.y + own.h / 2) - (box.y + box.h / 2);
  return std::abs(dx) <= box.w / 4 && std::abs(dy) <= box.h / 4 ? button : nullptr;
}

std::string Describe(const engine::ui::Text& text) {
  return lumo::Format("{0} \"{1}\"", text.GetNode().Name(), text.GetText());
}

// A node's name, or for an unnamed one the path from its nearest named ancestor.
std::string NodeName(const engine::Node& node) {
  if (!node.Name().empty() || node.Parent() == nullptr) return std::string(node.Name());
  const engine::Node& parent = *node.Parent();
  for (size_t i = 0; i < parent.GetTransform().ChildCount(); ++i) {
    if (&parent.GetTransform().GetChild(i)->GetNode() == &node) return lumo::Format("{0}/#{1}", NodeName(parent), i);
  }
  return NodeName(parent) + "/?";
}

// Whether a node draws a frame of its own: a picture, not a see-through catcher of taps.
bool DrawsAFrame(const engine::Node& node) {
  const auto* image = node.GetComponent<engine::ui::Image>();
  return image != nullptr && image->Enabled() && image->GetSprite() != nullptr && image->GetColor().a > 0.05f;
}

// The shown children that a framed row or column lays out beyond its own rectangle: they hang past the frame.
void ChildrenPastTheirFrames(engine::Node& root, std::vector<std::string>& faults) {
  for (const auto* group : root.GetComponentsInChildren<engine::ui::HorizontalOrVerticalLayoutGroup>(false)) {
    const engine::Node& node = group->GetNode();
    if (!group->Enabled() || !DrawsAFrame(node) || node.GetComponentInParent<engine::ui::RectMask2D>() != nullptr) {
      continue;
    }
    const engine::Rect frame = engine::ui::RectTransform::Of(const_cast<engine::Node&>(node)).WorldRect();
    for (size_t i = 0; i < node.GetTransform().ChildCount(); ++i) {
      engine::Node& child = node.GetTransform().GetChild(i)->GetNode();
      const auto* element = child.GetComponent<engine::ui::LayoutElement>();
      if (!child.ActiveInHierarchy() || (element != nullptr && element->IgnoreLayout())) continue;
      const engine::Rect at = engine::ui::RectTransform::Of(child).WorldRect();
      const float past = std::max(
          {frame.x - at.x, frame.y - at.y, at.x + at.w - (frame.x + frame.w), at.y + at.h - (frame.y + frame.h)});
      if (past > 1) {
        faults.push_back(lumo::Format("{0} hangs {1} past the frame of {2}", NodeName(child), static_cast<int>(past),
                                      NodeName(node)));
      }
    }
  }
}

// A text whose letters straddle the screen's left or right edge.
std::optional<std::string> PastTheScreen(const engine::ui::Text& text, Span span, const engine::Rect& screen) {
  const bool left = span.left < screen.x - 0.5f && span.right > screen.x;
  const bool right = span.right > screen.x + screen.w + 0.5f && span.left < screen.x + screen.w;
  if (!left && !right) return std::nullopt;
  return lumo::Format("{0} runs past the screen's {1} edge", Describe(text), left ? "left" : "right");
}

// A button's label that comes closer than the margin to an end of its button.
std::optional<std::string> CrowdingItsButton(const engine::ui::Text& text, Span span) {
  const engine::ui::Selectable* button = LabelledButton(text);
  if (button == nullptr) return std::nullopt;
  const engine::Rect box = engine::ui::RectTransform::Of(button->GetNode()).WorldRect();
  const float room = std::min(span.left - box.x, box.x + box.w - span.right);
  if (room >= kButtonLabelMargin) return std::nullopt;
  return lumo::Format("{0} keeps {1} of the {2} wide {3} to its nearer end", Describe(text), static_cast<int>(room),
                      static_cast<int>(box.w), button->GetNode().Name());
}

// The screen rectangle of a text's letters, over all its lines.
std::optional<engine::Rect> LettersArea(const engine::ui::Text& text) {
  const engine::ui::TextLayout& layout = text.Layout();
  const std::optional<Span> span = LettersSpan(text);
  if (!span || layout.lines.empty()) return std::nullopt;
  const auto& rect = engine::ui::RectTransform::Of(text.GetNode());
  const engine::Rect local = rect.GetRect();
  const engine::Rect world = rect.WorldRect();
  const float scale = local.h > 0 ? world.h / local.h : 1;
  const float top = layout.lines.front().top;
  const float bottom = layout.lines.back().top - layout.lines.back().height;
  return engine::Rect{span->left, world.y + (bottom - local.y) * scale, span->right - span->left,
                      (top - bottom) * scale};
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
  const float x = std::min(a.x, b.x);
  const float y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

}  // namespace

std::optional<engine::Rect> DrawnArea(engine::Node& node) {
  std::optional<engine::Rect> area;
  const auto add = [&](const engine::Rect& rect) { area = area ? Union(*area, rect) : rect; };
  for (const engine::ui::Text* text : node.GetComponentsInChildren<engine::ui::Text>(false)) {
    if (!text->GetNode().ActiveInHierarchy() || !text->Enabled() || text->GetColor().a <= 0.01f) continue;
    if (const std::optional<engine::Rect> letters = LettersArea(*text)) add(*letters);
  }
  for (const engine::ui::Image* image : node.GetComponentsInChildren<engine::ui::Image>(false)) {
    if (!image->GetNode().ActiveInHierarchy() || !image->Enabled() || image->GetColor().a <= 0.05f) continue;
    add(engine::ui::RectTransform::Of(image->GetNode()).WorldRect());
  }
  return area;
}

std::vector<std::string> TextsCutOrCrowded(engine::Node& root) {
  std::vector<std::string> faults;
  const engine::Rect screen = engine::ui::RectTransform::Of(root).WorldRect();
  for (const engine::ui::Text* text : root.GetComponentsInChildren<engine::ui::Text>(false)) {
    if (!ShownUnmasked(*text)) continue;
    const std::optional<Span> span = LettersSpan(*text);
    if (!span) continue;
    std::optional<std::string> fault = PastTheScreen(*text, *span, screen);
    if (!fault) fault = CrowdingItsButton(*text, *span);
    if (fault) faults.push_back(std::move(*fault));
  }
  ChildrenPastTheirFrames(root, faults);
  return faults;
}

}  // namespace LumoGame::testing
