#pragma once

// The seven tables of the transformation forms and their keyed lookups, read by the form data, the form windows,
// the item tips and the form display in battle.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/BianShen.h"

namespace LumoGame {

class BianShenConfigMgr : public Singleton<BianShenConfigMgr> {
 public:
  BianShenConfigMgr();

  // The parameter's value truncated toward zero; 0 without a row.
  int32_t GetIntParam(int32_t funcId);
  int32_t GetIntParam(ResDef::BianShenFuncID funcId) { return GetIntParam(static_cast<int32_t>(funcId)); }

  const ResDef::BianShenBaseConfig* GetBianShenBaseConfig(uint32_t bianShenType);
  // The form activated by the item; the form of type 1 when no row names it.
  const ResDef::BianShenBaseConfig* GetBSBaseCfgByActItemID(uint32_t itemId);
  // Every base row in file order.
  std::span<const ResDef::BianShenBaseConfig> GetBianShenBaseConfigs();
  const ResDef::BianShenLevelConfig* GetBianShenLevelConfig(uint32_t level, uint32_t bianShenType);
  const ResDef::BianShenSkillActivateConfig* GetBianShenSkillActivateConfig(uint32_t skillPos, uint32_t bianShenType);
  // The skill positions of the form that are open from activation, in file order; empty when none.
  std::vector<const ResDef::BianShenSkillActivateConfig*> GetFaBaSkillActiveCfgByType(uint32_t bianShenType);
  const ResDef::BianShenSkillLvUpConfig* GetBianShenSkillLvUpConfig(uint32_t skillLv, uint32_t bianShenType,
                                                                    uint32_t skillPos);
  const ResDef::BianShenUpStarLvConfig* GetBianShenUpStarLvConfig(uint32_t bianShenType, uint32_t starLv);
  const ResDef::BianShenFightConfig* GetBianShenFightConfig(uint32_t index);

  // The keys, in the part order of each table.
  static uint64_t LevelKey(uint32_t level, uint32_t bianShenType);
  static uint64_t StarKey(uint32_t bianShenType, uint32_t starLv);
  static uint64_t SkillActivateKey(uint32_t skillPos, uint32_t bianShenType);
  static std::string SkillLvUpKey(uint32_t skillLv, uint32_t bianShenType, uint32_t skillPos);

 private:
  ResDictionary<int32_t, ResDef::BianShenParamConfig> m_bianShenParams;
  ResDictionary<uint64_t, ResDef::BianShenLevelConfig> m_bianShenLevelCfgDic;
  ResDictionary<uint32_t, ResDef::BianShenBaseConfig> m_bianShenBaseCfgDic;
  ResDictionary<uint64_t, ResDef::BianShenSkillActivateConfig> m_bianShenSkillActivateCfgDic;
  ResDictionary<std::string, ResDef::BianShenSkillLvUpConfig> m_bianShenSkillLvUpCfgDic;
  ResDictionary<uint64_t, ResDef::BianShenUpStarLvConfig> m_bianShenUpStarLvCfgDic;
  ResDictionary<uint32_t, ResDef::BianShenFightConfig> m_bianShenFightCfgDic;
};

}  // namespace LumoGame
