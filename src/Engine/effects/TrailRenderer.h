#pragma once

// A ribbon left behind a moving node.
//
// After the late update of each frame the trail records the node's world position when it has moved at least
// `MinVertexDistance` since the last point, and drops points older than `Time` seconds of scaled time. Width
// and colour run over the trail from the head (0, the node) to the tail (1, the oldest point).

#include <deque>

#include "Engine/animation/PhaseHook.h"
#include "Engine/effects/Ribbon.h"

namespace engine {

class TrailRenderer : public RibbonRenderer {
 public:
  struct Point {
    Vec3 position;
    double birth = 0;  // on the trail's own clock
  };

  // Seconds a point lives.
  float Time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float MinVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
  // While off, no points are added; the old ones still fade.
  bool Emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  // Destroys the node once every point has faded, after it had some.
  bool Autodestruct() const { return autodestruct_; }
  void SetAutodestruct(bool on) { autodestruct_ = on; }
  // Drops every recorded point.
  void Clear();

  const std::deque<Point>& Points() const { return points_; }
  int PositionCount() const { return static_cast<int>(points_.size()); }
  // Moves the trail's clock on by `seconds` and records; the loop calls it with the scaled frame time.
  void Advance(float seconds);

  void Collect(DrawContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFrame();
  void Record();
  void Expire();

  PhaseHook hook_;
  std::deque<Point> points_;
  double clock_ = 0;
  float time_ = 5;
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
  bool autodestruct_ = false;
  bool hadPoints_ = false;
  Vec3 last_{0, 0, 0};
  bool hasLast_ = false;
};

}  // namespace engine
