#pragma once

// Casts against the colliders of the running world.

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/physics/Collider.h"

namespace engine {

class World;

// Whether trigger colliders count for a cast: the default (they do not), never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Whether a shape that already holds a cast's start is hit at distance 0, or passed over as if absent.
enum class StartInside { Hit, Skip };

struct RaycastHit {
  Vec3 point{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;
};

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

class Physics {
 public:
  static std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           uint32_t layerMask = kAllLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                           StartInside inside = StartInside::Hit);
  static std::optional<RaycastHit> Linecast(const Vec3& start, const Vec3& end, uint32_t layerMask = kAllLayers,
                                            StartInside inside = StartInside::Hit);
  // The first collider that a sphere of `radius` moving along the ray touches; the point is where the sphere's
  // centre stops.
  static std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                              float maxDistance, uint32_t layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                              StartInside inside = StartInside::Hit);
  static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Whether triggers count when a cast says UseGlobal. Off by default.
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // For colliders.
  static void Register(Collider& collider);
  static void Unregister(Collider& collider);
  static const std::vector<Collider*>& Colliders();
};

// Sends trigger enter, stay and exit in the FixedUpdate phase, for as long as it lives.
class TriggerSystem : public lumo::Tracked {
 public:
  explicit TriggerSystem(World& world);
  ~TriggerSystem() override;
  TriggerSystem(const TriggerSystem&) = delete;
  TriggerSystem& operator=(const TriggerSystem&) = delete;

 private:
  struct Contact {
    lumo::Ref<Collider> trigger;
    lumo::Ref<Collider> other;
  };
  void Step();
  static void Send(Collider& trigger, Collider& other, void (ITriggerHandler::*event)(Collider&));

  World* world_;
  int hook_;
  std::vector<Contact> contacts_;
};

}  // namespace engine
