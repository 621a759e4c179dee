#pragma once

// The colliders that the foundation's casts see: spheres, world-aligned boxes and capsules on nodes, with the
// node's layer and a tag. The battle has its own fixed-point physics; these serve the camera and the view.

#include <string>
#include <vector>

#include "Engine/scene/Component.h"
#include "Engine/scene/Transform.h"

namespace LumoGame {

class ZCollider;

struct RaycastHit {
  engine::Vec3 point{0, 0, 0};
  engine::Vec3 normal{0, 0, 0};
  float distance = 0;
  ZCollider* collider = nullptr;
};

class ZCollider : public engine::Component {
 public:
  const std::string& Tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  bool IsTrigger() const { return m_isTrigger; }
  void SetTrigger(bool trigger) { m_isTrigger = trigger; }

  // The first crossing of the ray within maxDistance, the ray grown by `radius` (0 for a plain ray).
  virtual bool Cast(const engine::Vec3& origin, const engine::Vec3& dir, float maxDistance, float radius,
                    RaycastHit& hit) const = 0;
  // Whether the point lies inside, for trigger volumes.
  virtual bool Contains(const engine::Vec3& point) const = 0;

  // Enabled colliders on active nodes, in the order they were enabled.
  static const std::vector<ZCollider*>& Live();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string m_tag = "Untagged";
  bool m_isTrigger = false;
};

class ZSphereCollider : public ZCollider {
 public:
  engine::Vec3 center{0, 0, 0};
  float radius = 0.5f;

  bool Cast(const engine::Vec3& origin, const engine::Vec3& dir, float maxDistance, float castRadius,
            RaycastHit& hit) const override;
  bool Contains(const engine::Vec3& point) const override;
  engine::Vec3 WorldCenter() const;
  float WorldRadius() const;
};

// Axis-aligned in the world; the node's position and scale move and size it, its rotation does not.
class ZBoxCollider : public ZCollider {
 public:
  engine::Vec3 center{0, 0, 0};
  engine::Vec3 size{1, 1, 1};

  bool Cast(const engine::Vec3& origin, const engine::Vec3& dir, float maxDistance, float castRadius,
            RaycastHit& hit) const override;
  bool Contains(const engine::Vec3& point) const override;
};

}  // namespace LumoGame
