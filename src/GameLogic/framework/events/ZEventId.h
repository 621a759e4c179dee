#pragma once

// Typed event ids. Each event interface has an id holder (`IPetUI_Event`) whose fields carry the listener
// signature of their event, so that subscribing a handler with other argument types does not compile:
//
//   AddEventListener(IPetUI_Event::UpdatePetData, this, &PetUI::OnPetData);  // OnPetData(uint32_t)
//
// A holder's ids are given all at once, in declaration order, the first time any of them is read, by asking
// `StringId` for "Interface.Event". Sender and listener read the same field, so they always agree.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "GameLogic/framework/core/StringId.h"
#include "GameLogic/framework/core/ZEventDispatcher.h"
#include "GameLogic/framework/core/ZEventHandler.h"

namespace LumoGame {

// The id table of one holder, filled on its first call.
using ZEventIdTable = const int32_t* (*)();

template <size_t N>
std::array<int32_t, N> MakeEventIds(std::string_view owner, const std::array<std::string_view, N>& events) {
  std::array<int32_t, N> ids{};
  std::string text;
  for (size_t i = 0; i < N; ++i) {
    text.assign(owner).append(".").append(events[i]);
    ids[i] = StringId::StringToHash(text);
  }
  return ids;
}

class ZEventIdBase {
 public:
  constexpr ZEventIdBase(ZEventIdTable table, int index) : table_(table), index_(index) {}
  int32_t Id() const { return table_()[index_]; }

 private:
  ZEventIdTable table_;
  int index_;
};

// An id that has no method: nothing sends it, so it has no listener signature either.
class ZEventIdOnly : public ZEventIdBase {
 public:
  using ZEventIdBase::ZEventIdBase;
};

// The id of an event whose listeners take exactly `A...` (by value or by const reference).
template <class... A>
class ZEventId : public ZEventIdBase {
 public:
  using Handler = ZEventHandler<A...>;
  using ZEventIdBase::ZEventIdBase;
};

// An id without a method that opens a window. Which control opens it is ours to choose, so it is sent here
// rather than through the interface's proxy.
template <class... A>
class ZEventOpener : public ZEventId<A...> {
 public:
  using ZEventId<A...>::ZEventId;
  void Send(const A&... args) const { ZEventDispatcher::Send<A...>(this->Id(), args...); }
};

namespace detail {

// Listeners share the sender's objects, so a member may take them by value or by const reference only.
template <class Fn>
inline constexpr bool kReadsArgumentsOnly = true;
template <class Base, class... B>
inline constexpr bool kReadsArgumentsOnly<void (Base::*)(B...)> =
    ((!std::is_reference_v<B> || std::is_const_v<std::remove_reference_t<B>>) && ...);

}  // namespace detail

// True when `fn` (a member function of Owner or a callable that Owner keeps) can listen to the event `Id`.
template <class Id, class Owner, class Fn>
concept ZEventListenerOf = requires { typename std::remove_cvref_t<Id>::Handler; } && detail::kReadsArgumentsOnly<Fn> &&
                           std::constructible_from<typename std::remove_cvref_t<Id>::Handler, Owner*, Fn>;

template <class... A, class Owner, class Fn>
  requires ZEventListenerOf<ZEventId<A...>, Owner, Fn>
bool AddEventListener(const ZEventId<A...>& id, Owner* owner, Fn fn) {
  return ZEventDispatcher::AddListener(id.Id(), ZEventHandler<A...>(owner, std::move(fn)));
}

template <class... A, class Owner, class Fn>
  requires ZEventListenerOf<ZEventId<A...>, Owner, Fn>
void RemoveEventListener(const ZEventId<A...>& id, Owner* owner, Fn fn) {
  ZEventDispatcher::RemoveListener(id.Id(), ZEventHandler<A...>(owner, std::move(fn)));
}

}  // namespace LumoGame
