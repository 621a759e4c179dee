/*
 * Loads both tables on construction and finds towers by a linear scan, handing out pointers to the
 * table's own rows, which callers must not delete.
 */
#include "GameLogic/modes/elementteam/ElementTeamCfgMgr.h"

namespace LumoGame {

ElementTeamCfgMgr::ElementTeamCfgMgr() {
  m_baseConfig.Init();
  // Keyed by FuncID, so that is the id GetParamCfg expects.
  m_paramConfig.Init([](const ResDef::ElementTeamParamConfig& row) { return row.FuncID; });
}

const ResDef::ElementTeamBaseConfig* ElementTeamCfgMgr::GetTowerConfig(int32_t towerId) {
  // 0 stands for no tower and never matches a row.
  if (towerId == 0) return nullptr;
  for (const ResDef::ElementTeamBaseConfig& row : m_baseConfig.Data()) {
    if (row.TowerID == towerId) return &row;
  }
  return nullptr;
}

const ResDef::ElementTeamBaseConfig* ElementTeamCfgMgr::GetTowerByChapter(int32_t chapterId) {
  if (chapterId == 0) return nullptr;
  for (const ResDef::ElementTeamBaseConfig& row : m_baseConfig.Data()) {
    if (row.ChapterID == chapterId) return &row;
  }
  return nullptr;
}

}  // namespace LumoGame
