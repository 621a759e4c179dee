#pragma once

// Decoding PNG and JPEG bytes into textures, and encoding textures (or a frame) as PNG.
//
// Bad or truncated bytes give an error that says what went wrong; they never crash.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "Engine/image/PictureFormat.h"
#include "Engine/render/Texture.h"

namespace engine {

struct ImageError {
  std::string message;
};

template <class T>
using ImageResult = std::variant<T, ImageError>;

// A picture whose header declares more than the limit is refused before it is decoded.
ImageResult<std::shared_ptr<Texture>> DecodeImage(std::span<const uint8_t> bytes, std::string name = {},
                                                  const ImageLimit& limit = {});
ImageResult<std::vector<uint8_t>> EncodePng(const Texture& texture);
// Writes a PNG file; the error names the path.
std::optional<ImageError> SavePng(const Texture& texture, const std::string& path);

}  // namespace engine
