#pragma once

// What one hit carries to its target: the damage record, the impact kind and its source. The skill code fills
// them; the actors' event bus hands them to the listeners of the hit.

#include <cstdint>

#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

enum class SkillImpactType : int32_t {
  NORMAL_HIT = 0,
  HIT_RECOVERY = 1,
  HIT_BACKOFF = 2,
  IMPACT_NONE = 3,
  ADD_HP = 4,
  ADD_MP = 5,
  HIT_NO_IMPACT = 6,
  HIT_MOVE = 7,
  HIT_MOVE_NO_IMPACT = 8,
};

// The kind of element that dealt a hit.
enum class DamageSourceType : int32_t {
  SourceNone = 0,
  SourceBullet = 1,
  SourceLightChain = 2,
  SourceShootPoint = 3,
  SourceBuffer = 4,
};

// HP that the damage listeners took out of one hit while the target processed it, for the damage numbers.
struct DamageRuntimeOption {
  int32_t m_noDeathBlock = 0;  // withheld by a no-death buff
  int32_t m_hitShield = 0;     // absorbed by a shield
  void Reset() {
    m_noDeathBlock = 0;
    m_hitShield = 0;
  }
};

// One hit's result; a negative damage heals, a positive addMP makes it an MP gain. Hitting elements keep one and
// reuse it: Reset keeps the direction, the centre distance, the source kind and the damage ratio they set.
struct DamageInfo {
  int32_t damage = 0;
  FP addMP;
  bool isCrit = false;
  bool isMiss = false;
  bool isHeadShot = false;
  bool isBlockDamage = false;
  bool isDead = false;
  int32_t magicType = 0;
  TSVector impactDir;
  FP damageToCenterDist;
  int32_t sourceType = static_cast<int32_t>(DamageSourceType::SourceNone);
  DamageRuntimeOption m_runtimeOption;
  FP m_damageRatio = FP::One;
  FP m_casterAtk;

  void Reset() {
    damage = 0;
    addMP = FP::Zero;
    magicType = 0;
    isCrit = isMiss = isHeadShot = isBlockDamage = isDead = false;
    m_runtimeOption.Reset();
    m_casterAtk = FP::Zero;
  }
};

struct SkillImpactData {
  SkillImpactType m_ImpactType = SkillImpactType::NORMAL_HIT;
  int32_t m_shootId = 0;  // follow-up triggers pick the hits of their shoot id
};

// The skill or buff that dealt a hit.
struct SkillImpactSource {
  uint32_t m_skillId = 0;
  int32_t m_buffId = 0;
  void Clear() {
    m_skillId = 0;
    m_buffId = 0;
  }
};

}  // namespace BattleCore
