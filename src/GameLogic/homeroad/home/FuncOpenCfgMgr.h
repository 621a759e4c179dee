#pragma once

// The feature table: one row per game feature, with its name, icons, unlock texts and whether its opening is
// announced. Read on the first lookup; rows never change.

#include <cstdint>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/FuncOpen.h"

namespace LumoGame {

class FuncOpenCfgMgr : public Singleton<FuncOpenCfgMgr> {
 public:
  // The row of a feature, or null when the table has none.
  const ResDef::FuncOpenConfig* GetFuncOpenCfg(uint32_t funcType);

 private:
  ResDictionary<uint32_t, ResDef::FuncOpenConfig> m_dicFuncOpenCfg;
  bool m_loaded = false;
};

}  // namespace LumoGame
