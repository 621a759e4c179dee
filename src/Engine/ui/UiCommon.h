#pragma once

// What the UI shares: listener lists, per-copy caches, the screen size and work counters.

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "Engine/core/Log.h"
#include "Engine/render/TextAnchor.h"
#include "Support/Callback.h"

namespace engine::ui {

// A list of listeners, called in the order they were added. A listener whose owner is gone is skipped and
// dropped; an exception in one is logged and the others still run.
template <class... Args>
class Signal {
 public:
  using Listener = lumo::Callback<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveListener(const Listener& listener) { std::erase(listeners_, listener); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    std::erase_if(listeners_, [](const Listener& l) { return !l.OwnerAlive(); });
    auto copy = listeners_;  // a listener may add or remove others
    for (const auto& listener : copy) {
      Guarded("ui event", [&] { listener(args...); });
    }
  }

 private:
  std::vector<Listener> listeners_;
};

// A value that a copy of its holder does not take over: caches of pointers into the original's tree.
template <class T>
class Transient {
 public:
  Transient() = default;
  Transient(const Transient&) {}
  Transient& operator=(const Transient&) { return *this; }
  T value{};
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
};

// The screen the UI lays out for, in pixels. The window sets it; it starts at the reference size.
class UiScreen {
 public:
  static glm::ivec2 Size() { return size_; }
  static void SetSize(glm::ivec2 size) { size_ = glm::max(size, glm::ivec2(1, 1)); }

 private:
  static inline glm::ivec2 size_{750, 1334};
};

// Counters of the UI's expensive work, for tests and benchmarks: an unchanged screen adds nothing to them.
struct UiStats {
  int64_t layoutPasses = 0;  // layout groups and fitters that set their children
  int64_t textLayouts = 0;   // texts measured or broken into lines
  int64_t meshRebuilds = 0;  // graphics whose vertices were generated again
  static UiStats& Get() {
    static UiStats stats;
    return stats;
  }
  static void Reset() { Get() = UiStats(); }
};

enum class Axis { Horizontal = 0, Vertical = 1 };

}  // namespace engine::ui
