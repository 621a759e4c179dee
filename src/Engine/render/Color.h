#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

// Colours are linear floats 0..1 (r, g, b, a) in code and 8-bit per channel in vertices and images.
using Color = glm::vec4;

struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Color32&, const Color32&) = default;
};

Color32 ToColor32(const Color& c);
Color FromColor32(const Color32& c);
// 0xRRGGBB in the low 24 bits, alpha 255.
Color ColorFromRgb(uint32_t rgb);

namespace colors {
inline const Color White{1, 1, 1, 1};
inline const Color Black{0, 0, 0, 1};
inline const Color Clear{0, 0, 0, 0};
}  // namespace colors

// An integer rectangle in pixels: x, y of the top-left corner, width and height.
struct RectI {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  RectI Intersect(const RectI& o) const;
  friend bool operator==(const RectI&, const RectI&) = default;
};

// A float rectangle: x, y of the minimum corner, width and height.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Max() const { return {x + w, y + h}; }
  glm::vec2 Center() const { return {x + w / 2, y + h / 2}; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
