/*
 * Turns PNG and JPEG bytes into textures and textures back into PNG. Decoding checks the signature
 * and the declared size before it unpacks pixels, then PNG goes to the libpng decoder in
 * PictureFormat and JPEG to SDL_image with a conversion to RGBA32. Encoding wraps a texture's
 * pixels in an SDL surface and gathers the output in a byte vector, which SavePng writes to disk.
 * Detected failures come back as an ImageError value.
 */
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

// The first call's answer is kept for the whole process, so a failed start is not tried again.
bool StartImages() {
  static bool started = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & (IMG_INIT_PNG | IMG_INIT_JPG)) != 0;
  return started;
}

// The rows of an RGBA32 surface, copied whole rather than pixel by pixel.
std::vector<Color32> PixelsOf(const SDL_Surface& rgba) {
  static_assert(sizeof(Color32) == 4 && std::is_trivially_copyable_v<Color32>);
  std::vector<Color32> pixels;
  pixels.reserve(static_cast<size_t>(rgba.w) * rgba.h);
  for (int y = 0; y < rgba.h; ++y) {
    // Rows are stepped by pitch, not width, because SDL may pad them: a 3-pixel row has 12 bytes
    // of pixels, but its pitch can be larger.
    const auto* row = reinterpret_cast<const Color32*>(static_cast<const uint8_t*>(rgba.pixels) + y * rgba.pitch);
    pixels.insert(pixels.end(), row, row + rgba.w);
  }
  return pixels;
}

// Call it straight after the failing SDL call, since SDL keeps just the latest error text.
ImageError Failed(const std::string& what) { return {what + ": " + SDL_GetError()}; }

}  // namespace

namespace {

ImageResult<std::shared_ptr<Texture>> FromPng(std::span<const uint8_t> bytes, std::string name,
                                              const ImageLimit& limit) {
  auto decoded = DecodePng(bytes, limit);
  if (auto* error = std::get_if<std::string>(&decoded)) return ImageError{*error};
  auto& png = std::get<DecodedPng>(decoded);
  // Four bytes make one pixel: a 2 by 2 picture has 16 bytes and gives 4 Color32.
  std::vector<Color32> pixels(png.rgba.size() / 4);
  static_assert(sizeof(Color32) == 4 && std::is_trivially_copyable_v<Color32>);
  std::memcpy(pixels.data(), png.rgba.data(), png.rgba.size());
  return std::make_shared<Texture>(static_cast<int>(png.size.width), static_cast<int>(png.size.height),
                                   std::move(pixels), std::move(name));
}

ImageResult<std::shared_ptr<Texture>> FromJpeg(std::span<const uint8_t> bytes, std::string name,
                                               const ImageLimit& limit) {
  if (!StartImages()) return Failed("cannot start the image decoders");
  // The stream reads the caller's bytes in place. The cast to int fits because DecodeImage has
  // already refused more than INT32_MAX bytes.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr decoded(IMG_LoadJPG_RW(rw));
  SDL_RWclose(rw);
  if (!decoded) return Failed("bad JPEG");
  // Checked again on the decoded surface, since the first check used the size from the header
  // scan, not the decoder's own.
  if (!limit.Allows({static_cast<uint32_t>(decoded->w), static_cast<uint32_t>(decoded->h)})) {
    return ImageError{"image size is out of range"};
  }
  SurfacePtr converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!converted) return Failed("cannot convert the image");
  return std::make_shared<Texture>(converted->w, converted->h, PixelsOf(*converted), std::move(name));
}

}  // namespace

ImageResult<std::shared_ptr<Texture>> DecodeImage(std::span<const uint8_t> bytes, std::string name,
                                                  const ImageLimit& limit) {
  if (bytes.empty()) return ImageError{"image is empty"};
  const auto kind = KindOfPicture(bytes);
  if (!kind) return ImageError{"image is neither PNG nor JPEG"};
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) return ImageError{"image is too large"};
  const auto size = DeclaredSize(bytes);
  if (!size) return ImageError{*kind == PictureKind::Png ? "bad PNG: the header does not read" : "bad JPEG header"};
  // With the default limit, 16384 by 1024 is exactly 16777216 pixels and passes; 16384 by 1025 is
  // refused although both sides are in range.
  if (!limit.Allows(*size)) return ImageError{"image size is out of range"};
  return *kind == PictureKind::Png ? FromPng(bytes, std::move(name), limit) : FromJpeg(bytes, std::move(name), limit);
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
  // SDL expects the number of items back, not bytes: size 4 and count 10 append 40 bytes and
  // return 10.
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
  // The last argument, 1, makes SDL_image close the stream, which runs the close callback above
  // and frees it, so it must not be used afterwards.
  if (IMG_SavePNG_RW(surface.get(), stream, 1) != 0) {
    return Failed("cannot encode PNG");
  }
  return out;
}

std::optional<ImageError> SavePng(const Texture& texture, const std::string& path) {
  // Encoding comes first, so a texture that cannot be encoded leaves an existing file untouched.
  auto encoded = EncodePng(texture);
  if (auto* error = std::get_if<ImageError>(&encoded)) {
    return *error;
  }
  const auto& bytes = std::get<std::vector<uint8_t>>(encoded);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes buffered bytes, so the check below catches a late write failure as well as a
  // failed open.
  file.close();
  if (!file) {
    return ImageError{"cannot write \"" + path + "\""};
  }
  return std::nullopt;
}

}  // namespace engine
