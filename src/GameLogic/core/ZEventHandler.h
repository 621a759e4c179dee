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

template <class... A>
class ZEventHandler {
 public:
  template <class Owner, class Base>
    requires std::is_base_of_v<Base, Owner>
  ZEventHandler(Owner* owner, void (Base::*member)(A...)) : obj_(static_cast<Base*>(owner)) {
    using Member = void (Base::*)(A...);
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
template <class Owner, class Base, class... A>
ZEventHandler<A...> MakeEventHandler(Owner* owner, void (Base::*member)(A...)) {
  return ZEventHandler<A...>(owner, member);
}

}  // namespace LumoGame
