#pragma once

// The mode records of the start data. The battle session creates one only when the level-start message carries it;
// the level logic and the monster set-up read them and never write them.

#include <cstdint>
#include <vector>

#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "FixedMath/FP.h"

namespace BattleCore {

// The endless mode: the entry wave and the re-rolls already used.
struct WuJingParam {
  int32_t BeginWave = 0;
  int32_t ReRandomSkillCount = 0;
};

// The shared boss of the world-boss mode and the player's start offer.
struct WorldBossParam {
  int32_t HpMaxRecordCnt = 0;  // HP bars left
  int32_t HP = 0;              // HP in the current bar
  int32_t MaxHpMaxRecordCnt = 0;
  int32_t MaxHP = 0;  // HP of one full bar
  int32_t Damage = 0;
  int64_t DamageReduce = 0;  // an integer value, not a fraction
  int32_t WorldBossBuyReRandSkillCnt = 0;
  int32_t WorldBossStartSkillCnt = 0;  // the start level and the draws of a re-roll
  int32_t WorldBossSkillCnt = 0;
  std::vector<LevelBoxSkillData> WorldBossSkillList;
  uint32_t BattleTime = 0;  // seconds already fought
};

// One unit of the martial-hall rival.
struct WuGuanBattleUnitEntry {
  int32_t SlotID = 0;
  int32_t SlotType = 0;
  int32_t ID = 0;  // a WuGuanUnitConfig key
  bool operator==(const WuGuanBattleUnitEntry&) const = default;
};

struct WuGuanZhengBaParam {
  uint64_t RivalRoleID = 0;
  int32_t BattleUnitNum = 0;
  std::vector<WuGuanBattleUnitEntry> BattleUnitList;
  FP AtkAddRatio;
  FP HPAddRatio;
  FP ReduceDamageRatio;
};

struct MysticalGrottoCsParam {
  uint32_t Tier = 0;          // 0: no tier row
  uint32_t FightRatioID = 0;  // 0: no fight-ratio row
  uint32_t WeaponLevel = 0;
  uint32_t BuffCnt = 0;
  std::vector<uint32_t> BuffList;
  uint32_t SkillCnt = 0;
  std::vector<LevelBoxSkillData> SkillList;
};

struct GodTreeParam {
  FP AtkRatio;
  FP HPRatio;
  FP ReduceDamageRatio;
  uint32_t ShenJiLibraryID = 0;
  uint32_t PlanID = 0;
};

// What the skill editor plays; the level reads only the caster.
struct SkillEditorRunParam {
  uint32_t casterResID = 0;  // a monster id; 0: the first player of the start data
  int32_t weaponId = 0;
  int32_t bodyType = 0;
  uint32_t clothesID = 0;
  int32_t skillDispId = 0;
  int32_t m_nextSkillId = 0;
  bool needTarget = false;
};

}  // namespace BattleCore
