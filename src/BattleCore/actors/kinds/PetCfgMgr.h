#pragma once

// The battle's pet and summon tables.

#include <cstdint>
#include <vector>

#include "BattleCore/kernel/FMemPool.h"
#include "BattleCore/kernel/ResBinUtil.h"
#include "FixedMath/FP.h"
#include "GameProto/battle/Companion.h"

namespace BattleCore {

class PetCfgMgr : public FSingleton<PetCfgMgr> {
 public:
  PetCfgMgr();

  const PetBaseConfig* GetPetCfg(uint32_t petID) { return m_baseCfg.TryGetValue(petID); }
  // The quality of the pet's first row of that quality level; 1 when there is none.
  uint32_t GetPetQuality(uint32_t petID, uint32_t qualityLV);
  // The skill of the last unlock row, in file order, before the first that needs more than the pet's quality.
  uint32_t GetSkillID(uint32_t petID, uint32_t qualityLv);
  const PetHuanHuaConfig* GetPetHuanHuaCfg(uint32_t petId, uint32_t huanHuaId) {
    return m_huanHuaCfg.TryGetValue(ResBinUtil::Make64Key(petId, huanHuaId));
  }

 private:
  ResDictionary<uint32_t, PetBaseConfig> m_baseCfg;
  ResDictionaryList<uint32_t, PetUpQualityConfig> m_upQualityCfg;
  ResDictionaryList<uint32_t, PetSkillUnlockConfig> m_skillUnlockCfg;
  ResDictionary<uint64_t, PetHuanHuaConfig> m_huanHuaCfg;
};

class SummonConfigMgr : public FSingleton<SummonConfigMgr> {
 public:
  SummonConfigMgr();

  // 0 when no skill row matches.
  uint32_t GetSummonSkillID(uint32_t id, uint32_t type, uint32_t lv) const;
  // 0 when no awakening row matches.
  uint32_t GetAwakeModelID(uint32_t id, uint32_t type, uint32_t lv) const;
  uint32_t GetBaseModelID(uint32_t summonID);
  // 1 without a base row.
  FP GetSummonSpeed(uint32_t summonID);
  // The AI of a skill count's index 0 to 3; 0 otherwise or without a row.
  uint32_t GetSummonAI(uint32_t summonID, int32_t index);
  const SummonBaseConfig* GetSummonBaseCfg(uint32_t summonID) { return m_baseCfg.TryGetValue(summonID); }

 private:
  ResDictionary<uint32_t, SummonBaseConfig> m_baseCfg;
  ResDictionary<uint32_t, SummonStoveConfig> m_stoveCfg;
  std::vector<SummonAwakeConfig> m_awakeCfgs;
  std::vector<SummonSkillConfig> m_skillCfgs;
};

}  // namespace BattleCore
