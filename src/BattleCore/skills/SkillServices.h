#pragma once

// The skill services and components that the kernel makes or calls.

#include <cstdint>

#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/damage/SkillDamageHelper.h"

namespace BattleCore {

class BattleContext;

// TODO(bullets): shooting and target picks.
class SkillShootUtil {
 public:
  explicit SkillShootUtil(BattleContext& context) : m_context(context) {}

 private:
  BattleContext& m_context;
};

}  // namespace BattleCore
