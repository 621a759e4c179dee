/*
 * Keeps one process-wide list of colliders and answers ray, line, sphere-cast and overlap queries
 * by scanning it from end to end. The three casts differ only in the arguments they hand to Cast,
 * which asks the shapes for their hit distances and keeps the nearest. Layer and trigger filtering
 * sits in Counts, shared by casts and OverlapSphere. TriggerSystem reads the same list in the
 * world's FixedUpdate phase, without that filter, and compares the pairs touching now with those
 * of its previous step to choose between enter, stay and exit.
 */
#include "Engine/physics/Physics.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"

namespace engine {
namespace {

// The pointers are borrowed: a collider has to leave through Unregister before it dies, or the
// next query follows a dangling pointer.
struct Registry {
  std::vector<Collider*> colliders;
  bool queriesHitTriggers = false;
};

// Built on first use, so a collider that registers during static initialisation still finds a live
// list.
Registry& State() {
  static Registry registry;
  return registry;
}

// The layer picks one bit of the mask: layer 5 passes when bit 0x20 is set. Masking with 31 keeps
// the shift defined, so layer 33 shares bit 1.
bool Counts(const Collider& c, uint32_t layerMask, QueryTriggerInteraction triggers) {
  if ((layerMask & (1u << (c.GetNode().Layer() & 31))) == 0) {
    return false;
  }
  if (!c.IsTrigger()) {
    return true;
  }
  return triggers == QueryTriggerInteraction::Collide ||
         (triggers == QueryTriggerInteraction::UseGlobal && State().queriesHitTriggers);
}

// Whether the shape, grown by `radius`, already holds the point.
bool Holds(const Collider& c, const Vec3& p, float radius) { return glm::length(c.ClosestPoint(p) - p) <= radius; }

std::optional<RaycastHit> Cast(const Vec3& origin, const Vec3& direction, float maxDistance, float radius,
                               uint32_t layerMask, QueryTriggerInteraction triggers, StartInside inside) {
  // Shapes expect a unit direction and measure in world units, so any length is divided out here.
  // A Linecast from (0,0,0) to (0,0,4) becomes direction (0,0,1) with a limit of 4; one whose ends
  // coincide has no direction and hits nothing.
  float length = glm::length(direction);
  if (length < 1e-9f || maxDistance < 0) {
    return std::nullopt;
  }
  Vec3 dir = direction / length;
  std::optional<RaycastHit> best;
  for (Collider* c : State().colliders) {
    if (!Counts(*c, layerMask, triggers)) {
      continue;
    }
    float t = c->Intersect(origin, dir, maxDistance, radius);
    // A start inside a shape shows up as distance 0, so the costlier ClosestPoint test runs for
    // that case alone.
    if (t == 0 && inside == StartInside::Skip && Holds(*c, origin, radius)) {
      continue;
    }
    // Negative means a miss. The strict comparison lets the collider registered first win a tie.
    if (t >= 0 && (!best || t < best->distance)) {
      best = RaycastHit{origin + dir * t, t, c};
    }
  }
  return best;
}

// Alternating projections converge to the closest pair of two convex shapes.
bool Overlaps(const Collider& a, const Collider& b) {
  // Bounding spheres that don't meet settle most distant pairs without the projection loop.
  float reach = a.BoundingRadius() + b.BoundingRadius();
  if (glm::length(a.WorldCenter() - b.WorldCenter()) > reach) {
    return false;
  }
  // Starting at a's centre, p stays in a and q in b while they close in on each other. For two
  // spheres of radius 1 with centres 1.5 apart, q lands at 0.5, which a already contains, so p
  // equals q and the shapes overlap.
  Vec3 p = a.WorldCenter();
  Vec3 q = p;
  for (int i = 0; i < 12; ++i) {
    q = b.ClosestPoint(p);
    p = a.ClosestPoint(q);
  }
  return glm::length(p - q) < 1e-4f;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           uint32_t layerMask, QueryTriggerInteraction triggers, StartInside inside) {
  return Cast(origin, direction, maxDistance, 0, layerMask, triggers, inside);
}

std::optional<RaycastHit> Physics::Linecast(const Vec3& start, const Vec3& end, uint32_t layerMask,
                                            StartInside inside) {
  return Cast(start, end - start, glm::length(end - start), 0, layerMask, QueryTriggerInteraction::UseGlobal, inside);
}

std::optional<RaycastHit> Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                              float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers,
                                              StartInside inside) {
  // A negative radius is raised to 0, which makes the cast a plain ray.
  return Cast(origin, direction, maxDistance, std::max(0.0f, radius), layerMask, triggers, inside);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  for (Collider* c : State().colliders) {
    // ClosestPoint returns the centre itself when it lies inside the shape, so the distance is
    // then 0 and the collider counts.
    if (Counts(*c, layerMask, triggers) && glm::length(c->ClosestPoint(center) - center) <= radius) {
      out.push_back(c);
    }
  }
  return out;
}

bool Physics::QueriesHitTriggers() { return State().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { State().queriesHitTriggers = hit; }

void Physics::Register(Collider& collider) {
  auto& list = State().colliders;
  // Holding a collider once keeps queries from reporting it twice when it registers again.
  if (std::find(list.begin(), list.end(), &collider) == list.end()) {
    list.push_back(&collider);
  }
}

void Physics::Unregister(Collider& collider) { std::erase(State().colliders, &collider); }

// This is the live list, so a caller that may add or remove colliders while looping must copy it
// first, as Step does.
const std::vector<Collider*>& Physics::Colliders() { return State().colliders; }

TriggerSystem::TriggerSystem(World& world)
    : world_(&world), hook_(world.AddHook(Phase::FixedUpdate, lumo::Callback<void()>(this, &TriggerSystem::Step))) {}

TriggerSystem::~TriggerSystem() {
  // The world may be gone or replaced by now; the hook is removed only while the world it was
  // added to is still the current one.
  if (World::Exists() && &World::Current() == world_) {
    world_->RemoveHook(hook_);
  }
}

void TriggerSystem::Send(Collider& trigger, Collider& other, void (ITriggerHandler::*event)(Collider&)) {
  // Both sides hear it, as each may care: the trigger's node about the visitor, the visitor's about the volume.
  for (auto [node, arg] : {std::pair{&trigger.GetNode(), &other}, std::pair{&other.GetNode(), &trigger}}) {
    // ITriggerHandler is not a Component, so handlers are found by casting across from each
    // component on the node.
    for (auto* handler : node->GetComponents<Component>()) {
      if (auto* h = dynamic_cast<ITriggerHandler*>(handler); h != nullptr && handler->IsActiveAndEnabled()) {
        Guarded("trigger handler", [&] { (h->*event)(*arg); });
      }
    }
  }
}

void TriggerSystem::Step() {
  std::vector<Contact> now;
  auto colliders = Physics::Colliders();  // handlers may add or remove colliders
  for (Collider* trigger : colliders) {
    if (!trigger->IsTrigger()) {
      continue;
    }
    for (Collider* other : colliders) {
      // Colliders on one node don't trigger each other. Two overlapping triggers give two
      // contacts, one with each in the trigger role.
      if (other != trigger && &other->GetNode() != &trigger->GetNode() && Overlaps(*trigger, *other)) {
        now.push_back({trigger, other});
      }
    }
  }
  auto same = [](const Contact& a, const Contact& b) {
    return a.trigger.Identity() == b.trigger.Identity() && a.other.Identity() == b.other.Identity();
  };
  for (const Contact& c : contacts_) {
    bool still = std::any_of(now.begin(), now.end(), [&](const Contact& n) { return same(c, n); });
    // Exits go out before enters and stays. A contact with a ref that tests null is dropped
    // without an exit.
    if (!still && c.trigger && c.other) {
      Send(*c.trigger, *c.other, &ITriggerHandler::OnTriggerExit);
    }
  }
  for (const Contact& n : now) {
    bool before = std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return same(c, n); });
    if (n.trigger && n.other) {
      Send(*n.trigger, *n.other, before ? &ITriggerHandler::OnTriggerStay : &ITriggerHandler::OnTriggerEnter);
    }
  }
  // Replaced only after both loops, which need the previous contacts: a pair in both lists is a
  // stay, in the new one alone an enter, in the old one alone an exit.
  contacts_ = std::move(now);
}

}  // namespace engine
