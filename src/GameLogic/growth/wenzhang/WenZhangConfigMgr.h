#pragma once

// The seal tables: the four seals, their levels, stages, awakening talents and the resonances between them. Each
// file is read on its first lookup.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Seal.h"

namespace LumoGame {

// The four seals, by their ids.
enum class WenZhangType : int32_t { Sky = 1001, Terra = 1002, Ocean = 1003, Chaos = 1004 };

class WenZhangConfigMgr : public Singleton<WenZhangConfigMgr> {
 public:
  WenZhangConfigMgr();

  const ResDef::SealBaseConfig* GetSealBaseConfigByID(int32_t sealId);
  const ResDef::SealBaseConfig* GetSealBaseConfigByIndex(int32_t index);
  std::span<const ResDef::SealBaseConfig> dicSealBaseCfg() { return m_dicSealBaseCfg.RawList(); }
  // Below level 1 the first row; an unknown level the last; null without rows.
  const ResDef::SealLevelConfig* GetCurLevelSealLevelConfigByID(int32_t sealId, int32_t level);
  const ResDef::SealLevelConfig* GetCurLevelMaxSealLevelConfigByID(int32_t sealId);
  // Past the last stage the last row.
  const ResDef::SealStageConfig* GetCurSealStageConfigByID(int32_t sealId, int32_t stage);
  // The talents of the level (types 0 and 3 left out); none when the seal has no awakening rows at all.
  std::optional<std::vector<const ResDef::SealAwakeConfig*>> GetCurAwakeLevelSealAwakeCfgListByID(int32_t sealId,
                                                                                                  int32_t awakeLevel);
  const ResDef::SealAwakeConfig* GetSealAwakeCfgByTalentId(int32_t talentId, int32_t sealId, int32_t awakeLevel);
  const ResDef::SealResonanceConfig* GetSealResonanceCfgByID(int32_t resonanceId);
  std::span<const ResDef::SealResonanceConfig> GetSealResonanceCfgList() { return m_dicSealResonanceCfg.RawList(); }

 private:
  template <class Row>
  static std::vector<const Row*> OfSeal(std::span<const Row> rows, int32_t sealId);

  ResDictionary<uint32_t, ResDef::SealBaseConfig> m_dicSealBaseCfg;
  ResList<ResDef::SealStageConfig> m_dicSealStageCfg;
  ResList<ResDef::SealLevelConfig> m_dicSealLevelCfg;
  ResList<ResDef::SealAwakeConfig> m_dicSealAwakeCfg;
  ResDictionary<uint32_t, ResDef::SealResonanceConfig> m_dicSealResonanceCfg;
};

}  // namespace LumoGame
