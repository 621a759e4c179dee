#pragma once

// The hell levels' tables: the skills a group of random skills activates, the groups' skills, the doubling
// steps, the kinds of hell level and the parameters, each read on first use.

#include <cstdint>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Hell.h"
#include "GameLogic/framework/tables/RandomSkillPvp.h"
#include "GameLogic/framework/tables/XianDao.h"

namespace LumoGame {

class HellLevelCfgMgr : public Singleton<HellLevelCfgMgr> {
 public:
  HellLevelCfgMgr();

  // The parameter's value, 0 without a row; the integer form drops the fraction.
  float GetHellLevelParam(ResDef::HellFuncIdDef id);
  int32_t GetHellLevelIntParam(ResDef::HellFuncIdDef id) { return static_cast<int32_t>(GetHellLevelParam(id)); }
  ResDictionary<int32_t, ResDef::HellDifficultTypeConfig>& HellDifficultTypeConfigCfgDic() { return m_difficultConfig; }

 private:
  ResDictionary<int32_t, ResDef::WuXingSkillActiveAddAttrConfig> m_activeAddAttrConfig;
  ResDictionaryList<int32_t, ResDef::RandomSkillLibGroupConfig> m_libGroupConfig;
  ResDictionary<int32_t, ResDef::HellDifficultTypeConfig> m_difficultConfig;
  ResDictionary<int32_t, ResDef::HellLevelTypeConfig> m_levelTypeConfig;
  ResDictionary<int32_t, ResDef::HellFuncParamConfig> m_paramConfig;
};

}  // namespace LumoGame
