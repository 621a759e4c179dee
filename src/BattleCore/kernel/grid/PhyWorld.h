#pragma once

// The battle's static 2D world: the boxes and circles of walls, obstacles, boundaries and shields, with ray casts
// against them and the ground plane below. The bodies themselves live in the fixed-point world; this is the
// battle's layer over it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FixedMath/PhysicsWorld2D.h"
#include "FixedMath/TSVector.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

// The handle of one body of the world. The ground's handle has no body.
class PhyBodyObject {
 public:
  explicit PhyBodyObject(std::string objName) : name(std::move(objName)) {}

  void Position(const TSVector2& position) { body->SetPosition(position); }
  // sine = facing.y, cosine = facing.x.
  void Forward(const TSVector2& facing) { body->SetFacing(facing); }

  std::string name;
  int32_t layer = 0;
  PhysicsBody2D* body = nullptr;
};

struct PhyHitInfo {
  PhyBodyObject* hitObject = nullptr;
  TSVector point;
  TSVector normal;
  FP distance;
};

// Keeps the nearest hit of a plane ray.
class PhyRaycastResultCallback {
 public:
  void Reset(FP height, FP dist) {
    m_height = height;
    m_dist = dist;
    m_hit.hitObject = nullptr;  // point, normal and distance keep the previous hit's values
  }
  FP RaycastCallback(PhysicsFixture2D& fixture, TSVector2 point, TSVector2 normal, FP fraction);

  FP m_height;
  FP m_dist;
  PhyHitInfo m_hit;
};

class PhyWorld {
 public:
  explicit PhyWorld(int32_t groundLayer);
  PhyWorld(const PhyWorld&) = delete;
  PhyWorld& operator=(const PhyWorld&) = delete;

  int32_t GroundLayer() const { return m_ground->layer; }
  const PhyBodyObject& Ground() const { return *m_ground; }

  std::shared_ptr<PhyBodyObject> AddBoxCollider(const std::string& name, TSVector2 centerPos, TSVector2 forward,
                                                TSVector2 size, int32_t layer, BodyType2D bodyType, int32_t tag);
  std::shared_ptr<PhyBodyObject> AddCircleCollider(const std::string& name, TSVector2 centerPos, TSVector2 forward,
                                                   FP radius, int32_t layer, BodyType2D bodyType, int32_t tag);
  std::shared_ptr<PhyBodyObject> AddShape(const std::string& name, TSVector2 centerPos, TSVector2 forward,
                                          Shape2D shape, BodyType2D bodyType, int32_t layer, int32_t tag);
  // Removes the object's body at once; an object without a body (or removed before) is left alone.
  void RemoveBodyObject(PhyBodyObject* obj);

  // A ray in the world: the plane ray along the direction's ground part, cut short by the ground plane y = 0.
  bool Raycast(const TSVector& point1, const TSVector& dir, FP dist, int32_t layerMask, PhyHitInfo& hit,
               int32_t exceptTag);
  // A ray of the plane only; hit points take the height y.
  bool Raycast(TSVector2 p1, FP y, TSVector2 dir2, FP dist, int32_t layerMask, PhyHitInfo& hit, int32_t exceptTag);
  // Three parallel rays: from the position and from one unit to either side of it.
  bool CircleCastQuick(const TSVector& position, FP radius, const TSVector& inDirNormal, FP& dist, FP maxDist,
                       int32_t layerMask, int32_t exceptTag);

  void Destroy();
  const PhysicsWorld2D& World() const { return m_world; }

 private:
  PhysicsWorld2D m_world{TSVector2::zero};
  std::unique_ptr<PhyBodyObject> m_ground;
  PhyRaycastResultCallback m_castResult;
  // Every object with a body, so that a body's user data never outlives its object.
  std::vector<std::shared_ptr<PhyBodyObject>> m_objects;
};

struct PhyUtil {
  static TSVector PhyVed2ToVec3(TSVector2 v) { return {v.x, FP::Zero, v.y}; }
  static TSVector PhyVed2ToVec3(TSVector2 v, FP h) { return {v.x, h, v.y}; }
};

}  // namespace BattleCore
