/*
 * Answers lookups over the seal tables and hands out pointers to the table rows themselves. Base
 * and resonance rows are found by key, while the level, stage and awakening lists are first
 * narrowed to one seal by a scan that keeps table order. The level and stage lookups take the last
 * row of that scan as the seal's highest, so each seal's rows must stand in ascending order in the
 * table.
 */
#include "GameLogic/growth/wenzhang/WenZhangConfigMgr.h"

namespace LumoGame {

namespace {

constexpr uint32_t kNotTalent0 = 0;
constexpr uint32_t kNotTalent3 = 3;

// A plain cast would turn -1 into 4294967295; clamping makes every negative id or level look up 0
// instead.
uint32_t Id(int32_t id) { return id < 0 ? 0 : static_cast<uint32_t>(id); }

}  // namespace

WenZhangConfigMgr::WenZhangConfigMgr() {
  m_dicSealBaseCfg.Init([](const ResDef::SealBaseConfig& row) { return row.SealID; });
  m_dicSealStageCfg.Init();
  m_dicSealLevelCfg.Init();
  m_dicSealAwakeCfg.Init();
  m_dicSealResonanceCfg.Init([](const ResDef::SealResonanceConfig& row) { return row.ResonanceID; });
}

template <class Row>
std::vector<const Row*> WenZhangConfigMgr::OfSeal(std::span<const Row> rows, int32_t sealId) {
  std::vector<const Row*> list;
  for (const Row& row : rows) {
    if (row.SealID == Id(sealId)) list.push_back(&row);
  }
  return list;
}

const ResDef::SealBaseConfig* WenZhangConfigMgr::GetSealBaseConfigByID(int32_t sealId) {
  return m_dicSealBaseCfg.Find(Id(sealId));
}

const ResDef::SealBaseConfig* WenZhangConfigMgr::GetSealBaseConfigByIndex(int32_t index) {
  std::span<const ResDef::SealBaseConfig> rows = m_dicSealBaseCfg.RawList();
  if (index < 0 || static_cast<size_t>(index) >= rows.size()) return nullptr;
  return &rows[static_cast<size_t>(index)];
}

const ResDef::SealLevelConfig* WenZhangConfigMgr::GetCurLevelSealLevelConfigByID(int32_t sealId, int32_t level) {
  const auto rows = OfSeal(m_dicSealLevelCfg.Data(), sealId);
  if (rows.empty()) return nullptr;
  if (level < 1) return rows.front();
  for (const auto* row : rows) {
    if (row->Level == Id(level)) return row;
  }
  // Asking for one level past the top therefore gives the top row again, not null: with rows 1 to
  // 50, level 51 returns row 50. Callers that step to level + 1 must test for the top level first.
  return rows.back();
}

const ResDef::SealLevelConfig* WenZhangConfigMgr::GetCurLevelMaxSealLevelConfigByID(int32_t sealId) {
  const auto rows = OfSeal(m_dicSealLevelCfg.Data(), sealId);
  return rows.empty() ? nullptr : rows.back();
}

const ResDef::SealStageConfig* WenZhangConfigMgr::GetCurSealStageConfigByID(int32_t sealId, int32_t stage) {
  const auto rows = OfSeal(m_dicSealStageCfg.Data(), sealId);
  for (const auto* row : rows) {
    if (row->Stage == Id(stage)) return row;
  }
  // Only a stage beyond the last falls back; a stage missing in between gives null.
  if (!rows.empty() && static_cast<int64_t>(rows.back()->Stage) < stage) return rows.back();
  return nullptr;
}

std::optional<std::vector<const ResDef::SealAwakeConfig*>> WenZhangConfigMgr::GetCurAwakeLevelSealAwakeCfgListByID(
    int32_t sealId, int32_t awakeLevel) {
  const auto rows = OfSeal(m_dicSealAwakeCfg.Data(), sealId);
  if (rows.empty()) return std::nullopt;
  std::vector<const ResDef::SealAwakeConfig*> list;
  for (const auto* row : rows) {
    // A level without usable talents gives an empty list, which callers tell apart from nullopt.
    if (static_cast<int64_t>(row->AwakeLevel) == awakeLevel && row->TalentType != kNotTalent0 &&
        row->TalentType != kNotTalent3) {
      list.push_back(row);
    }
  }
  return list;
}

const ResDef::SealAwakeConfig* WenZhangConfigMgr::GetSealAwakeCfgByTalentId(int32_t talentId, int32_t sealId,
                                                                            int32_t awakeLevel) {
  // Searches the filtered list, so a talent of type 0 or 3, or one of another awakening level, is
  // not found.
  const auto list = GetCurAwakeLevelSealAwakeCfgListByID(sealId, awakeLevel);
  if (!list) return nullptr;
  for (const auto* row : *list) {
    if (row->TalentID == Id(talentId)) return row;
  }
  return nullptr;
}

const ResDef::SealResonanceConfig* WenZhangConfigMgr::GetSealResonanceCfgByID(int32_t resonanceId) {
  return m_dicSealResonanceCfg.Find(Id(resonanceId));
}

}  // namespace LumoGame
