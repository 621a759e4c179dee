#pragma once

// Simple 3D colliders for the presentation side: boxes, spheres and capsules on nodes, found by ray, line and
// sphere casts, and trigger volumes that tell handlers on their nodes when other colliders come and go.
//
// Shapes follow their node's world pose; a non-uniform scale stretches boxes fully and spheres and capsules by
// their largest axis. The battle itself never uses these: it has its own fixed-point world.

#include <string>

#include "Engine/scene/Component.h"
#include "Engine/scene/Transform.h"

namespace engine {

class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider& other) = default;

  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) { isTrigger_ = trigger; }
  const Vec3& Center() const { return center_; }
  void SetCenter(const Vec3& center) { center_ = center; }
  // A label that callers use to tell kinds of obstacle apart; casts do not read it.
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  // The ray's first hit at a distance within [0, maxDistance], or a negative number. The ray's direction is unit
  // length; `inflate` grows the shape by a radius (for sphere casts).
  virtual float Intersect(const Vec3& origin, const Vec3& direction, float maxDistance, float inflate) const = 0;
  // The point of the shape closest to `p` (p itself when inside), in world space.
  virtual Vec3 ClosestPoint(const Vec3& p) const = 0;
  // A world-space sphere around the shape, for quick rejection.
  virtual float BoundingRadius() const = 0;
  Vec3 WorldCenter() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec3 center_{0, 0, 0};
  std::string tag_ = "Untagged";
  bool isTrigger_ = false;
};

class BoxCollider : public Collider {
 public:
  const Vec3& Size() const { return size_; }
  void SetSize(const Vec3& size) { size_ = size; }
  float Intersect(const Vec3& origin, const Vec3& direction, float maxDistance, float inflate) const override;
  Vec3 ClosestPoint(const Vec3& p) const override;
  float BoundingRadius() const override;

 private:
  Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  float Intersect(const Vec3& origin, const Vec3& direction, float maxDistance, float inflate) const override;
  Vec3 ClosestPoint(const Vec3& p) const override;
  float BoundingRadius() const override;
  float WorldRadius() const;

 private:
  float radius_ = 0.5f;
};

// A capsule along its local x (0), y (1) or z (2) axis; `height` includes both caps.
class CapsuleCollider : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  float Height() const { return height_; }
  void SetHeight(float height) { height_ = height; }
  int Direction() const { return direction_; }
  void SetDirection(int axis) { direction_ = axis < 0 || axis > 2 ? 1 : axis; }
  float Intersect(const Vec3& origin, const Vec3& direction, float maxDistance, float inflate) const override;
  Vec3 ClosestPoint(const Vec3& p) const override;
  float BoundingRadius() const override;
  // The world segment between the caps' centres, and the world radius.
  std::pair<Vec3, Vec3> Segment() const;
  float WorldRadius() const;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

// Receives trigger events of colliders on its node.
class ITriggerHandler {
 public:
  virtual ~ITriggerHandler() = default;
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
};

}  // namespace engine
