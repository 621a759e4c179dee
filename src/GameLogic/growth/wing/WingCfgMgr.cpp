/*
 * Loads the wing tables on construction, four of them keyed by level, stage or skin id, and looks
 * up skin models.
 */
#include "GameLogic/growth/wing/WingCfgMgr.h"

#include <algorithm>

namespace LumoGame {

WingCfgMgr::WingCfgMgr() {
  m_wingLevelcfgDic.Init([](const ResDef::WingLevelConfig& row) { return row.Level; });
  m_wingStagecfgDic.Init([](const ResDef::WingStageConfig& row) { return row.Stage; });
  m_wingFashionExcfgDic.Init([](const ResDef::WingFashionExConfig& row) { return row.FashionID; });
  m_wingWakeUpCfgDic.Init([](const ResDef::WingAwakeConfig& row) { return row.AwakeLevel; });
  m_wakeUpRows.Init();
  // Built from the loaded rows, so m_wakeUpRows.Init() has to run first.
  m_wakeUpDic.Build(m_wakeUpRows.Data());
}

uint32_t WingCfgMgr::GetWingModelCfgByFashionID(uint32_t id) {
  const ResDef::WingFashionExConfig* row = m_wingFashionExcfgDic.Find(id);
  return row == nullptr ? 0 : row->ModelID;
}

}  // namespace LumoGame
