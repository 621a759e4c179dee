#pragma once

// An owner with a member function or a lambda.
//
// Events, timers, tweens, loads and replies all store a `Callback`. It is skipped once its owner is gone, so
// a window that closes before its reply arrives is simply not called. Two callbacks compare equal when they
// have the same owner and the same member function (or lambda type), which is what removing a listener needs.

#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>

#include "Support/Ref.h"

namespace lumo {

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;

  // A member function of a tracked owner.
  template <class Owner, class Base>
    requires std::is_base_of_v<Tracked, Owner> && std::is_base_of_v<Base, Owner>
  Callback(Owner* owner, R (Base::*member)(Args...)) : token_(owner->Token()), owner_(owner) {
    SetKey(member);
    fn_ = [owner, member](Args... args) -> R { return (owner->*member)(std::forward<Args>(args)...); };
  }

  // A lambda that lives as long as its tracked owner. It may capture the owner: it only runs while it lives.
  template <class Owner, class Fn>
    requires std::is_base_of_v<Tracked, Owner> && std::is_invocable_r_v<R, Fn&, Args...>
  Callback(Owner* owner, Fn fn) : token_(owner->Token()), owner_(owner), fn_(std::move(fn)) {
    kind_ = std::type_index(typeid(Fn));
  }

  // A free function or a lambda owned by nobody: it always runs.
  template <class Fn>
    requires std::is_invocable_r_v<R, Fn&, Args...> && (!std::is_same_v<std::decay_t<Fn>, Callback>)
  Callback(Fn fn) : fn_(std::move(fn)) {  // NOLINT(google-explicit-constructor)
    kind_ = std::type_index(typeid(Fn));
    if constexpr (std::is_pointer_v<Fn>) {
      SetKey(fn);
    }
  }

  // Empty callbacks and those whose owner is gone do not run.
  bool IsValid() const { return fn_ && (owner_ == nullptr || token_->alive); }
  explicit operator bool() const { return IsValid(); }
  const void* Owner() const { return owner_; }
  bool OwnerAlive() const { return owner_ == nullptr || (token_ && token_->alive); }

  // Runs the callback when valid. Returns whether it ran.
  template <class... CallArgs>
  bool Invoke(CallArgs&&... args) const {
    if (!IsValid()) {
      return false;
    }
    fn_(std::forward<CallArgs>(args)...);
    return true;
  }

  // Runs the callback; a skipped one gives R's default value.
  template <class... CallArgs>
  R operator()(CallArgs&&... args) const {
    if (!IsValid()) {
      if constexpr (std::is_void_v<R>) {
        return;
      } else {
        return R{};
      }
    }
    return fn_(std::forward<CallArgs>(args)...);
  }

  friend bool operator==(const Callback& a, const Callback& b) {
    return a.owner_ == b.owner_ && a.kind_ == b.kind_ && std::memcmp(a.key_, b.key_, sizeof(a.key_)) == 0;
  }

 private:
  template <class P>
  void SetKey(P pointer) {
    static_assert(sizeof(P) <= sizeof(key_));
    kind_ = std::type_index(typeid(P));
    std::memcpy(key_, &pointer, sizeof(P));
  }

  std::shared_ptr<LifeToken> token_;
  const void* owner_ = nullptr;
  std::function<R(Args...)> fn_;
  std::type_index kind_ = std::type_index(typeid(void));
  unsigned char key_[2 * sizeof(void*)] = {};
};

}  // namespace lumo
