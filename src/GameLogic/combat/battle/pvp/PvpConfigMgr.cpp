/*
 * Loads the PvP tables into dictionaries keyed by each row's own id, level or kill count, and
 * looks rows up in them. Highest rows are found by scanning on each call, and the division and
 * kill-tip lookups use them as a ceiling for values beyond the table.
 */
#include "GameLogic/combat/battle/pvp/PvpConfigMgr.h"

#include <algorithm>

namespace LumoGame {

PvpConfigMgr::PvpConfigMgr() {
  m_pvpParams.Init([](const ResDef::PvpParamConfig& r) { return static_cast<int32_t>(r.PvpFuncID); });
  m_pvpDivisions.Init([](const ResDef::PvpDivisionConfig& r) { return r.DivisionID; });
  m_dictPvpLevelUpCfgs.Init([](const ResDef::PvpLevelUpConfig& r) { return r.Lv; });
  m_dicPvpKillTips.Init([](const ResDef::PvpContinueKillTipConfig& r) { return r.KillCnt; });
}

int32_t PvpConfigMgr::GetPvpIntParam(ResDef::PvpFuncID funcId) {
  const ResDef::PvpParamConfig* row = m_pvpParams.Find(static_cast<int32_t>(funcId));
  return row ? static_cast<int32_t>(row->FuncVal) : 0;
}

PvpConfigMgr::DivisionList PvpConfigMgr::GetPvpDivisionList() {
  DivisionList list;
  for (const auto& [id, row] : m_pvpDivisions.Data()) list.push_back(row);
  // Sorting makes the last element the highest division, which GetMaxDivisionCfg relies on.
  std::ranges::stable_sort(list, {}, &ResDef::PvpDivisionConfig::DivisionID);
  return list;
}

const ResDef::PvpDivisionConfig* PvpConfigMgr::GetMaxDivisionCfg() {
  DivisionList list = GetPvpDivisionList();
  return list.empty() ? nullptr : list.back();
}

const ResDef::PvpDivisionConfig* PvpConfigMgr::GetPvpDivisionCfgById(int32_t id) {
  const ResDef::PvpDivisionConfig* top = GetMaxDivisionCfg();
  // With 20 as the highest id, 25 returns row 20, while 20 and below go to the plain lookup.
  if (top && top->DivisionID < id) return top;
  return m_pvpDivisions.Find(id);
}

const ResDef::PvpLevelUpConfig* PvpConfigMgr::GetPvpMaxLevelUpCfg(int32_t level) {
  const ResDef::PvpLevelUpConfig* top = nullptr;
  for (const auto& [lv, row] : m_dictPvpLevelUpCfgs.Data()) {
    if (!top || row->Lv > top->Lv) top = row;
  }
  // If the top level is 10, both 9 and 11 give null.
  return top && top->Lv == level ? top : nullptr;
}

const ResDef::PvpContinueKillTipConfig* PvpConfigMgr::GetMaxKillTip() {
  const ResDef::PvpContinueKillTipConfig* top = nullptr;
  for (const auto& [count, row] : m_dicPvpKillTips.Data()) {
    if (!top || row->KillCnt > top->KillCnt) top = row;
  }
  return top;
}

const ResDef::PvpContinueKillTipConfig* PvpConfigMgr::GetCurKillTip(int32_t count) {
  const ResDef::PvpContinueKillTipConfig* top = GetMaxKillTip();
  // With rows for 2, 3 and 5 kills, a streak of 7 returns row 5, while 4 is looked up as itself
  // and borrows no neighbour's row.
  if (top && count >= top->KillCnt) return top;
  return m_dicPvpKillTips.Find(count);
}

}  // namespace LumoGame
