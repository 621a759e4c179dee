/*
 * Loads the parameters into a map on the first GetParam after start or Reload.
 */
#include "GameLogic/battle/pvp/PvpCfgMgr.h"

#include "GameLogic/config/ResBinUtil.h"

namespace LumoGame {

PvpCfgMgr& PvpCfgMgr::Instance() {
  static PvpCfgMgr instance;
  return instance;
}

float PvpCfgMgr::GetParam(ResDef::PvpFuncID id) {
  if (!m_params) Load();
  auto found = m_params->find(static_cast<int32_t>(id));
  return found == m_params->end() ? 0.0f : found->second;
}

void PvpCfgMgr::Load() {
  // Created before reading, so a failed read leaves an empty map: parameters read as 0 and no
  // retry happens until Reload.
  m_params.emplace();
  auto rows = ResBinUtil::ReadResBin<ResDef::PvpParamConfig>();
  if (!rows) return;
  for (const ResDef::PvpParamConfig& row : *rows) m_params->emplace(row.PvpFuncID, row.FuncVal);
}

}  // namespace LumoGame
