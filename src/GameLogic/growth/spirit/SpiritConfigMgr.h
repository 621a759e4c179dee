#pragma once

// The spirit tables: spirits, their levels and stars, the skill slots and the items that unlock them, the skill
// levels, the formations and the spirit parameters.

#include <cstdint>
#include <span>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/SpiritSummon.h"

namespace LumoGame {

class SpiritConfigMgr : public Singleton<SpiritConfigMgr> {
 public:
  SpiritConfigMgr();

  // The parameter's value with its fraction dropped; 0 without a row.
  int32_t GetIntParam(int32_t funcId);
  const ResDef::SpiritBaseConfig* GetSpiritBaseConfig(uint32_t spiritId) { return m_spiritBaseCfgDic.Find(spiritId); }
  std::span<const ResDef::SpiritBaseConfig> GetSpiritBaseConfigs() { return m_spiritBaseCfgDic.RawList(); }
  const ResDef::SpiritLevelConfig* GetSpiritLevelConfig(uint32_t spiritId, uint32_t level);
  const ResDef::SpiritUpStarLvConfig* GetSpiritUpStarLvConfig(uint32_t spiritId, uint32_t starLv);
  const ResDef::SpiritSkillSlotConfig* GetSpiritSkillSlotConfig(int32_t slot) {
    return m_spiritSkillSlotCfgDic.Find(slot);
  }
  std::span<const ResDef::SpiritSkillSlotConfig> GetSpiritSkillSlotConfigs() {
    return m_spiritSkillSlotCfgDic.RawList();
  }
  const ResDef::SpiritSkillSlotUnlockConfig* GetSpiritSkillSlotUnlockConfig(uint32_t itemId) {
    return m_spiritSkillSlotUnlockCfgDic.Find(itemId);
  }
  std::span<const ResDef::SpiritSkillSlotUnlockConfig> GetSpiritSkillSlotUnlockConfigs() {
    return m_spiritSkillSlotUnlockCfgDic.RawList();
  }
  const ResDef::SpiritSkillLvUpConfig* GetSpiritSkillLvUpConfig(uint32_t skillId, uint32_t skillLv);
  // The row at the level the player holds the skill, level 1 when the skill bag has none.
  const ResDef::SpiritSkillLvUpConfig* GetSpiritSkillLvUpConfig(uint32_t skillId);
  const ResDef::SpiritFormatConfig* GetSpiritFormatConfig(int32_t formatId) {
    return m_spiritFormatCfgDic.Find(formatId);
  }
  std::span<const ResDef::SpiritFormatConfig> GetSpiritFormatAllConfig() { return m_spiritFormatCfgDic.RawList(); }

 private:
  ResDictionary<int32_t, ResDef::SpiritParamConfig> m_spiritParams;
  ResDictionary<uint32_t, ResDef::SpiritBaseConfig> m_spiritBaseCfgDic;
  ResDictionary<uint64_t, ResDef::SpiritLevelConfig> m_spiritLevelCfgDic;
  ResDictionary<uint64_t, ResDef::SpiritUpStarLvConfig> m_spiritUpStarLvCfgDic;
  ResDictionary<int32_t, ResDef::SpiritSkillSlotConfig> m_spiritSkillSlotCfgDic;
  ResDictionary<uint32_t, ResDef::SpiritSkillSlotUnlockConfig> m_spiritSkillSlotUnlockCfgDic;
  ResDictionary<uint64_t, ResDef::SpiritSkillLvUpConfig> m_spiritSkillLvUpCfgDic;
  ResDictionary<int32_t, ResDef::SpiritFormatConfig> m_spiritFormatCfgDic;
};

}  // namespace LumoGame
