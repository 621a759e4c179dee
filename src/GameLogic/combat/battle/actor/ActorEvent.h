#pragma once

// The event dispatcher of an actor: listeners by event id, each with an owner for removal, safe against
// registration and removal while an id is being dispatched.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "Engine/scene/Transform.h"
#include "GameLogic/combat/battle/actor/ActorTypes.h"
#include "Support/Callback.h"

namespace LumoGame {

class GameActor;

// What a listener takes. Enumerations travel as their integer value; objects as an untyped pointer that the
// listener knows the type of.
using ActorEventCallback =
    std::variant<lumo::Callback<void()>, lumo::Callback<void(bool)>, lumo::Callback<void(int32_t)>,
                 lumo::Callback<void(const void*)>, lumo::Callback<void(const engine::Quat&)>>;

struct EventRegInfo {
  void InitFromPool() {
    callback = {};
    owner = nullptr;
    deleted = false;
  }

  ActorEventCallback callback;
  const void* owner = nullptr;
  bool deleted = false;
};

struct EventListEntry {
  std::vector<EventRegInfo*> listRegInfo;
  bool m_procesing = false;
};

// A store that holds some entries outside the table, for ids dispatched very often.
class ICustomEvnetDispatcher {
 public:
  virtual ~ICustomEvnetDispatcher() = default;
  virtual EventListEntry* TryGetEventListRegInfo(int32_t id) = 0;
  // True when the store keeps the entry itself.
  virtual bool AddEventListRegInfo(int32_t id, EventListEntry* entry) = 0;
  template <class Visitor>
  void VisitAllListener(Visitor&& visitor) {
    for (auto& [id, entry] : Entries()) visitor(id, *entry);
  }

 protected:
  virtual std::vector<std::pair<int32_t, EventListEntry*>> Entries() = 0;
};

// The custom store of the entity events of every actor: it keeps the transform change event.
class ActorEntityEventCustom : public ICustomEvnetDispatcher {
 public:
  EventListEntry* TryGetEventListRegInfo(int32_t id) override;
  bool AddEventListRegInfo(int32_t id, EventListEntry* entry) override;

 protected:
  std::vector<std::pair<int32_t, EventListEntry*>> Entries() override;

 private:
  std::unique_ptr<EventListEntry> m_listTransfromChanged;
};

class ActorEventDispatcher {
 public:
  explicit ActorEventDispatcher(std::unique_ptr<ICustomEvnetDispatcher> custom = nullptr);
  ~ActorEventDispatcher();
  ActorEventDispatcher(const ActorEventDispatcher&) = delete;
  ActorEventDispatcher& operator=(const ActorEventDispatcher&) = delete;

  void AddEventListener(int32_t id, ActorEventCallback callback, const void* owner);

  void SendEvent(int32_t id) { Dispatch(id, std::monostate{}); }
  void SendEvent(int32_t id, bool data) { Dispatch(id, data); }
  void SendEvent(int32_t id, int32_t data) { Dispatch(id, data); }
  void SendEvent(int32_t id, const void* data) { Dispatch(id, data); }
  void SendEvent(int32_t id, const engine::Quat& data) { Dispatch(id, data); }
  template <class E>
    requires std::is_enum_v<E>
  void SendEvent(int32_t id, E data) {
    Dispatch(id, static_cast<int32_t>(data));
  }

  void RemoveAllListenerByOwner(const void* owner);
  void DestroyAllEventListener();

  // The number of live records of an id (those marked deleted left out).
  size_t ListenerCount(int32_t id);

 private:
  using Data = std::variant<std::monostate, bool, int32_t, const void*, engine::Quat>;
  EventListEntry* FindEntry(int32_t id);
  EventListEntry& GetOrAddEntry(int32_t id);
  void Dispatch(int32_t id, const Data& data);
  static bool Call(const ActorEventCallback& callback, const Data& data);
  void RemoveFromEntry(int32_t id, EventListEntry& entry, const void* owner);
  void DelayDelete(int32_t id);
  template <class Fn>
  void VisitAll(Fn&& fn);

  std::unique_ptr<ICustomEvnetDispatcher> m_custom;
  std::unordered_map<int32_t, std::unique_ptr<EventListEntry>> m_dictAllEventListener;
  std::vector<int32_t> m_delayDeleteEvent;
};

// One-line senders of the actor's own events.
class ActorEventHelper {
 public:
  static void SendEnterBuffInvisible(GameActor& actor, bool enter);
  static void SendBuffRimEffect(GameActor& actor, const void* data);
  static void SendAnimImpactEnd(GameActor& actor);
  static void SendModelDestroy(GameActor& actor, ModelType type);
  static void SendModelCreated(GameActor& actor, ModelType type);
  static void SendModelShow(GameActor& actor, ModelType type);
  static void RefreshOrientation(GameActor& actor, const engine::Quat& rotation);
  static void SendAnimRun(GameActor& actor);
};

}  // namespace LumoGame
