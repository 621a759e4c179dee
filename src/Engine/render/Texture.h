#pragma once

// Images in memory, and the sprites cut from them.
//
// A texture keeps its RGBA pixels; the backend uploads them on first draw and again after `MarkChanged`.
// Textures are shared by everything that draws them, so they live in `shared_ptr`s.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/render/Color.h"

namespace engine {

class Texture {
 public:
  Texture(int width, int height, std::string name = {});
  Texture(int width, int height, std::vector<Color32> pixels, std::string name = {});
  // A copy is a new texture: it gets its own id, so the backend uploads it separately.
  Texture(const Texture& other);
  Texture& operator=(const Texture& other);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Name() const { return name_; }
  const std::vector<Color32>& Pixels() const { return pixels_; }
  std::vector<Color32>& MutablePixels() { return pixels_; }
  Color32 Pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  void SetPixel(int x, int y, Color32 c) { pixels_[static_cast<size_t>(y) * width_ + x] = c; }
  // Pixels changed: the backend uploads them again.
  void MarkChanged() { ++version_; }
  uint64_t Version() const { return version_; }
  // Unique for the process, so that caches keyed by texture never mistake a new texture at a freed address.
  uint64_t Id() const { return id_; }
  // Bilinear sampling where true (the default), nearest where false.
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool smooth) { smooth_ = smooth; }

  // A 1 x 1 white texture that untextured geometry draws with.
  static const std::shared_ptr<Texture>& White();

 private:
  int width_;
  int height_;
  std::string name_;
  std::vector<Color32> pixels_;
  uint64_t version_ = 1;
  uint64_t id_;
  bool smooth_ = true;
};

// A region of a texture, with its pivot and nine-slice border, in pixels of the texture (y down).
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  RectI region;
  // Pivot as a fraction of the region, (0, 0) bottom-left, (0.5, 0.5) centre.
  glm::vec2 pivot{0.5f, 0.5f};
  // Nine-slice borders: left, bottom, right, top, in pixels.
  glm::vec4 border{0, 0, 0, 0};
  float pixelsPerUnit = 100;

  bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
  // The region's corners in texture coordinates 0..1 (u right, v down).
  glm::vec4 UvRect() const;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
