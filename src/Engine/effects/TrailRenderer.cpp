#include "Engine/effects/TrailRenderer.h"

#include <glm/geometric.hpp>

#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"

namespace engine {

void TrailRenderer::OnEnable() {
  hook_.Attach(GetWorld(), Phase::LateUpdate, lumo::Callback<void()>(this, &TrailRenderer::OnFrame));
}

void TrailRenderer::OnDisable() { hook_.Detach(); }

void TrailRenderer::OnFrame() { Advance(engine::Time::DeltaTime()); }

void TrailRenderer::Clear() {
  points_.clear();
  hasLast_ = false;
}

void TrailRenderer::Advance(float seconds) {
  clock_ += seconds;
  Record();
  Expire();
}

void TrailRenderer::Record() {
  if (!emitting_) {
    return;
  }
  Vec3 position = GetTransform().Position();
  // Measured from the last point recorded, even once it has faded: a node at rest leaves no new points.
  if (!hasLast_ || glm::distance(last_, position) >= minVertexDistance_) {
    points_.push_back({position, clock_});
    last_ = position;
    hasLast_ = true;
    hadPoints_ = true;
  }
}

void TrailRenderer::Expire() {
  while (!points_.empty() && clock_ - points_.front().birth > time_) {
    points_.pop_front();
  }
  if (autodestruct_ && hadPoints_ && points_.empty() && !IsDestroyed()) {
    GetWorld().Destroy(GetNode());
  }
}

void TrailRenderer::Collect(DrawContext& context) {
  std::vector<RibbonPoint> ribbon;
  ribbon.reserve(points_.size() + 1);
  auto add = [&](const Vec3& position, double birth) {
    float t = time_ > 0 ? static_cast<float>((clock_ - birth) / time_) : 1;
    ribbon.push_back(PointAt(position, t));
  };
  // Head first: the node itself, when it has moved on from the newest point.
  Vec3 head = GetTransform().Position();
  if (emitting_ && !points_.empty() && glm::distance(points_.back().position, head) > 1e-5f) {
    add(head, clock_);
  }
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
    add(it->position, it->birth);
  }
  DrawRibbon(context, ribbon, false);
}

}  // namespace engine
