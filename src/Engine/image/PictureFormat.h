#pragma once

// What a picture's header declares, read without decoding it, and a PNG decoder bounded by a caller's limit. It
// needs no more than libpng, so that the development server checks uploaded pictures with the client's own rules.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// Largest width or height accepted, and largest number of pixels (64 MB decoded), so that a hostile header
// cannot ask for gigabytes.
constexpr uint32_t kMaxImageSide = 16384;
constexpr uint64_t kMaxImagePixels = uint64_t{4096} * 4096;

enum class PictureKind { Png, Jpeg };

struct PictureSize {
  uint32_t width = 0;
  uint32_t height = 0;
};

// What a caller accepts: a head is small, an atlas page larger.
struct ImageLimit {
  uint32_t maxSide = kMaxImageSide;
  uint64_t maxPixels = kMaxImagePixels;

  bool Allows(PictureSize size) const {
    return size.width > 0 && size.height > 0 && size.width <= maxSide && size.height <= maxSide &&
           uint64_t{size.width} * size.height <= maxPixels;
  }
};

// A head or a photo, downloaded or uploaded: the development server refuses at upload what a client would not show.
constexpr ImageLimit kHeadImageLimit{2048, uint64_t{2048} * 2048};

// The kind by the picture's signature; nothing for other bytes.
std::optional<PictureKind> KindOfPicture(std::span<const uint8_t> bytes);

// The size in the header: a PNG's first chunk must be its IHDR, a JPEG's markers must lead, each by its length, to
// a start of frame. Nothing when the header does not read.
std::optional<PictureSize> DeclaredSize(std::span<const uint8_t> bytes);

struct DecodedPng {
  PictureSize size;
  std::vector<uint8_t> rgba;  // 4 bytes a pixel, rows top to bottom
};

// Decodes a whole PNG into 8-bit RGBA. A header past the limit is refused before decoding; the first damaged
// chunk (a checksum, a length past the bytes given, a chunk that does not read) ends it with an error.
std::variant<DecodedPng, std::string> DecodePng(std::span<const uint8_t> bytes, const ImageLimit& limit = {});

}  // namespace engine
