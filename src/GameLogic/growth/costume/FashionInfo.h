#pragma once

// One costume of the role: whether it is owned and worn, its star and end time, and its two table rows (the
// costume and its current star). The role keeps one for every costume of the table.

#include <cstdint>
#include <memory>
#include <string>

#include "GameProto/res/Fashion.h"
#include "GameProto/res/SharedSub.h"

namespace LumoGame {

struct FashionInfoParam {
  uint32_t m_fashionID = 0;
  bool m_isWearing = false;
  bool m_isActive = false;
  uint32_t m_fashionStar = 0;
  uint32_t m_fashionEndTime = 0;
};

class FashionConfigData {
 public:
  // A costume at star 0 reads the row of star 1.
  void UpdateData(uint32_t fashionId, uint32_t fashionStar);

  const ResDef::FashionConfig* FashionConfig() const { return m_fashionCfg; }
  const ResDef::FashionUpQualityConfig* FashionUpQualityConfig() const { return m_upQualityCfg; }
  std::string FashionName() const;
  // The icon for the player's body type; empty for a body type that has none.
  std::string FashionIcon() const;
  int32_t FashionQuality() const;
  uint32_t FashionType() const;
  uint32_t ShowType() const;
  std::string Description() const;
  const ResDef::FashionActiveData* ActiveData() const;
  uint32_t FashionActiveType() const;
  int32_t ActiveMoneyType() const;
  int32_t ActiveMoneyNum() const;
  uint32_t FashionDuration() const;
  const std::array<ResDef::ResAttrImpactData, 3>* ImpactData() const;
  uint32_t UpQualityConsumeItemId() const;
  uint32_t UpQualityConsumeItemCnt() const;
  uint32_t UpQualityOtherConsumeItemId() const;
  uint32_t UpQualityOtherConsumeItemCnt() const;

 private:
  const ResDef::FashionConfig* m_fashionCfg = nullptr;
  const ResDef::FashionUpQualityConfig* m_upQualityCfg = nullptr;
};

class FashionInfo {
 public:
  void UpdateInfo(const FashionInfoParam* param);

  uint32_t FashionID() const { return m_fashionId; }
  void SetFashionID(uint32_t value) { m_fashionId = value; }
  bool IsWearing() const { return m_isWearing; }
  void SetIsWearing(bool value) { m_isWearing = value; }
  bool IsActive() const { return m_isActive; }
  void SetIsActive(bool value) { m_isActive = value; }
  uint32_t FashionStar() const { return m_fashionStar; }
  void SetFashionStar(uint32_t value) { m_fashionStar = value; }
  uint32_t FashionEndTime() const { return m_fashionEndTime; }
  void SetFashionEndTime(uint32_t value) { m_fashionEndTime = value; }
  const FashionConfigData* FashionCfgData() const { return m_fashionCfgData.get(); }
  uint32_t FashionType() const { return m_fashionCfgData ? m_fashionCfgData->FashionType() : 0; }

  bool CanActive() const;
  // Costumes unlocked by an item alone or given by the PvP ranking have no stars.
  bool IsCanUpStarType() const;
  bool IsMaxStar() const;
  // Whether the player holds the material of the next star; shows a tip when not and asked to.
  bool CheckUpStarCost(bool showTips) const;
  bool IsCanUpStar() const { return IsCanUpStarType() && m_isActive && !IsMaxStar() && CheckUpStarCost(false); }

 private:
  uint32_t m_fashionId = 0;
  bool m_isWearing = false;
  bool m_isActive = false;
  uint32_t m_fashionStar = 0;
  uint32_t m_fashionEndTime = 0;
  std::unique_ptr<FashionConfigData> m_fashionCfgData;
};

}  // namespace LumoGame
