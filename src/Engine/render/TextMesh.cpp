/*
 * Lays text out line by line and adds one quad per visible glyph or shaped run to the draw list.
 * Text is split into lines, and each line is walked run by run, with the pen moved by advance plus
 * kerning. Measuring and drawing share the same stepping code, so anchoring agrees with the
 * measured width. Layout stays in font pixels until the corners are scaled and transformed.
 */
#include "Engine/render/TextMesh.h"

#include <algorithm>

#include "Support/Utf8.h"

namespace engine {
namespace {

// Starts with one line, so empty text still has a line, and "a\r\nb" gives "a" and "b". A trailing
// newline adds an empty last line.
std::vector<std::u32string> Lines(const std::string& text) {
  std::vector<std::u32string> lines(1);
  for (char32_t c : lumo::utf8::ToUtf32(text)) {
    if (c == U'\n') {
      lines.emplace_back();
    } else if (c != U'\r') {
      lines.back().push_back(c);
    }
  }
  return lines;
}

// The glyph or the shaped run that begins at `i`.
std::u32string_view RunAt(Font& font, const std::u32string& line, size_t i, int size) {
  // The view points into `line`, which must outlive it. `i` must be below the line's length; the
  // run then has at least one character, so the callers' loops always advance.
  const std::u32string_view rest = std::u32string_view(line).substr(i);
  return rest.substr(0, std::clamp<size_t>(font.RunLength(rest, size), 1, rest.size()));
}

// The pen's step past a run to the next one.
float Step(Font& font, const std::u32string& line, size_t i, std::u32string_view run, int size) {
  const size_t next = i + run.size();
  // Kerning applies between the run's last character and the first of the next run; the line's
  // last run has no neighbour and adds none.
  return font.RunMetrics(run, size).advance + (next < line.size() ? font.Kerning(line[next - 1], line[next], size) : 0);
}

float LineWidth(Font& font, const std::u32string& line, int size) {
  float width = 0;
  for (size_t i = 0; i < line.size();) {
    const std::u32string_view run = RunAt(font, line, i, size);
    width += Step(font, line, i, run, size);
    i += run.size();
  }
  return width;
}

}  // namespace

// The default font is stored on first use, so `GetFont` no longer returns null afterwards.
Font& TextMesh::UsedFont() {
  if (!font_) {
    font_ = Font::Default();
  }
  return *font_;
}

Vec2 TextMesh::MeasurePixels() {
  Font& font = UsedFont();
  float width = 0;
  auto lines = Lines(text_);
  for (const auto& line : lines) {
    width = std::max(width, LineWidth(font, line, fontSize_));
  }
  return {width, font.LineHeight(fontSize_) * static_cast<float>(lines.size())};
}

void TextMesh::Collect(DrawContext& context) {
  if (text_.empty()) {
    return;
  }
  Font& font = UsedFont();
  auto lines = Lines(text_);
  float lineHeight = font.LineHeight(fontSize_);
  float ascent = font.Ascent(fontSize_);
  float blockHeight = lineHeight * static_cast<float>(lines.size());
  glm::vec2 anchor = AnchorFraction(anchor_);
  // Pen origin of the first baseline, in font pixels with y up, relative to the anchor.
  float top = (1 - anchor.y) * blockHeight;
  Mat4 m = GetTransform().LocalToWorld();
  float k = characterSize_;
  // Scales font pixels to local units before the node's transform: at 0.01, 100 pixels span 1
  // unit.
  auto at = [&](float x, float y) { return Vec3(m * Vec4(x * k, y * k, 0, 1)); };
  Color32 plain = Tinted(color_);
  // Glyphs with their own colours ignore the text's RGB but follow its alpha, so they fade with
  // the rest.
  Color32 colourGlyph = Tinted(Color(1, 1, 1, color_.a));
  SortKey key = KeyFor(context);
  for (size_t l = 0; l < lines.size(); ++l) {
    const auto& line = lines[l];
    float width = LineWidth(font, line, fontSize_);
    float x = -anchor.x * width;
    // With two lines of height 40, ascent 30 and a middle anchor, `top` is 40 and the baselines
    // lie at 10 and -30.
    float baseline = top - ascent - lineHeight * static_cast<float>(l);
    for (size_t i = 0; i < line.size();) {
      const std::u32string_view run = RunAt(font, line, i, fontSize_);
      GlyphMetrics g = font.RunMetrics(run, fontSize_);
      // A run with nothing to draw skips only the quad; the pen still moves past it below.
      if (g.width > 0 && g.height > 0) {
        GlyphImage image = font.RunImage(run, fontSize_);
        if (image.atlas != nullptr) {
          float x0 = x + g.bearingX;
          float y1 = baseline + g.bearingY;
          float x1 = x0 + static_cast<float>(g.width);
          float y0 = y1 - static_cast<float>(g.height);
          context.list.AddQuad(key, StateFor(image.atlas), {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)}, image.uv,
                               image.colour ? colourGlyph : plain);
        }
      }
      x += Step(font, line, i, run, fontSize_);
      i += run.size();
    }
  }
}

}  // namespace engine
