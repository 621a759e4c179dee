/*
 * Gives each TianGong table the key its rows are found by, then answers single-row lookups through
 * that key and list queries by walking the raw rows. Level and stage rows are identified by two
 * numbers packed into one 64-bit key, so a lookup must pack them in the same order as the
 * constructor does. The pointers handed out refer to the table's own rows, not to copies.
 */
#include "GameLogic/growth/tiangong/TianGongConfigMgr.h"

#include "GameLogic/framework/config/ResBinUtil.h"

namespace LumoGame {

TianGongConfigMgr::TianGongConfigMgr() {
  m_typeConfig.Init([](const ResDef::TianGongTypeConfig& row) { return row.TianGongID; });
  m_levelConfig.Init([](const ResDef::TianGongBaseLevelConfig& row) {
    return ResBinUtil::Make64Key(row.TianGongType, row.TianGongLevel);
  });
  m_jinJieConfig.Init(
      [](const ResDef::TianGongJinJieConfig& row) { return ResBinUtil::Make64Key(row.TianGongID, row.StarLv); });
  m_lianXieConfig.Init([](const ResDef::TianGongLianXieConfig& row) { return row.LianXieID; });
}

const ResDef::TianGongBaseLevelConfig* TianGongConfigMgr::GetTianGongBaseLvConfig(uint32_t tianGongID,
                                                                                  uint32_t tianGongLv) {
  // The ID is matched against the row's TianGongType column, which is what the constructor packed
  // first.
  return m_levelConfig.Find(ResBinUtil::Make64Key(tianGongID, tianGongLv));
}

const ResDef::TianGongJinJieConfig* TianGongConfigMgr::GetTianGongJinJieConfig(uint32_t tianGongID,
                                                                               uint32_t tianGongJieJi) {
  return m_jinJieConfig.Find(ResBinUtil::Make64Key(tianGongID, tianGongJieJi));
}

std::vector<const ResDef::TianGongTypeConfig*> TianGongConfigMgr::GetTianGongTypeAllConfig() {
  std::vector<const ResDef::TianGongTypeConfig*> rows;
  for (const auto& row : m_typeConfig.RawList()) rows.push_back(&row);
  return rows;
}

std::vector<const ResDef::TianGongLianXieConfig*> TianGongConfigMgr::GetTianGongLianXieAllConfig() {
  std::vector<const ResDef::TianGongLianXieConfig*> rows;
  for (const auto& row : m_lianXieConfig.RawList()) rows.push_back(&row);
  return rows;
}

std::vector<const ResDef::TianGongJinJieConfig*> TianGongConfigMgr::GetTianGongJinJieConfigByTianGongID(
    uint32_t tianGongID) {
  std::vector<const ResDef::TianGongJinJieConfig*> rows;
  for (const auto& row : m_jinJieConfig.RawList()) {
    // Position in the result is not the star level: if only stages 2 and 4 are flagged, they come
    // back at positions 0 and 1.
    if (row.TianGongID == tianGongID && row.IsShowEffect == 1) rows.push_back(&row);
  }
  return rows;
}

}  // namespace LumoGame
