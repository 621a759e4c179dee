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
  return index >= 0 && index < PositionCount() ? positions_[index] : Vec3(0);
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
  positions_.assign(positions.begin(), positions.end());
}

void LineRenderer::SetWidth(float start, float end) {
  widthMultiplier_ = 1;
  widthCurve_ = AnimationCurve::Linear(0, start, 1, end);
}

void LineRenderer::Collect(DrawContext& context) {
  size_t n = positions_.size();
  if (n < 2) {
    return;
  }
  const Transform& transform = GetTransform();
  std::vector<RibbonPoint> points(n);
  for (size_t i = 0; i < n; ++i) {
    float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
    points[i].position = useWorldSpace_ ? positions_[i] : transform.TransformPoint(positions_[i]);
    points[i].width = widthMultiplier_ * widthCurve_.Evaluate(t);
    points[i].color = Tinted(colorGradient_.Evaluate(t));
  }
  float closingU = AssignRibbonU(points, textureMode_, loop_);
  AddRibbon(context, KeyFor(context), StateFor(texture_.get()), points, loop_, closingU);
}

}  // namespace engine
