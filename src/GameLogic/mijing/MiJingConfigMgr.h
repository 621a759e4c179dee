#pragma once

// The secret realm's parameter table, read on first use.

#include <cstdint>

#include "GameLogic/config/ResTables.h"
#include "GameLogic/core/Singleton.h"
#include "GameProto/res/XianDao.h"

namespace LumoGame {

// This manager's tables, instantiated once in its source.
extern template class ResDataBase<ResDef::MiJingParamConfig>;
extern template class ResDictionary<int32_t, ResDef::MiJingParamConfig>;

class MiJingConfigMgr : public Singleton<MiJingConfigMgr> {
 public:
  MiJingConfigMgr();

  const ResDef::MiJingParamConfig* GetParamConfig(ResDef::MiJingFuncID id);
  // The parameter's value, 0 without a row.
  float GetMiJingParam(ResDef::MiJingFuncID id);

 private:
  ResDictionary<int32_t, ResDef::MiJingParamConfig> m_paramConfig;
};

}  // namespace LumoGame
