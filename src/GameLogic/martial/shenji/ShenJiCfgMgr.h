#pragma once

// The ShenJi tables: the collection, its levels and stages, the refits with their stars, the fetters and the
// function parameters. Each file is read on its first lookup; the rows live for the process.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Seal.h"

namespace LumoGame {

class ShenJiCfgMgr : public Singleton<ShenJiCfgMgr> {
 public:
  ShenJiCfgMgr();

  const ResDef::ShenJiBaseConfig* GetShenJiBaseCfg(uint32_t id) { return m_dictShenJiBaseCfg.Find(id); }
  // Every base row in file order: the order of the collection.
  std::span<const ResDef::ShenJiBaseConfig> GetAllShenJiBaseCfg() { return m_dictShenJiBaseCfg.RawList(); }
  // Levels and stages are stored in 8 bits, so a higher one never matches.
  const ResDef::ShenJiUpLvConfig* GetShenJiUpLvCfg(uint32_t id, uint32_t level);
  const ResDef::ShenJiUpStarConfig* GetShenJiUpStageCfg(uint32_t id, uint32_t stage);
  const ResDef::ShenJiRefitConfig* GetRefitCfg(uint32_t refitId) { return m_dictShenJiRefitCfg.Find(refitId); }
  std::span<const ResDef::ShenJiRefitConfig> GetAllRefitCfg() { return m_dictShenJiRefitCfg.RawList(); }
  const ResDef::ShenJiRefitUpStarConfig* GetRefitUpStarCfg(uint32_t refitId, uint32_t star) {
    return m_dictRefitStarUpCfg.Find(refitId, star);
  }
  // The star rows of a refit in file order, or null.
  const std::vector<const ResDef::ShenJiRefitUpStarConfig*>* GetShenJiUpLvConfigs(uint32_t refitId) {
    return m_dictRefitStarUpCfgList.Find(refitId);
  }
  const ResDef::ShenJiFetterConfig* GetShenJiFetterConfig(uint32_t fetterId, uint32_t level) {
    return m_dictShenJiFetterCfg.Find(fetterId, level);
  }
  // The fetter ids in table order, each once.
  std::vector<uint32_t> GetAllFetterIds();

  // The Level of the ShenJi's last level row, the Star of its last stage row; 0 without rows.
  uint32_t GetShenJiMaxStrongLv(uint32_t id);
  uint32_t GetShenJiMaxStageLv(uint32_t id);
  // The number of distinct stars of the refit, one less without the initial star; never below 0.
  uint32_t GetRefitUpStarNum(uint32_t refitId, bool containInit);
  // 0 for a parameter without a row.
  float GetShenJiFuncParam(ResDef::ShenJiFuncID id);
  int32_t GetShenJiFuncParamToInt(ResDef::ShenJiFuncID id) { return static_cast<int32_t>(GetShenJiFuncParam(id)); }

  // The fetters that the fetter window lists, in table order; null without a role.
  std::optional<std::vector<uint32_t>> GetFetterIDList();

 private:
  bool IsRefitHidden(const ResDef::ShenJiRefitConfig& refit);
  bool IsFetterHidden(const ResDef::ShenJiFetterConfig& row);

  ResDictionary<uint32_t, ResDef::ShenJiBaseConfig> m_dictShenJiBaseCfg;
  ResDictionary2<uint32_t, uint8_t, ResDef::ShenJiUpLvConfig> m_dictShenJiLvUpCfg;
  ResDictionaryList<uint32_t, ResDef::ShenJiUpLvConfig> m_dictShenJiLvUpCfgList;
  ResDictionary2<uint32_t, uint8_t, ResDef::ShenJiUpStarConfig> m_dictShenJiStageUpCfg;
  ResDictionaryList<uint32_t, ResDef::ShenJiUpStarConfig> m_dictShenJiStageUpCfgList;
  ResDictionary<uint32_t, ResDef::ShenJiRefitConfig> m_dictShenJiRefitCfg;
  ResDictionary2<uint32_t, uint32_t, ResDef::ShenJiRefitUpStarConfig> m_dictRefitStarUpCfg;
  ResDictionaryList<uint32_t, ResDef::ShenJiRefitUpStarConfig> m_dictRefitStarUpCfgList;
  ResDictionary2<uint32_t, uint32_t, ResDef::ShenJiFetterConfig> m_dictShenJiFetterCfg;
  ResDictionary<uint32_t, ResDef::ShenJiFuncConfig> m_funcConfigsDic;
};

}  // namespace LumoGame
