/*
 * Loads the attribute rows, keyed by AttrID, and a single default row in its constructor, then
 * serves lookups by id and the rows marked for display. The row pointers it returns lead into the
 * loaded table.
 */
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"

#include "GameLogic/framework/core/ZLogger.h"

namespace LumoGame {

AttrDataConfigMgr::AttrDataConfigMgr() {
  m_attrDataConfigDic.Init([](const ResDef::AttrDataConfig& row) { return static_cast<int32_t>(row.AttrID); });
  m_defaultAttrCfg = ResBinUtil::ReadOneConfig<ResDef::DefaultAttConfig>();
  // When the default row is missing, m_defaultAttrCfg stays empty and DefaultAttrConfig returns
  // null, so callers have to test it.
  ZLogger::EditorAssert(m_defaultAttrCfg.has_value(), "没有默认属性配置表");
}

const ResDef::AttrDataConfig* AttrDataConfigMgr::GetAttrDataConfigByAttrID(int32_t attrId) {
  return m_attrDataConfigDic.Find(attrId);
}

std::string AttrDataConfigMgr::GetAttributeNameByAttrId(int32_t attrid) {
  const ResDef::AttrDataConfig* row = GetAttrDataConfigByAttrID(attrid);
  return row != nullptr ? row->AttrName : std::string();
}

std::vector<const ResDef::AttrDataConfig*> AttrDataConfigMgr::GetShowAttrCfg() {
  std::vector<const ResDef::AttrDataConfig*> rows;
  for (const ResDef::AttrDataConfig& row : m_attrDataConfigDic.RawList()) {
    if (row.IsShow == 1) rows.push_back(&row);
  }
  return rows;
}

}  // namespace LumoGame
