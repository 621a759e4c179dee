#pragma once

// Drives a shoot-point element of a skill timeline: makes its shoot point when it starts and, when the point's life
// is bound to the skill, ends it when the element stops.

#include <cstdint>

#include "BattleCore/skills/bullet/BulletMgr.h"
#include "BattleCore/skills/caster/SkillElementHandle.h"
#include "Support/Ref.h"

namespace BattleCore {

class ShootPointBullet;

class SkillShootPointHandle : public SkillShootBaseHandle<SkillElemShootPoint> {
 public:
  using SkillShootBaseHandle::SkillShootBaseHandle;

  CreateBulletBaseParam CreateBaseParam();
  ShootPointBullet* BindBullet() const { return m_bindBullet.Get(); }

 protected:
  void OnInit() override;
  void OnStart(SkillPlayData& play, SkillTriggleEvent eventType) override;
  void OnStop() override { ReleaseBullet(); }
  void OnDestroy() override { ReleaseBullet(); }

 private:
  void ReleaseBullet();

  lumo::Ref<ShootPointBullet> m_bindBullet;
  uint32_t m_bindBulletSeq = 0;
};

}  // namespace BattleCore
