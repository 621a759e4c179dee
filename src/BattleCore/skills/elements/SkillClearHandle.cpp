#include "BattleCore/skills/elements/SkillClearHandle.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/BattleContext.h"

namespace BattleCore {

void SkillClearComm::Init(BattleContext& context, std::shared_ptr<SkillElemClear> elemData) {
  m_context = &context;
  m_elemData = std::move(elemData);
}

void SkillClearComm::Trigger(ActorEntity* caster) {
  if (m_elemData && m_elemData->m_clearType == SkillElemClearType::ClearBullet) ClearBullet(caster);
}

void SkillClearComm::ClearBullet(ActorEntity* caster) {
  if (IsNoneActor(caster)) return;
  // TODO(bullets): BulletMgr.ClearFlyBulletBySide(caster side).
}

}  // namespace BattleCore
