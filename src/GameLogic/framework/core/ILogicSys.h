#pragma once

// A logic system: one of the fixed, ordered list that `GameApp` drives with every engine callback.
//
// Deriving from `BaseLogicSys` registers nothing; only the list in `GameApp::RegistAllSystem` does.

#include <string>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "Support/TypeName.h"

namespace LumoGame {

class ILogicSys {
 public:
  virtual ~ILogicSys() { std::erase(s_made, this); }

  // True when the system may join the list.
  virtual bool OnInit() = 0;
  virtual void OnDestroy() = 0;
  virtual void OnStart() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnLateUpdate() = 0;
  virtual void OnFixedUpdate() = 0;
  virtual void OnRoleLogout() = 0;

  // The simple class name, for messages.
  virtual std::string SystemName() const = 0;

  // Every system made in this process, in the list or not: one that is not listed never hears of a logout.
  static const std::vector<ILogicSys*>& Made() { return s_made; }

 protected:
  ILogicSys() { s_made.push_back(this); }

 private:
  static inline std::vector<ILogicSys*> s_made;
};

template <class T>
class BaseLogicSys : public ILogicSys, public Singleton<T> {
 public:
  void OnRoleLogout() override {}
  bool OnInit() override { return true; }
  void OnStart() override {}
  void OnUpdate() override {}
  void OnFixedUpdate() override {}
  void OnLateUpdate() override {}
  void OnDestroy() override {}

  std::string SystemName() const override {
    std::string name = lumo::TypeName<T>();
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
  }
};

// Takes part in the list and does nothing in any hook.
class XGPhysicsSys : public BaseLogicSys<XGPhysicsSys> {};

}  // namespace LumoGame
