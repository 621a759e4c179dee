#pragma once

// Weak handles to objects with one owner.
//
// Anything that others keep a handle to derives from `Tracked`. Its owner destroys it; everyone else holds a
// `Ref<T>`, which tests false from the moment the object is expired (or freed) and throws `DeadRefError` when
// used after that. Expiry and freeing are apart so that an engine can run an object's destroy hooks at once and
// free its memory at the end of the frame: every `Ref` already reads false in between.

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "Support/TypeName.h"

namespace lumo {

// The shared flag behind every handle to one object.
struct LifeToken {
  bool alive = true;
};

class Tracked {
 public:
  Tracked() = default;
  // A copy is a new object with a life of its own.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { token_->alive = false; }

  bool IsAlive() const { return token_->alive; }
  const std::shared_ptr<LifeToken>& Token() const { return token_; }

 protected:
  // Every handle reads false from here on, while the object itself may still exist.
  void Expire() { token_->alive = false; }

 private:
  std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

class DeadRefError : public std::logic_error {
 public:
  explicit DeadRefError(const std::string& type) : std::logic_error("use of a destroyed " + type) {}
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* object) {        // NOLINT(google-explicit-constructor)
    if (object != nullptr) {
      ptr_ = object;
      token_ = object->Token();
    }
  }
  Ref(T& object) : Ref(&object) {}  // NOLINT(google-explicit-constructor)
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : ptr_(other.ptr_), token_(other.token_) {}  // NOLINT(google-explicit-constructor)

  // The object, or null once it is gone.
  T* Get() const { return Alive() ? ptr_ : nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  explicit operator bool() const { return Alive(); }
  void Reset() { *this = Ref(); }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  // Identity compares the object pointed at, alive or not, so that a dead handle can still be found in a list.
  friend bool operator==(const Ref& a, const Ref& b) { return a.ptr_ == b.ptr_; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  const T* Identity() const { return ptr_; }

 private:
  template <class>
  friend class Ref;

  bool Alive() const { return token_ && token_->alive; }
  T& Checked() const {
    if (!Alive()) {
      throw DeadRefError(TypeName<T>());
    }
    return *ptr_;
  }

  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace lumo
