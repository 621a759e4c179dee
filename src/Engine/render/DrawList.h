#pragma once

// One frame's geometry for one camera: textured triangles in sorted, batched runs.
//
// Renderers append triangles with a sort key and a draw state. `Sort` orders the runs back to front by key
// (stably, so equal keys keep submission order) and merges neighbours that share a draw state, which is what
// the backend then draws. Vertices are in world space; the backend projects them with the camera's matrix,
// except for runs marked `screenSpace`, whose positions are already pixels (x right, y down).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Engine/render/Color.h"
#include "Engine/render/Texture.h"

namespace engine {

enum class BlendMode : uint8_t { Alpha, Additive, Multiply, Premultiplied };

// Per-draw looks that need no texture of their own.
struct DrawEffects {
  bool grey = false;              // luminance only
  float highlight = 0;            // 0..1 towards white, for hit flashes
  Color outline = colors::Clear;  // drawn around the alpha edge when its alpha is above 0
  float outlineWidth = 0;         // in texture pixels
  friend bool operator==(const DrawEffects&, const DrawEffects&) = default;
};

struct DrawState {
  const Texture* texture = nullptr;  // null draws white
  BlendMode blend = BlendMode::Alpha;
  DrawEffects effects;
  std::optional<RectI> clip;  // screen pixels
  bool screenSpace = false;
  friend bool operator==(const DrawState&, const DrawState&) = default;
};

// Sorting: a path of (layer rank, order) levels, one per enclosing sorting group or canvas, then the item's
// own; compared level by level, then by `depth` (farther first), then by submission order.
struct SortKey {
  static constexpr int kMaxLevels = 6;
  struct Level {
    int32_t layer = 0;  // the sorting layer's rank, back to front
    int32_t order = 0;
    friend auto operator<=>(const Level&, const Level&) = default;
  };
  std::array<Level, kMaxLevels> levels{};
  uint8_t count = 0;
  float depth = 0;  // distance from the camera; larger draws earlier

  // A key one level deeper: the item's own place inside this group.
  SortKey Nested(int32_t layer, int32_t order) const;
  static SortKey Of(int32_t layer, int32_t order) { return SortKey().Nested(layer, order); }
  // Strict back-to-front order, without the submission tie-break.
  static bool Before(const SortKey& a, const SortKey& b);
};

struct Vertex {
  glm::vec3 position;
  glm::vec2 uv;
  Color32 color;
};

class DrawList {
 public:
  struct Run {
    SortKey key;
    DrawState state;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    uint32_t sequence = 0;
  };

  void Clear();
  // Appends triangles; `indices` index into `vertices`, three per triangle.
  void Add(const SortKey& key, const DrawState& state, std::span<const Vertex> vertices,
           std::span<const uint32_t> indices);
  // A quad from four corners in order bottom-left, bottom-right, top-right, top-left, with uv (u0, v0, u1, v1)
  // where v0 is the top of the image.
  void AddQuad(const SortKey& key, const DrawState& state, const std::array<glm::vec3, 4>& corners, const glm::vec4& uv,
               Color32 color);
  // Turns what was added since (firstRun, firstVertex) into screen-space runs: positions of a pixel space of
  // the given height, y up, become pixels, y down.
  void ToScreenSpace(size_t firstRun, size_t firstVertex, float height);
  size_t RunCount() const { return runs_.size(); }
  // Orders runs back to front and merges neighbours that share a state. Call once, before drawing.
  void Sort();

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<Run>& Runs() const { return runs_; }
  size_t TriangleCount() const { return indices_.size() / 3; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Run> runs_;
  uint32_t sequence_ = 0;
};

}  // namespace engine
