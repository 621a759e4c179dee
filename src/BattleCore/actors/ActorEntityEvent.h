#pragma once

// The actor's own synchronous event bus. Components, buffs and the command runners tell each other about one
// actor's changes through it; listeners run inside the send, in a fixed order that the server's re-run of a battle
// depends on: new listeners go last, and a removal outside a send moves the last listener into the gap.

#include <any>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "BattleCore/kernel/BattleTypes.h"
#include "BattleCore/kernel/FMemPool.h"
#include "Support/Callback.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

class BattleContext;

// The type-erased handler of one registration; it knows the exact argument types it takes.
class ActorEventHandlerBase {
 public:
  explicit ActorEventHandlerBase(const std::type_info& signature) : m_signature(signature) {}
  virtual ~ActorEventHandlerBase() = default;
  virtual bool Same(const ActorEventHandlerBase& other) const = 0;
  bool Takes(const std::type_info& signature) const { return m_signature == signature; }

 private:
  const std::type_info& m_signature;
};

template <class... A>
class ActorEventHandler final : public ActorEventHandlerBase {
 public:
  explicit ActorEventHandler(lumo::Callback<void(A...)> callback)
      : ActorEventHandlerBase(typeid(void(A...))), m_callback(std::move(callback)) {}
  bool Same(const ActorEventHandlerBase& other) const override {
    return other.Takes(typeid(void(A...))) && static_cast<const ActorEventHandler&>(other).m_callback == m_callback;
  }
  const lumo::Callback<void(A...)>& Callback() const { return m_callback; }

 private:
  lumo::Callback<void(A...)> m_callback;
};

class ActorEntityEventDispatcher {
 public:
  explicit ActorEntityEventDispatcher(BattleContext& context) : m_context(context) {}
  ActorEntityEventDispatcher(const ActorEntityEventDispatcher&) = delete;
  ActorEntityEventDispatcher& operator=(const ActorEntityEventDispatcher&) = delete;

  template <class... A>
  void AddEventListener(ActorEntityEventType eventHashId, lumo::Callback<void(A...)> handler, const void* owner) {
    AddHandler(eventHashId, std::make_unique<ActorEventHandler<A...>>(std::move(handler)), owner);
  }

  template <class... A>
  void RemoveEventListener(ActorEntityEventType eventHashId, lumo::Callback<void(A...)> handler) {
    RemoveHandler(eventHashId, ActorEventHandler<A...>(std::move(handler)));
  }

  // Calls the event's listeners with arguments of exactly the types A; a listener that takes other types is
  // skipped and reported.
  template <class... A>
  void SendEvent(ActorEntityEventType eEventId, std::type_identity_t<A>... args) {
    auto* list = BeginSend(eEventId);
    if (list == nullptr) return;
    const size_t count = list->size();
    // An inner send of the same event never shortens the list (its clean-up waits for this one), but a full
    // clear does; so the walk also stops at the list's end.
    for (size_t i = 0; i < count && i < list->size(); ++i) {
      const ActorEventHandlerBase& handler = HandlerOf(*(*list)[i]);
      if (!handler.Takes(typeid(void(A...)))) {
        BLogger::EditorFatal("Invalid event data type: {0}", static_cast<int32_t>(eEventId));
        continue;
      }
      static_cast<const ActorEventHandler<A...>&>(handler).Callback()(args...);
    }
    EndSend(eEventId);
  }

  void DestroyAllEventListener();
  // The number of registrations of an event, those marked deleted included.
  size_t ListenerCount(ActorEntityEventType eventHashId) const;

 private:
  using RegList = std::vector<std::unique_ptr<EventRegInfo>>;
  using HandlerPtr = std::shared_ptr<ActorEventHandlerBase>;

  static const ActorEventHandlerBase& HandlerOf(const EventRegInfo& info) {
    return **std::any_cast<HandlerPtr>(&info.callback);
  }

  void AddHandler(ActorEntityEventType id, std::unique_ptr<ActorEventHandlerBase> handler, const void* owner);
  void RemoveHandler(ActorEntityEventType id, const ActorEventHandlerBase& probe);
  RegList* BeginSend(ActorEntityEventType id);
  void EndSend(ActorEntityEventType id);
  bool IsProcessing(int32_t id) const;
  void RemoveAt(RegList& list, size_t index);
  void Free(std::unique_ptr<EventRegInfo> info);

  BattleContext& m_context;
  std::unordered_map<int32_t, RegList> m_dictAllEventListener;
  std::vector<int32_t> m_processEevent;
  std::vector<int32_t> m_delayDeleteEvent;
  // Registrations cleared while a send runs; kept until the outermost send returns.
  RegList m_retired;
  int32_t m_sendDepth = 0;
};

}  // namespace BattleCore
