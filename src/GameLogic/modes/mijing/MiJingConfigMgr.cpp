/*
 * Loads the mode's parameter rows keyed by function id cast to int32_t; lookups repeat that cast,
 * so the key function and GetParamConfig must change together.
 */
#include "GameLogic/modes/mijing/MiJingConfigMgr.h"

namespace LumoGame {

MiJingConfigMgr::MiJingConfigMgr() {
  m_paramConfig.Init([](const ResDef::MiJingParamConfig& row) { return static_cast<int32_t>(row.MiJingFuncID); });
}

const ResDef::MiJingParamConfig* MiJingConfigMgr::GetParamConfig(ResDef::MiJingFuncID id) {
  return m_paramConfig.Find(static_cast<int32_t>(id));
}

float MiJingConfigMgr::GetMiJingParam(ResDef::MiJingFuncID id) {
  const ResDef::MiJingParamConfig* row = GetParamConfig(id);
  return row ? row->FuncVal : 0.0f;
}

}  // namespace LumoGame
