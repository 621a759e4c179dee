/*
 * Keeps the list of capsule colliders without duplicates, and passes trigger events to registered
 * handlers.
 */
#include "GameBase/physics/ColliderMgr.h"

#include <algorithm>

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
  // One counter serves all three lists and the first id is 1, so 0 can mean no registration.
  list.emplace_back(++m_nextId, std::move(h));
  return m_nextId;
}

void PhysicsTriggerBehaviour::Raise(const List& list, engine::Collider* other) {
  // Handlers added or removed during an event take effect from the next one.
  List handlers = list;  // a handler may remove itself
  for (const auto& [id, handler] : handlers) handler(other);
}

}  // namespace LumoGame
