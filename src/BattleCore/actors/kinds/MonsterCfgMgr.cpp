/*
 * Sets the key of each monster and model table and picks a hatred factor by distance.
 */
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"

namespace BattleCore {

MonsterCfgMgr::MonsterCfgMgr() {
  m_monsterCfg.Init([](const MonsterCfg& row) { return row.MonsterID; });
  m_aiTaskCfg.Init([](const AITaskConfig& row) { return row.ID; });
  // One monster may have several transformation rows; they are kept together as a list under its
  // id.
  m_transformCfg.Init([](const MonsterTransformConfig& row) { return row.MonsterID; });
  m_hatredCfg.Init([](const HatredConfig& row) { return row.HatredId; });
  m_hatredDistanceCfg.Init([](const HatredDistanceConfig& row) { return row.ID; });
  m_sceneItemCfg.Init([](const MapItemCfg& row) { return row.ItemID; });
}

// Despite its name the argument is compared with squared bounds, so no root is taken; rows are
// tried in table order and the first match wins.
FP MonsterCfgMgr::GetHatredDistanceParamByDistance(FP distanceSqrt) {
  for (const HatredDistanceConfig& row : m_hatredDistanceCfg.RawList()) {
    FP minSqr = row.DistanceMinVal * row.DistanceMinVal;
    FP maxSqr = row.DistanceMaxVal * row.DistanceMaxVal;
    if (minSqr >= distanceSqrt && distanceSqrt <= maxSqr) return row.DistanceParam;
  }
  return FP::One;
}

ModelConfigMgr::ModelConfigMgr() {
  m_modelCfg.Init([](const ModelConfig& row) { return row.ModelID; });
  m_weaponModelCfg.Init([](const WeaponClothModelConfig& row) { return row.ModelID; });
}

}  // namespace BattleCore
