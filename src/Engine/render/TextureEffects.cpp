/*
 * Bakes draw effects into a new texture on the CPU. `LookOf` reduces a draw state to a small set
 * of whole-number settings, and `ApplyLook` copies an area of the source and runs the requested
 * passes over it in a fixed order. The passes work in place on straight-alpha pixels, and the
 * source is left unchanged.
 */
#include "Engine/render/TextureEffects.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

// Divides colour by alpha: red 64 at alpha 128 becomes 127.5, rounded to 128. Alpha 0 has no
// colour to recover and would divide by zero, so it becomes transparent black.
void Unpremultiply(std::vector<Color32>& pixels) {
  for (Color32& p : pixels) {
    if (p.a == 0) {
      p = {0, 0, 0, 0};
    } else if (p.a < 255) {
      float k = 255.0f / static_cast<float>(p.a);
      p.r = Byte(p.r * k);
      p.g = Byte(p.g * k);
      p.b = Byte(p.b * k);
    }
  }
}

void Grey(std::vector<Color32>& pixels) {
  for (Color32& p : pixels) {
    // The weights add up to 1, so white stays white and greys keep their level.
    uint8_t y = Byte(0.299f * p.r + 0.587f * p.g + 0.114f * p.b);
    p.r = p.g = p.b = y;
  }
}

// Moves each channel towards white by `amount`: 55 at 0.5 becomes 155. Alpha is untouched.
void Highlight(std::vector<Color32>& pixels, float amount) {
  for (Color32& p : pixels) {
    p.r = Byte(p.r + (255 - p.r) * amount);
    p.g = Byte(p.g + (255 - p.g) * amount);
    p.b = Byte(p.b + (255 - p.b) * amount);
  }
}

// The strongest alpha within `radius` pixels (a disc) of each pixel.
std::vector<uint8_t> DilatedAlpha(const std::vector<Color32>& pixels, int w, int h, int radius) {
  // Results go to a separate buffer, since writing them back would let the growth spread from
  // pixel to pixel.
  std::vector<uint8_t> out(pixels.size(), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t best = 0;
      // Stops at 255 because no stronger alpha exists.
      for (int dy = -radius; dy <= radius && best < 255; ++dy) {
        int sy = y + dy;
        if (sy < 0 || sy >= h) {
          continue;
        }
        for (int dx = -radius; dx <= radius; ++dx) {
          int sx = x + dx;
          // At radius 2 the offset (2, 0) counts, but (2, 1) does not, as 5 exceeds 4.
          if (sx >= 0 && sx < w && dx * dx + dy * dy <= radius * radius) {
            best = std::max(best, pixels[static_cast<size_t>(sy) * w + sx].a);
          }
        }
      }
      out[static_cast<size_t>(y) * w + x] = best;
    }
  }
  return out;
}

// The outline colour under the image, grown out from its alpha edge.
void Outline(std::vector<Color32>& pixels, int w, int h, const TextureLook& look) {
  std::vector<uint8_t> grown = DilatedAlpha(pixels, w, h, look.outlineWidth);
  for (size_t i = 0; i < pixels.size(); ++i) {
    Color32& p = pixels[i];
    float under = grown[i] / 255.0f * (look.outlineA / 255.0f);
    float over = p.a / 255.0f;
    // The image is composited over the outline. An opaque pixel keeps its colour, while a clear
    // one beside an opaque edge takes the outline's colour and alpha.
    float alpha = over + under * (1 - over);
    // Nothing shows here, and `mix` would divide by zero.
    if (alpha <= 0) {
      continue;
    }
    auto mix = [&](uint8_t top, uint8_t bottom) { return Byte((top * over + bottom * under * (1 - over)) / alpha); };
    p = {mix(p.r, look.outlineR), mix(p.g, look.outlineG), mix(p.b, look.outlineB), Byte(alpha * 255)};
  }
}

}  // namespace

TextureLook LookOf(const DrawState& state) {
  TextureLook look;
  const DrawEffects& e = state.effects;
  look.unpremultiply = state.blend == BlendMode::Premultiplied;
  look.grey = e.grey;
  // Rounding to steps lets nearly equal strengths produce the same look.
  look.highlight =
      static_cast<uint8_t>(std::lround(std::clamp(e.highlight, 0.0f, 1.0f) * TextureLook::kHighlightSteps));
  // Without a visible outline its fields keep their defaults, so leftover colours or widths make
  // no difference to the look.
  if (e.outline.a > 0 && e.outlineWidth > 0) {
    Color32 c = ToColor32(e.outline);
    // Rounds up, so a width of 0.2 still gives one pixel.
    look.outlineWidth =
        static_cast<uint8_t>(std::clamp(static_cast<int>(std::ceil(e.outlineWidth)), 1, TextureLook::kMaxOutlineWidth));
    look.outlineR = c.r;
    look.outlineG = c.g;
    look.outlineB = c.b;
    look.outlineA = c.a;
  }
  return look;
}

// `area` must lie inside the source, because its rows are copied by offset. The result starts at
// (0, 0) and has the area's size, so an outline cannot grow beyond it.
Texture ApplyLook(const Texture& source, const TextureLook& look, const RectI& area) {
  const std::vector<Color32>& all = source.Pixels();
  std::vector<Color32> pixels;
  pixels.reserve(static_cast<size_t>(area.w) * area.h);
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto row = all.begin() + static_cast<ptrdiff_t>(y) * source.Width() + area.x;
    pixels.insert(pixels.end(), row, row + area.w);
  }
  // This comes first because the later passes expect colour that is not multiplied by alpha.
  if (look.unpremultiply) {
    Unpremultiply(pixels);
  }
  if (look.grey) {
    Grey(pixels);
  }
  if (look.highlight > 0) {
    Highlight(pixels, static_cast<float>(look.highlight) / TextureLook::kHighlightSteps);
  }
  // Runs last so that grey and highlight do not alter the outline's own colour.
  if (look.outlineWidth > 0 && look.outlineA > 0) {
    Outline(pixels, area.w, area.h, look);
  }
  Texture out(area.w, area.h, std::move(pixels), source.Name());
  out.SetSmooth(source.Smooth());
  return out;
}

}  // namespace engine
