/*
 * Answers lookups in the martial hall's tables. The constructor gives each dictionary its key
 * function and loads the parameters into a map. Lookups by rank scan the rows for a band through
 * FindBand instead of using the dictionary key, because a rank seldom equals a band's RankMin. The
 * pointers returned refer to the table rows themselves, and null means that no row fits.
 */
#include "GameLogic/martial/wuguan/WuGuanCfgMgr.h"

#include <algorithm>

#include "GameLogic/framework/config/ResBinUtil.h"

namespace LumoGame {

namespace {

// The first row in file order whose band holds the rank; rank 0 takes the last row when `zeroTakesLast`.
template <class Row>
const Row* FindBand(std::span<const Row> rows, int32_t rank, bool zeroTakesLast) {
  if (rows.empty()) return nullptr;
  if (rank == 0 && zeroTakesLast) return &rows.back();
  // Both ends of a band count: with bands 1-3 and 4-10, rank 4 takes the second, while rank 11
  // falls through to null. Where bands overlap, the earlier row wins.
  for (const Row& row : rows) {
    if (row.RankMin <= rank && rank <= row.RankMax) return &row;
  }
  return nullptr;
}

}  // namespace

WuGuanCfgMgr::WuGuanCfgMgr() {
  m_dictWuGuanUnitCfg.Init([](const ResDef::WuGuanUnitConfig& r) { return r.UnitID; });
  m_dictWuGuanUICfg.Init([](const ResDef::WuGuanMainUIConfig& r) { return r.RankMin; });
  m_dictWuGuanBaseCfg.Init([](const ResDef::WuGuanBaseConfig& r) { return r.RankMin; });
  m_dictWuGuanDefenceSlotCfg.Init([](const ResDef::WuGuanDefenceSlotConfig& r) { return r.SlotID; });
  // Keyed by type, not by id, so one key gathers many unit rows.
  m_dictWuGuanUnitListCfg.Init([](const ResDef::WuGuanUnitConfig& r) { return static_cast<int32_t>(r.UnitType); });
  m_dictWuGuanSettlementCfg.Init([](const ResDef::WuGuanSettlementConfig& r) { return r.RankMin; });
  // If the read yields nothing the map stays empty and every parameter reads as 0; a repeated
  // FuncID keeps its last row.
  if (auto rows = ResBinUtil::ReadResBin<ResDef::WuGuanParamConfig>()) {
    for (const ResDef::WuGuanParamConfig& row : *rows)
      m_dictWuGuanParamCfg[static_cast<int32_t>(row.FuncID)] = static_cast<float>(row.FuncParam);
  }
}

float WuGuanCfgMgr::GetFloatParam(ResDef::WuGuanFuncID paramID) const {
  auto found = m_dictWuGuanParamCfg.find(static_cast<int32_t>(paramID));
  return found == m_dictWuGuanParamCfg.end() ? 0.0f : found->second;
}

std::vector<int32_t> WuGuanCfgMgr::GetAllWuGuanUnitType() {
  std::vector<int32_t> types;
  for (const ResDef::WuGuanUnitConfig& row : GetAllWuGuanUnitCfg()) {
    const auto type = static_cast<int32_t>(row.UnitType);
    if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
  }
  std::sort(types.begin(), types.end());
  return types;
}

const ResDef::WuGuanMainUIConfig* WuGuanCfgMgr::GetWuGuanUICfg(int32_t rankNum) {
  return FindBand(m_dictWuGuanUICfg.RawList(), rankNum, true);
}

const ResDef::WuGuanBaseConfig* WuGuanCfgMgr::BaseBand(int32_t rankNum) {
  return FindBand(m_dictWuGuanBaseCfg.RawList(), rankNum, true);
}

int32_t WuGuanCfgMgr::GetWuGuanBaseHangCurrencyType(int32_t rankNum) {
  const ResDef::WuGuanBaseConfig* band = BaseBand(rankNum);
  return band ? band->HangCurrencyType : 0;
}

int32_t WuGuanCfgMgr::GetWuGuanBaseHangCurrencyCnt(int32_t rankNum) {
  const ResDef::WuGuanBaseConfig* band = BaseBand(rankNum);
  return band ? band->HangCurrencyCnt : 0;
}

const ResDef::WuGuanSettlementConfig* WuGuanCfgMgr::GetWuGuanSettlementCfg(int32_t rankNum) {
  return FindBand(m_dictWuGuanSettlementCfg.RawList(), rankNum, false);
}

}  // namespace LumoGame
