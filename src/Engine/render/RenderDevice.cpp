#include "Engine/render/RenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/core/QualitySettings.h"
#include "Engine/render/TextureEffects.h"
#include "Engine/window/WindowNative.h"

namespace engine {
namespace {

// Derived textures and uploads not drawn for this many frames are released.
constexpr uint64_t kEvictAfterFrames = 300;

SDL_BlendMode ToSdl(BlendMode blend) {
  switch (blend) {
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MUL;
    case BlendMode::Alpha:
    case BlendMode::Premultiplied:  // drawn from a straight-alpha copy of the texture
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

SDL_Rect ToSdl(const RectI& r) { return {r.x, r.y, r.w, r.h}; }

struct Upload {
  SDL_Texture* texture = nullptr;
  uint64_t version = 0;
  int width = 0;
  int height = 0;
  uint64_t lastUsed = 0;
};

// A texture on the device: the source's id plus the looks baked into it.
using UploadKey = std::tuple<uint64_t, TextureLook>;

}  // namespace

struct RenderDevice::Impl {
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  SDL_Window* window = nullptr;
  int vSyncCount = 0;  // what the window's renderer was last set to
  std::map<UploadKey, Upload> uploads;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<int> pending;
  uint64_t frame = 0;

  ~Impl() {
    for (auto& [key, upload] : uploads) {
      SDL_DestroyTexture(upload.texture);
    }
    if (renderer != nullptr) {
      SDL_DestroyRenderer(renderer);
    }
    if (surface != nullptr) {
      SDL_FreeSurface(surface);
    }
  }

  SDL_Texture* Prepare(const Texture& source, const TextureLook& look);
  void Fill(SDL_Texture* texture, const Texture& pixels);
  void Evict();
  void CopyQuad(SDL_Texture* texture, const int* triangle);
  void DrawTriangles(SDL_Texture* texture);
};

void RenderDevice::Impl::Fill(SDL_Texture* texture, const Texture& pixels) {
  SDL_UpdateTexture(texture, nullptr, pixels.Pixels().data(), pixels.Width() * 4);
  SDL_SetTextureScaleMode(texture, pixels.Smooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

SDL_Texture* RenderDevice::Impl::Prepare(const Texture& source, const TextureLook& look) {
  Upload& upload = uploads[{source.Id(), look}];
  upload.lastUsed = frame;
  if (upload.texture != nullptr && upload.version == source.Version()) {
    return upload.texture;
  }
  if (upload.texture != nullptr && (upload.width != source.Width() || upload.height != source.Height())) {
    SDL_DestroyTexture(upload.texture);
    upload.texture = nullptr;
  }
  if (upload.texture == nullptr) {
    upload.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       std::max(1, source.Width()), std::max(1, source.Height()));
    if (upload.texture == nullptr) {
      throw std::runtime_error("cannot create a texture for \"" + source.Name() + "\": " + SDL_GetError());
    }
    upload.width = source.Width();
    upload.height = source.Height();
  }
  if (look.IsPlain()) {
    Fill(upload.texture, source);
  } else {
    Fill(upload.texture, ApplyLook(source, look));
  }
  upload.version = source.Version();
  // The device has the picture now; a rereadable texture reads it again if the device needs it once more.
  source.ReleasePixels();
  return upload.texture;
}

void RenderDevice::Impl::Evict() {
  for (auto it = uploads.begin(); it != uploads.end();) {
    if (frame - it->second.lastUsed > kEvictAfterFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = uploads.erase(it);
    } else {
      ++it;
    }
  }
}

RenderDevice::RenderDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
RenderDevice::~RenderDevice() = default;

std::unique_ptr<RenderDevice> RenderDevice::ForWindow(Window& window) {
  auto impl = std::make_unique<Impl>();
  impl->window = NativeWindow(window);
  impl->vSyncCount = QualitySettings::VSyncCount();
  impl->renderer = SDL_CreateRenderer(
      impl->window, -1, SDL_RENDERER_ACCELERATED | (impl->vSyncCount > 0 ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (impl->renderer == nullptr) {
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (impl->renderer == nullptr) {
    throw std::runtime_error(std::string("cannot create a renderer for the window: ") + SDL_GetError());
  }
  return std::unique_ptr<RenderDevice>(new RenderDevice(std::move(impl)));
}

std::unique_ptr<RenderDevice> RenderDevice::Offscreen(int width, int height) {
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("an off-screen target needs a positive size");
  }
  auto impl = std::make_unique<Impl>();
  impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (impl->surface != nullptr) {
    impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
  }
  if (impl->renderer == nullptr) {
    throw std::runtime_error(std::string("cannot create the software renderer: ") + SDL_GetError());
  }
  return std::unique_ptr<RenderDevice>(new RenderDevice(std::move(impl)));
}

glm::ivec2 RenderDevice::OutputSize() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return {w, h};
}

void RenderDevice::BeginFrame() {
  stats_ = {};
  ++impl_->frame;
  if (impl_->frame % 60 == 0) {
    impl_->Evict();
  }
}

void RenderDevice::Clear(const Color& color, const RectI& area) {
  Color32 c = ToColor32(color);
  SDL_Rect rect = ToSdl(area);
  SDL_RenderSetClipRect(impl_->renderer, nullptr);
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(impl_->renderer, &rect);
}

namespace {

// Projects a run's vertices to output pixels; false for a vertex behind the camera.
bool Project(const Vertex& v, const Mat4& viewProjection, const RectI& viewport, bool screenSpace, SDL_Vertex& out) {
  out.color = {v.color.r, v.color.g, v.color.b, v.color.a};
  out.tex_coord = {v.uv.x, v.uv.y};
  if (screenSpace) {
    out.position = {v.position.x, v.position.y};
    return true;
  }
  glm::vec4 clip = viewProjection * glm::vec4(v.position, 1);
  if (clip.w <= 1e-6f) {
    return false;
  }
  float nx = clip.x / clip.w;
  float ny = clip.y / clip.w;
  out.position = {static_cast<float>(viewport.x) + (nx + 1) * 0.5f * static_cast<float>(viewport.w),
                  static_cast<float>(viewport.y) + (1 - ny) * 0.5f * static_cast<float>(viewport.h)};
  return true;
}

}  // namespace

namespace {

bool Near(float a, float b) { return std::abs(a - b) < 1e-3f; }

bool SameColor(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

// The corner of a two-triangle quad that the first triangle leaves out, or -1 when the triangles do not share the
// diagonal t[0]-t[2]. Sprites and text give (a b c)(a c d), canvas meshes (a b c)(c d a).
int FourthCorner(const int* t) {
  if (t[3] == t[0] && t[4] == t[2]) {
    return t[5];
  }
  if (t[3] == t[2] && t[5] == t[0]) {
    return t[4];
  }
  return -1;
}

// Two triangles around one diagonal that make an upright rectangle on screen with an upright uv rectangle and
// one colour. Those are drawn as a copy: exact, where the software rasteriser drifts on large triangles and
// reads past its texture on very large ones.
bool IsUprightQuad(const std::vector<SDL_Vertex>& v, const int* t) {
  const int fourth = FourthCorner(t);
  if (fourth < 0) {
    return false;
  }
  const SDL_Vertex& a = v[t[0]];
  const SDL_Vertex& b = v[t[1]];
  const SDL_Vertex& c = v[t[2]];
  const SDL_Vertex& d = v[fourth];
  auto edges = [&](auto field) {
    auto [ax, ay] = field(a);
    auto [bx, by] = field(b);
    auto [cx, cy] = field(c);
    auto [dx, dy] = field(d);
    // a b along a row or along a column; the uv rectangle has to run the same way as the one on screen.
    int rows = Near(ay, by) && Near(cy, dy) && Near(ax, dx) && Near(bx, cx) ? 1 : 0;
    int columns = Near(ax, bx) && Near(cx, dx) && Near(ay, dy) && Near(by, cy) ? 2 : 0;
    return rows | columns;
  };
  auto position = [](const SDL_Vertex& p) { return std::pair{p.position.x, p.position.y}; };
  auto uv = [](const SDL_Vertex& p) { return std::pair{p.tex_coord.x, p.tex_coord.y}; };
  return (edges(position) & edges(uv)) != 0 && SameColor(a, b) && SameColor(a, c) && SameColor(a, d);
}

}  // namespace

void RenderDevice::Impl::CopyQuad(SDL_Texture* texture, const int* t) {
  const SDL_Vertex& a = vertices[t[0]];
  const SDL_Vertex& c = vertices[t[2]];
  // Edges round to whole pixels, so that quads sharing an edge (the nine cells of a sliced sprite) meet without
  // a gap: the copy would round position and size apart.
  float x0 = std::round(std::min(a.position.x, c.position.x));
  float y0 = std::round(std::min(a.position.y, c.position.y));
  float x1 = std::round(std::max(a.position.x, c.position.x));
  float y1 = std::round(std::max(a.position.y, c.position.y));
  SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
  if (dst.w <= 0 || dst.h <= 0) {
    return;
  }
  if (texture == nullptr) {
    SDL_SetRenderDrawColor(renderer, a.color.r, a.color.g, a.color.b, a.color.a);
    SDL_RenderFillRectF(renderer, &dst);
    return;
  }
  int tw = 0;
  int th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  float u0 = std::min(a.tex_coord.x, c.tex_coord.x) * tw;
  float u1 = std::max(a.tex_coord.x, c.tex_coord.x) * tw;
  float v0 = std::min(a.tex_coord.y, c.tex_coord.y) * th;
  float v1 = std::max(a.tex_coord.y, c.tex_coord.y) * th;
  SDL_Rect src{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
               static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(v1 - v0))};
  if (src.w <= 0 || src.h <= 0) {
    return;
  }
  int flip = SDL_FLIP_NONE;
  if ((a.position.x < c.position.x) != (a.tex_coord.x < c.tex_coord.x)) {
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if ((a.position.y < c.position.y) != (a.tex_coord.y < c.tex_coord.y)) {
    flip |= SDL_FLIP_VERTICAL;
  }
  SDL_SetTextureColorMod(texture, a.color.r, a.color.g, a.color.b);
  SDL_SetTextureAlphaMod(texture, a.color.a);
  SDL_RenderCopyExF(renderer, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

// Draws the run's triangles in order: upright quads as copies, everything else as geometry.
void RenderDevice::Impl::DrawTriangles(SDL_Texture* texture) {
  pending.clear();
  auto flush = [&] {
    if (!pending.empty()) {
      SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), pending.data(),
                         static_cast<int>(pending.size()));
      pending.clear();
    }
  };
  for (size_t i = 0; i + 2 < indices.size();) {
    if (i + 5 < indices.size() && IsUprightQuad(vertices, &indices[i])) {
      flush();
      CopyQuad(texture, &indices[i]);
      i += 6;
    } else {
      pending.insert(pending.end(), {indices[i], indices[i + 1], indices[i + 2]});
      i += 3;
    }
  }
  flush();
}

void RenderDevice::Draw(const DrawList& list, const Mat4& viewProjection, const RectI& viewport) {
  auto& vertices = impl_->vertices;
  auto& indices = impl_->indices;
  const auto& source = list.Vertices();
  const auto& sourceIndices = list.Indices();
  glm::ivec2 output = OutputSize();
  vertices.resize(source.size());
  for (const DrawList::Run& run : list.Runs()) {
    indices.clear();
    for (uint32_t i = run.firstIndex; i + 2 < run.firstIndex + run.indexCount; i += 3) {
      bool visible = true;
      for (uint32_t k = 0; k < 3; ++k) {
        uint32_t index = sourceIndices[i + k];
        visible = Project(source[index], viewProjection, viewport, run.state.screenSpace, vertices[index]) && visible;
      }
      if (visible) {
        indices.insert(indices.end(), {static_cast<int>(sourceIndices[i]), static_cast<int>(sourceIndices[i + 1]),
                                       static_cast<int>(sourceIndices[i + 2])});
      }
    }
    RectI clip = run.state.screenSpace ? RectI{0, 0, output.x, output.y} : viewport;
    if (run.state.clip) {
      clip = clip.Intersect(*run.state.clip);
    }
    if (indices.empty() || clip.Empty()) {
      continue;
    }
    SDL_Rect sdlClip = ToSdl(clip);
    SDL_RenderSetClipRect(impl_->renderer, &sdlClip);
    SDL_Texture* texture = nullptr;
    if (run.state.texture != nullptr) {
      texture = impl_->Prepare(*run.state.texture, LookOf(run.state));
      SDL_SetTextureBlendMode(texture, ToSdl(run.state.blend));
    }
    SDL_SetRenderDrawBlendMode(impl_->renderer, ToSdl(run.state.blend));
    impl_->DrawTriangles(texture);
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(indices.size() / 3);
  }
  SDL_RenderSetClipRect(impl_->renderer, nullptr);
}

void RenderDevice::Present() {
  if (impl_->window != nullptr) {
    if (impl_->vSyncCount != QualitySettings::VSyncCount()) {
      impl_->vSyncCount = QualitySettings::VSyncCount();
      SDL_RenderSetVSync(impl_->renderer, impl_->vSyncCount);
    }
    SDL_RenderPresent(impl_->renderer);
  }
}

std::shared_ptr<Texture> RenderDevice::ReadPixels() {
  glm::ivec2 size = OutputSize();
  auto frame = std::make_shared<Texture>(size.x, size.y, "frame");
  SDL_RenderFlush(impl_->renderer);
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->MutablePixels().data(),
                           size.x * 4) != 0) {
    throw std::runtime_error(std::string("cannot read the frame back: ") + SDL_GetError());
  }
  return frame;
}

size_t RenderDevice::CachedTextureCount() const { return impl_->uploads.size(); }

}  // namespace engine
