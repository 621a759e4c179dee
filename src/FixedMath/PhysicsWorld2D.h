#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "FixedMath/DynamicTree2D.h"
#include "FixedMath/Shape2D.h"

namespace BattleCore {

class PhysicsBody2D;
class PhysicsWorld2D;

enum class BodyType2D { Static, Kinematic, Dynamic };

// The collision bit of a layer id.
constexpr uint32_t LayerBit(int32_t layer) { return uint32_t{1} << (layer & 31); }

struct FixtureDef2D {
  Shape2D shape;
  bool isSensor = false;
  uint32_t collisionCategories = 1;  // the bits this fixture belongs to
  int32_t collisionTag = 0;          // 0: no tag
};

// One shape attached to a body.
class PhysicsFixture2D {
 public:
  PhysicsBody2D& Body() const { return *m_body; }
  const Shape2D& Shape() const { return m_def.shape; }
  bool IsSensor() const { return m_def.isSensor; }
  uint32_t CollisionCategories() const { return m_def.collisionCategories; }
  int32_t CollisionTag() const { return m_def.collisionTag; }
  // Whether a query with this mask and except tag sees the fixture: its categories meet the mask,
  // and its tag is 0 or differs from the except tag.
  bool PassesFilter(uint32_t layerMask, int32_t exceptTag) const {
    return (m_def.collisionCategories & layerMask) != 0 && (m_def.collisionTag == 0 || m_def.collisionTag != exceptTag);
  }

 private:
  friend class PhysicsBody2D;
  friend class PhysicsWorld2D;
  PhysicsFixture2D(PhysicsBody2D& body, FixtureDef2D def) : m_body(&body), m_def(std::move(def)) {}

  PhysicsBody2D* m_body;
  FixtureDef2D m_def;
  int32_t m_proxyId = DynamicTree2D::kNull;
};

// A body of the world: a placement and its fixtures. Owned by the world.
class PhysicsBody2D {
 public:
  BodyType2D Type() const { return m_type; }
  void SetType(BodyType2D type) { m_type = type; }
  const Transform2D& Transform() const { return m_transform; }
  TSVector2 Position() const { return m_transform.position; }
  // Moves the body; its fixtures follow at once.
  void SetPosition(TSVector2 position);
  // Turns the body to face `facing`: cosine = facing.x, sine = facing.y (taken as given).
  void SetFacing(TSVector2 facing);
  void SetTransform(TSVector2 position, TSVector2 facing);
  void* UserData() const { return m_userData; }
  void SetUserData(void* userData) { m_userData = userData; }

  PhysicsFixture2D& CreateFixture(FixtureDef2D def);
  const std::vector<std::unique_ptr<PhysicsFixture2D>>& Fixtures() const { return m_fixtures; }

 private:
  friend class PhysicsWorld2D;
  PhysicsBody2D(PhysicsWorld2D& world, Transform2D transform, BodyType2D type, void* userData)
      : m_world(&world), m_transform(transform), m_type(type), m_userData(userData) {}
  void Synchronize();

  PhysicsWorld2D* m_world;
  Transform2D m_transform;
  BodyType2D m_type;
  void* m_userData;
  std::vector<std::unique_ptr<PhysicsFixture2D>> m_fixtures;
};

// The battle's 2D world. Nothing moves by itself (there is no stepping); bodies are added, moved and
// removed at once, and queried with ray casts and overlap tests filtered by layer masks.
class PhysicsWorld2D {
 public:
  explicit PhysicsWorld2D(TSVector2 gravity = TSVector2::zero) : m_gravity(gravity) {}
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  TSVector2 Gravity() const { return m_gravity; }

  PhysicsBody2D& CreateBody(TSVector2 position, TSVector2 facing, BodyType2D type, void* userData = nullptr);
  // Removes the body and its fixtures at once; the reference is invalid afterwards.
  void RemoveBody(PhysicsBody2D& body);
  void Clear();
  const std::vector<std::unique_ptr<PhysicsBody2D>>& Bodies() const { return m_bodies; }

  // For each fixture that the segment p1 → p2 crosses and that passes the filter, calls
  // report(fixture, point, normal, fraction). Its return value clips the ray: the fraction keeps the nearest
  // hit, 1 goes on unchanged, 0 stops, a negative value ignores the fixture.
  using RayReport = std::function<FP(PhysicsFixture2D&, TSVector2 point, TSVector2 normal, FP fraction)>;
  void RayCast(const RayReport& report, TSVector2 p1, TSVector2 p2, uint32_t layerMask = UINT32_MAX,
               int32_t exceptTag = 0) const;
  // The same for a circle of `radius` swept from p1 to p2: the fraction of the first contact, the contact point on
  // the fixture and its normal. Fixtures that the circle overlaps at p1 are not reported.
  void CircleCast(const RayReport& report, TSVector2 p1, TSVector2 p2, FP radius, uint32_t layerMask = UINT32_MAX,
                  int32_t exceptTag = 0) const;
  // The fixtures whose boxes overlap `box` and pass the filter; report returns false to stop.
  void QueryAABB(const std::function<bool(PhysicsFixture2D&)>& report, const AABB2D& box,
                 uint32_t layerMask = UINT32_MAX, int32_t exceptTag = 0) const;
  // The fixtures whose shapes touch the circle, in broad-phase order.
  std::vector<PhysicsFixture2D*> OverlapCircle(TSVector2 center, FP radius, uint32_t layerMask = UINT32_MAX,
                                               int32_t exceptTag = 0) const;

  const DynamicTree2D& Tree() const { return m_tree; }

 private:
  friend class PhysicsBody2D;

  TSVector2 m_gravity;
  std::vector<std::unique_ptr<PhysicsBody2D>> m_bodies;
  DynamicTree2D m_tree;
};

}  // namespace BattleCore
