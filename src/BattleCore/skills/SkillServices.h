#pragma once

// The skill services and components that the kernel makes or calls.

#include <cstdint>

#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/damage/SkillDamageHelper.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;
class SkillRepeatTriggleParam;
struct SkillShootTargetData;

// TODO(bullets): shooting and target picks.
class SkillShootUtil {
 public:
  explicit SkillShootUtil(BattleContext& context) : m_context(context) {}

  // A follow-up hears a target unless it was missed or killed and its trigger leaves those out.
  static bool CanTriggerTarget(const SkillRepeatTriggleParam& trigger, const SkillShootTargetData& target);
  // A kill follow-up may ask for a buff state on the killed actor.
  static bool CanTriggerKillTarget(const SkillRepeatTriggleParam& trigger, const ActorEntity* actor);

 private:
  BattleContext& m_context;
};

}  // namespace BattleCore
