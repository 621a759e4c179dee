#pragma once

// Text: rich-text tags, word wrap, alignment, best fit and the glyph mesh.
//
// Tags: <color=#RRGGBB>, <color=#RRGGBBAA> or a colour name, <size=N>, <b> and <i>, each closed by its
// </...> tag. A tag that does not parse stays visible as text. Latin text wraps at spaces, Chinese and
// Japanese text between any two characters; a word longer than the line is cut. Text of a script whose letters the
// font shapes together is laid out in its runs, which never break across lines. Layout sizes are measured
// from the font's metrics at once, before anything is drawn, and kept until the text or a setting changes.

#include <memory>
#include <string>
#include <vector>

#include "Engine/render/Font.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Layout.h"

namespace engine::ui {

struct TextSettings {
  enum class Wrap { Wrap, Overflow };
  enum class Vertical { Truncate, Overflow };

  int fontSize = 24;
  float lineSpacing = 1;
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  Wrap horizontalOverflow = Wrap::Wrap;
  Vertical verticalOverflow = Vertical::Truncate;
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

// One laid-out character.
struct TextGlyph {
  char32_t c = 0;
  int size = 0;
  std::optional<Color32> color;  // from a colour tag
  bool bold = false;
  bool italic = false;
  size_t source = 0;  // code point index in the text, tags included
  Vec2 pen{0, 0};     // on the baseline, in the rectangle's local space
  float advance = 0;
  int line = 0;
  // The characters drawn as one from this glyph on, a run that the font shapes whole (`Font::RunLength`); 0 for
  // those after the first, which the run's first glyph draws and which take no room of their own.
  size_t run = 1;
};

struct TextLine {
  size_t firstGlyph = 0;
  size_t glyphCount = 0;
  float width = 0;
  float top = 0;  // local y of the line's top
  float height = 0;
};

struct TextLayout {
  std::vector<TextGlyph> glyphs;
  std::vector<TextLine> lines;
  Vec2 size{0, 0};   // of the whole block
  int fontSize = 0;  // the size used, after best fit
};

// What the laid-out glyph at `i` draws: its character's glyph, or the run that begins with it; nothing (no width)
// for a glyph inside a run.
GlyphMetrics DrawnMetrics(Font& font, const std::vector<TextGlyph>& glyphs, size_t i);
GlyphImage DrawnImage(Font& font, const std::vector<TextGlyph>& glyphs, size_t i);

class TextGenerator {
 public:
  // Lays `text` out in `rect` (local space); a width of 0 or less does not wrap.
  static TextLayout Generate(Font& font, std::string_view text, const TextSettings& settings, const engine::Rect& rect);
  // The characters of `text` with their tags applied (or the text as it stands without rich text).
  static std::vector<TextGlyph> Parse(std::string_view text, bool richText, int fontSize);
};

class Text : public Graphic, public ILayoutElement {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  const std::shared_ptr<Font>& GetFont() const { return font_; }
  void SetFont(std::shared_ptr<Font> font);
  const TextSettings& Settings() const { return settings_; }
  void SetFontSize(int v) { Change(&TextSettings::fontSize, std::max(1, v)); }
  int FontSize() const { return settings_.fontSize; }
  void SetLineSpacing(float v) { Change(&TextSettings::lineSpacing, v); }
  void SetRichText(bool v) { Change(&TextSettings::richText, v); }
  void SetAlignment(TextAnchor v) { Change(&TextSettings::alignment, v); }
  void SetHorizontalOverflow(TextSettings::Wrap v) { Change(&TextSettings::horizontalOverflow, v); }
  void SetVerticalOverflow(TextSettings::Vertical v) { Change(&TextSettings::verticalOverflow, v); }
  void SetBestFit(bool on, int minSize, int maxSize);

  // Sizes readable at once: the unwrapped width, and the height at the rectangle's current width.
  float PreferredWidth() const override;
  float PreferredHeight() const override;
  // The layout as drawn in the current rectangle.
  const TextLayout& Layout() const;

  // Font for texts that set none; without one, the engine's default font.
  static void SetDefaultFont(std::shared_ptr<Font> font) { defaultFont_ = std::move(font); }
  static std::shared_ptr<Font> DefaultFont();

 protected:
  void PopulateMesh(UiMesh& mesh) override;

 private:
  template <class T>
  void Change(T TextSettings::* field, T value) {
    if (settings_.*field != value) {
      settings_.*field = value;
      Changed();
    }
  }
  void Changed();
  Font* ActiveFont() const;

  std::string text_;
  std::shared_ptr<Font> font_;
  TextSettings settings_;
  struct Cache {
    uint64_t version = 0;  // of the text and settings
    engine::Rect rect{NAN, NAN, NAN, NAN};
    TextLayout layout;
    uint64_t preferredWidthVersion = 0;
    float preferredWidth = 0;
    uint64_t preferredHeightVersion = 0;
    float preferredHeightAt = NAN;
    float preferredHeight = 0;
  };
  mutable Transient<Cache> cache_;
  uint64_t version_ = 1;
  static inline std::shared_ptr<Font> defaultFont_;
};

}  // namespace engine::ui
