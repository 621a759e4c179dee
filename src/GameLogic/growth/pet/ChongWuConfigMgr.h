#pragma once

// The pet tables: base rows, levels, quality steps, skill unlocks, skins with their stars, and the pet screens'
// numeric parameters. Each file is read on its first lookup.

#include <cstdint>
#include <span>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Pet.h"

namespace LumoGame {

class ChongWuConfigMgr : public Singleton<ChongWuConfigMgr> {
 public:
  ChongWuConfigMgr();

  // Every base row in file order: the order of the pet bag.
  std::span<const ResDef::PetBaseConfig> PetBaseConfigs() { return m_petBaseConfigsDic.RawList(); }
  const ResDef::PetBaseConfig* GetPetBaseConfig(uint32_t petId) { return m_petBaseConfigsDic.Find(petId); }
  const std::vector<const ResDef::PetUpgradeConfig*>* GetPetUpgradeConfigs(uint32_t petId) {
    return m_petGradeConfigsDic.Find(petId);
  }
  const std::vector<const ResDef::PetUpQualityConfig*>* GetPetLvQualityConfigs(uint32_t petId) {
    return m_petQualityConfigsDic.Find(petId);
  }
  const std::vector<const ResDef::PetSkillUnlockConfig*>* GetSkillUnLockConfigs(uint32_t petId) {
    return m_petSkillConfigsDic.Find(petId);
  }
  const std::vector<const ResDef::PetHuanHuaConfig*>* GetPetHuanHuaConfigs(uint32_t petId) {
    return m_petHuanHuaConfigsDic.Find(petId);
  }
  // Skin 0 stands for no skin and matches no row.
  const ResDef::PetHuanHuaConfig* GetPetHuanHuaConfig(uint32_t petId, uint32_t huanHuaId);
  const std::vector<const ResDef::PetHuanHuaUpStarConfig*>* GetPetHuanHuaUpStarConfigs(uint32_t huanHuaId) {
    return m_petHuanHUaUpStarDic.Find(huanHuaId);
  }
  // The highest star of the skin's rows, from 0.
  int32_t GetPetHuanHuaMaxStarLv(uint32_t huanHuaId);
  const ResDef::PetHuanHuaUpStarConfig* GetPetHuanHuaUpStarConfig(uint32_t huanHuaId, int32_t starLv);

  // The function rows; a missing row reads as 0.
  const ResDef::PetFuncConfig* GetCurrencyType() { return m_petFuncConfigsDic.Find(kFuncResetCurrencyType); }
  const ResDef::PetFuncConfig* GetCurrencyCnt() { return m_petFuncConfigsDic.Find(kFuncResetCurrencyCnt); }
  int32_t GetDeplayModelScale() { return Param(kFuncModelScale); }
  int32_t GetDevelopXOffset() { return Param(kFuncDevelopX); }
  int32_t GetDevelopYOffset() { return Param(kFuncDevelopY); }
  int32_t GetPetRewardXOffset() { return Param(kFuncRewardX); }
  int32_t GetPetRewardYOffset() { return Param(kFuncRewardY); }
  int32_t ResetCurrencyType() { return Param(kFuncResetCurrencyType); }
  int32_t ResetCurrencyCnt() { return Param(kFuncResetCurrencyCnt); }

 private:
  static constexpr uint32_t kFuncResetCurrencyType = 1;
  static constexpr uint32_t kFuncResetCurrencyCnt = 2;
  static constexpr uint32_t kFuncModelScale = 3;
  static constexpr uint32_t kFuncDevelopX = 4;
  static constexpr uint32_t kFuncDevelopY = 5;
  static constexpr uint32_t kFuncRewardX = 6;
  static constexpr uint32_t kFuncRewardY = 7;

  int32_t Param(uint32_t funcId);

  ResDictionary<uint32_t, ResDef::PetBaseConfig> m_petBaseConfigsDic;
  ResDictionaryList<uint32_t, ResDef::PetUpgradeConfig> m_petGradeConfigsDic;
  ResDictionaryList<uint32_t, ResDef::PetUpQualityConfig> m_petQualityConfigsDic;
  ResDictionaryList<uint32_t, ResDef::PetSkillUnlockConfig> m_petSkillConfigsDic;
  ResDictionaryList<uint32_t, ResDef::PetHuanHuaConfig> m_petHuanHuaConfigsDic;
  ResDictionary<uint32_t, ResDef::PetFuncConfig> m_petFuncConfigsDic;
  ResDictionaryList<uint32_t, ResDef::PetHuanHuaUpStarConfig> m_petHuanHUaUpStarDic;
};

}  // namespace LumoGame
