/*
 * Keeps a list of points and, when collected for drawing, turns them into a ribbon, giving each
 * point its place along the line as a fraction.
 */
#include "Engine/effects/LineRenderer.h"

#include <algorithm>

namespace engine {

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, const Vec3& position) {
  if (index >= 0 && index < PositionCount()) {
    positions_[index] = position;
  }
}

Vec3 LineRenderer::GetPosition(int index) const {
  // An index out of range gives the origin, while SetPosition ignores one.
  return index >= 0 && index < PositionCount() ? positions_[index] : Vec3(0);
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
  positions_.assign(positions.begin(), positions.end());
}

void LineRenderer::Collect(DrawContext& context) {
  size_t n = positions_.size();
  if (n < 2) {
    return;
  }
  const Transform& transform = GetTransform();
  std::vector<RibbonPoint> points;
  points.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    // Goes by index, not by distance: three points get 0, 0.5 and 1. The check above keeps n - 1
    // from being zero.
    float t = static_cast<float>(i) / static_cast<float>(n - 1);
    points.push_back(PointAt(useWorldSpace_ ? positions_[i] : transform.TransformPoint(positions_[i]), t));
  }
  DrawRibbon(context, points, loop_);
}

}  // namespace engine
