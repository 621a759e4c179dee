#include "Engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Engine/core/Log.h"
#include "Engine/core/QualitySettings.h"
#include "Engine/render/TextureEffects.h"
#include "Engine/window/WindowNative.h"
#include "Support/Format.h"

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
  RectI area;  // the texels of the source it holds
  uint64_t lastUsed = 0;
};

// A texture on the device: the source's id, the looks baked into it and the texels of the source it holds.
using UploadKey = std::tuple<uint64_t, TextureLook, int, int, int, int>;

// Texels around a part beyond those its uv covers, so that filtering at its edge reads what it reads in the
// whole texture (an atlas keeps a gap of repeated edge pixels there).
constexpr int kPartMargin = 2;
// Parts grow to this grid, so that a part whose uv changes a little each frame (a filling bar) finds an upload.
constexpr int kPartGrid = 16;

// Where a device texture lies in its source, and whether its uv has to be moved there.
struct Part {
  SDL_Texture* texture = nullptr;
  RectI area;
  glm::vec2 size{1, 1};  // the source's, in texels
  bool whole = true;
};

// A run's triangles in draw order: an upright quad (six indices, drawn as a copy) or one triangle.
struct Piece {
  size_t first = 0;
  bool quad = false;
  size_t part = 0;
};

bool Touch(const RectI& a, const RectI& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

RectI Union(const RectI& a, const RectI& b) {
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

bool Contains(const RectI& outer, const RectI& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// `r` grown by `margin` and out to the grid, inside a texture of `w` x `h`, and never empty.
RectI PartArea(const RectI& r, int margin, int w, int h) {
  auto down = [](int v) { return v / kPartGrid * kPartGrid; };
  auto up = [](int v) { return (v + kPartGrid - 1) / kPartGrid * kPartGrid; };
  const int x0 = std::clamp(down(std::max(0, r.x - margin)), 0, w - 1);
  const int y0 = std::clamp(down(std::max(0, r.y - margin)), 0, h - 1);
  const int x1 = std::clamp(up(r.x + r.w + margin), x0 + 1, w);
  const int y1 = std::clamp(up(r.y + r.h + margin), y0 + 1, h);
  return {x0, y0, x1 - x0, y1 - y0};
}

std::atomic<int64_t> uploadedBytes{0};

int64_t BytesOf(const Upload& upload) { return int64_t{std::max(1, upload.area.w)} * std::max(1, upload.area.h) * 4; }

// The query of a robust GL context: anything but GL_NO_ERROR means the context was reset and is gone.
using ResetStatusQuery = GLenum(APIENTRY*)();

// Asks the window's GL context to report a reset rather than fail silently, for the renderer made next.
class RobustContextRequest {
 public:
  RobustContextRequest() {
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_FLAGS, &flags_);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, &notification_);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, flags_ | SDL_GL_CONTEXT_ROBUST_ACCESS_FLAG);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_LOSE_CONTEXT);
  }
  ~RobustContextRequest() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, flags_);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, notification_);
  }
  RobustContextRequest(const RobustContextRequest&) = delete;
  RobustContextRequest& operator=(const RobustContextRequest&) = delete;

 private:
  int flags_ = 0;
  int notification_ = 0;
};

// The window's renderer: accelerated on a robust context where the driver gives one, else accelerated, else
// software; null when none can be made.
SDL_Renderer* MakeWindowRenderer(SDL_Window* window, int vSyncCount) {
  const uint32_t flags = SDL_RENDERER_ACCELERATED | (vSyncCount > 0 ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* renderer = nullptr;
  {
    RobustContextRequest robust;
    renderer = SDL_CreateRenderer(window, -1, flags);
  }
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, flags);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return renderer;
}

// The reset query of the renderer's GL context, or null where it draws without GL or the driver has none.
ResetStatusQuery ResetQueryOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return nullptr;
  const std::string name = info.name;
  if (name != "opengl" && name != "opengles2" && name != "opengles") return nullptr;
  if (SDL_GL_GetCurrentContext() == nullptr) return nullptr;
  for (const char* query : {"glGetGraphicsResetStatus", "glGetGraphicsResetStatusARB", "glGetGraphicsResetStatusKHR",
                            "glGetGraphicsResetStatusEXT"}) {
    if (void* found = SDL_GL_GetProcAddress(query)) return reinterpret_cast<ResetStatusQuery>(found);
  }
  return nullptr;
}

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
  std::vector<SDL_Vertex> moved;  // pending triangles' vertices with their uv moved into their part
  std::vector<Piece> pieces;
  std::vector<Part> parts;
  std::vector<const Texture*> read;  // sources whose pixels the current draw uploaded from
  uint64_t frame = 0;
  int uploadsThisFrame = 0;
  // Set by the driver's report of a reset (an event, on whichever thread raised it) or by the reset query.
  std::atomic<bool> lost{false};
  ResetStatusQuery resetQuery = nullptr;
  int recoveries = 0;

  Impl() { SDL_AddEventWatch(&Impl::WatchResets, this); }
  ~Impl() {
    SDL_DelEventWatch(&Impl::WatchResets, this);
    DropUploads();
    if (renderer != nullptr) {
      SDL_DestroyRenderer(renderer);
    }
    if (surface != nullptr) {
      SDL_FreeSurface(surface);
    }
  }

  static int SDLCALL WatchResets(void* self, SDL_Event* event);
  SDL_Texture* Prepare(const Texture& source, const TextureLook& look, const RectI& area);
  std::pair<SDL_Texture*, RectI> PrepareHolding(const Texture& source, const TextureLook& look, const RectI& area);
  void Fill(SDL_Texture* texture, const Texture& source, const TextureLook& look, const RectI& area);
  void ReleaseRead();
  void Evict();
  void DropUploads();
  bool MakeRenderer();
  void Recover();
  RectI Texels(const Piece& piece, glm::vec2 size) const;
  void SplitIntoPieces();
  void PrepareParts(const Texture& source, const TextureLook& look, BlendMode blend);
  void PrepareWhole(const Texture* source, const TextureLook& look, BlendMode blend);
  void CopyQuad(const Part& part, const int* triangle);
  void DrawGeometry(const Part& part);
  void DrawPieces();
};

void RenderDevice::Impl::Fill(SDL_Texture* texture, const Texture& source, const TextureLook& look, const RectI& area) {
  if (look.IsPlain()) {
    const Color32* first = source.Pixels().data() + static_cast<size_t>(area.y) * source.Width() + area.x;
    SDL_UpdateTexture(texture, nullptr, first, source.Width() * 4);
  } else {
    SDL_UpdateTexture(texture, nullptr, ApplyLook(source, look, area).Pixels().data(), area.w * 4);
  }
  SDL_SetTextureScaleMode(texture, source.Smooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

SDL_Texture* RenderDevice::Impl::Prepare(const Texture& source, const TextureLook& look, const RectI& area) {
  Upload& upload = uploads[{source.Id(), look, area.x, area.y, area.w, area.h}];
  upload.lastUsed = frame;
  if (upload.texture != nullptr && upload.version == source.Version()) {
    return upload.texture;
  }
  if (upload.texture == nullptr) {
    upload.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, std::max(1, area.w),
                                       std::max(1, area.h));
    if (upload.texture == nullptr) {
      throw std::runtime_error("cannot create a texture for \"" + source.Name() + "\": " + SDL_GetError());
    }
    upload.area = area;
    uploadedBytes += BytesOf(upload);
  }
  Fill(upload.texture, source, look, area);
  upload.version = source.Version();
  ++uploadsThisFrame;
  // The device has the picture now; a rereadable texture reads it again if the device needs it once more.
  read.push_back(&source);
  return upload.texture;
}

// An upload of the source's look that holds `area` already, or a new one of just that; with the texels it holds.
std::pair<SDL_Texture*, RectI> RenderDevice::Impl::PrepareHolding(const Texture& source, const TextureLook& look,
                                                                  const RectI& area) {
  for (auto it = uploads.lower_bound({source.Id(), look, 0, 0, 0, 0});
       it != uploads.end() && std::get<0>(it->first) == source.Id() && std::get<1>(it->first) == look; ++it) {
    if (Contains(it->second.area, area) && it->second.version == source.Version()) {
      it->second.lastUsed = frame;
      return {it->second.texture, it->second.area};
    }
  }
  return {Prepare(source, look, area), area};
}

void RenderDevice::Impl::ReleaseRead() {
  for (const Texture* source : read) {
    source->ReleasePixels();
  }
  read.clear();
}

void RenderDevice::Impl::Evict() {
  for (auto it = uploads.begin(); it != uploads.end();) {
    if (frame - it->second.lastUsed > kEvictAfterFrames) {
      SDL_DestroyTexture(it->second.texture);
      uploadedBytes -= BytesOf(it->second);
      it = uploads.erase(it);
    } else {
      ++it;
    }
  }
}

void RenderDevice::Impl::DropUploads() {
  for (auto& [key, upload] : uploads) {
    SDL_DestroyTexture(upload.texture);
    uploadedBytes -= BytesOf(upload);
  }
  uploads.clear();
}

int SDLCALL RenderDevice::Impl::WatchResets(void* self, SDL_Event* event) {
  // A reset device has lost every texture (and, on some drivers, its renderer). Lost render targets are nothing
  // to this device: it draws every frame whole into the window or its surface.
  if (event->type == SDL_RENDER_DEVICE_RESET) static_cast<Impl*>(self)->lost = true;
  return 0;
}

// A window's renderer on the window, a headless one on its surface; false when none can be made.
bool RenderDevice::Impl::MakeRenderer() {
  renderer = window != nullptr ? MakeWindowRenderer(window, vSyncCount) : SDL_CreateSoftwareRenderer(surface);
  resetQuery = renderer != nullptr ? ResetQueryOf(renderer) : nullptr;
  return renderer != nullptr;
}

// Makes the renderer again, with its shaders and buffers, and drops what the lost one held: every texture is
// uploaded again from its pixels, which a page reads again from its bundle, when it is next drawn.
void RenderDevice::Impl::Recover() {
  lost = false;
  ++recoveries;
  Log::Warningf("the graphics device was reset: its textures are uploaded again ({0} of them)", uploads.size());
  DropUploads();
  SDL_DestroyRenderer(renderer);
  if (!MakeRenderer()) {
    throw std::runtime_error(std::string("cannot make the renderer again after a device reset: ") + SDL_GetError());
  }
}

RenderDevice::RenderDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
RenderDevice::~RenderDevice() = default;

std::unique_ptr<RenderDevice> RenderDevice::ForWindow(Window& window) {
  auto impl = std::make_unique<Impl>();
  impl->window = NativeWindow(window);
  impl->vSyncCount = QualitySettings::VSyncCount();
  if (!impl->MakeRenderer()) {
    throw std::runtime_error(std::string("cannot create a renderer for the window: ") + SDL_GetError());
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(impl->renderer, &info);
  const char* query =
      impl->resetQuery != nullptr ? "the driver answers the reset query" : "only its events tell a reset";
  Log::Info(
      lumo::Format("the window draws with the {0} renderer; {1}", info.name != nullptr ? info.name : "unnamed", query));
  return std::unique_ptr<RenderDevice>(new RenderDevice(std::move(impl)));
}

std::unique_ptr<RenderDevice> RenderDevice::Offscreen(int width, int height) {
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("an off-screen target needs a positive size");
  }
  auto impl = std::make_unique<Impl>();
  impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (impl->surface == nullptr || !impl->MakeRenderer()) {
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
  if (impl_->resetQuery != nullptr && impl_->resetQuery() != GL_NO_ERROR) impl_->lost = true;
  if (impl_->lost) impl_->Recover();
  impl_->uploadsThisFrame = 0;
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

void RenderDevice::Impl::CopyQuad(const Part& part, const int* t) {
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
  SDL_Texture* texture = part.texture;
  if (texture == nullptr) {
    SDL_SetRenderDrawColor(renderer, a.color.r, a.color.g, a.color.b, a.color.a);
    SDL_RenderFillRectF(renderer, &dst);
    return;
  }
  // In texels of the source, then of the part: a whole number off, which leaves the rounding as it is.
  float u0 = std::min(a.tex_coord.x, c.tex_coord.x) * part.size.x;
  float u1 = std::max(a.tex_coord.x, c.tex_coord.x) * part.size.x;
  float v0 = std::min(a.tex_coord.y, c.tex_coord.y) * part.size.y;
  float v1 = std::max(a.tex_coord.y, c.tex_coord.y) * part.size.y;
  SDL_Rect src{static_cast<int>(std::lround(u0)) - part.area.x, static_cast<int>(std::lround(v0)) - part.area.y,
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

// The pending triangles, from their part's texture.
void RenderDevice::Impl::DrawGeometry(const Part& part) {
  if (pending.empty()) {
    return;
  }
  if (part.whole) {
    SDL_RenderGeometry(renderer, part.texture, vertices.data(), static_cast<int>(vertices.size()), pending.data(),
                       static_cast<int>(pending.size()));
  } else {
    moved.clear();
    for (int index : pending) {
      SDL_Vertex v = vertices[index];
      v.tex_coord = {(v.tex_coord.x * part.size.x - static_cast<float>(part.area.x)) / static_cast<float>(part.area.w),
                     (v.tex_coord.y * part.size.y - static_cast<float>(part.area.y)) / static_cast<float>(part.area.h)};
      moved.push_back(v);
    }
    SDL_RenderGeometry(renderer, part.texture, moved.data(), static_cast<int>(moved.size()), nullptr, 0);
  }
  pending.clear();
}

void RenderDevice::Impl::SplitIntoPieces() {
  pieces.clear();
  for (size_t i = 0; i + 2 < indices.size();) {
    const bool quad = i + 5 < indices.size() && IsUprightQuad(vertices, &indices[i]);
    pieces.push_back({i, quad, 0});
    i += quad ? 6 : 3;
  }
}

// The texels that a piece's uv covers, in a source of `size`.
RectI RenderDevice::Impl::Texels(const Piece& piece, glm::vec2 size) const {
  const int* t = &indices[piece.first];
  float u0 = vertices[t[0]].tex_coord.x;
  float v0 = vertices[t[0]].tex_coord.y;
  float u1 = u0;
  float v1 = v0;
  for (int k = 1; k < (piece.quad ? 6 : 3); ++k) {
    u0 = std::min(u0, vertices[t[k]].tex_coord.x);
    v0 = std::min(v0, vertices[t[k]].tex_coord.y);
    u1 = std::max(u1, vertices[t[k]].tex_coord.x);
    v1 = std::max(v1, vertices[t[k]].tex_coord.y);
  }
  auto texel = [](float at, float side, auto round) {
    return static_cast<int>(std::clamp(round(at * side), -1.0f, side + 1));
  };
  const int x0 = texel(u0, size.x, [](float f) { return std::floor(f); });
  const int y0 = texel(v0, size.y, [](float f) { return std::floor(f); });
  return {x0, y0, texel(u1, size.x, [](float f) { return std::ceil(f); }) - x0,
          texel(v1, size.y, [](float f) { return std::ceil(f); }) - y0};
}

// Gives each piece the part of the source it draws from: the texels of pieces that touch (the cells of one sliced
// sprite) go together, those of sprites apart on their page apart, each uploaded with the look on its own.
void RenderDevice::Impl::PrepareParts(const Texture& source, const TextureLook& look, BlendMode blend) {
  const glm::vec2 size{static_cast<float>(source.Width()), static_cast<float>(source.Height())};
  std::vector<RectI> texels;
  for (Piece& piece : pieces) {
    const RectI covered = Texels(piece, size);
    auto joined = std::find_if(texels.begin(), texels.end(), [&](const RectI& r) { return Touch(r, covered); });
    if (joined == texels.end()) {
      texels.push_back(covered);
      piece.part = texels.size() - 1;
    } else {
      *joined = Union(*joined, covered);
      piece.part = static_cast<size_t>(joined - texels.begin());
    }
  }
  parts.clear();
  const int margin = kPartMargin + (look.outlineA > 0 ? look.outlineWidth : 0);
  for (const RectI& r : texels) {
    const auto [texture, area] = PrepareHolding(source, look, PartArea(r, margin, source.Width(), source.Height()));
    SDL_SetTextureBlendMode(texture, ToSdl(blend));
    const bool whole = area == RectI{0, 0, source.Width(), source.Height()};
    parts.push_back({texture, area, size, whole});
  }
}

// Draws the pieces in order: upright quads as copies, everything else as geometry.
void RenderDevice::Impl::DrawPieces() {
  pending.clear();
  for (size_t p = 0; p < pieces.size(); ++p) {
    const Piece& piece = pieces[p];
    const Part& part = parts[piece.part];
    if (piece.quad) {
      CopyQuad(part, &indices[piece.first]);
    } else {
      pending.insert(pending.end(), {indices[piece.first], indices[piece.first + 1], indices[piece.first + 2]});
      if (p + 1 == pieces.size() || pieces[p + 1].quad || pieces[p + 1].part != piece.part) {
        DrawGeometry(part);
      }
    }
  }
}

// One part for every piece: the whole texture, or white for none.
void RenderDevice::Impl::PrepareWhole(const Texture* source, const TextureLook& look, BlendMode blend) {
  Part whole;
  if (source != nullptr) {
    whole.area = {0, 0, source->Width(), source->Height()};
    whole.texture = Prepare(*source, look, whole.area);
    whole.size = {static_cast<float>(std::max(1, whole.area.w)), static_cast<float>(std::max(1, whole.area.h))};
    SDL_SetTextureBlendMode(whole.texture, ToSdl(blend));
  }
  parts.assign(1, whole);
}

namespace {

// Whether the device holds only the parts of the texture that are drawn: a page, which can read its pixels again
// for a part not uploaded yet, and every look, which is made for what is drawn. Other textures (glyph atlases,
// pictures made in code) are small and change whole: they are uploaded whole.
bool InParts(const Texture& texture, const TextureLook& look) { return texture.Rereadable() || !look.IsPlain(); }

}  // namespace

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
    impl_->SplitIntoPieces();
    const Texture* texture = run.state.texture;
    const TextureLook look = LookOf(run.state);
    if (texture != nullptr && InParts(*texture, look)) {
      impl_->PrepareParts(*texture, look, run.state.blend);
    } else {
      impl_->PrepareWhole(texture, look, run.state.blend);
    }
    SDL_SetRenderDrawBlendMode(impl_->renderer, ToSdl(run.state.blend));
    impl_->DrawPieces();
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(indices.size() / 3);
  }
  impl_->ReleaseRead();
  stats_.uploads = impl_->uploadsThisFrame;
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

int64_t RenderDevice::CachedTextureBytes() const {
  int64_t bytes = 0;
  for (const auto& [key, upload] : impl_->uploads) {
    bytes += BytesOf(upload);
  }
  return bytes;
}

uint64_t RenderDevice::Frame() const { return impl_->frame; }

uint64_t RenderDevice::OldestDrawnFrame() const {
  uint64_t oldest = impl_->frame;
  for (const auto& [key, upload] : impl_->uploads) {
    oldest = std::min(oldest, upload.lastUsed);
  }
  return oldest;
}

int64_t RenderDevice::UploadedBytes() { return uploadedBytes; }

int RenderDevice::Recoveries() const { return impl_->recoveries; }

void RenderDevice::SimulateReset() {
  for (auto& [key, upload] : impl_->uploads) {
    const std::vector<uint8_t> nothing(static_cast<size_t>(BytesOf(upload)), 0);
    SDL_UpdateTexture(upload.texture, nullptr, nothing.data(), std::max(1, upload.area.w) * 4);
  }
  SDL_Event reset{};
  reset.type = SDL_RENDER_DEVICE_RESET;
  SDL_PushEvent(&reset);
}

}  // namespace engine
