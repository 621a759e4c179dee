/*
 * Indexes the ShenJi tables by their keys and answers questions about them. Most lookups depend on
 * the tables alone, but the fetter list also depends on the current role: it asks ShenJiDataMgr
 * for fetter levels and active refits and ActorHelper for held items. That list is worked out anew
 * on each call, so it follows changes in the bag.
 */
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"

#include <algorithm>

#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"

namespace LumoGame {

// Each Init names the field or pair of fields that a row is found by. Levels, stages and refit
// stars are indexed twice: by id and step for a single row, and by id alone for the whole series.
ShenJiCfgMgr::ShenJiCfgMgr() {
  m_dictShenJiBaseCfg.Init([](const ResDef::ShenJiBaseConfig& row) { return row.ShenJiID; });
  m_dictShenJiLvUpCfg.Init([](const ResDef::ShenJiUpLvConfig& row) { return row.ShenJiID; },
                           [](const ResDef::ShenJiUpLvConfig& row) { return row.Level; });
  m_dictShenJiLvUpCfgList.Init([](const ResDef::ShenJiUpLvConfig& row) { return row.ShenJiID; });
  m_dictShenJiStageUpCfg.Init([](const ResDef::ShenJiUpStarConfig& row) { return row.ShenJiID; },
                              [](const ResDef::ShenJiUpStarConfig& row) { return row.Star; });
  m_dictShenJiStageUpCfgList.Init([](const ResDef::ShenJiUpStarConfig& row) { return row.ShenJiID; });
  m_dictShenJiRefitCfg.Init([](const ResDef::ShenJiRefitConfig& row) { return row.RefitID; });
  m_dictRefitStarUpCfg.Init([](const ResDef::ShenJiRefitUpStarConfig& row) { return row.RefitID; },
                            [](const ResDef::ShenJiRefitUpStarConfig& row) { return row.RefitStar; });
  m_dictRefitStarUpCfgList.Init([](const ResDef::ShenJiRefitUpStarConfig& row) { return row.RefitID; });
  m_dictShenJiFetterCfg.Init([](const ResDef::ShenJiFetterConfig& row) { return row.FetterID; },
                             [](const ResDef::ShenJiFetterConfig& row) { return row.Level; });
  m_funcConfigsDic.Init([](const ResDef::ShenJiFuncConfig& row) { return row.FuncID; });
}

const ResDef::ShenJiUpLvConfig* ShenJiCfgMgr::GetShenJiUpLvCfg(uint32_t id, uint32_t level) {
  // The range test must come before the cast: 256 cut to 8 bits is 0 and would find the row of
  // level 0.
  return level > 0xFF ? nullptr : m_dictShenJiLvUpCfg.Find(id, static_cast<uint8_t>(level));
}

const ResDef::ShenJiUpStarConfig* ShenJiCfgMgr::GetShenJiUpStageCfg(uint32_t id, uint32_t stage) {
  return stage > 0xFF ? nullptr : m_dictShenJiStageUpCfg.Find(id, static_cast<uint8_t>(stage));
}

std::vector<uint32_t> ShenJiCfgMgr::GetAllFetterIds() {
  std::vector<uint32_t> ids;
  for (const ResDef::ShenJiFetterConfig& row : m_dictShenJiFetterCfg.RawList()) {
    // The table has a row for each fetter level, so an id turns up repeatedly; only its first
    // appearance is kept, which preserves the table order.
    if (std::find(ids.begin(), ids.end(), row.FetterID) == ids.end()) ids.push_back(row.FetterID);
  }
  return ids;
}

uint32_t ShenJiCfgMgr::GetShenJiMaxStrongLv(uint32_t id) {
  const auto* rows = m_dictShenJiLvUpCfgList.Find(id);
  // Takes the last row, not the highest value, so the table must list a ShenJi's levels in rising
  // order.
  return rows == nullptr || rows->empty() ? 0 : rows->back()->Level;
}

uint32_t ShenJiCfgMgr::GetShenJiMaxStageLv(uint32_t id) {
  const auto* rows = m_dictShenJiStageUpCfgList.Find(id);
  return rows == nullptr || rows->empty() ? 0 : rows->back()->Star;
}

uint32_t ShenJiCfgMgr::GetRefitUpStarNum(uint32_t refitId, bool containInit) {
  const auto* rows = m_dictRefitStarUpCfgList.Find(refitId);
  if (rows == nullptr || rows->empty()) return 0;
  std::vector<uint32_t> stars;
  for (const ResDef::ShenJiRefitUpStarConfig* row : *rows) {
    // Rows that repeat a star count once: stars 1, 1, 2, 3 give 3 with the initial star and 2
    // without it.
    if (std::find(stars.begin(), stars.end(), row->RefitStar) == stars.end()) stars.push_back(row->RefitStar);
  }
  const auto count = static_cast<uint32_t>(stars.size());
  // The early return for missing rows guarantees a count of at least 1, so the unsigned
  // subtraction cannot wrap.
  return containInit ? count : count - 1;
}

float ShenJiCfgMgr::GetShenJiFuncParam(ResDef::ShenJiFuncID id) {
  const ResDef::ShenJiFuncConfig* row = m_funcConfigsDic.Find(static_cast<uint32_t>(id));
  return row == nullptr ? 0.0f : row->Param;
}

// A refit the player can neither see in the refit list nor work towards: listed only on condition, its item not
// held, and not active.
bool ShenJiCfgMgr::IsRefitHidden(const ResDef::ShenJiRefitConfig& refit) {
  // All four conditions must hold. A refit with ShowType 0 or without an activation item is never
  // hidden, and holding a single item reveals it even if activation takes more.
  return refit.ShowType != 0 && refit.ActiveItemID != 0 && ActorHelper::GetItemNum(refit.ActiveItemID) == 0 &&
         !ShenJiDataMgr::Instance().CheckCurRefitIsActive(refit.RefitID);
}

// Hidden when every requirement that names a known refit names a hidden one, or when none does.
bool ShenJiCfgMgr::IsFetterHidden(const ResDef::ShenJiFetterConfig& row) {
  for (const ResDef::ShenJiFetterUpLvInfo& need : row.NeedUpLvInfo) {
    if (need.RefitID == 0) continue;
    const ResDef::ShenJiRefitConfig* refit = GetRefitCfg(need.RefitID);
    // One visible refit is enough to show the fetter, so the search stops there.
    if (refit != nullptr && !IsRefitHidden(*refit)) return false;
  }
  return true;
}

std::optional<std::vector<uint32_t>> ShenJiCfgMgr::GetFetterIDList() {
  if (CurPlayerData() == nullptr) return std::nullopt;
  std::vector<uint32_t> listed;
  for (uint32_t id : GetAllFetterIds()) {
    const uint32_t level = ShenJiDataMgr::Instance().GetShenJiFetterLv(id);
    // The next level's requirements decide, as those are what the player works towards. A fetter
    // at level 2 is judged by row 3, and at its top level, where no further row exists, by row 2.
    const ResDef::ShenJiFetterConfig* row = GetShenJiFetterConfig(id, level + 1);
    if (row == nullptr) row = GetShenJiFetterConfig(id, level);
    if (row != nullptr && !IsFetterHidden(*row)) listed.push_back(id);
  }
  return listed;
}

}  // namespace LumoGame
