#pragma once

// The battle's level tables behind one keyed access point, and the cache of the map pieces the host loads from level
// files. Tables load on first use and stay for the process; every lookup reports a miss with null (or 0) and logs
// nothing, so callers decide.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BattleCore/kernel/FMemPool.h"
#include "BattleCore/kernel/ResBinUtil.h"
#include "BattleCore/kernel/grid/BoundaryBoxData.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector2.h"
#include "GameProto/battle/BattleLvUp.h"
#include "GameProto/battle/Born.h"
#include "GameProto/battle/Level.h"
#include "GameProto/battle/MapPiece.h"
#include "GameProto/battle/TongRen.h"
#include "GameProto/battle/ViewChange.h"

namespace BattleCore {

// The ids of the endless mode's parameters (TongRenZhenParamConfig rows).
enum class TongRenZhenParam : int32_t {
  TONGREN_PARAM_DAILY_FREE_CHALLENGE = 1,
  TONGREN_PARAM_DAILY_BYU_LADDERID = 2,
  TONGREN_PARAM_DAILY_RANDOM_SKILL_LADDERID = 3,
  TONGREN_PARAM_DAILY_SAVE_WAVE_COUNT = 4,
  TONGREN_PARAM_ABNORMAL_RETURN_MAILID = 5,
  TONGREN_PARAM_SINGLE_BATTLE_MAX_WAVE = 6,
  TONGREN_PARAM_SAODANG_MIN_WAVE = 7,
  TONGREN_PARAM_ABNORMAL_MAIL_CNT = 8,
};

class LevelCfgMgr : public FSingleton<LevelCfgMgr> {
 public:
  LevelCfgMgr();

  const LevelBaseConfig* GetLevelBaseCfg(uint32_t levelID) { return m_dictLevelBaseCfg.TryGetValue(levelID); }
  const std::vector<const LevelWaveConfig*>* GetLevelWaves(uint32_t levelID) {
    return m_levelWaveDicList.TryGetValue(levelID);
  }
  const WavePoolConfig* GetWavePoolConfig(uint32_t id) { return m_wavePoolDic.TryGetValue(id); }
  const std::vector<const WaveMonsterConfig*>* GetWaveMonsterList(uint32_t pool) {
    return m_waveMonsters.TryGetValue(pool);
  }
  const ViewChangeConfig* GetViewChangeCfg(uint32_t id) { return m_viewChgCfgDic.TryGetValue(id); }
  // The start level of a battle entered at that wave; 0 without a row.
  int32_t GetWuJinStartLv(int32_t waveID);
  // The value of an endless-mode parameter; 0 without a row.
  int32_t GetWuJinParam(int32_t type);
  const MapConfig* GetMapCfg(uint32_t mapID) { return m_dictLevelCfg.TryGetValue(mapID); }
  const std::vector<const MapGroupConfig*>* GetMapGroupCfgs(uint32_t groupId) {
    return m_mapGroupDicList.TryGetValue(groupId);
  }
  const BornPoolConfig* GetBronPoolConfig(uint32_t id) { return m_dicBornPools.TryGetValue(id); }
  const BattleLvUpConfig* GetLvUpConfig(uint32_t pool, int32_t lv) { return m_lvUpDictionary.TryGetValue(pool, lv); }
  const PlayerBornPosConfig* GetPlayerBornPosConfig(uint32_t id, int32_t playerNum) {
    return m_playerBornDic.TryGetValue(id, playerNum);
  }

 private:
  ResDictionary<uint32_t, LevelBaseConfig> m_dictLevelBaseCfg;
  ResDictionaryList<uint32_t, LevelWaveConfig> m_levelWaveDicList;
  ResDictionary<uint32_t, WavePoolConfig> m_wavePoolDic;
  ResDictionaryList<uint32_t, WaveMonsterConfig> m_waveMonsters;
  ResDictionary<int32_t, TongRenBaseConfig> m_trBaseCfgDic;
  ResDictionary<uint32_t, ViewChangeConfig> m_viewChgCfgDic;
  ResDictionary<uint32_t, TongRenZhenParamConfig> m_tongRenParams;
  ResDictionary<uint32_t, MapConfig> m_dictLevelCfg;
  ResDictionaryList<uint32_t, MapGroupConfig> m_mapGroupDicList;
  ResDictionary<uint32_t, BornPoolConfig> m_dicBornPools;
  ResDictionary2<uint32_t, int32_t, BattleLvUpConfig> m_lvUpDictionary;
  ResDictionary2<uint32_t, int32_t, PlayerBornPosConfig> m_playerBornDic;
};

// One monster of a map piece.
struct MonsterData {
  uint32_t m_Id = 0;
  TSVector2 m_Position;
  int32_t m_Wave = 0;
};

// The content of one map piece, made by the host from a level file.
class LevelData {
 public:
  uint32_t m_LevelId = 0;
  std::vector<MonsterData> m_Monsters;
  std::vector<ObstacleData> m_Obstacles;
};

// The map pieces loaded so far, by level-file path. A path the host cannot load stays null until the cache is cleared.
class BattleLevelConfigMgr : public FSingleton<BattleLevelConfigMgr> {
 public:
  std::shared_ptr<LevelData> LoadLevelData(const std::string& path);
  void ClearCache();

 private:
  std::mutex m_mutex;
  std::map<std::string, std::shared_ptr<LevelData>> m_dictLevelData;
  std::map<uint32_t, LevelColliderData> m_dictLevelColliderData;
};

}  // namespace BattleCore
