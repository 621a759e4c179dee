/*
 * Answers lookups in two soul tables, which the constructor groups by soul type and by soul id.
 * The lookups hand out pointers to table rows, not copies of them.
 */
#include "GameLogic/growth/soul/SoulCfgMgr.h"

namespace LumoGame {

SoulCfgMgr::SoulCfgMgr() {
  m_soulBaseCfgDicList.Init([](const ResDef::SoulBaseConfig& row) { return static_cast<uint8_t>(row.SoulType); });
  m_soulItemCntCfgDicList.Init([](const ResDef::SoulItemCntConfig& row) { return row.SoulID; });
}

std::vector<const ResDef::SoulBaseConfig*> SoulCfgMgr::GetSoulBaseCfgs(uint8_t soulType) {
  const auto* rows = m_soulBaseCfgDicList.Find(soulType);
  return rows == nullptr ? std::vector<const ResDef::SoulBaseConfig*>{} : *rows;
}

const ResDef::SoulBaseConfig* SoulCfgMgr::GetSoulBaseCfg(int32_t soulID) {
  // The grouping key is the soul type, so a search by soul id has to walk the raw list.
  for (const ResDef::SoulBaseConfig& row : m_soulBaseCfgDicList.RawList()) {
    if (row.SoulID == soulID) return &row;
  }
  return nullptr;
}

std::optional<std::vector<const ResDef::SoulItemCntConfig*>> SoulCfgMgr::GetSoulItemCntCfgs(int32_t soulId) {
  const auto* rows = m_soulItemCntCfgDicList.Find(soulId);
  if (rows == nullptr) return std::nullopt;
  return *rows;
}

int32_t SoulCfgMgr::GetSoulItemLimitCnt(int32_t soulId, int32_t level) {
  const auto* rows = m_soulItemCntCfgDicList.Find(soulId);
  if (rows == nullptr) return 0;
  for (const ResDef::SoulItemCntConfig* row : *rows) {
    // Both bounds are inclusive: a range of 1 to 10 still holds level 10, while level 11 goes on
    // to the next row.
    if (row->LevelMin <= level && level <= row->LevelMax) return row->ItemLimitCnt;
  }
  return 0;
}

}  // namespace LumoGame
