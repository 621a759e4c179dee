/*
 * Indexes the feature rows by FuncID on the first lookup and answers every lookup from that index.
 */
#include "GameLogic/homeroad/home/FuncOpenCfgMgr.h"

namespace LumoGame {

const ResDef::FuncOpenConfig* FuncOpenCfgMgr::GetFuncOpenCfg(uint32_t funcType) {
  if (!m_loaded) {
    m_dicFuncOpenCfg.Init([](const ResDef::FuncOpenConfig& row) { return static_cast<uint32_t>(row.FuncID); });
    m_loaded = true;
  }
  return m_dicFuncOpenCfg.Find(funcType);
}

}  // namespace LumoGame
