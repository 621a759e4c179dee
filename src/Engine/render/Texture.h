#pragma once

// Images in memory, and the sprites cut from them.
//
// A texture keeps its RGBA pixels; the backend uploads them on first draw and again after `MarkChanged`.
// Textures are shared by everything that draws them, so they live in `shared_ptr`s.
//
// A texture made from a pixel source (an atlas page, which can be decoded again from its file or bundle) holds
// its pixels only while someone needs them: they are read on first use, the backend drops them once it has them
// uploaded, and they are read again when it needs them once more. Writing to them makes them the texture's own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/render/Color.h"

namespace engine {

class Texture {
 public:
  Texture(int width, int height, std::string name = {});
  Texture(int width, int height, std::vector<Color32> pixels, std::string name = {});
  // Pixels read from `source` when first used; it answers width x height pixels, or fewer when it fails (logged,
  // the rest transparent).
  using PixelSource = std::function<std::vector<Color32>()>;
  Texture(int width, int height, PixelSource source, std::string name = {});
  ~Texture();
  // A copy is a new texture: it gets its own id, so the backend uploads it separately.
  Texture(const Texture& other);
  Texture& operator=(const Texture& other);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Name() const { return name_; }
  // Reads them from the source first when they are not held.
  const std::vector<Color32>& Pixels() const { return held_ ? pixels_ : Reread(); }
  // The pixels to write: the texture stops reading them from its source, which no longer has them.
  std::vector<Color32>& MutablePixels() {
    if (!held_ || source_) Own();
    return pixels_;
  }
  Color32 Pixel(int x, int y) const { return Pixels()[static_cast<size_t>(y) * width_ + x]; }
  void SetPixel(int x, int y, Color32 c) { MutablePixels()[static_cast<size_t>(y) * width_ + x] = c; }
  // True when the pixels can be read again from a source, so that they may be dropped.
  bool Rereadable() const { return static_cast<bool>(source_); }
  bool HoldsPixels() const { return held_; }
  // Drops the pixels of a rereadable texture; nothing for another. Const like a cache: the picture is the same.
  void ReleasePixels() const;
  // The bytes of every texture's pixels held now, and how often a source was read: for the memory read-outs.
  static int64_t HeldPixelBytes();
  static int64_t SourceReads();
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
  const std::vector<Color32>& Reread() const;
  void Own();
  void Hold(bool held) const;

  int width_;
  int height_;
  std::string name_;
  mutable std::vector<Color32> pixels_;
  PixelSource source_;
  mutable bool held_ = false;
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
