#include "Engine/image/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <type_traits>
#include <vector>

namespace engine {
namespace {

struct SurfaceCloser {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceCloser>;

bool StartImages() {
  static bool started = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & (IMG_INIT_PNG | IMG_INIT_JPG)) != 0;
  return started;
}

bool IsPng(std::span<const uint8_t> b) {
  static constexpr uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return b.size() >= 8 && std::memcmp(b.data(), kSig, 8) == 0;
}

bool IsJpeg(std::span<const uint8_t> b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

uint32_t BigEndian(std::span<const uint8_t> b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) {
    v = (v << 8) | b[at + static_cast<size_t>(i)];
  }
  return v;
}

// The size that the header announces, read before decoding so that a hostile header cannot make the decoder
// allocate gigabytes. Nothing when the header is too short to say.
std::optional<glm::uvec2> PngSize(std::span<const uint8_t> b) {
  if (b.size() < 24) {
    return std::nullopt;
  }
  return glm::uvec2(BigEndian(b, 16, 4), BigEndian(b, 20, 4));
}

std::optional<glm::uvec2> JpegSize(std::span<const uint8_t> b) {
  size_t at = 2;
  while (at + 9 < b.size()) {
    if (b[at] != 0xFF) {
      return std::nullopt;
    }
    uint8_t marker = b[at + 1];
    bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      return glm::uvec2(BigEndian(b, at + 7, 2), BigEndian(b, at + 5, 2));
    }
    at += 2 + BigEndian(b, at + 2, 2);
  }
  return std::nullopt;
}

// The rows of an RGBA32 surface, copied whole rather than pixel by pixel.
std::vector<Color32> PixelsOf(const SDL_Surface& rgba) {
  static_assert(sizeof(Color32) == 4 && std::is_trivially_copyable_v<Color32>);
  std::vector<Color32> pixels;
  pixels.reserve(static_cast<size_t>(rgba.w) * rgba.h);
  for (int y = 0; y < rgba.h; ++y) {
    const auto* row = reinterpret_cast<const Color32*>(static_cast<const uint8_t*>(rgba.pixels) + y * rgba.pitch);
    pixels.insert(pixels.end(), row, row + rgba.w);
  }
  return pixels;
}

ImageError Failed(const std::string& what) { return {what + ": " + SDL_GetError()}; }

}  // namespace

ImageResult<std::shared_ptr<Texture>> DecodeImage(std::span<const uint8_t> bytes, std::string name) {
  if (bytes.empty()) {
    return ImageError{"image is empty"};
  }
  bool png = IsPng(bytes);
  if (!png && !IsJpeg(bytes)) {
    return ImageError{"image is neither PNG nor JPEG"};
  }
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
    return ImageError{"image is too large"};
  }
  if (auto size = png ? PngSize(bytes) : JpegSize(bytes);
      size && (size->x > kMaxImageSide || size->y > kMaxImageSide)) {
    return ImageError{"image size is out of range"};
  }
  if (!StartImages()) {
    return Failed("cannot start the image decoders");
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr decoded(png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw));
  SDL_RWclose(rw);
  if (!decoded) {
    return Failed(png ? "bad PNG" : "bad JPEG");
  }
  if (decoded->w <= 0 || decoded->h <= 0 || decoded->w > kMaxImageSide || decoded->h > kMaxImageSide) {
    return ImageError{"image size is out of range"};
  }
  // A PNG with an alpha channel decodes straight into the texture's byte order; other images are converted.
  SurfacePtr converted;
  const SDL_Surface* rgba = decoded.get();
  if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
    converted.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) {
      return Failed("cannot convert the image");
    }
    rgba = converted.get();
  }
  return std::make_shared<Texture>(rgba->w, rgba->h, PixelsOf(*rgba), std::move(name));
}

ImageResult<std::vector<uint8_t>> EncodePng(const Texture& texture) {
  if (texture.Width() <= 0 || texture.Height() <= 0) {
    return ImageError{"cannot encode an empty image"};
  }
  if (!StartImages()) {
    return Failed("cannot start the image encoders");
  }
  // The surface borrows the texture's pixels; the encoder only reads them.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(texture.Pixels().data()), texture.Width(),
                                                        texture.Height(), 32, texture.Width() * 4,
                                                        SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    return Failed("cannot wrap the image");
  }
  std::vector<uint8_t> out;
  // A growing memory stream: SDL's own memory streams have a fixed size.
  SDL_RWops* stream = SDL_AllocRW();
  stream->hidden.unknown.data1 = &out;
  stream->size = [](SDL_RWops* ctx) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
  };
  stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
    auto* buffer = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
    const auto* bytes = static_cast<const uint8_t*>(data);
    buffer->insert(buffer->end(), bytes, bytes + size * count);
    return count;
  };
  stream->close = [](SDL_RWops* ctx) -> int {
    SDL_FreeRW(ctx);
    return 0;
  };
  if (IMG_SavePNG_RW(surface.get(), stream, 1) != 0) {
    return Failed("cannot encode PNG");
  }
  return out;
}

std::optional<ImageError> SavePng(const Texture& texture, const std::string& path) {
  auto encoded = EncodePng(texture);
  if (auto* error = std::get_if<ImageError>(&encoded)) {
    return *error;
  }
  const auto& bytes = std::get<std::vector<uint8_t>>(encoded);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    return ImageError{"cannot write \"" + path + "\""};
  }
  return std::nullopt;
}

}  // namespace engine
