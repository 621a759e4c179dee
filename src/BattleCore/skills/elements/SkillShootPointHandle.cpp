/*
 * Pairs a skill-bound shoot point with the sequence number it had at creation, so that stop and
 * destroy, which share ReleaseBullet, can name exactly that use of the bullet.
 */
#include "BattleCore/skills/elements/SkillShootPointHandle.h"

#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/bullet/ShootPointBullet.h"

namespace BattleCore {

void SkillShootPointHandle::OnInit() {
  m_bindBullet.Reset();
  m_bindBulletSeq = 0;
}

CreateBulletBaseParam SkillShootPointHandle::CreateBaseParam() {
  return Context().bulletMgr->CreateBaseParam(CasterActor(), m_skillId, m_damageAttr);
}

void SkillShootPointHandle::OnStart(SkillPlayData& play, SkillTriggleEvent eventType) {
  ShootPointBullet* bullet =
      Context().bulletMgr->CreateShootPointBullet(CreateBaseParam(), m_elemData, nullptr, nullptr, FP::One, FP::One);
  // Other life types leave the reference empty, so a later release does nothing to them.
  if (!bullet || m_elemData->m_shootPointLife->m_lifeType != SkillShootPointLifeType::LifeBindWithSkill) return;
  m_bindBullet = bullet;
  m_bindBulletSeq = bullet->m_sessSeq;
}

void SkillShootPointHandle::ReleaseBullet() {
  // The pooled point may serve another skill by now: the manager compares the sequence number.
  if (ShootPointBullet* bullet = m_bindBullet.Get(); bullet && CasterActor())
    Context().bulletMgr->DestroyBindShootPointBullet(bullet, m_bindBulletSeq);
  // Emptied after the first release, so a destroy that follows a stop finds nothing to end.
  m_bindBullet.Reset();
}

}  // namespace BattleCore
