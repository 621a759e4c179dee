/*
 * Indexes the token levels by type and level together and the resonance rows by level, and works
 * out the lowest resonance level once.
 */
#include "GameLogic/growth/wuxingling/WuXingLingCfgMgr.h"

#include "GameLogic/framework/config/ResBinUtil.h"

namespace LumoGame {

namespace {

// The index and the lookup both build their key here, which keeps them in step.
uint64_t Key(int32_t type, int32_t level) {
  return ResBinUtil::Make64Key(static_cast<uint32_t>(type), static_cast<uint32_t>(level));
}

}  // namespace

WuXingLingCfgMgr::WuXingLingCfgMgr() {
  m_lvCfgDic.Init([](const ResDef::FiveElemTokenLevelConfig& row) { return Key(row.Type, row.Level); });
  m_resonanceCfgDic.Init([](const ResDef::FiveElemResonanceConfig& row) { return row.Level; });
  for (const ResDef::FiveElemResonanceConfig& row : m_resonanceCfgDic.RawList()) {
    // Zero means nothing found yet: rows 3, 1, 2 give 3, then 1, and stay at 1.
    if (m_minGongMingLv == 0 || row.Level < m_minGongMingLv) m_minGongMingLv = row.Level;
  }
}

const ResDef::FiveElemTokenLevelConfig* WuXingLingCfgMgr::GetTokenLevelCfg(int32_t type, int32_t level) {
  return m_lvCfgDic.Find(Key(type, level));
}

}  // namespace LumoGame
