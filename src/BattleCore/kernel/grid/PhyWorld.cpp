/*
 * Pairs each body of the fixed-point world with a shared handle: the handle points to the body,
 * and the body's user data points back to the handle. A ray runs through the world, which reports
 * fixtures to the callback; the callback turns the fixture's body back into its handle and records
 * the hit. The 3D ray then weighs that hit against the ground, and CircleCastQuick is built from
 * three such rays. All rays share m_castResult, so one must finish before the next begins.
 */
#include "BattleCore/kernel/grid/PhyWorld.h"

#include <algorithm>

#include "FixedMath/TSQuaternion.h"

namespace BattleCore {

namespace {

// The steepness below which a ray counts as level and never meets the ground.
const FP kLevelRay = FP::EN1 * FP::EN4;

}  // namespace

// Each report overwrites the last without comparing distances. The nearest hit remains only
// because the returned fraction tells the world how far the rest of the ray still matters. A
// fraction of 0.25 on a ray of 8 gives distance 2.
FP PhyRaycastResultCallback::RaycastCallback(PhysicsFixture2D& fixture, TSVector2 point, TSVector2 normal,
                                             FP fraction) {
  auto* obj = static_cast<PhyBodyObject*>(fixture.Body().UserData());
  if (!obj) return fraction;
  m_hit.hitObject = obj;
  m_hit.point = TSVector(point.x, m_height, point.y);
  m_hit.normal = TSVector(normal.x, FP::Zero, normal.y);
  m_hit.distance = fraction * m_dist;
  return fraction;
}

PhyWorld::PhyWorld(int32_t groundLayer) : m_ground(std::make_unique<PhyBodyObject>("ground")) {
  m_ground->layer = groundLayer;
}

std::shared_ptr<PhyBodyObject> PhyWorld::AddBoxCollider(const std::string& name, TSVector2 centerPos, TSVector2 forward,
                                                        TSVector2 size, int32_t layer, BodyType2D bodyType,
                                                        int32_t tag) {
  // Rectangle takes half extents: a 4 by 2 box passes 2 and 1.
  TSVector2 half = size * FP::Half;
  return AddShape(name, centerPos, forward, PolygonShape2D::Rectangle(half.x, half.y), bodyType, layer, tag);
}

std::shared_ptr<PhyBodyObject> PhyWorld::AddCircleCollider(const std::string& name, TSVector2 centerPos,
                                                           TSVector2 forward, FP radius, int32_t layer,
                                                           BodyType2D bodyType, int32_t tag) {
  return AddShape(name, centerPos, forward, CircleShape2D{radius, TSVector2::zero}, bodyType, layer, tag);
}

std::shared_ptr<PhyBodyObject> PhyWorld::AddShape(const std::string& name, TSVector2 centerPos, TSVector2 forward,
                                                  Shape2D shape, BodyType2D bodyType, int32_t layer, int32_t tag) {
  auto obj = std::make_shared<PhyBodyObject>(name);
  obj->layer = layer;
  // The handle is made before the body because its raw address becomes the user data that
  // RaycastCallback reads.
  PhysicsBody2D& body = m_world.CreateBody(centerPos, forward, bodyType, obj.get());
  body.CreateFixture(FixtureDef2D{
      .shape = std::move(shape), .isSensor = false, .collisionCategories = LayerBit(layer), .collisionTag = tag});
  obj->body = &body;
  m_objects.push_back(obj);
  return obj;
}

void PhyWorld::RemoveBodyObject(PhyBodyObject* obj) {
  if (!obj || !obj->body) return;
  // The list entry goes last, since it may hold the final reference and erasing it then destroys
  // obj. A caller still holding the handle must not call Position or Forward on it, as both
  // dereference body.
  m_world.RemoveBody(*obj->body);
  obj->body = nullptr;
  std::erase_if(m_objects, [obj](const auto& held) { return held.get() == obj; });
}

bool PhyWorld::Raycast(TSVector2 p1, FP y, TSVector2 dir2, FP dist, int32_t layerMask, PhyHitInfo& hit,
                       int32_t exceptTag) {
  TSVector2 end = p1 + dir2 * dist;
  m_castResult.Reset(y, dist);
  auto report = [this](PhysicsFixture2D& fixture, TSVector2 point, TSVector2 normal, FP fraction) {
    return m_castResult.RaycastCallback(fixture, point, normal, fraction);
  };
  m_world.RayCast(report, p1, end, static_cast<uint32_t>(layerMask), exceptTag);
  // Copied on a miss too, with a null hitObject; the other fields mean something only when this
  // returns true.
  hit = m_castResult.m_hit;
  return hit.hitObject != nullptr;
}

bool PhyWorld::Raycast(const TSVector& point1, const TSVector& dir, FP dist, int32_t layerMask, PhyHitInfo& hit,
                       int32_t exceptTag) {
  TSVector2 planeDir = TSVector2(dir.x, dir.z).Normalized();
  bool planeHit = Raycast(TSVector2(point1.x, point1.z), point1.y, planeDir, dist, layerMask, hit, exceptTag);
  FP fall = -dir.y;
  // The ground counts only if the ray drops below its starting height within dist. From height 3
  // with fall 0.5 and dist 10 it could drop 5, so it lands at 3 / 0.5 = 6; from height 5 it would
  // not count. A start below the ground is clamped to distance 0, and a body hit at the same
  // distance wins over the ground.
  if (fall <= kLevelRay || point1.y >= fall * dist) return planeHit;
  FP groundDist = FP::Max(point1.y / fall, FP::Zero);
  if (planeHit && hit.distance <= groundDist) return true;
  hit.distance = groundDist;
  hit.point = point1 + dir * groundDist;
  hit.normal = TSVector::up;
  hit.hitObject = m_ground.get();
  return true;
}

bool PhyWorld::CircleCastQuick(const TSVector& position, FP radius, const TSVector& inDirNormal, FP& dist, FP maxDist,
                               int32_t layerMask, int32_t exceptTag) {
  // The caller's except tag is not passed on: these rays see every shield.
  const TSVector origins[] = {position, position + TSQuaternion::Left90Rotate * inDirNormal,
                              position + TSQuaternion::Right90Rotate * inDirNormal};
  // Each hit shortens the rays that follow, so the last hit is also the nearest and no minimum is
  // needed. With radius 0.5 and maxDist 4 the first ray reaches 4.5; if it hits at 3, the side
  // rays reach only 3.
  FP best = radius + maxDist;
  bool any = false;
  PhyHitInfo hit;
  for (const TSVector& origin : origins) {
    if (Raycast(origin, inDirNormal, best, layerMask, hit, 0)) {
      best = hit.distance;
      any = true;
    }
  }
  // Measured from the ray's origin, with the radius not taken off. A miss also writes 0, so the
  // return value must be read first.
  dist = any ? best : FP::Zero;
  return any;
}

void PhyWorld::Destroy() {
  for (auto& obj : m_objects) obj->body = nullptr;
  m_objects.clear();
  m_world.Clear();
}

}  // namespace BattleCore
