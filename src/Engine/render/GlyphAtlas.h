#pragma once

// A growing texture of glyph bitmaps, packed in shelves. When full it doubles; earlier atlases stay alive so
// that lists already collected this frame keep valid textures.

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "Engine/render/Texture.h"

namespace engine {

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int size = 256, int maxSize = 4096);

  // Places a w x h bitmap (RGBA, row-major) and returns its rectangle, or nothing when even the largest atlas
  // is full.
  std::optional<RectI> Add(int w, int h, const std::vector<Color32>& pixels);
  const Texture& Current() const { return *current_; }
  // u0, v0 (top), u1, v1 of a rectangle in the current atlas.
  glm::vec4 UvOf(const RectI& r) const;

 private:
  bool Place(int w, int h, RectI& out);
  bool Grow();

  std::shared_ptr<Texture> current_;
  std::vector<std::shared_ptr<Texture>> retired_;
  int maxSize_;
  int shelfY_ = 0;
  int shelfH_ = 0;
  int penX_ = 0;
};

}  // namespace engine
