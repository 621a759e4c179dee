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

// A handler's signature is the plain types of its parameters: a member taking `const std::string&` listens to
// sends of a `std::string`. Parameters are by value or by const reference.
template <class... A>
class ZEventHandler {
  static_assert((std::is_same_v<A, std::decay_t<A>> && ...), "event handler types are plain value types");

 public:
  template <class Owner, class Base, class... B>
    requires std::is_base_of_v<Base, Owner> && (std::is_same_v<A, std::decay_t<B>> && ...)
  ZEventHandler(Owner* owner, void (Base::*member)(B...)) : obj_(static_cast<Base*>(owner)) {
    static_assert(((!std::is_reference_v<B> || std::is_const_v<std::remove_reference_t<B>>) && ...),
                  "an event handler takes its arguments by value or by const reference");
    using Member = void (Base::*)(B...);
    static_assert(sizeof(Member) <= sizeof(key_));
    std::memcpy(key_, &member, sizeof(Member));
    thunk_ = &MemberThunk<Base, Member>;
    Track(owner);
  }

  template <class Owner, class Fn>
    requires std::is_class_v<Owner> && std::is_invocable_v<Fn&, A...> && (!std::is_member_function_pointer_v<Fn>)
  ZEventHandler(Owner* owner, Fn fn) : obj_(owner) {
    fn_ = std::make_shared<Fn>(std::move(fn));
    thunk_ = &LambdaThunk<Fn>;
    Track(owner);
  }

  ZEventHandler(void (*fn)(A...)) {  // NOLINT(google-explicit-constructor)
    std::memcpy(key_, &fn, sizeof(fn));
    thunk_ = &FreeThunk;
  }

  // False once a tracked owner is gone.
  bool Alive() const { return alive_ == nullptr || alive_->alive; }
  void operator()(const A&... args) const { thunk_(*this, args...); }

  bool Same(const ZEventHandler& other) const {
    return obj_ == other.obj_ && thunk_ == other.thunk_ && std::memcmp(key_, other.key_, sizeof(key_)) == 0;
  }

 private:
  using Thunk = void (*)(const ZEventHandler&, const A&...);

  template <class Owner>
  void Track(Owner* owner) {
    if constexpr (std::is_base_of_v<lumo::Tracked, Owner>) {
      token_ = owner->Token();
      alive_ = token_.get();
    }
  }

  template <class Base, class Member>
  static void MemberThunk(const ZEventHandler& h, const A&... args) {
    Member member;
    std::memcpy(&member, h.key_, sizeof(Member));
    (static_cast<Base*>(h.obj_)->*member)(args...);
  }

  template <class Fn>
  static void LambdaThunk(const ZEventHandler& h, const A&... args) {
    (*static_cast<Fn*>(h.fn_.get()))(args...);
  }

  static void FreeThunk(const ZEventHandler& h, const A&... args) {
    void (*fn)(A...);
    std::memcpy(&fn, h.key_, sizeof(fn));
    fn(args...);
  }

  void* obj_ = nullptr;
  Thunk thunk_ = nullptr;
  const lumo::LifeToken* alive_ = nullptr;
  alignas(void*) unsigned char key_[2 * sizeof(void*)] = {};
  std::shared_ptr<lumo::LifeToken> token_;
  std::shared_ptr<void> fn_;
};

// The handler of a member function, with its signature taken from the function.
template <class Owner, class Base, class... B>
ZEventHandler<std::decay_t<B>...> MakeEventHandler(Owner* owner, void (Base::*member)(B...)) {
  return ZEventHandler<std::decay_t<B>...>(owner, member);
}

}  // namespace LumoGame
