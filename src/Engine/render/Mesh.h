#pragma once

// Triangles in a node's local space, with optional uvs and colours per vertex. Shapes that change (fans,
// rectangles, trails) rewrite the arrays and call `MarkChanged`.

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/render/Color.h"
#include "Engine/scene/Transform.h"

namespace engine {

struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;            // empty, or one per position
  std::vector<Color32> colors;      // empty, or one per position
  std::vector<uint32_t> triangles;  // three indices per triangle
  uint64_t version = 1;

  void Clear() {
    positions.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
    MarkChanged();
  }
  void MarkChanged() { ++version; }
  // True when every index is in range and the optional arrays match the positions.
  bool IsValid() const;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
