#pragma once

// The battle's global parameters as fixed-point values, loaded once for the process.

#include <cstdint>
#include <unordered_map>

#include "BattleCore/kernel/FMemPool.h"
#include "FixedMath/FP.h"

namespace BattleCore {

// The parameter ids that the battle reads (the game's global parameter numbering).
enum class FuncIdDef : int32_t {
  MaleDefaultBodyID = 14,
  FemaleDefaultBodyID = 15,
  DefaultClothID = 16,
  DamageMiniCheckRate = 31,
  UnDeadBuffId = 39,
  SkillReliveRecoveryHpPercent = 42,
  PlayerAIID = 50,
  BuffStateBiggerChangeTime = 96,
  FlockStatusDistScale = 97,
  FlockSlowDurTime = 98,
  FlockSlowScale = 99,
  CheckWallDist = 100,
  CheckMonsterColliderDurTime = 110,
  PlayerMinImpactDurTime = 111,
  PlayerPushMonsterSpeedScale = 112,
  MonsterPushPlayerSpeedScale = 113,
  BulletMaxFlyHeight = 145,
  WorldBossAddPlayerBuff = 202,
  WorldBossRandomSkill = 203,
  ShadowPlayerAIID = 219,
  RecordMaxDamage = 240,
  ActorPickRange = 264,
  EndlessCountTime = 268,
  MergeMaxNum = 281,
  MergeGridNum = 282,
  BattleVersion = 500,
  BattleEndTime = 510,
  ColletPickEndDelayTime = 511,
  ActorRelivePlaySkillID = 512,
  ActorHatredUpdateTime = 513,
  ActorBattleHPRecoveryBuffId = 514,
  WorldBossPlayerWeaponSkillID = 515,
};

class ParamConfigMgr : public FSingleton<ParamConfigMgr> {
 public:
  ParamConfigMgr();
  FP GetFloatParam(int32_t paramId) const;
  FP GetFloatParam(FuncIdDef id) const { return GetFloatParam(static_cast<int32_t>(id)); }
  // The greatest integer not above the value.
  int32_t GetIntParam(int32_t paramId) const { return GetFloatParam(paramId).AsInt(); }
  int32_t GetIntParam(FuncIdDef id) const { return GetIntParam(static_cast<int32_t>(id)); }

 private:
  std::unordered_map<int32_t, FP> m_dictVal;
};

}  // namespace BattleCore
