/*
 * Renders an SVG document with librsvg onto a cairo image surface and converts the result into a
 * Texture. RasteriseSvg keeps its C objects in a Cleanup, so they are released on the throwing
 * paths too.
 */
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <stdexcept>

#include "Engine/content/SpriteImage.h"

namespace engine::content {
namespace {

// Members still null are skipped, so it may be destroyed half filled.
struct Cleanup {
  RsvgHandle* handle = nullptr;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  GError* error = nullptr;
  ~Cleanup() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
    if (handle) g_object_unref(handle);
    if (error) g_error_free(error);
  }
};

// Cairo keeps premultiplied ARGB in native order; textures keep straight RGBA.
Color32 Unpremultiply(uint32_t argb) {
  auto a = static_cast<uint8_t>(argb >> 24);
  // Nothing is left to recover at zero alpha, and the division below would be by zero.
  if (a == 0) {
    return {0, 0, 0, 0};
  }
  // Adding a / 2 rounds to nearest: at alpha 128 a stored 64 gives (16320 + 64) / 128 = 128.
  auto channel = [a](uint32_t v) { return static_cast<uint8_t>(std::min<uint32_t>(255, (v * 255 + a / 2) / a)); };
  return {channel((argb >> 16) & 255), channel((argb >> 8) & 255), channel(argb & 255), a};
}

}  // namespace

std::shared_ptr<Texture> RasteriseSvg(const SvgDocument& svg, const std::string& name) {
  Cleanup c;
  c.handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.text.data()), svg.text.size(), &c.error);
  if (c.handle == nullptr) {
    throw std::runtime_error(std::string("SVG not understood: ") + (c.error ? c.error->message : "unknown error"));
  }
  c.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, svg.width, svg.height);
  c.cr = cairo_create(c.surface);
  RsvgRectangle viewport{0, 0, static_cast<double>(svg.width), static_cast<double>(svg.height)};
  if (!rsvg_handle_render_document(c.handle, c.cr, &viewport, &c.error)) {
    throw std::runtime_error(std::string("SVG not rendered: ") + (c.error ? c.error->message : "unknown error"));
  }
  // Cairo requires a flush before the surface's memory is read directly.
  cairo_surface_flush(c.surface);
  auto texture = std::make_shared<Texture>(svg.width, svg.height, name);
  const unsigned char* data = cairo_image_surface_get_data(c.surface);
  int stride = cairo_image_surface_get_stride(c.surface);
  for (int y = 0; y < svg.height; ++y) {
    // Rows lie stride bytes apart, which may be more than width * 4, so the offset is taken in
    // bytes before the cast.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < svg.width; ++x) {
      texture->SetPixel(x, y, Unpremultiply(row[x]));
    }
  }
  return texture;
}

}  // namespace engine::content
