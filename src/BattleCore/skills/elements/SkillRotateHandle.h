#pragma once

// Turns the caster during a skill: toward its locked target at a limited rate, or along a curve.

#include <memory>

#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/skills/caster/SkillElementHandle.h"
#include "BattleCore/skills/elements/BattleAnimationCurve.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

class SkillRotateHandle : public SkillTemplateHandle<SkillElemRotate> {
 public:
  using SkillTemplateHandle::SkillTemplateHandle;

  void CreateAimTargetRotate();
  void CreateCurveRotate(const SkillRotateCurveData& curveData);
  void StopRotate();
  void StepAimRotate();
  void StepCurveRotate();

 protected:
  void OnStart(SkillPlayData& play, SkillTriggleEvent eventType) override;
  void OnStop() override { StopRotate(); }
  void OnDestroy() override { StopRotate(); }

 private:
  std::unique_ptr<BattleAnimationCurve> m_cureve;
  FP m_durTime;
  FP m_startTime;
  FTimerSlot m_timer;
  TSVector m_startForward;
  FP m_maxRotateRad;  // radians per second; negative turns at once
};

}  // namespace BattleCore
