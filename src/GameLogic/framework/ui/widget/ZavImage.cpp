/*
 * Narrows an image's pointer hits to a polygon: the base image test comes first, then the screen
 * point is mapped to local space and tested against the edges.
 */
#include "GameLogic/framework/ui/widget/ZavImage.h"

#include "Engine/scene/Node.h"

namespace LumoGame {

bool UIPolygonCollider::OverlapPoint(engine::Vec2 p) const {
  // Even-odd crossing test.
  bool inside = false;
  // j trails i and starts at the last point, which includes the closing edge. With no points the
  // body never runs.
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const engine::Vec2& a = points[i];
    const engine::Vec2& b = points[j];
    // A horizontal edge fails the first test, so the division never sees equal y values.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

UIPolygonCollider* ZavImage::Polygon() const {
  if (!m_polygonLooked) {
    // The lookup runs once, even when it finds nothing.
    m_polygonLooked = true;
    _polygon = GetNode().GetComponent<UIPolygonCollider>();
  }
  return _polygon.Get();
}

bool ZavImage::IsRaycastLocationValid(engine::Vec2 screenPoint) const {
  UIPolygonCollider* polygon = Polygon();
  if (polygon == nullptr) return true;
  engine::Vec2 local;
  if (!Rect().ScreenPointToLocal(screenPoint, local)) return false;
  return polygon->OverlapPoint(local);
}

bool ZavImage::Raycast(engine::Vec2 screen) const { return Image::Raycast(screen) && IsRaycastLocationValid(screen); }

}  // namespace LumoGame
