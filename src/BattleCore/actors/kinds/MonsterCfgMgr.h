#pragma once

// The battle's monster tables (monsters, HP-band transformations, AI trees and hatred) and the model tables that
// every actor kind reads. Tables load on first use and stay for the process.

#include <cstdint>
#include <vector>

#include "BattleCore/kernel/FMemPool.h"
#include "BattleCore/kernel/ResBinUtil.h"
#include "FixedMath/FP.h"
#include "GameProto/battle/AITask.h"
#include "GameProto/battle/Growth.h"
#include "GameProto/battle/Hatred.h"
#include "GameProto/battle/MapItem.h"
#include "GameProto/battle/Monster.h"

namespace BattleCore {

enum class MonsterType : uint8_t {
  MonsterNoneType = 0,
  MonsterNormalType = 1,
  MonsterBossType = 2,
  MonsterFenceType = 3,
  MonsterDestructibleType = 4,
};

class MonsterCfgMgr : public FSingleton<MonsterCfgMgr> {
 public:
  MonsterCfgMgr();

  const MonsterCfg* GetMonsterCfg(uint32_t monsterID) { return m_monsterCfg.TryGetValue(monsterID); }
  const AITaskConfig* GetAITaskConfig(uint32_t id) { return m_aiTaskCfg.TryGetValue(id); }
  const HatredConfig* GetHatredCfg(int32_t hatredId) { return m_hatredCfg.TryGetValue(hatredId); }
  const std::vector<const MonsterTransformConfig*>* GetMonsterTransformConfigs(uint32_t monsterID) {
    return m_transformCfg.TryGetValue(monsterID);
  }
  // The factor of the first row whose band holds the squared distance (the band's lower bound is compared as
  // at least the distance, as the rows were tuned that way); 1 when none does.
  FP GetHatredDistanceParamByDistance(FP distanceSqrt);
  const MapItemCfg* GetSceneItemCfg(uint32_t itemId) { return m_sceneItemCfg.TryGetValue(itemId); }

 private:
  ResDictionary<uint32_t, MonsterCfg> m_monsterCfg;
  ResDictionary<uint32_t, AITaskConfig> m_aiTaskCfg;
  ResDictionaryList<uint32_t, MonsterTransformConfig> m_transformCfg;
  ResDictionary<int32_t, HatredConfig> m_hatredCfg;
  ResDictionary<int32_t, HatredDistanceConfig> m_hatredDistanceCfg;
  ResDictionary<uint32_t, MapItemCfg> m_sceneItemCfg;
};

class ModelConfigMgr : public FSingleton<ModelConfigMgr> {
 public:
  ModelConfigMgr();

  // None for model id 0, without a lookup.
  const ModelConfig* GetModelConfig(uint32_t modelID) {
    return modelID == 0 ? nullptr : m_modelCfg.TryGetValue(modelID);
  }
  const WeaponClothModelConfig* GetWeaponModelConfig(uint32_t modelID) { return m_weaponModelCfg.TryGetValue(modelID); }

 private:
  ResDictionary<uint32_t, ModelConfig> m_modelCfg;
  ResDictionary<uint32_t, WeaponClothModelConfig> m_weaponModelCfg;
};

}  // namespace BattleCore
