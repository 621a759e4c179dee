/*
 * Loads the pet and summon tables once, in the constructors, and answers lookups from memory.
 * Tables found by one id, or by a pair of ids, sit in dictionaries; the summon awakening and skill
 * tables are plain lists searched by three fields. A pet's skill is found in two steps, from
 * quality level to quality and from quality to unlock row.
 */
#include "BattleCore/actors/kinds/PetCfgMgr.h"

namespace BattleCore {

PetCfgMgr::PetCfgMgr() {
  m_baseCfg.Init([](const PetBaseConfig& row) { return row.PetID; });
  m_upQualityCfg.Init([](const PetUpQualityConfig& row) { return row.PetID; });
  m_skillUnlockCfg.Init([](const PetSkillUnlockConfig& row) { return row.PetID; });
  // Both ids form one 64-bit key; GetPetHuanHuaCfg must build it in the same order.
  m_huanHuaCfg.Init([](const PetHuanHuaConfig& row) { return ResBinUtil::Make64Key(row.PetID, row.HuanHuaID); });
}

uint32_t PetCfgMgr::GetPetQuality(uint32_t petID, uint32_t qualityLV) {
  if (auto* rows = m_upQualityCfg.TryGetValue(petID))
    for (const PetUpQualityConfig* row : *rows)
      if (row->QualityLevel == qualityLV) return row->Quality;
  return 1;
}

uint32_t PetCfgMgr::GetSkillID(uint32_t petID, uint32_t qualityLv) {
  const uint32_t quality = GetPetQuality(petID, qualityLv);
  uint32_t skillId = 0;
  if (auto* rows = m_skillUnlockCfg.TryGetValue(petID)) {
    for (const PetSkillUnlockConfig* row : *rows) {
      // Relies on rows standing in ascending NeedQuality. With rows needing 1, 2 and 4, a pet of
      // quality 3 passes the first two, stops at the third and keeps the second row's skill.
      if (row->NeedQuality > quality) break;
      skillId = row->SkillID;
    }
  }
  return skillId;
}

SummonConfigMgr::SummonConfigMgr() {
  m_baseCfg.Init([](const SummonBaseConfig& row) { return row.SummonID; });
  m_stoveCfg.Init([](const SummonStoveConfig& row) { return row.StoveLv; });
  // A table that cannot be read leaves its list empty, and its lookups then return 0.
  if (auto rows = ResBinUtil::ReadResBin<SummonAwakeConfig>()) m_awakeCfgs = std::move(*rows);
  if (auto rows = ResBinUtil::ReadResBin<SummonSkillConfig>()) m_skillCfgs = std::move(*rows);
}

uint32_t SummonConfigMgr::GetSummonSkillID(uint32_t id, uint32_t type, uint32_t lv) const {
  // The first row in file order wins if several match.
  for (const auto& row : m_skillCfgs)
    if (row.SummonID == id && row.SkillType == type && row.SkillLv == lv) return row.SummonSkillID;
  return 0;
}

uint32_t SummonConfigMgr::GetAwakeModelID(uint32_t id, uint32_t type, uint32_t lv) const {
  for (const auto& row : m_awakeCfgs)
    if (row.SummonID == id && row.SummonAwakeType == type && row.Level == lv) return row.ModelID;
  return 0;
}

uint32_t SummonConfigMgr::GetBaseModelID(uint32_t summonID) {
  auto* row = m_baseCfg.TryGetValue(summonID);
  return row ? row->ModelID : 0;
}

FP SummonConfigMgr::GetSummonSpeed(uint32_t summonID) {
  auto* row = m_baseCfg.TryGetValue(summonID);
  return row ? row->Speed : FP::One;
}

uint32_t SummonConfigMgr::GetSummonAI(uint32_t summonID, int32_t index) {
  auto* row = m_baseCfg.TryGetValue(summonID);
  if (!row || index < 0 || index > 3) return 0;
  return row->SummonAI[index];
}

}  // namespace BattleCore
