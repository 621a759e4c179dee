#pragma once

// Where a rectangle's centre lies in a scroll viewport, for the aids that centre and scale scroll items.

#include <array>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"

namespace LumoGame {

// The midpoint of the rectangle's corners 0 and 2 in the viewport's local space; `corners` is the caller's
// scratch, kept so that walking every item of a list each frame allocates nothing.
inline engine::Vec2 CentreInViewport(engine::ui::RectTransform& rect, engine::ui::RectTransform& viewport,
                                     std::array<engine::Vec3, 4>& corners) {
  corners = rect.WorldCorners();
  const engine::Vec3 mid = (corners[0] + corners[2]) * 0.5f;
  const engine::Vec3 local = viewport.GetNode().GetTransform().InverseTransformPoint(mid);
  return {local.x, local.y};
}

}  // namespace LumoGame
