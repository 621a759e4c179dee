#include "Engine/render/Font.h"

#include "Support/Utf8.h"

namespace engine {

size_t Font::RunLength(std::u32string_view text, int) { return text.empty() ? 0 : 1; }

GlyphMetrics Font::RunMetrics(std::u32string_view run, int pixelSize) {
  return run.empty() ? GlyphMetrics{} : Metrics(run.front(), pixelSize);
}

GlyphImage Font::RunImage(std::u32string_view run, int pixelSize) {
  return run.empty() ? GlyphImage{} : Image(run.front(), pixelSize);
}

bool Font::Draws(std::string_view text) {
  for (char32_t c : lumo::utf8::ToUtf32(text)) {
    if (!Metrics(c, 32).found) return false;
  }
  return true;
}

}  // namespace engine
