#pragma once

// One pet: its table rows and, once owned, a copy of the server's entry. Every property and check that the pet
// windows, red points and other features ask of a pet is answered here. A pet's quality level is a step, which
// the server sends; the quality grade is what the step's row gives, and it drives colours, frames and skills.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameProto/net/Pet.h"

namespace ResDef {
struct PetBaseConfig;
struct PetUpgradeConfig;
struct PetUpQualityConfig;
struct PetHuanHuaConfig;
struct PetSkillUnlockConfig;
}  // namespace ResDef

namespace LumoGame {

class ChongWuInfo {
 public:
  explicit ChongWuInfo(uint32_t petId);

  void Update(const net::CSPetEntry& entry);
  void SetModelID(uint32_t modelId, uint32_t huanHuaId);

  const ResDef::PetBaseConfig* BaseConfig() const { return m_baseConfig; }
  const std::vector<const ResDef::PetHuanHuaConfig*>* HuanHuaConfig() const { return m_huanHuaConfig; }
  const std::optional<net::CSPetEntry>& Entry() const { return m_petEntry; }
  bool IsActive() const { return m_petEntry.has_value(); }
  uint32_t ActiveDebrisCnt() const;
  uint32_t PetID() const;
  uint32_t QualityLevel() const;
  uint32_t Quality() const;
  uint32_t Level() const { return m_petEntry ? m_petEntry->Level : 1; }
  bool IsLevelLimit() const;
  uint64_t FightValue() const { return m_petEntry ? m_petEntry->FightVal : 0; }
  uint32_t ModelId() const;
  uint32_t HuanHuaId() const { return m_huanHuaID; }
  const std::vector<uint32_t>& HuanHuaList() const { return m_huanHuaList; }

  const ResDef::PetUpQualityConfig* GetPetUpQualityConfig(uint32_t step) const;
  std::string GetPetQualityName(uint32_t step) const;
  const ResDef::PetUpgradeConfig* GetCurLvUpgradeCfg() const;
  const ResDef::PetUpgradeConfig* GetNextLvUpgradeCfg() const;
  const std::vector<const ResDef::PetSkillUnlockConfig*>& SkillConfigs() const { return m_skillConfigs; }
  uint32_t GetSkillUnlockQuality(uint32_t skillId) const;
  bool CheckSkillIsUnlock(uint32_t skillId) const;
  bool CheckIsActiveHuanHua(uint32_t huanHuaId) const;
  int32_t GetHuanHuaStarLv(uint32_t huanHuaId) const;
  const ResDef::PetHuanHuaConfig* GetCurHuanHuaCfg() const;
  std::string GetCurPetIcon() const;

  bool CheckCanActive() const;
  bool CheckCanLvUp() const;
  bool CheckCanLvQuality() const;
  bool CheckCanActiveHuanHua() const;
  bool CheckCanHuanHua(uint32_t huanHuaId) const;
  bool CheckCanUpStarLvAboutStarLv(uint32_t huanHuaId) const;
  bool CheckCanUpStarLv(uint32_t huanHuaId, bool showTips) const;
  bool CheckDevelopUITapRedPoint() const;
  bool CheckCanDevelop() const;
  bool CheckCanShowArr() const;

 private:
  bool HuanHuaRowAffordable(const ResDef::PetHuanHuaConfig& row) const;

  const ResDef::PetBaseConfig* m_baseConfig = nullptr;
  std::vector<const ResDef::PetUpgradeConfig*> m_upgradeConfigs;
  std::vector<const ResDef::PetUpQualityConfig*> m_upQualityConfigs;
  const std::vector<const ResDef::PetHuanHuaConfig*>* m_huanHuaConfig = nullptr;
  std::vector<const ResDef::PetSkillUnlockConfig*> m_skillConfigs;
  std::optional<net::CSPetEntry> m_petEntry;
  std::vector<uint32_t> m_huanHuaList;
  uint32_t m_ModelID = 0;
  uint32_t m_huanHuaID = 0;
};

using ChongWuInfoPtr = std::shared_ptr<ChongWuInfo>;

}  // namespace LumoGame
