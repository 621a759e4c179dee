/*
 * Turns UTF-8 text with optional tags into placed glyphs, and those into textured quads. Parse
 * strips the tags and gives each glyph its style, Measure groups glyphs into runs and breaks
 * lines, and Generate chooses the font size, drops lines that do not fit and moves the rest into
 * the rectangle. Text keeps the results in a cache keyed by a version number that Changed raises,
 * so layout is redone when the content or the rectangle differs. Glyph positions are relative to
 * their line until Generate's last loop makes them absolute.
 */
#include "Engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Engine/text/Unicode.h"
#include "Support/Utf8.h"

namespace engine::ui {
namespace {

// Accepts a listed name, in lower case, or '#' with six or eight hex digits. Anything else gives
// nullopt, and the tag is then shown as plain text.
std::optional<Color32> ParseColor(std::string_view value) {
  static const std::pair<std::string_view, uint32_t> kNames[] = {
      {"black", 0x000000},  {"white", 0xffffff},  {"red", 0xff0000},     {"green", 0x008000}, {"blue", 0x0000ff},
      {"yellow", 0xffff00}, {"cyan", 0x00ffff},   {"magenta", 0xff00ff}, {"grey", 0x808080},  {"gray", 0x808080},
      {"orange", 0xffa500}, {"purple", 0x800080}, {"brown", 0xa52a2a},   {"lime", 0x00ff00}};
  for (const auto& [name, rgb] : kNames) {
    if (value == name) {
      return ToColor32(ColorFromRgb(rgb));
    }
  }
  if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) {
    return std::nullopt;
  }
  uint32_t bits = 0;
  auto [end, error] = std::from_chars(value.data() + 1, value.data() + value.size(), bits, 16);
  // from_chars stops at the first character that is not a hex digit, so without the test of `end`
  // "#12345g" would pass as a five-digit number.
  if (error != std::errc() || end != value.data() + value.size()) {
    return std::nullopt;
  }
  // Six digits carry no alpha, so an opaque one is appended: ff8000 becomes ff8000ff, the same
  // layout as eight digits.
  if (value.size() == 7) {
    bits = (bits << 8) | 0xff;
  }
  return Color32{static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 8),
                 static_cast<uint8_t>(bits)};
}

// Colours and sizes are stacks, so that a closing tag brings back the enclosing value. Bold and
// italic need no value, so a nesting count is enough.
struct TagState {
  std::vector<Color32> colors;
  std::vector<int> sizes;
  int bold = 0;
  int italic = 0;
};

// Applies the tag at the start of `rest` (which begins with '<'); returns its length in code points, or 0
// when it is not a tag we know.
size_t ApplyTag(std::u32string_view rest, TagState& state) {
  size_t close = rest.find(U'>');
  if (close == std::u32string_view::npos) {
    return 0;
  }
  std::string tag = lumo::utf8::FromUtf32(rest.substr(1, close - 1));
  auto value = [&tag](std::string_view prefix) { return std::string_view(tag).substr(prefix.size()); };
  if (tag.starts_with("color=")) {
    auto color = ParseColor(value("color="));
    if (!color) {
      // Refused before anything is pushed, so a bad value leaves the state as it was.
      return 0;
    }
    state.colors.push_back(*color);
  } else if (tag.starts_with("size=")) {
    int size = 0;
    auto v = value("size=");
    auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), size);
    // The whole value must be a positive integer: "12px", "1.5" and "0" are all refused.
    if (error != std::errc() || end != v.data() + v.size() || size <= 0) {
      return 0;
    }
    state.sizes.push_back(size);
  } else if (tag == "/color") {
    // A closing tag with nothing open is still consumed and not shown. The test is needed because
    // pop_back on an empty vector is undefined.
    if (!state.colors.empty()) state.colors.pop_back();
  } else if (tag == "/size") {
    if (!state.sizes.empty()) state.sizes.pop_back();
  } else if (tag == "b" || tag == "/b") {
    // Held at zero so that a stray closing tag does not cancel the next opening one.
    state.bold = std::max(0, state.bold + (tag == "b" ? 1 : -1));
  } else if (tag == "i" || tag == "/i") {
    state.italic = std::max(0, state.italic + (tag == "i" ? 1 : -1));
  } else {
    return 0;
  }
  // The index of '>' plus one counts both brackets: for "<b>" it is 2 + 1 = 3.
  return close + 1;
}

// 0x3000 is the ideographic space. A line feed is not included; Measure and PopulateMesh test for
// it themselves.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

struct Measured {
  std::vector<TextGlyph> glyphs;
  std::vector<TextLine> lines;
  float width = 0;
  float height = 0;
  bool brokeWord = false;  // a line ended inside a word, which had no break opportunity within the width
};

// Colour counts as style because a run is drawn as one image with one colour.
bool SameStyle(const TextGlyph& a, const TextGlyph& b) {
  return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.color == b.color;
}

// Characters on one line in one style that the font draws as one run.
void MarkRuns(Font& font, std::vector<TextGlyph>& glyphs) {
  std::u32string chars;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    chars.clear();
    for (size_t j = i; j < glyphs.size() && glyphs[j].c != U'\n' && SameStyle(glyphs[i], glyphs[j]); ++j) {
      chars += glyphs[j].c;
    }
    // At least 1, so that the loop moves on even at a line feed, where `chars` is empty. If the
    // font joins the first two letters of "abc", the runs become 2, 0, 1: the head carries the
    // length and its followers carry 0.
    const size_t length =
        std::clamp<size_t>(font.RunLength(chars, glyphs[i].size), 1, std::max<size_t>(1, chars.size()));
    glyphs[i].run = length;
    for (size_t k = 1; k < length; ++k) {
      glyphs[i + k].run = 0;
    }
    i += length - 1;
  }
}

std::u32string RunText(const std::vector<TextGlyph>& glyphs, size_t i) {
  std::u32string run;
  for (size_t k = i; k < std::min(glyphs.size(), i + glyphs[i].run); ++k) {
    run += glyphs[k].c;
  }
  return run;
}

// A run's head carries the advance of the whole run, so followers add nothing. Bold adds one unit
// because PopulateMesh draws it a second time, shifted by one. Kerning applies between neighbours
// of equal size, as the font is asked for the pair at a single size.
float Advance(Font& font, const std::vector<TextGlyph>& glyphs, size_t i, const TextGlyph* previous) {
  const TextGlyph& g = glyphs[i];
  if (g.run == 0) {
    return 0;
  }
  float advance = DrawnMetrics(font, glyphs, i).advance + (g.bold ? 1.0f : 0.0f);
  if (previous != nullptr && previous->size == g.size) {
    advance += font.Kerning(previous->c, g.c, g.size);
  }
  return advance;
}

// Breaks glyphs into lines at `maxWidth` (0 or less: only at line feeds); positions are relative to each
// line's start.
Measured Measure(Font& font, std::vector<TextGlyph> glyphs, float maxWidth, float lineSpacing, int baseSize) {
  Measured m;
  // Comes before any advance is taken, since Advance and the break rules read `run`.
  MarkRuns(font, glyphs);
  // A line may break before a glyph that begins a run or stands alone, never inside a run.
  auto mayBreakBefore = [&](size_t i) { return i >= glyphs.size() || glyphs[i].run != 0; };
  size_t lineStart = 0;
  float x = 0;
  std::optional<size_t> breakAt;  // the first glyph of the next line if we break at the last opportunity
  // Closes the line [lineStart, end). `next` differs from `end` at a line feed, which belongs to
  // neither line.
  auto finish = [&](size_t end, size_t next) {
    TextLine line;
    line.firstGlyph = lineStart;
    line.glyphCount = end - lineStart;
    int size = 0;
    float width = 0;
    for (size_t i = lineStart; i < end; ++i) {
      size = std::max(size, glyphs[i].size);
      // The width ends at the last glyph that is not a space, so trailing spaces do not push
      // centred or right-aligned text aside.
      if (!IsSpace(glyphs[i].c)) {
        width = glyphs[i].pen.x + glyphs[i].advance;
      }
    }
    line.width = width;
    // A line with no glyphs takes the base size, so blank lines keep their height.
    line.height = font.LineHeight(size > 0 ? size : baseSize) * lineSpacing;
    m.lines.push_back(line);
    // The walk goes on from `next`, placing it again at x = 0.
    lineStart = next;
    breakAt.reset();
  };
  for (size_t i = 0; i < glyphs.size(); ++i) {
    TextGlyph& g = glyphs[i];
    if (g.c == U'\n') {
      g.pen.x = x;
      g.advance = 0;
      finish(i, i + 1);
      x = 0;
      continue;
    }
    const TextGlyph* previous = i > lineStart ? &glyphs[i - 1] : nullptr;
    g.advance = Advance(font, glyphs, i, previous);
    g.pen.x = x;
    // The small tolerance absorbs float rounding. Spaces may hang past the edge, and a follower
    // has no say because its run's head has already been placed.
    bool fits = maxWidth <= 0 || x + g.advance <= maxWidth + 0.01f || IsSpace(g.c) || g.run == 0;
    // A glyph wider than the whole line stays on it alone. Breaking before the first glyph would
    // produce empty lines without end.
    if (!fits && i > lineStart) {
      // Without an earlier opportunity the line breaks right here. That counts as a broken word
      // unless the character allows a break around it, and best fit rejects a size that breaks
      // one.
      if (unicode::BreaksAround(g.c) || !breakAt) {
        m.brokeWord = m.brokeWord || !unicode::BreaksAround(g.c);
        breakAt = i;
      }
      size_t next = *breakAt;
      finish(next, next);
      // Goes back to the first glyph of the new line, whose position and kerning change. With
      // glyphs 10 wide and a limit of 50, "aaa bbb" overflows at the second b; the break after the
      // space ends the line at width 30, and the walk resumes at the first b with x = 0.
      i = next - 1;
      x = 0;
      continue;
    }
    x += g.advance;
    // Inside a run no opportunity is recorded; the tests below are made at the run's last
    // character.
    if (!mayBreakBefore(i + 1)) {
      continue;
    }
    if (IsSpace(g.c)) {
      breakAt = i + 1;
    } else if (unicode::BreaksAround(g.c)) {
      breakAt = i + 1;
    } else if (i + 1 < glyphs.size() && unicode::BreaksAround(glyphs[i + 1].c)) {
      breakAt = i + 1;
    }
  }
  // Runs for empty text too, so there is at least one line, and text ending in a line feed gets an
  // empty last line.
  finish(glyphs.size(), glyphs.size());
  for (size_t l = 0; l < m.lines.size(); ++l) {
    for (size_t i = m.lines[l].firstGlyph; i < m.lines[l].firstGlyph + m.lines[l].glyphCount; ++i) {
      glyphs[i].line = static_cast<int>(l);
    }
    m.width = std::max(m.width, m.lines[l].width);
    m.height += m.lines[l].height;
  }
  m.glyphs = std::move(glyphs);
  return m;
}

// Scales tagged sizes along with the base: going from 20 to 10, a glyph of size 30 becomes 15. No
// size falls below 1. The glyphs are taken by value, so Generate can resize the same parsed text
// again for each trial.
std::vector<TextGlyph> Resized(std::vector<TextGlyph> glyphs, int from, int to) {
  if (from != to) {
    for (TextGlyph& g : glyphs) {
      g.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(g.size) * to / from)));
    }
  }
  return glyphs;
}

}  // namespace

// A follower counts as found but has no extent of its own, since the head's picture covers the
// whole run.
GlyphMetrics DrawnMetrics(Font& font, const std::vector<TextGlyph>& glyphs, size_t i) {
  const TextGlyph& g = glyphs[i];
  if (g.run == 0) {
    return {.found = true};
  }
  return g.run == 1 ? font.Metrics(g.c, g.size) : font.RunMetrics(RunText(glyphs, i), g.size);
}

// Chooses between glyph and run just as DrawnMetrics does; the two must agree, or a quad would
// have the size of one picture and the content of another.
GlyphImage DrawnImage(Font& font, const std::vector<TextGlyph>& glyphs, size_t i) {
  const TextGlyph& g = glyphs[i];
  if (g.run == 0) {
    return {};
  }
  return g.run == 1 ? font.Image(g.c, g.size) : font.RunImage(RunText(glyphs, i), g.size);
}

// TextGenerator

std::vector<TextGlyph> TextGenerator::Parse(std::string_view text, bool richText, int fontSize) {
  std::u32string chars = lumo::utf8::ToUtf32(text);
  std::vector<TextGlyph> out;
  out.reserve(chars.size());
  TagState state;
  for (size_t i = 0; i < chars.size(); ++i) {
    if (richText && chars[i] == U'<') {
      if (size_t length = ApplyTag(std::u32string_view(chars).substr(i), state)) {
        // The loop's own step passes the '>': a three-character tag at 5 sets i to 7, and reading
        // goes on at 8.
        i += length - 1;
        continue;
      }
    }
    // Dropped so that a carriage return with a line feed makes one break.
    if (chars[i] == U'\r') {
      continue;
    }
    TextGlyph g;
    g.c = chars[i];
    g.size = state.sizes.empty() ? fontSize : state.sizes.back();
    // Left unset outside a color tag, which PopulateMesh passes on as a vertex without a colour of
    // its own.
    if (!state.colors.empty()) {
      g.color = state.colors.back();
    }
    g.bold = state.bold > 0;
    g.italic = state.italic > 0;
    // An index in code points into the text as given, with tags counted, not into the glyph list.
    g.source = i;
    out.push_back(g);
  }
  return out;
}

TextLayout TextGenerator::Generate(Font& font, std::string_view text, const TextSettings& settings,
                                   const engine::Rect& rect) {
  ++UiStats::Get().textLayouts;
  std::vector<TextGlyph> parsed = Parse(text, settings.richText, settings.fontSize);
  bool wrap = settings.horizontalOverflow == TextSettings::Wrap::Wrap && rect.w > 0;
  float maxWidth = wrap ? rect.w : 0;
  int size = settings.fontSize;
  Measured m;
  if (settings.bestFit) {
    // The largest size in [min, max] whose block fits the rectangle without breaking a word across lines; the
    // smallest when none does, as in a rectangle with no width or height, which a group leaves to a child it
    // has no room for.
    int lo = std::max(1, settings.minSize), hi = std::max(lo, settings.maxSize);
    // When wrapping, the width is left to Measure, so the block is judged by height and by whole
    // words.
    auto fits = [&](const Measured& t) {
      return t.height <= rect.h + 0.01f && (wrap || t.width <= rect.w + 0.01f) && !t.brokeWord;
    };
    size = lo;
    // The smallest size is measured first, so a result is ready if no larger one fits.
    m = Measure(font, Resized(parsed, settings.fontSize, lo), maxWidth, settings.lineSpacing, lo);
    while (lo < hi) {
      // Rounds up so that the search ends: with lo 10 and hi 11, rounding down would try 10 again
      // forever. If 22 is the largest fit in 10 to 40, the trials are 25, 17, 21, 23 and 22.
      int mid = (lo + hi + 1) / 2;
      Measured t = Measure(font, Resized(parsed, settings.fontSize, mid), maxWidth, settings.lineSpacing, mid);
      if (fits(t)) {
        lo = mid;
        size = mid;
        m = std::move(t);
      } else {
        hi = mid - 1;
      }
    }
  } else {
    m = Measure(font, std::move(parsed), maxWidth, settings.lineSpacing, size);
  }
  TextLayout layout;
  layout.fontSize = size;
  Vec2 align = AnchorFraction(settings.alignment);
  // Lines below the rectangle are dropped when truncating; the first line always stays.
  size_t keep = m.lines.size();
  if (settings.verticalOverflow == TextSettings::Vertical::Truncate && rect.h > 0) {
    float used = 0;
    for (size_t l = 0; l < m.lines.size(); ++l) {
      used += m.lines[l].height;
      if (used > rect.h + 0.01f && l > 0) {
        keep = l;
        break;
      }
    }
  }
  float blockHeight = 0;
  for (size_t l = 0; l < keep; ++l) {
    blockHeight += m.lines[l].height;
  }
  // y grows upwards, so this is the block's upper edge. For a block of 40 in a rectangle of height
  // 100 at y 0, align.y of 1, 0.5 and 0 gives 100, 70 and 40.
  float top = rect.y + rect.h - (rect.h - blockHeight) * (1 - align.y);
  size_t glyphEnd = keep < m.lines.size() ? m.lines[keep].firstGlyph : m.glyphs.size();
  for (size_t l = 0; l < keep; ++l) {
    TextLine line = m.lines[l];
    line.top = top;
    int lineSize = 0;
    for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
      lineSize = std::max(lineSize, m.glyphs[i].size);
    }
    if (lineSize == 0) {
      lineSize = size;
    }
    // The baseline sits an ascent below the top, centred in any extra line spacing.
    float extra = line.height - font.LineHeight(lineSize);
    float baseline = top - font.Ascent(lineSize) - extra / 2;
    // Each line is aligned by its own width: a line of 60 in a width of 100, centred, starts 20
    // in.
    float x = rect.x + (rect.w - line.width) * align.x;
    for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
      m.glyphs[i].pen = {x + m.glyphs[i].pen.x, baseline};
    }
    top -= line.height;
    layout.lines.push_back(line);
  }
  // Cuts the dropped lines off the end, so the indices held by the kept lines stay valid.
  m.glyphs.resize(glyphEnd);
  layout.glyphs = std::move(m.glyphs);
  layout.size = {m.width, blockHeight};
  return layout;
}

// Text

std::shared_ptr<Font> Text::DefaultFont() { return defaultFont_ != nullptr ? defaultFont_ : Font::Default(); }

// The text's own font comes before the default. The result can be null, which callers check, and
// it is borrowed, so fetch it again after a font change.
Font* Text::ActiveFont() const {
  if (font_ != nullptr) {
    return font_.get();
  }
  auto font = DefaultFont();
  return font.get();
}

// Raising the version outdates the cached layout and preferred sizes without computing them; that
// waits until they are asked for. The parent layout is marked as well, since the preferred size
// may have changed.
void Text::Changed() {
  ++version_;
  SetVerticesDirty();
  LayoutRebuilder::MarkLayoutForRebuild(Rect());
}

void Text::SetText(std::string text) {
  if (text != text_) {
    text_ = std::move(text);
    Changed();
  }
}

void Text::SetFont(std::shared_ptr<Font> font) {
  if (font != font_) {
    font_ = std::move(font);
    Changed();
  }
}

void Text::SetBestFit(bool on, int minSize, int maxSize) {
  Change(&TextSettings::bestFit, on);
  Change(&TextSettings::minSize, minSize);
  Change(&TextSettings::maxSize, maxSize);
}

float Text::PreferredWidth() const {
  Font* font = ActiveFont();
  if (font == nullptr) {
    return 0;
  }
  if (cache_->preferredWidthVersion != version_) {
    TextSettings unwrapped = settings_;
    unwrapped.horizontalOverflow = TextSettings::Wrap::Overflow;
    unwrapped.verticalOverflow = TextSettings::Vertical::Overflow;
    // Best fit has to be off: in the empty rectangle passed here it would settle on the smallest
    // size.
    unwrapped.bestFit = false;
    cache_->preferredWidth = TextGenerator::Generate(*font, text_, unwrapped, {}).size.x;
    cache_->preferredWidthVersion = version_;
  }
  return cache_->preferredWidth;
}

float Text::PreferredHeight() const {
  Font* font = ActiveFont();
  if (font == nullptr) {
    return 0;
  }
  float width = Rect().GetRect().w;
  // Wrapping makes the height depend on the width, so the width is part of the key, unlike in
  // PreferredWidth.
  if (cache_->preferredHeightVersion != version_ || cache_->preferredHeightAt != width) {
    TextSettings unclipped = settings_;
    unclipped.verticalOverflow = TextSettings::Vertical::Overflow;
    unclipped.bestFit = false;
    cache_->preferredHeight = TextGenerator::Generate(*font, text_, unclipped, {0, 0, width, 0}).size.y;
    cache_->preferredHeightVersion = version_;
    cache_->preferredHeightAt = width;
  }
  return cache_->preferredHeight;
}

const TextLayout& Text::Layout() const {
  Font* font = ActiveFont();
  engine::Rect rect = Rect().GetRect();
  // The whole rectangle is compared, position included, because glyph pens are absolute. With no
  // font the layout cached last is returned unchanged.
  if (font != nullptr && (cache_->version != version_ || cache_->rect != rect)) {
    cache_->layout = TextGenerator::Generate(*font, text_, settings_, rect);
    cache_->version = version_;
    cache_->rect = rect;
  }
  return cache_->layout;
}

void Text::PopulateMesh(UiMesh& mesh) {
  Font* font = ActiveFont();
  if (font == nullptr) {
    return;
  }
  const std::vector<TextGlyph>& glyphs = Layout().glyphs;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const TextGlyph& g = glyphs[i];
    if (g.c == U'\n' || IsSpace(g.c)) {
      continue;
    }
    GlyphMetrics metrics = DrawnMetrics(*font, glyphs, i);
    // Also passes over the followers of a run, whose picture is drawn with the head.
    if (metrics.width <= 0 || metrics.height <= 0) {
      continue;
    }
    GlyphImage image = DrawnImage(*font, glyphs, i);
    mesh.UseTexture(image.atlas != nullptr ? image.atlas : WhiteTexture());
    // A glyph image with colours of its own ignores the color tag.
    Color32 color = image.colour ? Color32{} : g.color.value_or(Color32{});
    const bool ownColor = !image.colour && g.color.has_value();
    // The pen lies on the baseline and bearingY reaches up to the glyph's top. With the pen at 50,
    // a bearing of 12 and a height of 15, the quad spans 47 to 62.
    Vec2 bl{g.pen.x + metrics.bearingX, g.pen.y + metrics.bearingY - static_cast<float>(metrics.height)};
    Vec2 tr = bl + Vec2(metrics.width, metrics.height);
    // Italic shifts the upper corners right by a fifth of the height, 4 for a glyph 20 high, while
    // the lower corners stay.
    float slant = g.italic ? static_cast<float>(metrics.height) * 0.2f : 0;
    // Bold is the same quad drawn again one unit to the right, the unit that Advance adds.
    for (int pass = 0; pass < (g.bold ? 2 : 1); ++pass) {
      float dx = static_cast<float>(pass);
      mesh.AddQuad({UiVertex{{bl.x + dx, bl.y}, {image.uv.x, image.uv.w}, color, ownColor},
                    UiVertex{{bl.x + dx + slant, tr.y}, {image.uv.x, image.uv.y}, color, ownColor},
                    UiVertex{{tr.x + dx + slant, tr.y}, {image.uv.z, image.uv.y}, color, ownColor},
                    UiVertex{{tr.x + dx, bl.y}, {image.uv.z, image.uv.w}, color, ownColor}});
    }
  }
}

}  // namespace engine::ui
