#pragma once

// The game's image: takes pointer hits only inside the polygon of a `UIPolygonCollider` on its node, when it
// has one, and on its whole rectangle otherwise.

#include <vector>

#include "Engine/ui/Image.h"

namespace LumoGame {

// A polygon in the local space of its node's rectangle (canvas units, y up), for hit tests.
class UIPolygonCollider : public engine::Component {
 public:
  std::vector<engine::Vec2> points;
  bool OverlapPoint(engine::Vec2 local) const;
};

class ZavImage : public engine::ui::Image {
 public:
  UIPolygonCollider* Polygon() const;
  // The canvas lies in screen pixels, so no event camera is needed to map the point.
  bool IsRaycastLocationValid(engine::Vec2 screenPoint) const;
  bool Raycast(engine::Vec2 screen) const override;

 private:
  mutable bool m_polygonLooked = false;
  mutable lumo::Ref<UIPolygonCollider> _polygon;
};

}  // namespace LumoGame
