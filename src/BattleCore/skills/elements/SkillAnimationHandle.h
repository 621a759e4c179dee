#pragma once

// Sets and clears the caster's skill animation index. The main animation of an active skill also defines the
// skill's front phase: the play enters its back phase when this handle stops.

#include <cstdint>

#include "BattleCore/skills/caster/SkillElementHandle.h"

namespace BattleCore {

class SkillAnimationHandle : public SkillTemplateHandle<SkillElemAnimation> {
 public:
  static constexpr int32_t kPrepareAnimIndex = 100;

  using SkillTemplateHandle::SkillTemplateHandle;

  const SkillTriggleParam* GetStartTriggleParam() const override { return &m_startTriggleParam; }
  const SkillTriggleParam* GetStopTriggleParam() const override { return m_stopTriggle; }

 protected:
  void OnInit() override;
  void OnStart(SkillPlayData& play, SkillTriggleEvent eventType) override;
  void OnStop() override;

 private:
  bool DrivesAnimation() const;

  SkillTriggleParam m_startTriggleParam;
  SkillTriggleParam m_stopTriggleParma;
  const SkillTriggleParam* m_stopTriggle = &m_stopTriggleParma;
  int32_t m_animIndex = 0;
};

}  // namespace BattleCore
