/*
 * Sets a key column for each mount table, then walks some of the tables once to build reverse
 * maps: book to skill, item to compose group, slot count to stage, group to active number. The
 * lookups below read those maps or scan the raw rows. Ids and counts share one convention, 0 for
 * nothing found, while row lookups give null.
 */
#include "GameLogic/growth/horse/HorseCfgMgr.h"

#include <algorithm>

#include "GameLogic/framework/config/ResBinUtil.h"

namespace LumoGame {

HorseCfgMgr::HorseCfgMgr() {
  m_horseLvCfgDic.Init([](const ResDef::HorseLevelConfig& row) { return row.Level; });
  m_horseStageCfgDic.Init([](const ResDef::HorseStageConfig& row) { return row.Stage; });
  m_horseFashionExCfg.Init([](const ResDef::HorseFashionExConfig& row) { return row.FashionID; });
  m_horseSkillCfgDic.Init([](const ResDef::HorseSkillConfig& row) { return row.SkillID; });
  m_horseSkillUpgradeCfgDic.Init([](const ResDef::HorseSkillUpgradeConfig& row) { return row.SkillID; });
  m_horseSkillComposeCfgDic.Init([](const ResDef::HorseSkillComposeConfig& row) { return row.GroupID; });
  m_horseWakeUpCfgDic.Init([](const ResDef::HorseAwakeConfig& row) { return row.AwakeLevel; });
  m_wakeUpRows.Init();

  // Tracks the largest slot count and, per exact count, the lowest stage, with 0 meaning not set
  // yet. Stages 1, 2 and 3 with 2, 2 and 3 slots give a maximum of 3 and the entries 2 to 1 and 3
  // to 3.
  for (const ResDef::HorseStageConfig& row : m_horseStageCfgDic.RawList()) {
    m_maxLearnSkillNum = std::max(m_maxLearnSkillNum, row.MaxSkillNum);
    uint32_t& lowest = m_minLevelLearnNumDic[row.MaxSkillNum];
    if (lowest == 0 || row.Stage < lowest) lowest = row.Stage;
  }
  for (const ResDef::HorseSkillConfig& row : m_horseSkillCfgDic.RawList()) {
    // A skill without a book has ItemID 0; skipping it keeps item 0 from passing as a skill book.
    if (row.ItemID != 0) m_skillBookDic.Set(row.ItemID, row.SkillID);
  }
  if (auto rows = ResBinUtil::ReadResBin<ResDef::HorseSkillComposeItemConfig>()) {
    for (const auto& row : *rows) m_skillGroupIDDic.Set(row.ItemID, row.GroupID);
  }
  if (auto rows = ResBinUtil::ReadResBin<ResDef::HorseSkillActiveConfig>()) {
    for (const auto& row : *rows) m_groupActiveNumDic.Set(row.ActiveGroupID, row.CanActiveNum);
  }
  // The chart keeps pointers into m_wakeUpRows, so those rows must stay in place while the chart
  // is used.
  m_wakeUpDic.Build(m_wakeUpRows.Data());
}

uint32_t HorseCfgMgr::Lookup(const lumo::OrderedMap<uint32_t, uint32_t>& map, uint32_t key) {
  const uint32_t* value = map.Find(key);
  return value == nullptr ? 0 : *value;
}

const ResDef::HorseFashionExConfig* HorseCfgMgr::GetHorseFashionExCfg(uint32_t fashionId) {
  return fashionId == 0 ? nullptr : m_horseFashionExCfg.Find(fashionId);
}

uint32_t HorseCfgMgr::GetHorseSkillItemId(uint32_t quality, uint32_t activeGroupID) {
  for (const ResDef::HorseSkillConfig& row : m_horseSkillCfgDic.RawList()) {
    if (static_cast<uint32_t>(row.Quality) == quality && row.ActiveGroupID == activeGroupID) return row.ItemID;
  }
  return 0;
}

uint32_t HorseCfgMgr::GetHorseGroupID(uint32_t itemID) const { return Lookup(m_skillGroupIDDic, itemID); }

const ResDef::HorseSkillComposeConfig* HorseCfgMgr::GetHorseSkillComposeConfigByItemID(uint32_t itemID) {
  return m_horseSkillComposeCfgDic.Find(GetHorseGroupID(itemID));
}

uint32_t HorseCfgMgr::GetSkillIDByBook(uint32_t itemID) const { return Lookup(m_skillBookDic, itemID); }

uint32_t HorseCfgMgr::GetCompoundNeedItemNum(uint32_t groupID) {
  const ResDef::HorseSkillComposeConfig* row = m_horseSkillComposeCfgDic.Find(groupID);
  return row == nullptr ? 0 : row->NeedSkillNum;
}

uint32_t HorseCfgMgr::GetMinLevelLearnSkillNum(uint32_t learnNum) const {
  return Lookup(m_minLevelLearnNumDic, learnNum);
}

// Checks every entry because more slots need not mean a later stage. With 2 slots at stage 1 and 4
// at stage 3, asking for 3 gives stage 3, where the exact lookup gives 0.
uint32_t HorseCfgMgr::GetFirstStageWithSkillNum(uint32_t learnNum) const {
  uint32_t first = 0;
  for (const auto& [slots, stage] : m_minLevelLearnNumDic) {
    if (slots >= learnNum && (first == 0 || stage < first)) first = stage;
  }
  return first;
}

uint32_t HorseCfgMgr::GetCanActiveNum(uint32_t groupID) const { return Lookup(m_groupActiveNumDic, groupID); }

}  // namespace LumoGame
