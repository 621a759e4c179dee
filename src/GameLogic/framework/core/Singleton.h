#pragma once

// Lazily created single instances.
//
// `Singleton<T>` holds plain services and managers. `BehaviourSingleton<T>` holds objects that the behaviour
// singleton system starts at its next update pass and then updates (and late-updates, if they ask for it) every
// frame. Each instance lives for the rest of the process; nothing clears or replaces it.

#include "GameLogic/framework/core/ZLogger.h"

namespace LumoGame {

template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (sInstance == nullptr) {
      sInstance = new T();  // owned for the life of the process
      ZLogger::Assert(sInstance != nullptr);
    }
    return *sInstance;
  }
  static bool HasInstance() { return sInstance != nullptr; }

 private:
  static inline T* sInstance = nullptr;
};

// Not an engine component: the behaviour singleton system drives it.
class BaseBehaviourSingleton {
 public:
  virtual ~BaseBehaviourSingleton() = default;

  virtual void Awake() {}
  // Asked once, when the object is started.
  virtual bool IsHaveLateUpdate() { return false; }
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}

  bool m_isStart = false;
};

// Queues a new behaviour singleton for its start (BehaviourSingleSystem.cpp).
void RegisterBehaviourSingleton(BaseBehaviourSingleton& instance);

template <class T>
class BehaviourSingleton : public BaseBehaviourSingleton {
 public:
  // On first use the new object is woken and queued for its start, before this returns.
  static T& Instance() {
    if (sInstance == nullptr) {
      sInstance = new T();
      ZLogger::Assert(sInstance != nullptr);
      sInstance->Awake();
      RegSingleton(*sInstance);
    }
    return *sInstance;
  }
  static bool HasInstance() { return sInstance != nullptr; }
  static void RegSingleton(BaseBehaviourSingleton& instance) { RegisterBehaviourSingleton(instance); }

 private:
  static inline T* sInstance = nullptr;
};

}  // namespace LumoGame
