#pragma once

// The mount tables: levels, stages, skins, skills with their upgrades and compose groups, awakenings and the
// awakening chart, and the maps derived from them. The stage, skill, compose-item, activation and chart tables are
// read when the manager is made; the others on their first lookup.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/core/ZavDictionary.h"
#include "GameLogic/framework/tables/Horse.h"
#include "GameLogic/growth/horse/AwakeChart.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

class HorseCfgMgr : public Singleton<HorseCfgMgr> {
 public:
  using DisplayList = AwakeChart<ResDef::HorseWakeUpDisplayConfig>::Page;

  HorseCfgMgr();

  const ResDef::HorseLevelConfig* GetHorseLvCfg(uint32_t level) { return m_horseLvCfgDic.Find(level); }
  const ResDef::HorseStageConfig* GetHorseStageCfg(uint32_t stage) { return m_horseStageCfgDic.Find(stage); }
  const ResDef::HorseFashionExConfig* GetHorseFashionExCfg(uint32_t fashionId);
  const ResDef::HorseSkillConfig* GetHorseSkillConfig(uint32_t skillID) { return m_horseSkillCfgDic.Find(skillID); }
  const ResDef::HorseSkillUpgradeConfig* GetHorseSkillUpgradeConfig(uint32_t skillID) {
    return m_horseSkillUpgradeCfgDic.Find(skillID);
  }
  const ResDef::HorseAwakeConfig* GetHorseWakeUpCfg(uint32_t awakeLevel) {
    return m_horseWakeUpCfgDic.Find(awakeLevel);
  }
  const ResDef::HorseSkillComposeConfig* GetHorseSkillComposeConfig(uint32_t groupID) {
    return m_horseSkillComposeCfgDic.Find(groupID);
  }

  // The book of the first skill row, in file order, of that quality and activation group; 0 when none.
  uint32_t GetHorseSkillItemId(uint32_t quality, uint32_t activeGroupID);
  uint32_t GetHorseGroupID(uint32_t itemID) const;
  const ResDef::HorseSkillComposeConfig* GetHorseSkillComposeConfigByItemID(uint32_t itemID);
  bool IsHorseSkillItem(uint32_t itemID) const { return m_skillBookDic.Contains(itemID); }
  bool IsCanCompoundSkillItem(uint32_t itemID) const { return m_skillGroupIDDic.Contains(itemID); }
  uint32_t GetSkillIDByBook(uint32_t itemID) const;
  uint32_t GetCompoundNeedItemNum(uint32_t groupID);
  // The lowest stage whose MaxSkillNum is exactly learnNum; 0 when none is.
  uint32_t GetMinLevelLearnSkillNum(uint32_t learnNum) const;
  // The lowest stage with at least learnNum slots; 0 when none has them.
  uint32_t GetFirstStageWithSkillNum(uint32_t learnNum) const;
  uint32_t GetCanActiveNum(uint32_t groupID) const;
  uint16_t MaxLearnSkillNum() const { return m_maxLearnSkillNum; }
  // The chart page that holds a node of that awakening level; null when none does.
  const DisplayList* GetDisplayConfigsByWakeUpLevel(uint32_t level) const { return m_wakeUpDic.PageOf(level); }

 private:
  static uint32_t Lookup(const lumo::OrderedMap<uint32_t, uint32_t>& map, uint32_t key);

  ResDictionary<uint32_t, ResDef::HorseLevelConfig> m_horseLvCfgDic;
  ResDictionary<uint32_t, ResDef::HorseStageConfig> m_horseStageCfgDic;
  ResDictionary<uint32_t, ResDef::HorseFashionExConfig> m_horseFashionExCfg;
  ResDictionary<uint32_t, ResDef::HorseSkillConfig> m_horseSkillCfgDic;
  ResDictionary<uint32_t, ResDef::HorseSkillUpgradeConfig> m_horseSkillUpgradeCfgDic;
  ResDictionary<uint32_t, ResDef::HorseSkillComposeConfig> m_horseSkillComposeCfgDic;
  ResDictionary<uint32_t, ResDef::HorseAwakeConfig> m_horseWakeUpCfgDic;
  ResList<ResDef::HorseWakeUpDisplayConfig> m_wakeUpRows;
  lumo::OrderedMap<uint32_t, uint32_t> m_skillGroupIDDic;
  lumo::OrderedMap<uint32_t, uint32_t> m_skillBookDic;
  lumo::OrderedMap<uint32_t, uint32_t> m_minLevelLearnNumDic;
  lumo::OrderedMap<uint32_t, uint32_t> m_groupActiveNumDic;
  uint16_t m_maxLearnSkillNum = 0;
  AwakeChart<ResDef::HorseWakeUpDisplayConfig> m_wakeUpDic;
};

}  // namespace LumoGame
