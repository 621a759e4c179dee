/*
 * Indexes the meridian tables once and answers lookups on them. The constructor keys both level
 * tables by meridian id and level packed into one 64-bit key, then scans the extra levels to note
 * each meridian's top one, so that table has to be initialised before the scan.
 */
#include "GameLogic/growth/jingmai/JingMaiCfgMgr.h"

#include "GameLogic/framework/config/ResBinUtil.h"

namespace LumoGame {

JingMaiCfgMgr::JingMaiCfgMgr() {
  m_jingMaiBaseCfgDic.Init([](const ResDef::JingMaiBaseConfig& row) { return row.ID; });
  // Level numbers repeat across meridians, so neither the id nor the level alone identifies a row.
  m_jingMaiLevelCfgDic.Init(
      [](const ResDef::JingMaiLevelConfig& row) { return ResBinUtil::Make64Key(row.JingMaiID, row.JingMaiLv); });
  m_jingMaiExtraLevelCfgDic.Init([](const ResDef::JingMaiExtraLevelConfig& row) {
    return ResBinUtil::Make64Key(row.JingMaiID, row.JingMaiExtraLv);
  });
  m_jingMaiChengHaoCfgList.Init();
  // A later marked row of the same meridian wins.
  for (const ResDef::JingMaiExtraLevelConfig& row : m_jingMaiExtraLevelCfgDic.RawList()) {
    // A meridian without a marked row gets no entry, which GetExtraMaxLevel reports as 0.
    if (row.ExtraLvFull == 1) m_dicExtraMaxLevel[row.JingMaiID] = row.JingMaiExtraLv;
  }
}

const ResDef::JingMaiLevelConfig* JingMaiCfgMgr::GetJingMaiLevelCfgById(uint32_t jingMaiID, uint32_t jingMaiLv) {
  return m_jingMaiLevelCfgDic.Find(ResBinUtil::Make64Key(jingMaiID, jingMaiLv));
}

const ResDef::JingMaiLevelConfig* JingMaiCfgMgr::GetJingMaiMaxLevelCfg(uint32_t jingMaiID) {
  for (const ResDef::JingMaiLevelConfig& row : m_jingMaiLevelCfgDic.RawList()) {
    if (row.JingMaiID == jingMaiID && row.LvFull == 1) return &row;
  }
  return nullptr;
}

// The pointers refer to rows inside the table and keep its order; an unknown meridian gives an
// empty list.
std::vector<const ResDef::JingMaiExtraLevelConfig*> JingMaiCfgMgr::GetJingMaiExtraLevelCfgList(uint32_t jingMaiID) {
  std::vector<const ResDef::JingMaiExtraLevelConfig*> rows;
  for (const ResDef::JingMaiExtraLevelConfig& row : m_jingMaiExtraLevelCfgDic.RawList()) {
    if (row.JingMaiID == jingMaiID) rows.push_back(&row);
  }
  return rows;
}

const ResDef::JingMaiExtraLevelConfig* JingMaiCfgMgr::GetJingMaiExtraLevelCfgById(uint32_t jingMaiID,
                                                                                  uint32_t jingMaiExtraLv) {
  return m_jingMaiExtraLevelCfgDic.Find(ResBinUtil::Make64Key(jingMaiID, jingMaiExtraLv));
}

const ResDef::JingMaiChengHaoConfig* JingMaiCfgMgr::GetCurChengHao(uint32_t score) {
  std::span<const ResDef::JingMaiChengHaoConfig> rows = m_jingMaiChengHaoCfgList.Data();
  for (const ResDef::JingMaiChengHaoConfig& row : rows) {
    // Both bounds are inclusive. With ranges 0-99 and 100-199, a score of 250 matches neither and
    // falls through to the 100-199 row.
    if (row.MinScore <= score && score <= row.MaxScore) return &row;
  }
  return rows.empty() ? nullptr : &rows.back();
}

uint32_t JingMaiCfgMgr::GetExtraMaxLevel(uint32_t jingmaiID) const {
  auto found = m_dicExtraMaxLevel.find(jingmaiID);
  return found == m_dicExtraMaxLevel.end() ? 0 : found->second;
}

}  // namespace LumoGame
