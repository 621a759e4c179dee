/*
 * Loads two configuration tables into memory when their managers are first used and answers
 * lookups from there. Parameters sit in a plain map, while price ladders also keep each ladder's
 * highest step, so that a purchase number past the end can be lowered to it.
 */
#include "GameLogic/framework/config/ParamConfigMgr.h"

#include <algorithm>

namespace LumoGame {

ParamConfigMgr::ParamConfigMgr() {
  auto rows = ResBinUtil::ReadResBin<ResDef::FuncParamConfig>();
  // If the table cannot be read the map stays empty, and each parameter reads 0 until it is set.
  if (!rows) return;
  for (const auto& row : *rows) m_dictVal[row.FuncID] = row.FuncVal;  // a later row wins
}

ParamConfigMgr& ParamConfigMgr::Instance() {
  static ParamConfigMgr instance;
  return instance;
}

float ParamConfigMgr::GetFloatParam(int32_t paramID) const {
  auto it = m_dictVal.find(paramID);
  return it == m_dictVal.end() ? 0.0f : it->second;
}

LadderPriceCfgMgr::LadderPriceCfgMgr() {
  m_dicLadderPriceCfg.Init([](const ResDef::LadderPriceConfig& r) { return r.PriceID; },
                           [](const ResDef::LadderPriceConfig& r) { return r.Num; });
  for (const auto& row : m_dicLadderPriceCfg.RawList()) {
    auto [it, added] = m_dicMaxNum.emplace(row.PriceID, row.Num);
    if (!added) it->second = std::max(it->second, row.Num);
  }
}

LadderPriceCfgMgr& LadderPriceCfgMgr::Instance() {
  static LadderPriceCfgMgr instance;
  return instance;
}

const ResDef::LadderPriceConfig* LadderPriceCfgMgr::GetLadderPriceCfg(int32_t id, int32_t num) {
  // On a ladder whose highest step is 5, purchase 8 looks up step 5 and purchase 3 looks up step
  // 3.
  if (auto it = m_dicMaxNum.find(id); it != m_dicMaxNum.end() && it->second < num) num = it->second;
  return m_dicLadderPriceCfg.Find(id, num);
}

int32_t LadderPriceCfgMgr::GetPriceCfgCount(int32_t id) const {
  auto it = m_dicMaxNum.find(id);
  return it == m_dicMaxNum.end() ? 0 : it->second;
}

}  // namespace LumoGame
