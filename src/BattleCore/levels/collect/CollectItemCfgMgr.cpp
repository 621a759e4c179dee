/*
 * Sets the key column of the five collectible tables in the constructor and then answers lookups
 * by it. Several rows may share a key in the pool, wave and skill-box tables, so those lookups
 * return lists.
 */
#include "BattleCore/levels/collect/CollectItemCfgMgr.h"

namespace BattleCore {

namespace {

template <class List, class Dict, class Key>
const List& ListOrEmpty(Dict& dict, Key key) {
  // Shared by the failed lookups of one list type, so callers can loop over the result without a
  // null check.
  static const List empty;
  const List* found = dict.TryGetValue(key);
  return found ? *found : empty;
}

}  // namespace

CollectItemCfgMgr::CollectItemCfgMgr() {
  m_itemCfg.Init([](const CollectItemConfig& row) { return row.ItemID; });
  m_poolCfg.Init([](const CollectItemPoolConfig& row) { return row.PoolID; });
  m_waveCfg.Init([](const CollectItemWaveConfig& row) { return row.LevelID; });
  m_boxCfg.Init([](const SkillBoxRandomWidgetConfig& row) { return row.ItemID; });
  m_tieCfg.Init([](const CiTieFuncConfig& row) { return row.GroupID; });
}

const CollectItemCfgMgr::PoolList& CollectItemCfgMgr::GetCollectPoolsCfgs(uint32_t pool) {
  return ListOrEmpty<PoolList>(m_poolCfg, pool);
}

const CollectItemCfgMgr::WaveList& CollectItemCfgMgr::GetAllCollectItemWaveCfgs(uint32_t level) {
  return ListOrEmpty<WaveList>(m_waveCfg, level);
}

const CollectItemCfgMgr::BoxList& CollectItemCfgMgr::GetSkillBoxWidgetCfgs(uint32_t goodsID) {
  return ListOrEmpty<BoxList>(m_boxCfg, goodsID);
}

}  // namespace BattleCore
