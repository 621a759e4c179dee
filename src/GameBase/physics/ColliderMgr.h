#pragma once

// The capsule colliders live in the world, a component that forwards its trigger volume's enter, exit and stay
// events to handlers, and the damage check that finds nothing.

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/physics/Collider.h"
#include "Engine/scene/Component.h"

namespace LumoGame {

class CapsuleColliderBehaviour;

class ColliderMgr {
 public:
  static ColliderMgr& Instance();
  void AddCapsuleCollider(CapsuleColliderBehaviour* capsule);
  void RmvCapsuleCollider(CapsuleColliderBehaviour* capsule);
  const std::vector<CapsuleColliderBehaviour*>& GetCapsuleList() const { return m_CapsuleList; }

 private:
  std::vector<CapsuleColliderBehaviour*> m_CapsuleList;
};

// Listed from its start to its destruction; disabling it keeps it listed.
class CapsuleColliderBehaviour : public engine::Component {
 protected:
  void Start() override { ColliderMgr::Instance().AddCapsuleCollider(this); }
  void OnDestroy() override { ColliderMgr::Instance().RmvCapsuleCollider(this); }
};

// Forwards the engine's trigger events of its node (another collider entering, staying in or leaving a trigger
// volume) to the handlers that code registers.
class PhysicsTriggerBehaviour : public engine::Component, public engine::ITriggerHandler {
 public:
  using Handler = std::function<void(engine::Collider*)>;

  int AddTriggerEnter(Handler h) { return Add(m_triggerEnter, std::move(h)); }
  int AddTriggerExit(Handler h) { return Add(m_triggerExit, std::move(h)); }
  int AddTriggerStay(Handler h) { return Add(m_triggerStay, std::move(h)); }
  // One registration at a time, by the id its Add returned.
  void RemoveTriggerEnter(int id) { Remove(m_triggerEnter, id); }
  void RemoveTriggerExit(int id) { Remove(m_triggerExit, id); }
  void RemoveTriggerStay(int id) { Remove(m_triggerStay, id); }

 protected:
  void OnTriggerEnter(engine::Collider& other) override { Raise(m_triggerEnter, &other); }
  void OnTriggerStay(engine::Collider& other) override { Raise(m_triggerStay, &other); }
  void OnTriggerExit(engine::Collider& other) override { Raise(m_triggerExit, &other); }

 private:
  using List = std::vector<std::pair<int, Handler>>;
  int Add(List& list, Handler h);
  static void Remove(List& list, int id) {
    std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
  }
  static void Raise(const List& list, engine::Collider* other);

  List m_triggerEnter, m_triggerExit, m_triggerStay;
  int m_nextId = 0;
};

class ColliderDamageAgent {
 public:
  bool CheckCollider(uint32_t& actorId) const {
    actorId = 0;
    return false;
  }
};

}  // namespace LumoGame
