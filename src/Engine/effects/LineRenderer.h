#pragma once

// A polyline drawn as a camera-facing strip.
//
// Positions are in world space, or in the node's local space when `UseWorldSpace` is off (the line then moves
// with its node). Width is `WidthMultiplier` times the width curve over the line (0 at the first point, 1 at
// the last); colour is the gradient over the line times the tint.

#include <span>
#include <vector>

#include "Engine/effects/Ribbon.h"

namespace engine {

class LineRenderer : public RibbonRenderer {
 public:
  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // Growing keeps the old points and adds points at the origin; a negative count is taken as 0.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored (and read as the origin).
  void SetPosition(int index, const Vec3& position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::span<const Vec3> positions);
  const std::vector<Vec3>& Positions() const { return positions_; }

  bool UseWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  void Collect(DrawContext& context) override;

 private:
  std::vector<Vec3> positions_;
  bool useWorldSpace_ = true;
  bool loop_ = false;
};

}  // namespace engine
