/*
 * Binds each level table to the row field that serves as its key, and keeps the map pieces that
 * the battle driver has loaded. The table manager and the piece cache share no state; a mutex
 * guards the cache alone.
 */
#include "BattleCore/levels/config/LevelCfgMgr.h"

#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/IBattleCoreDriver.h"

namespace BattleCore {

LevelCfgMgr::LevelCfgMgr() {
  m_dictLevelBaseCfg.Init([](const LevelBaseConfig& row) { return row.LevelID; });
  m_levelWaveDicList.Init([](const LevelWaveConfig& row) { return row.LevelID; });
  m_wavePoolDic.Init([](const WavePoolConfig& row) { return row.WavePoolID; });
  m_waveMonsters.Init([](const WaveMonsterConfig& row) { return row.PoolID; });
  m_trBaseCfgDic.Init([](const TongRenBaseConfig& row) { return row.WaveID; });
  m_viewChgCfgDic.Init([](const ViewChangeConfig& row) { return row.ViewChgID; });
  m_tongRenParams.Init([](const TongRenZhenParamConfig& row) { return row.ParamID; });
  m_dictLevelCfg.Init([](const MapConfig& row) { return row.MapID; });
  m_mapGroupDicList.Init([](const MapGroupConfig& row) { return row.MapGroupId; });
  m_dicBornPools.Init([](const BornPoolConfig& row) { return row.PoolID; });
  m_lvUpDictionary.Init([](const BattleLvUpConfig& row) { return row.UpLevelID; },
                        [](const BattleLvUpConfig& row) { return row.Lv; });
  m_playerBornDic.Init([](const PlayerBornPosConfig& row) { return row.ID; },
                       [](const PlayerBornPosConfig& row) { return row.Num; });
}

int32_t LevelCfgMgr::GetWuJinStartLv(int32_t waveID) {
  const TongRenBaseConfig* row = m_trBaseCfgDic.TryGetValue(waveID);
  return row ? row->Level : 0;
}

int32_t LevelCfgMgr::GetWuJinParam(int32_t type) {
  // The table's key is unsigned, so a negative type wraps to a huge id: -1 is looked up as
  // 4294967295.
  const TongRenZhenParamConfig* row = m_tongRenParams.TryGetValue(static_cast<uint32_t>(type));
  return row ? row->ParamValue : 0;
}

std::shared_ptr<LevelData> BattleLevelConfigMgr::LoadLevelData(const std::string& path) {
  // Held through the driver's load, so threads asking for one path at once cause a single load.
  // The mutex isn't recursive: the driver must not call back into this class while loading.
  std::lock_guard lock(m_mutex);
  auto it = m_dictLevelData.find(path);
  if (it != m_dictLevelData.end()) return it->second;
  IBattleCoreDriver* driver = BattleContext::Driver();
  std::shared_ptr<LevelData> data = driver ? driver->LoadLevelData(path) : nullptr;
  // Null is stored as well, even when it came from a missing driver, so the driver must be set
  // before a path is first requested.
  m_dictLevelData.emplace(path, data);
  return data;
}

// Drops only the cache's own references; a caller still holding a piece keeps it alive, and the
// next load builds a new object.
void BattleLevelConfigMgr::ClearCache() {
  std::lock_guard lock(m_mutex);
  m_dictLevelData.clear();
  m_dictLevelColliderData.clear();
}

}  // namespace BattleCore
