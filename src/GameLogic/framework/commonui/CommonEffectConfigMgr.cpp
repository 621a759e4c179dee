/*
 * Keys the effect table by row ID for direct lookup, and searches it row by row when only the
 * resource path is known.
 */
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"

namespace LumoGame {

CommonEffectConfigMgr::CommonEffectConfigMgr() {
  m_table.Init([](const ResDef::CommonEffectConfig& row) { return row.ID; });
}

const ResDef::CommonEffectConfig* CommonEffectConfigMgr::GetCommonEffectConfig(uint32_t effectId) {
  return effectId == 0 ? nullptr : m_table.Find(effectId);
}

// Paths are not indexed, so the cost grows with the table.
const ResDef::CommonEffectConfig* CommonEffectConfigMgr::GetCommonEffectConfigByPath(const std::string& path) {
  for (const auto& row : m_table.RawList()) {
    if (row.EffectPath == path) return &row;
  }
  return nullptr;
}

}  // namespace LumoGame
