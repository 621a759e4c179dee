#pragma once

// The skill services and components that the kernel makes or calls.

#include <cstdint>
#include <vector>

#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/damage/SkillDamageHelper.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;
class SkillRepeatTriggleParam;
class SkillShootTestParam;
struct ActorEntitySideFilter;
struct SkillShootTargetData;

// The battle's shot tests: which follow-ups a shot's targets reach, and the actors inside a shoot point's area.
class SkillShootUtil {
 public:
  explicit SkillShootUtil(BattleContext& context) : m_context(context) {}

  // A follow-up hears a target unless it was missed or killed and its trigger leaves those out.
  static bool CanTriggerTarget(const SkillRepeatTriggleParam& trigger, const SkillShootTargetData& target);
  // A kill follow-up may ask for a buff state on the killed actor.
  static bool CanTriggerKillTarget(const SkillRepeatTriggleParam& trigger, const ActorEntity* actor);
  // Moves the centre by the area's centre distance along the forward (the caller's centre too), then fills the
  // list with the actors of the sides inside the area, grown by 1 + gain (a sector's angle is not grown).
  void CheckShootPointTarget(TSVector& center, const TSVector& forward, const SkillShootTestParam& test,
                             const ActorEntitySideFilter& side, std::vector<ActorEntity*>& listResult, FP gain);

 private:
  BattleContext& m_context;
};

}  // namespace BattleCore
