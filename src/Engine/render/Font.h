#pragma once

// Fonts and their glyph atlas.
//
// A `Font` is a face (Latin and Chinese glyphs from the UI font, colour emoji from the emoji font, and any other
// character from an installed font that has it) at any pixel size. Glyphs are rasterised on first use into a shared
// atlas texture; their metrics are available at once, without rasterising, so that layout can measure text before it is
// drawn.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/render/Texture.h"

namespace engine {

struct GlyphMetrics {
  float advance = 0;   // pen advance in pixels
  float bearingX = 0;  // from the pen to the bitmap's left edge
  float bearingY = 0;  // from the baseline up to the bitmap's top edge
  int width = 0;       // bitmap size in pixels
  int height = 0;
  bool found = false;  // false: no face has this character; it draws as a box
};

// A rasterised glyph: where it is in the atlas.
struct GlyphImage {
  const Texture* atlas = nullptr;
  glm::vec4 uv{0, 0, 0, 0};  // u0, v0 (top), u1, v1
  bool colour = false;       // emoji keep their own colours; other glyphs take the text colour
};

class Font {
 public:
  virtual ~Font() = default;
  virtual const std::string& Name() const = 0;
  virtual GlyphMetrics Metrics(char32_t c, int pixelSize) = 0;
  virtual GlyphImage Image(char32_t c, int pixelSize) = 0;
  virtual float Kerning(char32_t left, char32_t right, int pixelSize) = 0;
  virtual float Ascent(int pixelSize) = 0;
  virtual float Descent(int pixelSize) = 0;  // positive, below the baseline
  virtual float LineHeight(int pixelSize) = 0;

  // Text that the font draws as a whole rather than glyph by glyph: the letters of a script that join, reorder or
  // stack, or that read from right to left, shaped together in the face that has them, as one image.
  // How many characters from the start of `text` are drawn as one run with the first: 1 for a glyph of its own.
  virtual size_t RunLength(std::u32string_view text, int pixelSize);
  // The metrics and image of a run that `RunLength` gave, as of one glyph; for one character, its glyph's.
  virtual GlyphMetrics RunMetrics(std::u32string_view run, int pixelSize);
  virtual GlyphImage RunImage(std::u32string_view run, int pixelSize);

  // Whether every character of the UTF-8 text is drawn as itself by some face, none as a box.
  bool Draws(std::string_view text);

  // The game's default font, loaded on first use. Never null: without the system font files it is a built-in
  // box font, and a warning is logged.
  static std::shared_ptr<Font> Default();
};

}  // namespace engine
