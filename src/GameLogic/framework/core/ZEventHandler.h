#pragma once

// A listener of an event: a member function of an object, a lambda that an object owns, or a free function.
//
// Two handlers are the same handler when they call the same function on the same object, which is how a second
// add is refused and a remove finds its entry. A handler whose owner is a `lumo::Tracked` that has been
// destroyed is skipped, even by a send that was already running when the owner went.

#include <cstring>
#include <memory>
#include <type_traits>

#include "Support/Ref.h"

namespace LumoGame {

namespace detail {
// One address per listener signature, by which the bus tells signatures apart.
template <class... A>
inline constexpr char kEventSignature = 0;
}  // namespace detail

// What a handler is apart from its signature: the bus keeps, compares and drops handlers as this, so that its
// chains are one type for every event and are compiled once, not once for each signature in every source.
class ZEventHandlerBase {
 public:
  // False once a tracked owner is gone.
  bool Alive() const { return alive_ == nullptr || alive_->alive; }
  bool Same(const ZEventHandlerBase& other) const {
    return obj_ == other.obj_ && thunk_ == other.thunk_ && std::memcmp(key_, other.key_, sizeof(key_)) == 0;
  }
  // The listener signature's address (detail::kEventSignature<A...>).
  const void* Signature() const { return signature_; }

 private:
  template <class...>
  friend class ZEventHandler;
  // A thunk of the handler's own signature, kept as a plain function pointer and cast back to it on a call.
  using AnyThunk = void (*)();

  explicit ZEventHandlerBase(const void* signature) : signature_(signature) {}

  const void* signature_;
  void* obj_ = nullptr;
  AnyThunk thunk_ = nullptr;
  const lumo::LifeToken* alive_ = nullptr;
  alignas(void*) unsigned char key_[2 * sizeof(void*)] = {};
  std::shared_ptr<lumo::LifeToken> token_;
  std::shared_ptr<void> fn_;
};

// A handler's signature is the plain types of its parameters: a member taking `const std::string&` listens to
// sends of a `std::string`. Parameters are by value or by const reference.
template <class... A>
class ZEventHandler : public ZEventHandlerBase {
  static_assert((std::is_same_v<A, std::decay_t<A>> && ...), "event handler types are plain value types");

 public:
  template <class Owner, class Base, class... B>
    requires std::is_base_of_v<Base, Owner> && (std::is_same_v<A, std::decay_t<B>> && ...)
  ZEventHandler(Owner* owner, void (Base::*member)(B...)) : ZEventHandlerBase(&detail::kEventSignature<A...>) {
    static_assert(((!std::is_reference_v<B> || std::is_const_v<std::remove_reference_t<B>>) && ...),
                  "an event handler takes its arguments by value or by const reference");
    using Member = void (Base::*)(B...);
    static_assert(sizeof(Member) <= sizeof(key_));
    obj_ = static_cast<Base*>(owner);
    std::memcpy(key_, &member, sizeof(Member));
    SetThunk(&MemberThunk<Base, Member>);
    Track(owner);
  }

  template <class Owner, class Fn>
    requires std::is_class_v<Owner> && std::is_invocable_v<Fn&, A...> && (!std::is_member_function_pointer_v<Fn>)
  ZEventHandler(Owner* owner, Fn fn) : ZEventHandlerBase(&detail::kEventSignature<A...>) {
    obj_ = owner;
    fn_ = std::make_shared<Fn>(std::move(fn));
    SetThunk(&LambdaThunk<Fn>);
    Track(owner);
  }

  ZEventHandler(void (*fn)(A...)) : ZEventHandlerBase(&detail::kEventSignature<A...>) {  // NOLINT
    std::memcpy(key_, &fn, sizeof(fn));
    SetThunk(&FreeThunk);
  }

  void operator()(const A&... args) const { Invoke(*this, args...); }
  bool Same(const ZEventHandler& other) const { return ZEventHandlerBase::Same(other); }

  // Calls a handler that the bus keeps as its base; its signature must be A... (the bus checks it first).
  static void Invoke(const ZEventHandlerBase& h, const A&... args) {
    reinterpret_cast<Thunk>(h.thunk_)(h, args...);  // NOLINT: cast back to the thunk's own type
  }

 private:
  using Thunk = void (*)(const ZEventHandlerBase&, const A&...);

  void SetThunk(Thunk thunk) { thunk_ = reinterpret_cast<AnyThunk>(thunk); }  // NOLINT

  template <class Owner>
  void Track(Owner* owner) {
    if constexpr (std::is_base_of_v<lumo::Tracked, Owner>) {
      token_ = owner->Token();
      alive_ = token_.get();
    }
  }

  template <class Base, class Member>
  static void MemberThunk(const ZEventHandlerBase& h, const A&... args) {
    Member member;
    std::memcpy(&member, h.key_, sizeof(Member));
    (static_cast<Base*>(h.obj_)->*member)(args...);
  }

  template <class Fn>
  static void LambdaThunk(const ZEventHandlerBase& h, const A&... args) {
    (*static_cast<Fn*>(h.fn_.get()))(args...);
  }

  static void FreeThunk(const ZEventHandlerBase& h, const A&... args) {
    void (*fn)(A...);
    std::memcpy(&fn, h.key_, sizeof(fn));
    fn(args...);
  }
};

// The handler of a member function, with its signature taken from the function.
template <class Owner, class Base, class... B>
ZEventHandler<std::decay_t<B>...> MakeEventHandler(Owner* owner, void (Base::*member)(B...)) {
  return ZEventHandler<std::decay_t<B>...>(owner, member);
}

}  // namespace LumoGame
