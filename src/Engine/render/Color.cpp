#include "Engine/render/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Color32 ToColor32(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

Color FromColor32(const Color32& c) { return Color(c.r, c.g, c.b, c.a) / 255.0f; }

Color ColorFromRgb(uint32_t rgb) {
  return Color(static_cast<float>((rgb >> 16) & 0xFF), static_cast<float>((rgb >> 8) & 0xFF),
               static_cast<float>(rgb & 0xFF), 255.0f) /
         255.0f;
}

RectI RectI::Intersect(const RectI& o) const {
  int left = std::max(x, o.x);
  int top = std::max(y, o.y);
  int right = std::min(x + w, o.x + o.w);
  int bottom = std::min(y + h, o.y + o.h);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace engine
