#pragma once

// Drives a sound of the presentation; it changes nothing in the battle.

#include "BattleCore/skills/caster/SkillElementHandle.h"

namespace BattleCore {

class SkillSoundHandle : public SkillVisualProxyHandle<SkillElemSound> {
 public:
  using SkillVisualProxyHandle::SkillVisualProxyHandle;

 protected:
  // Tells the presentation that the handle exists.
  void OnInit() override;
};

}  // namespace BattleCore
