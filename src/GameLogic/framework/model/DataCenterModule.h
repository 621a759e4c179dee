#pragma once

// A data module: one per feature, a single instance that registers the feature's message handlers in `Init` and
// holds its per-role data until `OnRoleLogout`. The data center's ordered list decides which modules run.

#include "GameLogic/framework/core/Singleton.h"

namespace LumoGame {

class IDataCenterModule {
 public:
  virtual ~IDataCenterModule() = default;
  virtual void Init() = 0;
  virtual void OnRoleLogout() = 0;
  virtual void OnUpdate() = 0;
};

template <class T>
class DataCenterModule : public IDataCenterModule, public Singleton<T> {
 public:
  void Init() override {}
  void OnRoleLogout() override {}
  void OnUpdate() override {}
};

}  // namespace LumoGame
