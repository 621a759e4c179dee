#pragma once

// The magic-treasure tables: each treasure's base row, its level and star rows, the suits, the battle slots, the
// feature's parameters, the draw-rate lines and the resonance rebuild steps, with the few values derived from
// them. Each file is read on its first lookup.

#include <cstdint>
#include <span>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/FaBaoNew.h"

namespace LumoGame {

// The kind filter of the treasure lists; the drop-down's option index.
enum class FaBaoNewFilterType : int32_t { All = 0, Active = 1, Passive = 2 };

class FaBaoNewConfigMgr : public Singleton<FaBaoNewConfigMgr> {
 public:
  FaBaoNewConfigMgr();

  const ResDef::FaBaoNewBaseConfig* GetFaBaoBaseConfig(uint32_t id) { return m_faBaoBaseConfigsDic.Find(id); }
  std::span<const ResDef::FaBaoNewBaseConfig> FaBaoBaseConfigs() { return m_faBaoBaseConfigsDic.RawList(); }
  std::span<const ResDef::FaBaoNewProbabilityShowConfig> ProbabilityConfigs() {
    return m_probabilityConfigsDic.RawList();
  }
  // The suit ids in file order of their first rows.
  std::vector<uint32_t> FaBaoSuitIds();
  // Null when the treasure or suit has no rows.
  const std::vector<const ResDef::FaBaoNewUpQualityConfig*>* GetFaBaoUpgradeConfigs(uint32_t id) {
    return m_faBaoUpgradeConfigsDic.Find(id);
  }
  const std::vector<const ResDef::FaBaoNewUpStarConfig*>* GetFaBaoStarUpConfigs(uint32_t id) {
    return m_faBaoStarUpConfigsDic.Find(id);
  }
  const std::vector<const ResDef::FaBaoNewSuitConfig*>* GetFaBaoSuitConfigs(uint32_t suitId) {
    return m_suitConfigsDic.Find(suitId);
  }
  const ResDef::FaBaoNewUpQualityConfig* GetFaBaoUpgradeConfig(uint32_t faBaoId, uint32_t level);
  const ResDef::FaBaoNewUpStarConfig* GetFaBaoStarUpConfig(uint32_t faBaoId, uint32_t star);
  const ResDef::FaBaoNewSuitConfig* GetSuitConfig(uint32_t suitId, uint32_t star);
  const ResDef::FaBaoNewSlotConfig* GetFaBaoSlotConfig(uint32_t slot) {
    return m_slotConfigsDic.Find(static_cast<uint8_t>(slot > 255 ? 0 : slot));
  }
  // 0 when the parameter has no row.
  int32_t GetFaBaoFuncParam(ResDef::FaBaoNewFuncType funcId);
  // A parameter that is a level or a star: never below 0.
  uint32_t GetFaBaoFuncLevel(ResDef::FaBaoNewFuncType funcId);
  // The number of level rows minus 1; 0 without rows.
  uint32_t GetMaxLevel(uint32_t faBaoId);
  // The number of star rows.
  uint32_t GetMaxStar(uint32_t faBaoId);
  // The treasures that are not hidden, of the filter's kind; 0 for an unknown filter.
  uint32_t GetAllFaBaoCount(int32_t filterType);

  float FaBaoIconScale();
  float XunBaoFirstEffectAppearPreTime() {
    return Seconds(ResDef::FaBaoNewFuncType::XunBaoFirstEffectAppearPreTime, 0.5f);
  }
  float XunBaoEffectInterval() { return Seconds(ResDef::FaBaoNewFuncType::XunBaoEffectInterval, 0.5f); }
  float XunBaoLastEffectDisappearTime() {
    return Seconds(ResDef::FaBaoNewFuncType::XunBaoLastEffectDisappearTime, 1.1f);
  }

  // The step with the greatest blessing, the earlier on ties; null for an empty table.
  const ResDef::FaBaoNewRebuildConfig* GetRebuildMaxBlessConfig();
  // The first step whose blessing reaches `bless`, else the greatest.
  const ResDef::FaBaoNewRebuildConfig* GetRebuildConfig(uint32_t bless);
  // Appends every treasure that can be chosen as a resonance: not hidden, with a weight above 0.
  void GetAllCanRebuildConfigs(std::vector<const ResDef::FaBaoNewBaseConfig*>& list);

 private:
  float Seconds(ResDef::FaBaoNewFuncType id, float fallback);

  ResDictionary<uint32_t, ResDef::FaBaoNewBaseConfig> m_faBaoBaseConfigsDic;
  ResDictionaryList<uint32_t, ResDef::FaBaoNewUpQualityConfig> m_faBaoUpgradeConfigsDic;
  ResDictionaryList<uint32_t, ResDef::FaBaoNewUpStarConfig> m_faBaoStarUpConfigsDic;
  ResDictionaryList<uint32_t, ResDef::FaBaoNewSuitConfig> m_suitConfigsDic;
  ResDictionary<uint8_t, ResDef::FaBaoNewSlotConfig> m_slotConfigsDic;
  ResDictionary<uint32_t, ResDef::FaBaoNewFuncConfig> m_funcConfigsDic;
  ResDictionary<uint32_t, ResDef::FaBaoNewProbabilityShowConfig> m_probabilityConfigsDic;
  ResDictionary<uint32_t, ResDef::FaBaoNewRebuildConfig> m_faBaoRebuildConfigsDic;
};

}  // namespace LumoGame
