#pragma once

// Applies a buff to the caster or its owner when it starts; targets get buffs only through follow-ups.

#include <cstdint>

#include "BattleCore/skills/caster/SkillElementHandle.h"

namespace BattleCore {

class SkillBuffHandle : public SkillTemplateHandle<SkillElemBuff> {
 public:
  using SkillTemplateHandle::SkillTemplateHandle;

  // 0 when there is no buff to add.
  int32_t GetBuffId() const;

 protected:
  void OnStart(SkillPlayData& play, SkillTriggleEvent eventType) override;
};

}  // namespace BattleCore
