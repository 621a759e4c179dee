/*
 * Sets the key of each treasure table and answers the lookups built on them. Tables with one row
 * per key use a plain dictionary; level, star and suit rows share a treasure or suit id, so they
 * are grouped into lists and searched by level or star. A missing row comes back as null from the
 * row lookups and as 0 from the number lookups, and callers are expected to handle both.
 */
#include "GameLogic/growth/treasure/FaBaoNewConfigMgr.h"

#include <algorithm>

namespace LumoGame {

FaBaoNewConfigMgr::FaBaoNewConfigMgr() {
  m_faBaoBaseConfigsDic.Init([](const ResDef::FaBaoNewBaseConfig& row) { return row.FaBaoID; });
  m_faBaoUpgradeConfigsDic.Init([](const ResDef::FaBaoNewUpQualityConfig& row) { return row.FaBaoID; });
  m_faBaoStarUpConfigsDic.Init([](const ResDef::FaBaoNewUpStarConfig& row) { return row.FaBaoID; });
  m_suitConfigsDic.Init([](const ResDef::FaBaoNewSuitConfig& row) { return row.SuitID; });
  m_slotConfigsDic.Init([](const ResDef::FaBaoNewSlotConfig& row) { return row.SlotID; });
  m_funcConfigsDic.Init([](const ResDef::FaBaoNewFuncConfig& row) { return static_cast<uint32_t>(row.FuncID); });
  m_probabilityConfigsDic.Init([](const ResDef::FaBaoNewProbabilityShowConfig& row) { return row.ID; });
  m_faBaoRebuildConfigsDic.Init([](const ResDef::FaBaoNewRebuildConfig& row) { return row.Bless; });
}

std::vector<uint32_t> FaBaoNewConfigMgr::FaBaoSuitIds() {
  std::vector<uint32_t> ids;
  // Iterates the groups, so a suit with several star rows gives its id once.
  for (const auto& [suitId, rows] : m_suitConfigsDic.Data()) ids.push_back(suitId);
  return ids;
}

const ResDef::FaBaoNewUpQualityConfig* FaBaoNewConfigMgr::GetFaBaoUpgradeConfig(uint32_t faBaoId, uint32_t level) {
  const auto* rows = GetFaBaoUpgradeConfigs(faBaoId);
  if (rows == nullptr) return nullptr;
  // Matches the level value rather than using it as an index, so the order of the rows does not
  // matter. A level without a row gives null.
  for (const auto* row : *rows) {
    if (row->QualityLevel == level) return row;
  }
  return nullptr;
}

const ResDef::FaBaoNewUpStarConfig* FaBaoNewConfigMgr::GetFaBaoStarUpConfig(uint32_t faBaoId, uint32_t star) {
  const auto* rows = GetFaBaoStarUpConfigs(faBaoId);
  if (rows == nullptr) return nullptr;
  for (const auto* row : *rows) {
    if (row->Star == star) return row;
  }
  return nullptr;
}

const ResDef::FaBaoNewSuitConfig* FaBaoNewConfigMgr::GetSuitConfig(uint32_t suitId, uint32_t star) {
  const auto* rows = GetFaBaoSuitConfigs(suitId);
  if (rows == nullptr) return nullptr;
  for (const auto* row : *rows) {
    // Star 0 finds a row only if the table has one; callers that want the first step for an
    // unreached suit must ask for star 1.
    if (row->SuitStar == star) return row;
  }
  return nullptr;
}

int32_t FaBaoNewConfigMgr::GetFaBaoFuncParam(ResDef::FaBaoNewFuncType funcId) {
  const ResDef::FaBaoNewFuncConfig* row = m_funcConfigsDic.Find(static_cast<uint32_t>(funcId));
  // A missing row and a stored 0 look the same to callers, and the scale and time getters below
  // treat both as not set.
  return row == nullptr ? 0 : row->Param;
}

uint32_t FaBaoNewConfigMgr::GetFaBaoFuncLevel(ResDef::FaBaoNewFuncType funcId) {
  // Clamped before the cast: -1 gives 0 instead of a huge unsigned level.
  return static_cast<uint32_t>(std::max(GetFaBaoFuncParam(funcId), 0));
}

uint32_t FaBaoNewConfigMgr::GetMaxLevel(uint32_t faBaoId) {
  const auto* rows = GetFaBaoUpgradeConfigs(faBaoId);
  // Relies on level rows running from 0 without gaps: 11 rows mean levels 0 to 10, so the result
  // is 10. The empty check keeps size() - 1 from wrapping.
  return rows == nullptr || rows->empty() ? 0 : static_cast<uint32_t>(rows->size() - 1);
}

uint32_t FaBaoNewConfigMgr::GetMaxStar(uint32_t faBaoId) {
  const auto* rows = GetFaBaoStarUpConfigs(faBaoId);
  // Stars are taken to run from 1, so 5 rows give 5, with no 1 subtracted as for levels.
  return rows == nullptr ? 0 : static_cast<uint32_t>(rows->size());
}

uint32_t FaBaoNewConfigMgr::GetAllFaBaoCount(int32_t filterType) {
  // Checked first so that an unknown filter such as 3 gives 0 without a scan. Filter 0 counts both
  // kinds.
  if (filterType < 0 || filterType > static_cast<int32_t>(FaBaoNewFilterType::Passive)) return 0;
  uint32_t count = 0;
  for (const auto& row : FaBaoBaseConfigs()) {
    if (row.IsHidden != 0) continue;
    if (filterType == 0 || static_cast<int32_t>(row.FaBaoType) == filterType) ++count;
  }
  return count;
}

float FaBaoNewConfigMgr::FaBaoIconScale() {
  const int32_t param = GetFaBaoFuncParam(ResDef::FaBaoNewFuncType::IconScale);
  // The parameter is in thousandths: 1250 gives 1.25, and 0 gives the normal scale of 1.
  return param == 0 ? 1.0f : static_cast<float>(param) / 1000.0f;
}

float FaBaoNewConfigMgr::Seconds(ResDef::FaBaoNewFuncType id, float fallback) {
  const int32_t param = GetFaBaoFuncParam(id);
  // Thousandths of a second: 1500 gives 1.5. As 0 selects the fallback, a wait of exactly zero
  // cannot be set in the table.
  return param == 0 ? fallback : static_cast<float>(param) / 1000.0f;
}

const ResDef::FaBaoNewRebuildConfig* FaBaoNewConfigMgr::GetRebuildMaxBlessConfig() {
  const ResDef::FaBaoNewRebuildConfig* best = nullptr;
  for (const auto& row : m_faBaoRebuildConfigsDic.RawList()) {
    if (best == nullptr || row.Bless > best->Bless) best = &row;
  }
  return best;
}

const ResDef::FaBaoNewRebuildConfig* FaBaoNewConfigMgr::GetRebuildConfig(uint32_t bless) {
  for (const auto& row : m_faBaoRebuildConfigsDic.RawList()) {
    // Takes the first match in table order, so rows must rise by blessing for this to be the
    // nearest step. With steps 10, 20 and 30, a blessing of 15 gives 20, and 31 falls through to
    // 30.
    if (row.Bless >= bless) return &row;
  }
  return GetRebuildMaxBlessConfig();
}

void FaBaoNewConfigMgr::GetAllCanRebuildConfigs(std::vector<const ResDef::FaBaoNewBaseConfig*>& list) {
  for (const auto& row : FaBaoBaseConfigs()) {
    // The list is not cleared first, and the pointers refer to the table's own rows.
    if (row.IsHidden != 1 && row.CiTiaoWeight > 0) list.push_back(&row);
  }
}

}  // namespace LumoGame
