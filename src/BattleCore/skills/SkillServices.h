#pragma once

// The skill services and components that the kernel makes or calls.

#include <cstdint>

#include "BattleCore/skills/damage/SkillDamageHelper.h"

namespace BattleCore {

class BattleContext;

// TODO(skills): shooting and target picks.
class SkillShootUtil {
 public:
  explicit SkillShootUtil(BattleContext& context) : m_context(context) {}

 private:
  BattleContext& m_context;
};

// An actor's skill casting.
class SkillCaster {
 public:
  // TODO(skills): play a skill with cost and cool-down checks.
  void PlaySkill(uint32_t skillId, bool forceCaster, bool checkCd, bool isZhaoShi) {}
};

}  // namespace BattleCore
