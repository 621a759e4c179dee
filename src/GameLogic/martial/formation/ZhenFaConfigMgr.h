#pragma once

// The formation tables: formations, their star and enhance steps, their volumes and their wake-up levels; and the
// sum of a formation's attributes at a step. Each file is read on its first lookup.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/MartialArt.h"

namespace LumoGame {

class ZhenFaConfigMgr : public Singleton<ZhenFaConfigMgr> {
 public:
  ZhenFaConfigMgr();

  // Every formation in file order.
  std::vector<const ResDef::ZhenFaBaseConfig*> ZhenFaBaseConfigs();
  const ResDef::ZhenFaBaseConfig* GetZhenFaBaseConfig(uint32_t id) { return m_zhenFaBaseDic.Find(id); }
  const ResDef::ZhenFaVolumeBaseConfig* GetZhenFaVolumeBaseConfig(uint32_t id) {
    return m_zhenFaVolumeBaseDic.Find(id);
  }
  // The formation's rows in file order; null when it has none.
  const std::vector<const ResDef::ZhenFaEnhanceConfig*>* GetZhenFaEnhanceConfigs(uint32_t zhenFaId) {
    return m_zhenFaEnhanceConfigsDic.Find(zhenFaId);
  }
  const std::vector<const ResDef::ZhenFaWakeUpConfig*>* GetZhenFaWakeUpConfigs(uint32_t zhenFaId) {
    return m_zhenFaWakeUpConfigsDic.Find(zhenFaId);
  }
  const ResDef::ZhenFaEnhanceConfig* GetZhenFaEnhanceConfig(uint32_t zhenFaId, uint32_t star, uint32_t level);
  const ResDef::ZhenFaWakeUpConfig* GetZhenFaWakeUpConfig(uint32_t zhenFaId, uint32_t wakeUpLevel);
  // 0 when the formation has no row.
  uint32_t GetMaxStar(uint32_t zhenFaId);
  uint32_t GetMaxLevel(uint32_t zhenFaId, uint32_t star);
  uint32_t GetMaxWakeUp(uint32_t zhenFaId);
  // The volume slot `slot` of the step needs; 0 when the step is missing or the slot is past the six.
  uint32_t GetNeedVolumeId(uint32_t zhenFaId, uint32_t star, uint32_t level, int32_t slot);

  // The attributes of a formation at a step: every completed step's volumes and bonuses, the step's own bonuses and
  // the volumes inset in it, all times 1 + the wake-up ratio. In the order each attribute first appears.
  std::vector<ResDef::ResAttrImpactData> GetAttrList(uint32_t zhenFaId, uint32_t star, uint32_t level,
                                                     uint32_t wakeUpLevel, std::span<const uint32_t> unlockSlots = {});
  static void AddAttrToList(const ResDef::ResAttrImpactData& impactData,
                            std::vector<ResDef::ResAttrImpactData>& attrList);
  void AddVolumeAttrToList(uint32_t volumeId, std::vector<ResDef::ResAttrImpactData>& attrList);
  void AddAttrToListByEnhanceConfig(const ResDef::ZhenFaEnhanceConfig& config,
                                    std::vector<ResDef::ResAttrImpactData>& attrList);

 private:
  ResDictionary<uint32_t, ResDef::ZhenFaVolumeBaseConfig> m_zhenFaVolumeBaseDic;
  ResDictionary<uint32_t, ResDef::ZhenFaBaseConfig> m_zhenFaBaseDic;
  ResDictionaryList<uint32_t, ResDef::ZhenFaEnhanceConfig> m_zhenFaEnhanceConfigsDic;
  ResDictionaryList<uint32_t, ResDef::ZhenFaWakeUpConfig> m_zhenFaWakeUpConfigsDic;
};

}  // namespace LumoGame
