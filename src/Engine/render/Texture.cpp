/*
 * Manages the pixel storage of textures and counts the bytes held across the process. A texture
 * built from a source starts without pixels, `Reread` fills them on demand and `ReleasePixels`
 * frees them again. `Hold` keeps the flag and the byte total in step, so each change of storage
 * has to go through it.
 */
#include "Engine/render/Texture.h"

#include <atomic>

#include "Engine/core/Log.h"

namespace engine {
namespace {

uint64_t NextTextureId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

std::atomic<int64_t> heldPixelBytes{0};
std::atomic<int64_t> sourceReads{0};

}  // namespace

Texture::Texture(int width, int height, std::string name)
    : width_(width),
      height_(height),
      name_(std::move(name)),
      pixels_(static_cast<size_t>(width) * height, Color32{0, 0, 0, 0}),
      id_(NextTextureId()) {
  Hold(true);
}

Texture::Texture(int width, int height, std::vector<Color32> pixels, std::string name)
    : width_(width), height_(height), name_(std::move(name)), pixels_(std::move(pixels)), id_(NextTextureId()) {
  // Makes the vector match the dimensions, which indexing and the byte count both rely on.
  pixels_.resize(static_cast<size_t>(width) * height);
  Hold(true);
}

Texture::Texture(int width, int height, PixelSource source, std::string name)
    : width_(width), height_(height), name_(std::move(name)), source_(std::move(source)), id_(NextTextureId()) {}

Texture::~Texture() { Hold(false); }

Texture::Texture(const Texture& other)
    : width_(other.width_),
      height_(other.height_),
      name_(other.name_),
      pixels_(other.pixels_),
      source_(other.source_),
      version_(other.version_),
      id_(NextTextureId()),
      smooth_(other.smooth_) {
  // Copying an unread texture copies its source and leaves the copy unread too.
  Hold(other.held_);
}

Texture& Texture::operator=(const Texture& other) {
  if (this != &other) {
    // Must run before the size changes, so that the bytes subtracted are those added for the old
    // size.
    Hold(false);
    width_ = other.width_;
    height_ = other.height_;
    name_ = other.name_;
    pixels_ = other.pixels_;
    source_ = other.source_;
    smooth_ = other.smooth_;
    Hold(other.held_);
    // The id stays the same on assignment, so the new version is what marks the contents as
    // different.
    ++version_;
  }
  return *this;
}

void Texture::Hold(bool held) const {
  // Repeated calls with the same state must not count the bytes twice.
  if (held == held_) return;
  held_ = held;
  const int64_t bytes = int64_t{width_} * height_ * static_cast<int64_t>(sizeof(Color32));
  heldPixelBytes += held ? bytes : -bytes;
}

const std::vector<Color32>& Texture::Reread() const {
  const size_t count = static_cast<size_t>(width_) * height_;
  pixels_ = source_ ? source_() : std::vector<Color32>{};
  ++sourceReads;
  // A failed read still ends as held, padded with transparent pixels, so it is not tried again
  // until the pixels are released.
  if (pixels_.size() != count) {
    Log::Errorf("the pixels of texture \"{0}\" do not read again", name_);
    pixels_.resize(count, Color32{0, 0, 0, 0});
  }
  Hold(true);
  return pixels_;
}

void Texture::Own() {
  // The pixels have to be read in before the source is dropped, or they could not be recovered.
  Pixels();
  source_ = nullptr;
}

void Texture::ReleasePixels() const {
  if (!source_ || !held_) return;
  Hold(false);
  // Swapping with an empty vector gives the memory back, which `clear` need not do. A reference
  // obtained from `Pixels` sees an empty vector afterwards.
  std::vector<Color32>().swap(pixels_);
}

int64_t Texture::HeldPixelBytes() { return heldPixelBytes; }
int64_t Texture::SourceReads() { return sourceReads; }

const std::shared_ptr<Texture>& Texture::White() {
  static const auto white = std::make_shared<Texture>(1, 1, std::vector<Color32>{Color32{}}, "white");
  return white;
}

// In a texture 256 wide, a region at x 64 with width 32 spans u 0.25 to 0.375. Without a texture
// the whole range is returned.
glm::vec4 Sprite::UvRect() const {
  if (!texture) {
    return {0, 0, 1, 1};
  }
  auto w = static_cast<float>(texture->Width());
  auto h = static_cast<float>(texture->Height());
  return {region.x / w, region.y / h, (region.x + region.w) / w, (region.y + region.h) / h};
}

}  // namespace engine
