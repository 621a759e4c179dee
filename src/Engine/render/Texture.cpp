#include "Engine/render/Texture.h"

#include <atomic>

namespace engine {
namespace {

uint64_t NextTextureId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

}  // namespace

Texture::Texture(int width, int height, std::string name)
    : width_(width),
      height_(height),
      name_(std::move(name)),
      pixels_(static_cast<size_t>(width) * height, Color32{0, 0, 0, 0}),
      id_(NextTextureId()) {}

Texture::Texture(int width, int height, std::vector<Color32> pixels, std::string name)
    : width_(width), height_(height), name_(std::move(name)), pixels_(std::move(pixels)), id_(NextTextureId()) {
  pixels_.resize(static_cast<size_t>(width) * height);
}

Texture::Texture(const Texture& other)
    : width_(other.width_),
      height_(other.height_),
      name_(other.name_),
      pixels_(other.pixels_),
      version_(other.version_),
      id_(NextTextureId()),
      smooth_(other.smooth_) {}

Texture& Texture::operator=(const Texture& other) {
  if (this != &other) {
    width_ = other.width_;
    height_ = other.height_;
    name_ = other.name_;
    pixels_ = other.pixels_;
    smooth_ = other.smooth_;
    ++version_;
  }
  return *this;
}

const std::shared_ptr<Texture>& Texture::White() {
  static const auto white = std::make_shared<Texture>(1, 1, std::vector<Color32>{Color32{}}, "white");
  return white;
}

glm::vec4 Sprite::UvRect() const {
  if (!texture) {
    return {0, 0, 1, 1};
  }
  auto w = static_cast<float>(texture->Width());
  auto h = static_cast<float>(texture->Height());
  return {region.x / w, region.y / h, (region.x + region.w) / w, (region.y + region.h) / h};
}

}  // namespace engine
