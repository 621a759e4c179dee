#pragma once

// A data module: one per feature, a single instance that registers the feature's message handlers in `Init` and
// holds its per-role data until `OnRoleLogout`. The data center's ordered list decides which modules run.

#include <vector>

#include "GameLogic/framework/core/Singleton.h"

namespace LumoGame {

class IDataCenterModule {
 public:
  virtual ~IDataCenterModule() { std::erase(s_made, this); }
  virtual void Init() = 0;
  virtual void OnRoleLogout() = 0;
  virtual void OnUpdate() = 0;

  // Every module made in this process, in the data center's list or not: one that is not listed keeps its role's
  // data past the logout, and a check finds it here.
  static const std::vector<IDataCenterModule*>& Made() { return s_made; }

 protected:
  IDataCenterModule() { s_made.push_back(this); }

 private:
  static inline std::vector<IDataCenterModule*> s_made;
};

template <class T>
class DataCenterModule : public IDataCenterModule, public Singleton<T> {
 public:
  void Init() override {}
  void OnRoleLogout() override {}
  void OnUpdate() override {}
};

}  // namespace LumoGame
