#pragma once

// The ranking boards: which exist, how they group into tabs (one tab per RankSort) and how many entries each shows.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/PlayerLevel.h"

namespace LumoGame {

class RankConfigMgr : public Singleton<RankConfigMgr> {
 public:
  using RowList = std::vector<const ResDef::RankConfig*>;

  RankConfigMgr();

  // The boards shown as tabs: the first visible row of each RankSort, in file order until a window sorts them.
  RowList& RankCfgList();
  const ResDef::RankConfig* GetRankCfgById(uint32_t rankId) { return m_rankConfigs.Find(rankId); }
  // The visible rows of the board's tab group, in file order; null when the board has no row or the group no
  // visible row.
  std::unique_ptr<RowList> GetMultiPlayerRankcfg(uint32_t rankId);
  // The first visible board bound to the boss level; null when none.
  const ResDef::RankConfig* ByLevelGetMultiPlayerRankcfg(int32_t levelId);
  // True when no shown board has the row's RankSort.
  bool CheckRankList(const ResDef::RankConfig& row) const;

 private:
  void BuildShownList();

  ResDictionary<uint32_t, ResDef::RankConfig> m_rankConfigs;
  RowList m_rankUIShowRankList;
  bool m_shownBuilt = false;
};

}  // namespace LumoGame
