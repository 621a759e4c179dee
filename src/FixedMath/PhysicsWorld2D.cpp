/*
 * Keeps bodies and their fixtures in step with a broad-phase tree and answers ray, circle and box
 * queries through it. Each fixture has one leaf: the leaf's user data points to the fixture, and
 * the fixture keeps the leaf's id. Every change of placement refreshes the boxes at once, so
 * queries need no update step. Casts and circle overlaps filter the leaves the tree offers before
 * running the exact shape test.
 */
#include "FixedMath/PhysicsWorld2D.h"

#include <algorithm>

namespace BattleCore {

void PhysicsBody2D::SetPosition(TSVector2 position) {
  m_transform.position = position;
  Synchronize();
}

void PhysicsBody2D::SetFacing(TSVector2 facing) {
  m_transform.cos = facing.x;
  m_transform.sin = facing.y;
  Synchronize();
}

void PhysicsBody2D::SetTransform(TSVector2 position, TSVector2 facing) {
  m_transform = {position, facing.x, facing.y};
  Synchronize();
}

PhysicsFixture2D& PhysicsBody2D::CreateFixture(FixtureDef2D def) {
  // Holding fixtures by unique_ptr keeps their addresses fixed when the vector grows, which the
  // raw pointer stored in the tree relies on.
  m_fixtures.push_back(std::unique_ptr<PhysicsFixture2D>(new PhysicsFixture2D(*this, std::move(def))));
  PhysicsFixture2D& fixture = *m_fixtures.back();
  fixture.m_proxyId = m_world->m_tree.CreateProxy(ComputeAABB(fixture.Shape(), m_transform), &fixture);
  return fixture;
}

// Must run after m_transform is written, since the new boxes are computed from it. Each fixture
// costs one re-insertion into the tree.
void PhysicsBody2D::Synchronize() {
  for (auto& fixture : m_fixtures)
    m_world->m_tree.MoveProxy(fixture->m_proxyId, ComputeAABB(fixture->Shape(), m_transform));
}

PhysicsBody2D& PhysicsWorld2D::CreateBody(TSVector2 position, TSVector2 facing, BodyType2D type, void* userData) {
  m_bodies.push_back(std::unique_ptr<PhysicsBody2D>(
      new PhysicsBody2D(*this, Transform2D{position, facing.x, facing.y}, type, userData)));
  return *m_bodies.back();
}

void PhysicsWorld2D::RemoveBody(PhysicsBody2D& body) {
  auto found = std::find_if(m_bodies.begin(), m_bodies.end(), [&](const auto& owned) { return owned.get() == &body; });
  if (found == m_bodies.end()) return;
  // The leaves go first: their ids are stored in the fixtures, which the erase below frees, and a
  // leaf left behind would point to freed memory.
  for (auto& fixture : body.m_fixtures) m_tree.DestroyProxy(fixture->m_proxyId);
  m_bodies.erase(found);
}

void PhysicsWorld2D::Clear() {
  while (!m_bodies.empty()) RemoveBody(*m_bodies.back());
}

void PhysicsWorld2D::RayCast(const RayReport& report, TSVector2 p1, TSVector2 p2, uint32_t layerMask,
                             int32_t exceptTag) const {
  m_tree.RayCast(p1, p2, FP::One, [&](int32_t proxyId, FP maxFraction) -> FP {
    auto& fixture = *static_cast<PhysicsFixture2D*>(m_tree.GetUserData(proxyId));
    if (!fixture.PassesFilter(layerMask, exceptTag)) return FP::NegativeOne;
    auto hit = RayCastShape(fixture.Shape(), fixture.Body().Transform(), p1, p2, maxFraction);
    if (!hit) return FP::NegativeOne;
    TSVector2 point = p1 + (p2 - p1) * hit->fraction;
    // The caller's answer goes straight back to the tree as the new maximum, so returning a hit's
    // fraction of 0.5 limits later tests to the first half of the segment.
    return report(fixture, point, hit->normal, hit->fraction);
  });
}

void PhysicsWorld2D::CircleCast(const RayReport& report, TSVector2 p1, TSVector2 p2, FP radius, uint32_t layerMask,
                                int32_t exceptTag) const {
  m_tree.RayCast(
      p1, p2, FP::One,
      [&](int32_t proxyId, FP maxFraction) -> FP {
        auto& fixture = *static_cast<PhysicsFixture2D*>(m_tree.GetUserData(proxyId));
        if (!fixture.PassesFilter(layerMask, exceptTag)) return FP::NegativeOne;
        auto hit = CircleCastShape(fixture.Shape(), fixture.Body().Transform(), p1, p2, radius, maxFraction);
        if (!hit) return FP::NegativeOne;
        // Steps from the circle's centre back along the normal to the surface: radius 1 swept from
        // (0, 0) to (10, 0) against a wall at x = 6 stops at centre (5, 0), and normal (-1, 0)
        // gives (6, 0).
        TSVector2 point = p1 + (p2 - p1) * hit->fraction - hit->normal * radius;
        return report(fixture, point, hit->normal, hit->fraction);
      },
      radius);
}

void PhysicsWorld2D::QueryAABB(const std::function<bool(PhysicsFixture2D&)>& report, const AABB2D& box,
                               uint32_t layerMask, int32_t exceptTag) const {
  m_tree.Query(box, [&](int32_t proxyId) {
    auto& fixture = *static_cast<PhysicsFixture2D*>(m_tree.GetUserData(proxyId));
    // True skips this fixture but continues the query; false would end it.
    if (!fixture.PassesFilter(layerMask, exceptTag)) return true;
    return report(fixture);
  });
}

std::vector<PhysicsFixture2D*> PhysicsWorld2D::OverlapCircle(TSVector2 center, FP radius, uint32_t layerMask,
                                                             int32_t exceptTag) const {
  std::vector<PhysicsFixture2D*> result;
  AABB2D box{center - TSVector2{radius, radius}, center + TSVector2{radius, radius}};
  QueryAABB(
      [&](PhysicsFixture2D& fixture) {
        // The box also covers corners outside the circle, so its candidates still need the exact
        // test.
        if (OverlapCircleShape(fixture.Shape(), fixture.Body().Transform(), center, radius)) result.push_back(&fixture);
        return true;
      },
      box, layerMask, exceptTag);
  return result;
}

}  // namespace BattleCore
