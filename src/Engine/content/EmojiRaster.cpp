#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/content/SpriteImage.h"
#include "Engine/render/Font.h"
#include "Engine/render/Fonts.h"
#include "Support/Utf8.h"

namespace engine::content {
namespace {

// The emoji's own character: variation selectors and joiners after it only choose its style.
char32_t FirstCharacter(std::string_view text) {
  size_t pos = 0;
  return text.empty() ? 0 : lumo::utf8::Next(text, pos);
}

// The glyph's pixels, copied out of the font's atlas.
std::shared_ptr<Texture> CopyGlyph(const GlyphImage& image, const std::string& name) {
  const Texture& atlas = *image.atlas;
  int x0 = static_cast<int>(std::lround(image.uv.x * atlas.Width()));
  int y0 = static_cast<int>(std::lround(image.uv.y * atlas.Height()));
  int x1 = static_cast<int>(std::lround(image.uv.z * atlas.Width()));
  int y1 = static_cast<int>(std::lround(image.uv.w * atlas.Height()));
  auto glyph = std::make_shared<Texture>(x1 - x0, y1 - y0, name);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      glyph->SetPixel(x - x0, y - y0, atlas.Pixel(x, y));
    }
  }
  return glyph;
}

std::shared_ptr<Texture> Centred(const Texture& glyph, int size, const std::string& name) {
  auto out =
      std::make_shared<Texture>(size, size, std::vector<Color32>(static_cast<size_t>(size) * size, {0, 0, 0, 0}), name);
  int dx = (size - glyph.Width()) / 2;
  int dy = (size - glyph.Height()) / 2;
  for (int y = 0; y < glyph.Height(); ++y) {
    for (int x = 0; x < glyph.Width(); ++x) {
      int tx = x + dx, ty = y + dy;
      if (tx >= 0 && ty >= 0 && tx < size && ty < size) {
        out->SetPixel(tx, ty, glyph.Pixel(x, y));
      }
    }
  }
  return out;
}

// The content build draws hundreds of emoji, some of them large, through a font of its own rather than the game's.
std::shared_ptr<Font> EmojiFont() {
  static std::shared_ptr<Font> font = LoadFont(FontFiles::System());
  return font;
}

}  // namespace

std::shared_ptr<Texture> RenderEmoji(std::string_view character, int size, const std::string& name) {
  char32_t c = FirstCharacter(character);
  std::shared_ptr<Font> font = EmojiFont();
  GlyphMetrics m = font->Metrics(c, size);
  if (c == 0 || !m.found || m.width <= 0 || m.height <= 0) {
    throw std::runtime_error("the emoji font has no glyph for '" + std::string(character) + "'");
  }
  // Emoji are wider than their nominal size: ask again at the size whose larger side fits the square.
  int fitted =
      std::max(1, static_cast<int>(std::floor(size * static_cast<double>(size) / std::max(m.width, m.height))));
  GlyphImage image = font->Image(c, fitted);
  if (image.atlas == nullptr || !image.colour) {
    throw std::runtime_error("'" + std::string(character) + "' is not a colour emoji of the emoji font");
  }
  return Centred(*CopyGlyph(image, name), size, name);
}

}  // namespace engine::content
