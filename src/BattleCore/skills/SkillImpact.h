#pragma once

// What one hit carries to its target: the damage record, the impact kind and its source. The skill code fills
// them; the actors' event bus hands them to the listeners of the hit.

#include <cstdint>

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

// Flags that the damage listeners set while one hit is processed.
struct DamageRuntimeOption {
  bool m_noDeathBlock = false;
  bool m_hitShield = false;
  void Reset() {
    m_noDeathBlock = false;
    m_hitShield = false;
  }
};

// One hit's result; a negative damage heals.
// TODO(skills): the critical, miss, block, magic and direction parts of the damage computation.
struct DamageInfo {
  int32_t damage = 0;
  bool isDead = false;
  DamageRuntimeOption m_runtimeOption;
};

struct SkillImpactData {
  SkillImpactType m_ImpactType = SkillImpactType::NORMAL_HIT;
};

// The skill or buff that dealt a hit.
struct SkillImpactSource {
  uint32_t m_skillId = 0;
  int32_t m_buffId = 0;
};

}  // namespace BattleCore
