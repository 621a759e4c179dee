#pragma once

// The soul tables: each soul's row (grouped by the system it feeds) and its use limits by the owner's level.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Realm.h"

namespace LumoGame {

class SoulCfgMgr : public Singleton<SoulCfgMgr> {
 public:
  SoulCfgMgr();

  // The rows of the soul type in file order; empty when the type has none.
  std::vector<const ResDef::SoulBaseConfig*> GetSoulBaseCfgs(uint8_t soulType);
  // The first row of the whole table with that id.
  const ResDef::SoulBaseConfig* GetSoulBaseCfg(int32_t soulID);
  // The soul's level ranges in file order; nothing when the soul has none.
  std::optional<std::vector<const ResDef::SoulItemCntConfig*>> GetSoulItemCntCfgs(int32_t soulId);
  // ItemLimitCnt of the first range that holds the level; 0 when none does.
  int32_t GetSoulItemLimitCnt(int32_t soulId, int32_t level);

 private:
  ResDictionaryList<uint8_t, ResDef::SoulBaseConfig> m_soulBaseCfgDicList;
  ResDictionaryList<int32_t, ResDef::SoulItemCntConfig> m_soulItemCntCfgDicList;
};

}  // namespace LumoGame
