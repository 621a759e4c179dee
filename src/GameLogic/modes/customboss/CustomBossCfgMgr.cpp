/*
 * Gives read access to the custom boss tables and keeps one list of pointers to the reward rows,
 * built on first use and reordered in place from the claims and best difficulty in
 * CustomBossDataMgr.
 */
#include "GameLogic/modes/customboss/CustomBossCfgMgr.h"

#include <algorithm>
#include <tuple>

#include "GameLogic/modes/customboss/CustomBossDataMgr.h"

namespace LumoGame {

CustomBossCfgMgr::CustomBossCfgMgr() {
  m_bossConfig.Init([](const ResDef::CustomBossConfig& row) { return row.BossID; });
  m_buffConfig.Init([](const ResDef::CustomBossBuffConfig& row) { return row.BossID; });
  m_awardConfig.Init();
  m_paramConfig.Init([](const ResDef::CustomBossParamConfig& row) { return row.FuncID; });
}

std::vector<const ResDef::CustomBossConfig*> CustomBossCfgMgr::GetCustomBossList() {
  std::vector<const ResDef::CustomBossConfig*> rows;
  // The result is dropped, so the call is made for its effect alone; keep it ahead of RawList.
  m_bossConfig.Data();
  for (const ResDef::CustomBossConfig& row : m_bossConfig.RawList()) rows.push_back(&row);
  return rows;
}

const std::vector<const ResDef::CustomBossAwardConfig*>& CustomBossCfgMgr::GetAwardConfigs() {
  // A separate flag marks the list as built, so an empty table is not read again on each call.
  if (!m_awardListBuilt) {
    for (const ResDef::CustomBossAwardConfig& row : m_awardConfig.Data()) m_awardList.push_back(&row);
    m_awardListBuilt = true;
  }
  const CustomBossDataMgr& data = CustomBossDataMgr::Instance();
  const int32_t best = data.BestHardPointToday();
  // A sort key: claimed rows last, then rows out of reach, then by threshold.
  auto key = [&data, best](const ResDef::CustomBossAwardConfig* row) {
    return std::make_tuple(data.IsGetAwarded(row->HardPoint), row->HardPoint > best, row->HardPoint);
  };
  // False sorts before true. With a best of 30 and threshold 10 claimed, rows 10, 20, 30, 40 come
  // out as 20, 30, 40, 10. The key must not use IsCanGetAll, which calls back into this method.
  std::stable_sort(m_awardList.begin(), m_awardList.end(),
                   [&key](const auto* a, const auto* b) { return key(a) < key(b); });
  return m_awardList;
}

}  // namespace LumoGame
