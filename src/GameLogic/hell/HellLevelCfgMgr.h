#pragma once

// The hell levels' tables: the skills a group of random skills activates, the groups' skills, the doubling
// steps, the kinds of hell level and the parameters, each read on first use.

#include <cstdint>

#include "GameLogic/config/ResTables.h"
#include "GameLogic/core/Singleton.h"
#include "GameProto/res/Hell.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/XianDao.h"

namespace LumoGame {

// This manager's tables, instantiated once in its source.
extern template class ResDataBase<ResDef::WuXingSkillActiveAddAttrConfig>;
extern template class ResDataBase<ResDef::RandomSkillLibGroupConfig>;
extern template class ResDataBase<ResDef::HellDifficultTypeConfig>;
extern template class ResDataBase<ResDef::HellLevelTypeConfig>;
extern template class ResDataBase<ResDef::HellFuncParamConfig>;
extern template class ResDictionary<int32_t, ResDef::WuXingSkillActiveAddAttrConfig>;
extern template class ResDictionaryList<int32_t, ResDef::RandomSkillLibGroupConfig>;
extern template class ResDictionary<int32_t, ResDef::HellDifficultTypeConfig>;
extern template class ResDictionary<int32_t, ResDef::HellLevelTypeConfig>;
extern template class ResDictionary<int32_t, ResDef::HellFuncParamConfig>;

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
