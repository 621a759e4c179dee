/*
 * Picks the table row for a ping: GetConfig gathers pointers to the loaded rows and Select chooses
 * among them.
 */
#include "GameLogic/framework/session/PingCfgMgr.h"

namespace LumoGame {

PingCfgMgr::PingCfgMgr() {
  m_dicPingCfg.Init([](const ResDef::PingConfig& row) { return row.ID; });
}

const ResDef::PingConfig* PingCfgMgr::GetConfig(int32_t ping) {
  std::vector<const ResDef::PingConfig*> rows;
  for (const auto& row : m_dicPingCfg.RawList()) rows.push_back(&row);
  return Select(rows, ping);
}

const ResDef::PingConfig* PingCfgMgr::Select(const std::vector<const ResDef::PingConfig*>& rows, int32_t ping) {
  const ResDef::PingConfig* widest = nullptr;
  for (const auto* row : rows) {
    if (row->PingRangeMin <= ping && ping <= row->PingRangeMax) return row;
    // Gaps and negative pings fall back too: with bands 0-50 and 60-200, pings of 55, -1 and 300
    // give the second.
    if (widest == nullptr || row->PingRangeMax > widest->PingRangeMax) widest = row;
  }
  return widest;
}

}  // namespace LumoGame
