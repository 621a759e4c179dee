/*
 * Indexes the three pill tables by DanYaoItemID in the constructor and answers lookups over them.
 * The two tables with several rows per pill go through RowsOf, and the limit and bonus-step
 * lookups then walk the group it returns in stored order.
 */
#include "GameLogic/growth/danyao/DanYaoConfigMgr.h"

namespace LumoGame {

namespace {

template <class Row, class Table>
std::optional<std::vector<const Row*>> RowsOf(Table& table, uint32_t id) {
  // An id with no group and one with an empty group both give nullopt, so a filled optional holds
  // at least one row. The caller gets its own vector of row pointers and may reorder it without
  // touching the table.
  const auto* rows = table.Find(id);
  if (rows == nullptr || rows->empty()) return std::nullopt;
  return *rows;
}

}  // namespace

DanYaoConfigMgr::DanYaoConfigMgr() {
  m_danYaoCfg.Init([](const ResDef::DanYaoConfig& row) { return row.DanYaoItemID; });
  m_maxUseCntCfg.Init([](const ResDef::DanYaoMaxUseCntConfig& row) { return row.DanYaoItemID; });
  m_sameAttrAddCfg.Init([](const ResDef::SameDanYaoAttrAddConfig& row) { return row.DanYaoItemID; });
}

std::vector<const ResDef::DanYaoConfig*> DanYaoConfigMgr::GetDanYaoCfgList() {
  std::vector<const ResDef::DanYaoConfig*> rows;
  for (const ResDef::DanYaoConfig& row : m_danYaoCfg.RawList()) rows.push_back(&row);
  return rows;
}

std::vector<const ResDef::DanYaoConfig*> DanYaoConfigMgr::GetDanYaoCfgListByType(uint32_t nType) {
  std::vector<const ResDef::DanYaoConfig*> rows;
  for (const ResDef::DanYaoConfig& row : m_danYaoCfg.RawList()) {
    if (row.Type == nType) rows.push_back(&row);
  }
  return rows;
}

std::optional<std::vector<const ResDef::DanYaoMaxUseCntConfig*>> DanYaoConfigMgr::GetDanYaoMaxItemCntCfgs(
    uint32_t danyaoItemId) {
  return RowsOf<ResDef::DanYaoMaxUseCntConfig>(m_maxUseCntCfg, danyaoItemId);
}

std::optional<std::vector<const ResDef::SameDanYaoAttrAddConfig*>> DanYaoConfigMgr::GetSameDanYaoAttrAddCfgs(
    uint32_t danyaoItemId) {
  return RowsOf<ResDef::SameDanYaoAttrAddConfig>(m_sameAttrAddCfg, danyaoItemId);
}

uint32_t DanYaoConfigMgr::GetDanYaoItemLimitCnt(uint32_t danyaoItemId, uint32_t level) {
  const auto rows = GetDanYaoMaxItemCntCfgs(danyaoItemId);
  if (!rows) return 0;
  for (const ResDef::DanYaoMaxUseCntConfig* row : *rows) {
    // Both ends of a band are inclusive: with bands 1-10 and 11-20, level 10 takes the first and
    // 11 the second.
    if (row->MinLv <= level && level <= row->MaxLv) return row->MaxUseCnt;
  }
  return 0;
}

// The last row is taken only once its own UseCnt is reached, so a pill with one step gains nothing before it.
const ResDef::SameDanYaoAttrAddConfig* DanYaoConfigMgr::GetSameDanYaoAttrAddCfg(uint32_t danyaoItemId,
                                                                                uint32_t useCnt) {
  const auto rows = GetSameDanYaoAttrAddCfgs(danyaoItemId);
  if (useCnt == 0 || !rows) return nullptr;
  const auto& list = *rows;
  for (size_t i = 0; i < list.size(); ++i) {
    // The walk stops at the first step above the count, so it relies on rows rising by UseCnt.
    // With steps 5, 10 and 20, a count of 4 gives null, 12 gives step 10 and 25 gives step 20.
    if (list[i]->UseCnt > useCnt) return i == 0 ? nullptr : list[i - 1];
    if (i + 1 == list.size()) return list[i];
    if (list[i + 1]->UseCnt > useCnt) return list[i];
  }
  return nullptr;
}

}  // namespace LumoGame
