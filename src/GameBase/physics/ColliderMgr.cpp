#include "GameBase/physics/ColliderMgr.h"

#include <algorithm>

#include "Engine/scene/Node.h"

namespace LumoGame {

ColliderMgr& ColliderMgr::Instance() {
  static ColliderMgr instance;
  return instance;
}

void ColliderMgr::AddCapsuleCollider(CapsuleColliderBehaviour* capsule) {
  if (std::find(m_CapsuleList.begin(), m_CapsuleList.end(), capsule) == m_CapsuleList.end()) {
    m_CapsuleList.push_back(capsule);
  }
}

void ColliderMgr::RmvCapsuleCollider(CapsuleColliderBehaviour* capsule) { std::erase(m_CapsuleList, capsule); }

int PhysicsTriggerBehaviour::Add(List& list, Handler h) {
  list.emplace_back(++m_nextId, std::move(h));
  return m_nextId;
}

void PhysicsTriggerBehaviour::Raise(const List& list, ZCollider* other) {
  List handlers = list;  // a handler may remove itself
  for (const auto& [id, handler] : handlers) handler(other);
}

bool PhysicsTriggerBehaviour::Inside(const ZCollider& other) const {
  for (ZCollider* own : GetNode().GetComponents<ZCollider>()) {
    if (own->IsTrigger() && own->IsActiveAndEnabled() && own->Contains(other.GetTransform().Position())) return true;
  }
  return false;
}

void PhysicsTriggerBehaviour::FixedUpdate() {
  std::vector<lumo::Ref<ZCollider>> now;
  for (ZCollider* other : ZCollider::Live()) {
    if (&other->GetNode() != &GetNode() && Inside(*other)) now.emplace_back(other);
  }
  auto contains = [](const std::vector<lumo::Ref<ZCollider>>& list, ZCollider* c) {
    return std::any_of(list.begin(), list.end(), [c](const auto& r) { return r.Get() == c; });
  };
  auto before = std::move(m_inside);
  m_inside = now;
  for (const auto& was : before) {
    if (was && !contains(now, was.Get())) Raise(m_triggerExit, was.Get());
  }
  for (const auto& is : now) {
    if (!is) continue;
    Raise(contains(before, is.Get()) ? m_triggerStay : m_triggerEnter, is.Get());
  }
}

}  // namespace LumoGame
