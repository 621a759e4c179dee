#pragma once

// The five-element token tables: the levels of each token and the resonance levels of the five together.

#include <cstdint>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/FiveElemToken.h"

namespace LumoGame {

class WuXingLingCfgMgr : public Singleton<WuXingLingCfgMgr> {
 public:
  WuXingLingCfgMgr();

  const ResDef::FiveElemTokenLevelConfig* GetTokenLevelCfg(int32_t type, int32_t level);
  const ResDef::FiveElemResonanceConfig* GetResonanceCfg(int32_t level) { return m_resonanceCfgDic.Find(level); }
  // The lowest resonance level of the table; 0 without rows.
  int32_t MinGongMingLv() const { return m_minGongMingLv; }

 private:
  ResDictionary<uint64_t, ResDef::FiveElemTokenLevelConfig> m_lvCfgDic;
  ResDictionary<int32_t, ResDef::FiveElemResonanceConfig> m_resonanceCfgDic;
  int32_t m_minGongMingLv = 0;
};

}  // namespace LumoGame
