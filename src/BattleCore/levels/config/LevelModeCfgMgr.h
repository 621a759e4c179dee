#pragma once

// The tables of the martial-hall ladder, the grotto and the god tree. Each loads on first use and stays for the
// process; the parameter tables are read whole when their manager is made.

#include <cstdint>
#include <map>
#include <vector>

#include "BattleCore/kernel/FMemPool.h"
#include "BattleCore/kernel/ResBinUtil.h"
#include "FixedMath/FP.h"
#include "GameProto/battle/LevelModes.h"

namespace BattleCore {

// The martial-hall parameters the battle reads.
enum class WuGuanFuncID : int32_t {
  BeginBattleRandomSkillTime = 16,
  WuGuanLevelRailWaveID = 23,
};

class WuGuanZhengBaCfgMgr : public FSingleton<WuGuanZhengBaCfgMgr> {
 public:
  WuGuanZhengBaCfgMgr();

  FP GetFloatParam(int32_t paramID) const;
  int32_t GetIntParam(int32_t paramID) const { return GetFloatParam(paramID).AsInt(); }
  int32_t GetIntParam(WuGuanFuncID id) const { return GetIntParam(static_cast<int32_t>(id)); }
  uint32_t GetUnitWaveID(uint32_t unitId);
  uint32_t GetDefenceSlotWaveWeight(int32_t unitType, int32_t wave);
  const std::vector<WuGuanRandomSkillConfig>& GetWuGuanRandomSkillConfigs() { return m_randomSkills.RawList(); }

 private:
  std::map<uint32_t, FP> m_params;
  ResDictionary<int32_t, WuGuanRandomSkillConfig> m_randomSkills;
  ResDictionary<uint32_t, WuGuanUnitConfig> m_units;
  ResDictionary<int32_t, WuGuanDefenceSlotWaveWeightConfig> m_slotWeights;
};

class MysticalGrottoCfgMgr : public FSingleton<MysticalGrottoCfgMgr> {
 public:
  MysticalGrottoCfgMgr();

  const MysticalGrottoTierHpRatioConfig* GetGrottoTierHpRatioCfg(uint32_t tier) { return m_tiers.TryGetValue(tier); }
  const MysticalGrottoFightRatioConfig* GetGrottoFightRatioCfg(uint32_t id) { return m_fightRatios.TryGetValue(id); }

 private:
  ResDictionary<uint32_t, MysticalGrottoTierHpRatioConfig> m_tiers;
  ResDictionary<uint32_t, MysticalGrottoFightRatioConfig> m_fightRatios;
};

// The god-tree parameters the battle reads.
enum class GodTreeFuncID : int32_t {
  NEXT_PROVIDE_LINGQI_VAL = 6,
  DESTROY_TA_PROVIDE_LINGQI_VAL = 7,
  DEF_RAISE_VIEW_VAL = 8,
  CREATE_TA_POS_X_OFFSET = 13,
  CREATE_TA_POS_Y_OFFSET = 14,
};

class GodTreeConfigMgr : public FSingleton<GodTreeConfigMgr> {
 public:
  GodTreeConfigMgr();

  FP GetFloatParam(int32_t paramID) const;
  int32_t GetIntParam(int32_t paramID) const { return GetFloatParam(paramID).AsInt(); }
  int32_t GetIntParam(GodTreeFuncID id) const { return GetIntParam(static_cast<int32_t>(id)); }
  // The library table is keyed by build cost, so the callers' library id is looked up as a cost.
  const std::vector<const GodTreeShenJiLibraryConfig*>* GetShenJiLibraryCfg(uint32_t libraryId) {
    return m_library.TryGetValue(libraryId);
  }
  const GodTreeBuildDevelopConfig* GetBuildDevelopCfg(uint32_t buildId, uint32_t level) {
    return m_develop.TryGetValue(buildId, level);
  }
  const std::vector<const GodTreePositionPlanConfig*>* GetPositionPlanCfg(uint32_t planId) {
    return m_plans.TryGetValue(planId);
  }

 private:
  std::map<uint32_t, FP> m_params;
  ResDictionaryList<uint32_t, GodTreeShenJiLibraryConfig> m_library;
  ResDictionary2<uint32_t, uint32_t, GodTreeBuildDevelopConfig> m_develop;
  ResDictionaryList<uint32_t, GodTreePositionPlanConfig> m_plans;
};

}  // namespace BattleCore
