/*
 * Rearranges the quads of an already generated text mesh so that the characters stand in columns.
 * ModifyMesh caches the font size, rectangle and steps, finds the origin, splits the glyphs into
 * columns and maps each glyph to its vertices; its last loop then shifts each character's quads to
 * their cell. These steps hand their results on through member fields, so their order matters: the
 * origin and the columns read the cached sizes, and the shifting reads everything before it. Only
 * vertex positions change; no vertex is added or removed.
 */
#include "GameLogic/framework/ui/text/VerticalText.h"

#include <limits>

#include "Engine/render/Font.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"

namespace LumoGame {

using engine::TextAnchor;

namespace {

bool IsLineBreak(char32_t c) { return c == U'\n'; }
// The ideographic space and the no-break space count as blank too. A blank with an advance still
// takes a cell in its column, but it owns no quad.
bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u00a0'; }

}  // namespace

HorizontalAnchor VerticalText::GetHorizontalAlignment(TextAnchor ta) {
  switch (ta) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return HorizontalAnchor::Center;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return HorizontalAnchor::Right;
    default:
      return HorizontalAnchor::Left;
  }
}

VerticalAnchor VerticalText::GetVerticalAlignment(TextAnchor ta) {
  switch (ta) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return VerticalAnchor::Middle;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return VerticalAnchor::Bottom;
    default:
      return VerticalAnchor::Top;
  }
}

void VerticalText::ModifyMesh(engine::ui::UiMesh& mesh) {
  const auto* text = GetNode().GetComponent<engine::ui::Text>();
  const auto* rect = GetNode().GetComponent<engine::ui::RectTransform>();
  if (text == nullptr || rect == nullptr || !text->Enabled()) return;
  const engine::ui::TextLayout& layout = text->Layout();
  // A layout that carries no size falls back to the font size set on the component.
  fontSize = static_cast<float>(layout.fontSize > 0 ? layout.fontSize : text->FontSize());
  fontRect = rect->GetRect();
  spacingX = fontSize * text->Settings().lineSpacing;
  spacingY = fontSize * textSpacing;
  GetStartOffset(*text);
  GetLines(*text);
  MapQuads(*text);
  const size_t xCount = zavLines.size();
  for (size_t x = 0; x < xCount; ++x) {
    const auto& column = zavLines[x].charIdxs;
    for (size_t y = 0; y < column.size(); ++y) {
      TransformVert(mesh, *text, column[y], x, xCount, y, column.size());
    }
  }
}

// The rectangle is in the node's local space (y up), so its edges already carry the pivot.
void VerticalText::GetStartOffset(const engine::ui::Text& text) {
  const TextAnchor alignment = text.Settings().alignment;
  hAnchor = GetHorizontalAlignment(alignment);
  vAnchor = GetVerticalAlignment(alignment);
  // Targets are character centres, so an origin at an edge lies half a character inside it: with
  // size 20 and a left edge at -100, the first column is centred at -90.
  const float half = fontSize * 0.5f;
  switch (hAnchor) {
    case HorizontalAnchor::Center:
      startOffsetX = fontRect.x + fontRect.w * 0.5f;
      break;
    case HorizontalAnchor::Right:
      startOffsetX = fontRect.x + fontRect.w - half;
      break;
    case HorizontalAnchor::Left:
      startOffsetX = fontRect.x + half;
      break;
  }
  switch (vAnchor) {
    case VerticalAnchor::Middle:
      startOffsetY = fontRect.y + fontRect.h * 0.5f;
      break;
    case VerticalAnchor::Bottom:
      startOffsetY = fontRect.y + half;
      break;
    case VerticalAnchor::Top:
      startOffsetY = fontRect.y + fontRect.h - half;
      break;
  }
}

void VerticalText::GetLines(const engine::ui::Text& text) {
  zavLines.clear();
  const bool overflow = text.Settings().verticalOverflow == engine::ui::TextSettings::Vertical::Overflow;
  // With vertical overflow no height ends a column, only a line break does.
  const float limit = overflow ? std::numeric_limits<float>::max() : fontRect.h;
  float y = 0;
  const auto& glyphs = text.Layout().glyphs;
  for (size_t c = 0; c < glyphs.size(); ++c) {
    const bool hasWidth = !IsLineBreak(glyphs[c].c) && glyphs[c].advance > 0;
    // A glyph without advance takes no cell and so leaves no gap in the column.
    if (!hasWidth) {
      if (IsLineBreak(glyphs[c].c)) {
        zavLines.emplace_back();
        y = 0;
      }
      continue;
    }
    y += spacingY;
    // Here y is the height the column would have with this character in it. A height of 100 with a
    // step of 30 holds three characters (90); the fourth would reach 120, so it opens a new column
    // and y restarts at 30.
    if (y > limit) {
      zavLines.emplace_back();
      y = spacingY;
    } else if (zavLines.empty()) {
      zavLines.emplace_back();
    }
    zavLines.back().charIdxs.push_back(c);
  }
}

// Follows the text's own mesh generation, which skips what it does not draw.
void VerticalText::MapQuads(const engine::ui::Text& text) {
  // One entry for each glyph keeps the indices equal to those of the layout. Entries that are
  // skipped below keep a quad count of 0, which TransformVert takes as nothing to move.
  m_charQuads.assign(text.Layout().glyphs.size(), {});
  engine::Font* font = text.GetFont() ? text.GetFont().get() : engine::ui::Text::DefaultFont().get();
  if (font == nullptr) return;
  size_t vertex = 0;
  const auto& glyphs = text.Layout().glyphs;
  for (size_t c = 0; c < glyphs.size(); ++c) {
    const auto& g = glyphs[c];
    // These skips have to agree with what the text draws: one glyph counted wrongly would shift
    // the first vertex of every character after it.
    if (IsLineBreak(g.c) || IsBlank(g.c)) continue;
    engine::GlyphMetrics metrics = font->Metrics(g.c, g.size);
    if (metrics.width <= 0 || metrics.height <= 0) continue;
    m_charQuads[c] = {vertex, g.bold ? 2u : 1u};
    vertex += 4 * m_charQuads[c].quadCount;
  }
}

// The anchor decides which column sits on the origin. Three columns with a step of 20, left to
// right, lie at 0, 20, 40 from a left origin, at -40, -20, 0 from a right one and at -20, 0, 20
// from a centred one; right to left reverses each list.
float VerticalText::TargetX(size_t x, size_t xCount) const {
  const bool rightToLeft = hAlign == HorizontalAlignment::RightToLeft;
  const float fx = static_cast<float>(x), last = static_cast<float>(xCount) - 1;
  switch (hAnchor) {
    case HorizontalAnchor::Left:
      return startOffsetX + spacingX * (rightToLeft ? last - fx : fx);
    case HorizontalAnchor::Right:
      return startOffsetX - spacingX * (rightToLeft ? fx : last - fx);
    case HorizontalAnchor::Center: {
      const float k = (last * 0.5f - fx) * spacingX;
      return rightToLeft ? startOffsetX + k : startOffsetX - k;
    }
  }
  return startOffsetX;
}

// Since y points up, reading downwards means subtracting. Four characters with a step of 20 in the
// middle, upper to lower, lie at 30, 10, -10, -30 from the origin. The count is that of this
// column alone, so columns of different length are each centred or bottom-aligned by themselves.
float VerticalText::TargetY(size_t y, size_t yCount) const {
  const bool lowerToUpper = vAlign == VerticalAlignment::LowerToUpper;
  const float fy = static_cast<float>(y), last = static_cast<float>(yCount) - 1;
  switch (vAnchor) {
    case VerticalAnchor::Top:
      return startOffsetY - spacingY * (lowerToUpper ? last - fy : fy);
    case VerticalAnchor::Bottom:
      return startOffsetY + spacingY * (lowerToUpper ? fy : last - fy);
    case VerticalAnchor::Middle: {
      const float k = (last * 0.5f - fy) * spacingY;
      return lowerToUpper ? startOffsetY - k : startOffsetY + k;
    }
  }
  return startOffsetY;
}

void VerticalText::TransformVert(engine::ui::UiMesh& mesh, const engine::ui::Text& text, size_t charIdx, size_t x,
                                 size_t xCount, size_t y, size_t yCount) {
  const CharQuads& quads = m_charQuads[charIdx];
  const size_t end = quads.firstVertex + 4 * quads.quadCount;
  // The bound check keeps a mesh with fewer vertices than were mapped from being read past its
  // end.
  if (quads.quadCount == 0 || end > mesh.vertices.size()) return;
  engine::Vec2 target{TargetX(x, xCount), TargetY(y, yCount)};
  const auto& glyph = text.Layout().glyphs[charIdx];
  engine::Font* font = text.GetFont() ? text.GetFont().get() : engine::ui::Text::DefaultFont().get();
  // The quad is centred by its drawn shape, so the glyph's natural offset within its advance is
  // added back: bearing 2, width 10 and advance 20 give (2 + 12 - 20) / 2 = -3, three units left
  // of the cell's centre.
  if (engine::GlyphMetrics m = font->Metrics(glyph.c, static_cast<int>(fontSize)); m.found) {
    const float minX = m.bearingX, maxX = m.bearingX + static_cast<float>(m.width);
    target.x += (minX + maxX - m.advance) * 0.5f;
  }
  // The first quad's diagonal midpoint goes to the target; a bold character's second quad keeps its offset.
  const engine::Vec2 mid =
      (mesh.vertices[quads.firstVertex].position + mesh.vertices[quads.firstVertex + 2].position) * 0.5f;
  const engine::Vec2 shift = target - mid;
  for (size_t v = quads.firstVertex; v < end; ++v) mesh.vertices[v].position += shift;
}

}  // namespace LumoGame
