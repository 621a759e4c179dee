#pragma once

// The pixels of a sprite's region, row by row: two sprites of one picture read alike whatever their names.

#include <cstdint>
#include <vector>

#include "Engine/render/Texture.h"

namespace LumoGame::testing {

inline std::vector<uint32_t> PictureOf(const engine::Sprite& sprite) {
  std::vector<uint32_t> pixels;
  const engine::RectI& r = sprite.region;
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      const engine::Color32 c = sprite.texture->Pixel(x, y);
      pixels.push_back(uint32_t{c.r} << 24 | uint32_t{c.g} << 16 | uint32_t{c.b} << 8 | c.a);
    }
  }
  return pixels;
}

}  // namespace LumoGame::testing
