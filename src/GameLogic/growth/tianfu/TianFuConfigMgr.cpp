/*
 * Gives each talent table the function that derives a row's key, then answers lookups by that key.
 * Tables whose rows are told apart by two fields pack both into one 64-bit key, which the lookup
 * has to build in the same way.
 */
#include "GameLogic/growth/tianfu/TianFuConfigMgr.h"

#include "GameLogic/framework/config/ResBinUtil.h"

namespace LumoGame {

namespace {

// The pointers refer to the table's own rows, so they stay valid only as long as those rows do.
template <class Row>
std::vector<const Row*> AllRows(std::span<const Row> rows) {
  std::vector<const Row*> list;
  list.reserve(rows.size());
  for (const Row& row : rows) list.push_back(&row);
  return list;
}

}  // namespace

TianFuConfigMgr::TianFuConfigMgr() {
  m_openConfig.Init([](const ResDef::TianFuOpenConfig& row) { return static_cast<uint32_t>(row.TianFuPos); });
  // The argument order has to match GetQiYuanCollectConfig; swapped on one side only, position 2
  // with type 1 would be sought as position 1 with type 2.
  m_collectConfig.Init(
      [](const ResDef::QiYuanCollectConfig& row) { return ResBinUtil::Make64Key(row.QiYuanPos, row.CollectType); });
  m_lvUpConfig.Init([](const ResDef::QiYuanQiHunLvUpConfig& row) { return row.Level; });
  m_qiYuanConfig.Init([](const ResDef::QiYuanConfig& row) { return row.QiYuanID; });
  m_qiHunConfig.Init([](const ResDef::QiHunConfig& row) { return row.QiHunID; });
  m_attrConfig.Init(
      [](const ResDef::QiYuanQiHunAttrConfig& row) { return ResBinUtil::Make64Key(row.Level, row.AttrCfgType); });
  m_typeConfig.Init([](const ResDef::QiYuanTypeConfig& row) { return row.QiYuanType; });
}

const ResDef::QiYuanCollectConfig* TianFuConfigMgr::GetQiYuanCollectConfig(uint32_t qiYuanPos, uint32_t collectType) {
  return m_collectConfig.Find(ResBinUtil::Make64Key(qiYuanPos, collectType));
}

const ResDef::QiYuanQiHunAttrConfig* TianFuConfigMgr::GetQiYuanQiHunAttrConfig(uint32_t level, uint32_t attrCfgType) {
  return m_attrConfig.Find(ResBinUtil::Make64Key(level, attrCfgType));
}

std::vector<const ResDef::QiYuanConfig*> TianFuConfigMgr::GetAllQiYuanConfig() {
  return AllRows(m_qiYuanConfig.RawList());
}

std::vector<const ResDef::QiYuanQiHunAttrConfig*> TianFuConfigMgr::GetAllQiYuanQiHunAttrConfigs() {
  return AllRows(m_attrConfig.RawList());
}

}  // namespace LumoGame
