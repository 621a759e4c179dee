#pragma once

// Pools of scratch objects for the UI effects: elements are made on demand and reused, so that effects that run
// on every mesh rebuild allocate nothing once warm.

#include <functional>
#include <memory>
#include <vector>

#include "GameLogic/framework/core/ZLogger.h"

namespace LumoGame {

template <class T>
class UiEffectObjectPool {
 public:
  using Action = std::function<void(T&)>;

  explicit UiEffectObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
      : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

  // The caller owns the element until it gives it back.
  std::unique_ptr<T> Get() {
    std::unique_ptr<T> element;
    if (m_Stack.empty()) {
      element = std::make_unique<T>();
      ++countAll;
    } else {
      element = std::move(m_Stack.back());
      m_Stack.pop_back();
    }
    if (m_ActionOnGet) m_ActionOnGet(*element);
    return element;
  }

  void Release(std::unique_ptr<T> element) {
    if (!element) return;
    if (m_ActionOnRelease) m_ActionOnRelease(*element);
    m_Stack.push_back(std::move(element));
  }

  int countAll = 0;
  int countInactive() const { return static_cast<int>(m_Stack.size()); }
  int countActive() const { return countAll - countInactive(); }

 private:
  std::vector<std::unique_ptr<T>> m_Stack;
  Action m_ActionOnGet;
  Action m_ActionOnRelease;
};

// One process-wide pool of lists of T; a released list comes back empty.
template <class T>
class UiEffectListPool {
 public:
  static std::unique_ptr<std::vector<T>> Get() { return Pool().Get(); }
  static void Release(std::unique_ptr<std::vector<T>> list) { Pool().Release(std::move(list)); }
  static UiEffectObjectPool<std::vector<T>>& Pool() {
    static UiEffectObjectPool<std::vector<T>> pool({}, [](std::vector<T>& list) { list.clear(); });
    return pool;
  }
};

}  // namespace LumoGame
