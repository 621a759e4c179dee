#include "Engine/render/DrawList.h"

#include <algorithm>

namespace engine {

SortKey SortKey::Nested(int32_t layer, int32_t order) const {
  SortKey key = *this;
  if (key.count < kMaxLevels) {
    key.levels[key.count++] = Level{layer, order};
  } else {
    // Deeper nesting than any screen uses: the innermost levels share the last slot.
    key.levels[kMaxLevels - 1] = Level{layer, order};
  }
  return key;
}

bool SortKey::Before(const SortKey& a, const SortKey& b) {
  int n = std::min(a.count, b.count);
  for (int i = 0; i < n; ++i) {
    if (a.levels[i] != b.levels[i]) {
      return a.levels[i] < b.levels[i];
    }
  }
  if (a.count != b.count) {
    // A group's own items at a level draw before deeper ones that share the prefix.
    return a.count < b.count;
  }
  return a.depth > b.depth;
}

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
  sequence_ = 0;
}

void DrawList::Add(const SortKey& key, const DrawState& state, std::span<const Vertex> vertices,
                   std::span<const uint32_t> indices) {
  if (indices.empty()) {
    return;
  }
  auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  Run run{key, state, static_cast<uint32_t>(indices_.size()), static_cast<uint32_t>(indices.size()), sequence_++};
  for (uint32_t index : indices) {
    indices_.push_back(base + index);
  }
  runs_.push_back(run);
}

void DrawList::AddQuad(const SortKey& key, const DrawState& state, const std::array<glm::vec3, 4>& corners,
                       const glm::vec4& uv, Color32 color) {
  const Vertex quad[4] = {
      {corners[0], {uv.x, uv.w}, color},
      {corners[1], {uv.z, uv.w}, color},
      {corners[2], {uv.z, uv.y}, color},
      {corners[3], {uv.x, uv.y}, color},
  };
  static constexpr uint32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
  Add(key, state, quad, kIndices);
}

void DrawList::ToScreenSpace(size_t firstRun, size_t firstVertex, float height) {
  // What placed itself in screen space already (a canvas graphic) stays as it is.
  for (size_t i = firstRun; i < runs_.size(); ++i) {
    if (runs_[i].state.screenSpace) return;
  }
  for (size_t i = firstVertex; i < vertices_.size(); ++i) {
    glm::vec3& p = vertices_[i].position;
    p = {p.x, height - p.y, 0};
  }
  for (size_t i = firstRun; i < runs_.size(); ++i) runs_[i].state.screenSpace = true;
}

void DrawList::Sort() {
  std::stable_sort(runs_.begin(), runs_.end(),
                   [](const Run& a, const Run& b) { return SortKey::Before(a.key, b.key); });
  // Merge neighbours that share a state: rebuild the index buffer in run order.
  std::vector<uint32_t> sorted;
  sorted.reserve(indices_.size());
  std::vector<Run> merged;
  for (const Run& run : runs_) {
    auto first = static_cast<uint32_t>(sorted.size());
    sorted.insert(sorted.end(), indices_.begin() + run.firstIndex, indices_.begin() + run.firstIndex + run.indexCount);
    if (!merged.empty() && merged.back().state == run.state) {
      merged.back().indexCount += run.indexCount;
    } else {
      Run copy = run;
      copy.firstIndex = first;
      merged.push_back(copy);
    }
  }
  indices_ = std::move(sorted);
  runs_ = std::move(merged);
}

}  // namespace engine
