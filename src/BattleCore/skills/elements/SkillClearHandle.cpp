/*
 * Passes the caster's side to the bullet manager when the element asks for bullets to be cleared.
 * Init must come before ClearBullet, because Context() dereferences the pointer stored there.
 */
#include "BattleCore/skills/elements/SkillClearHandle.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/bullet/BulletMgr.h"

namespace BattleCore {

void SkillClearComm::Init(BattleContext& context, std::shared_ptr<SkillElemClear> elemData) {
  m_context = &context;
  m_elemData = std::move(elemData);
}

void SkillClearComm::Trigger(ActorEntity* caster) {
  // Other clear types and a missing element do nothing.
  if (m_elemData && m_elemData->m_clearType == SkillElemClearType::ClearBullet) ClearBullet(caster);
}

void SkillClearComm::ClearBullet(ActorEntity* caster) {
  if (IsNoneActor(caster) || !Context().bulletMgr) return;
  Context().bulletMgr->ClearFlyBulletBySide(caster->Side());
}

}  // namespace BattleCore
