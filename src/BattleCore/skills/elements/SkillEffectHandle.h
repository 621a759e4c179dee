#pragma once

// Drives an effect of the presentation; it changes nothing in the battle.

#include "BattleCore/skills/caster/SkillElementHandle.h"

namespace BattleCore {

class SkillEffectHandle : public SkillVisualProxyHandle<SkillElemEffect> {
 public:
  using SkillVisualProxyHandle::SkillVisualProxyHandle;

 protected:
  // Tells the presentation that the handle exists.
  void OnInit() override;
};

}  // namespace BattleCore
