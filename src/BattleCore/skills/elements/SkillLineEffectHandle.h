#pragma once

// Drives a line effect of the presentation; it changes nothing in the battle.

#include "BattleCore/skills/caster/SkillElementHandle.h"

namespace BattleCore {

class SkillLineEffectHandle : public SkillVisualProxyHandle<SkillElemLineEffect> {
 public:
  using SkillVisualProxyHandle::SkillVisualProxyHandle;

 protected:
  // Tells the presentation that the handle exists.
  void OnInit() override;
};

}  // namespace BattleCore
