/*
 * Draws two pictures pixel by pixel in memory, encodes them as PNG with libpng and serves them by
 * path. Each drawing function fills a Canvas and hands it to EncodePng; PictureAt keeps both
 * results for the life of the process. An empty string stands for failure throughout, so an
 * unknown path and a failed encoding both end as not found.
 */
#include "devserver/web/SamplePictureService.h"

#include <png.h>

#include <cstdint>
#include <vector>

namespace devserver {

namespace {

struct Rgba {
  uint8_t r, g, b, a;
};

struct Canvas {
  int width;
  int height;
  std::vector<Rgba> pixels;

  Canvas(int w, int h, Rgba fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  void Set(int x, int y, Rgba colour) {
    // Points outside the canvas are dropped. Rows lie one after another without padding, which
    // EncodePng relies on.
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y) * width + x] = colour;
  }
};

std::string EncodePng(const Canvas& canvas) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(canvas.width);
  image.height = static_cast<png_uint_32>(canvas.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // Without a buffer this call only works out the encoded size; the second call then writes into a
  // string of that size. The row stride of 0 stands for unpadded rows.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, canvas.pixels.data(), 0, nullptr)) return {};
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, canvas.pixels.data(), 0, nullptr)) return {};
  bytes.resize(size);
  return bytes;
}

bool InCircle(int x, int y, int cx, int cy, int radius) {
  const int dx = x - cx;
  const int dy = y - cy;
  return dx * dx + dy * dy <= radius * radius;
}

// A jade disc with the agent's head and shoulders in paper white.
std::string ServiceHead() {
  constexpr int kSize = 128;
  constexpr Rgba kJade{46, 139, 112, 255};
  constexpr Rgba kPaper{242, 232, 210, 255};
  Canvas canvas(kSize, kSize, {0, 0, 0, 0});
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (!InCircle(x, y, 64, 64, 63)) continue;
      const bool head = InCircle(x, y, 64, 50, 24);
      // The head's circle ends at y = 50 + 24 = 74 and the shoulders start below 80, so a jade
      // strip stays between them.
      const bool shoulders = y > 80 && InCircle(x, y, 64, 124, 44);
      canvas.Set(x, y, head || shoulders ? kPaper : kJade);
    }
  }
  return EncodePng(canvas);
}

// A square code of 25 x 25 modules on white: the three corner marks and a fixed scatter of modules between them.
std::string ServiceCode() {
  constexpr int kModules = 25;
  constexpr int kScale = 8;
  constexpr int kQuiet = 2;
  constexpr int kSize = (kModules + 2 * kQuiet) * kScale;
  constexpr Rgba kInk{26, 26, 26, 255};
  Canvas canvas(kSize, kSize, {255, 255, 255, 255});
  auto mark = [](int mx, int my, int ox, int oy) {
    const int x = mx - ox;
    const int y = my - oy;
    if (x < 0 || y < 0 || x > 6 || y > 6) return -1;  // outside this corner's mark
    const bool ring = x == 0 || y == 0 || x == 6 || y == 6;
    const bool centre = x >= 2 && x <= 4 && y >= 2 && y <= 4;
    return ring || centre ? 1 : 0;
  };
  uint32_t seed = 20270101;
  for (int my = 0; my < kModules; ++my) {
    for (int mx = 0; mx < kModules; ++mx) {
      // Stepped for each module, even one inside a mark, so a module's shade depends only on its
      // place and the picture is the same in each run.
      seed = seed * 1664525u + 1013904223u;
      int dark = -1;
      for (auto [ox, oy] : {std::pair{0, 0}, std::pair{kModules - 7, 0}, std::pair{0, kModules - 7}}) {
        const int inMark = mark(mx, my, ox, oy);
        if (inMark >= 0) dark = inMark;
      }
      // A mark covers modules 0 to 6 and module 7 stays light, which keeps the scatter from
      // touching it.
      const bool nearMark = (mx < 8 && my < 8) || (mx >= kModules - 8 && my < 8) || (mx < 8 && my >= kModules - 8);
      if (dark < 0) dark = nearMark ? 0 : static_cast<int>((seed >> 16) & 1u);
      if (dark == 0) continue;
      for (int y = 0; y < kScale; ++y) {
        for (int x = 0; x < kScale; ++x) canvas.Set((mx + kQuiet) * kScale + x, (my + kQuiet) * kScale + y, kInk);
      }
    }
  }
  return EncodePng(canvas);
}

}  // namespace

void SamplePictureService::AddRoutes(Router& router) const {
  router.Add("GET", kRoute, &SamplePictureService::Picture);
}

std::string SamplePictureService::PictureAt(const std::string& path) {
  // The first call draws both pictures, whatever its path; a static local is initialised once even
  // when calls arrive together.
  static const std::string head = ServiceHead();
  static const std::string code = ServiceCode();
  if (path == kServiceHead) return head;
  if (path == kServiceCode) return code;
  return {};
}

Response SamplePictureService::Picture(const Request& request) {
  std::string bytes = PictureAt(request.path);
  if (bytes.empty()) return Response::NotFound();
  return Response{200, "image/png", std::move(bytes)};
}

}  // namespace devserver
