/*
 * Gives each table the key its rows are looked up by, so the lookups depend on the constructor's
 * Init calls.
 */
#include "GameLogic/modes/hell/HellLevelCfgMgr.h"

namespace LumoGame {

HellLevelCfgMgr::HellLevelCfgMgr() {
  m_activeAddAttrConfig.Init([](const ResDef::WuXingSkillActiveAddAttrConfig& r) { return r.RandomSkillLibGroupID; });
  // A list dictionary: several rows may share one group id.
  m_libGroupConfig.Init([](const ResDef::RandomSkillLibGroupConfig& r) { return r.RandomSkillLibGroupID; });
  m_difficultConfig.Init([](const ResDef::HellDifficultTypeConfig& r) { return r.RedoubleCnt; });
  m_levelTypeConfig.Init([](const ResDef::HellLevelTypeConfig& r) { return r.HellLevelType; });
  m_paramConfig.Init([](const ResDef::HellFuncParamConfig& r) { return static_cast<int32_t>(r.FuncID); });
}

float HellLevelCfgMgr::GetHellLevelParam(ResDef::HellFuncIdDef id) {
  // The enum is cast to match the integer key set in the constructor.
  const ResDef::HellFuncParamConfig* row = m_paramConfig.Find(static_cast<int32_t>(id));
  return row ? row->FuncVal : 0.0f;
}

}  // namespace LumoGame
