#pragma once

// The capsule colliders live in the world, a component that forwards its trigger volume's enter, exit and stay
// events to handlers, and the damage check that finds nothing.

#include <cstdint>
#include <functional>
#include <vector>

#include "GameBase/physics/ZCollider.h"
#include "Support/Ref.h"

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

// Watches the trigger colliders of its node on each fixed step: another collider whose node enters one of them
// raises enter, one that stays raises stay, one that leaves raises exit.
class PhysicsTriggerBehaviour : public engine::Component {
 public:
  using Handler = std::function<void(ZCollider*)>;

  int AddTriggerEnter(Handler h) { return Add(m_triggerEnter, std::move(h)); }
  int AddTriggerExit(Handler h) { return Add(m_triggerExit, std::move(h)); }
  int AddTriggerStay(Handler h) { return Add(m_triggerStay, std::move(h)); }
  // One registration at a time, by the id its Add returned.
  void RemoveTriggerEnter(int id) { Remove(m_triggerEnter, id); }
  void RemoveTriggerExit(int id) { Remove(m_triggerExit, id); }
  void RemoveTriggerStay(int id) { Remove(m_triggerStay, id); }

 protected:
  void FixedUpdate() override;

 private:
  using List = std::vector<std::pair<int, Handler>>;
  int Add(List& list, Handler h);
  static void Remove(List& list, int id) {
    std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
  }
  static void Raise(const List& list, ZCollider* other);
  bool Inside(const ZCollider& other) const;

  List m_triggerEnter, m_triggerExit, m_triggerStay;
  std::vector<lumo::Ref<ZCollider>> m_inside;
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
