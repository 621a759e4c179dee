/*
 * Picks visible ranking boards out of the config table: one row per RankSort for the tab list,
 * built once at first use, and, for a given board, all the rows sharing its RankSort.
 */
#include "GameLogic/social/rank/RankConfigMgr.h"

#include <algorithm>

namespace LumoGame {

RankConfigMgr::RankConfigMgr() {
  m_rankConfigs.Init([](const ResDef::RankConfig& r) { return r.RankID; });
}

RankConfigMgr::RowList& RankConfigMgr::RankCfgList() {
  if (!m_shownBuilt) BuildShownList();
  return m_rankUIShowRankList;
}

void RankConfigMgr::BuildShownList() {
  m_shownBuilt = true;
  m_rankConfigs.Data();  // binds the rows
  for (const ResDef::RankConfig& row : m_rankConfigs.RawList()) {
    if (row.IsHide == 0 && CheckRankList(row)) m_rankUIShowRankList.push_back(&row);
  }
}

bool RankConfigMgr::CheckRankList(const ResDef::RankConfig& row) const {
  // Rows are tested in table order, so the first visible row of a RankSort wins: with 5, 5, 6 the
  // second row is left out.
  return std::none_of(m_rankUIShowRankList.begin(), m_rankUIShowRankList.end(),
                      [&](const ResDef::RankConfig* shown) { return shown->RankSort == row.RankSort; });
}

std::unique_ptr<RankConfigMgr::RowList> RankConfigMgr::GetMultiPlayerRankcfg(uint32_t rankId) {
  const ResDef::RankConfig* board = GetRankCfgById(rankId);
  if (board == nullptr) return nullptr;
  // The caller owns this list, while the rows it points to stay the table's.
  auto group = std::make_unique<RowList>();
  for (const ResDef::RankConfig& row : m_rankConfigs.RawList()) {
    if (row.IsHide == 0 && row.RankSort == board->RankSort) group->push_back(&row);
  }
  if (group->empty()) return nullptr;
  return group;
}

const ResDef::RankConfig* RankConfigMgr::ByLevelGetMultiPlayerRankcfg(int32_t levelId) {
  for (const ResDef::RankConfig& row : m_rankConfigs.RawList()) {
    if (row.IsHide == 0 && row.Param == levelId) return &row;
  }
  return nullptr;
}

}  // namespace LumoGame
