/*
 * Draws ids from one atomic counter, starting at 1, so a copy gets an id different from its
 * source's.
 */
#include "Engine/scene/Object.h"

#include <atomic>

namespace engine {

namespace {

int64_t NextId() {
  static std::atomic<int64_t> next{0};
  return ++next;
}

}  // namespace

Object::Object() : id_(NextId()) {}

Object::Object(const Object& other) : lumo::Tracked(other), name_(other.name_), id_(NextId()) {}

void Object::MarkDestroyed() {
  destroyed_ = true;
  Expire();
}

}  // namespace engine
