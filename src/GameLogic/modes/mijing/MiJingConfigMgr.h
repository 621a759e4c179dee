#pragma once

// The secret realm's parameter table, read on first use.

#include <cstdint>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/XianDao.h"

namespace LumoGame {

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
