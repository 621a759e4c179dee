#pragma once

// The front of the event bus. At start-up one proxy per event interface is registered with the event manager;
// senders fetch a proxy with `GameEvent::Get<I>()` and call its methods, listeners subscribe handlers by event id.
// Senders and listeners know only the interface, never each other.

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "GameLogic/framework/core/ZEventDispatcher.h"
#include "Support/TypeName.h"

namespace LumoGame {

enum class ZEventGroup : int32_t { GroupUI = 0, GroupLogic = 1 };

// The mark of every event interface; the group decides which registration list holds it.
class ZEventInterface {
 public:
  explicit ZEventInterface(ZEventGroup group) : m_group(group) {}
  virtual ~ZEventInterface() = default;
  ZEventGroup Group() const { return m_group; }

 private:
  ZEventGroup m_group;
};

struct ZEventEntryData {
  std::shared_ptr<ZEventInterface> m_interfaceWrap;
};

class ZEventMgr {
 public:
  // A second proxy for one interface is refused through an assertion; the first stays.
  template <class T>
  void RegWrapInterface(std::shared_ptr<T> callerWrap) {
    Register(lumo::TypeName<T>(), std::move(callerWrap));
  }

  // The registered proxy of T, or null; a proxy that is not a T throws std::bad_cast.
  template <class T>
  T* GetInterface() const {
    ZEventInterface* found = Find(lumo::TypeName<T>());
    return found == nullptr ? nullptr : &dynamic_cast<T&>(*found);
  }

  ZEventDispatcher& GetDispatcher() { return m_dispatcher; }
  size_t EntryCount() const { return m_entry.size(); }

 private:
  void Register(const std::string& key, std::shared_ptr<ZEventInterface> wrap);
  // The registered proxy under the key, or null.
  ZEventInterface* Find(const std::string& key) const;

  ZEventDispatcher m_dispatcher;
  std::map<std::string, ZEventEntryData> m_entry;
};

// The registration lists, in name order within each group (app/RegisterEventInterface.cpp).
struct RegisterEventInterface_Logic {
  static void Register(ZEventMgr& mgr);
};
struct RegisterEventInterface_UI {
  static void Register(ZEventMgr& mgr);
};

class GameEvent {
 public:
  // Registers every proxy; once per process, before the first Get.
  static void Init();

  // Null before Init.
  template <class T>
  static T* Get() {
    return Mgr().GetInterface<T>();
  }

  template <class... A>
  static bool AddListener(int32_t eventType, const ZEventHandler<A...>& handler) {
    return ZEventDispatcher::AddListener(eventType, handler);
  }
  template <class Owner, class Base, class... B>
  static bool AddListener(int32_t eventType, Owner* owner, void (Base::*member)(B...)) {
    return ZEventDispatcher::AddListener(eventType, MakeEventHandler(owner, member));
  }

  template <class... A>
  static void RemoveListener(int32_t eventType, const ZEventHandler<A...>& handler) {
    ZEventDispatcher::RemoveListener(eventType, handler);
  }
  template <class Owner, class Base, class... B>
  static void RemoveListener(int32_t eventType, Owner* owner, void (Base::*member)(B...)) {
    ZEventDispatcher::RemoveListener(eventType, MakeEventHandler(owner, member));
  }

  static ZEventMgr& Mgr();
};

}  // namespace LumoGame
