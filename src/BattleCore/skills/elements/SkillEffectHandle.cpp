/*
 * Announces the new handle's id and element data through a guarded callback, or does nothing when
 * none is set.
 */
#include "BattleCore/skills/elements/SkillEffectHandle.h"

#include "BattleCore/skills/caster/SkillPlayData.h"

namespace BattleCore {

void SkillEffectHandle::OnInit() {
  const auto& callback = m_playData->VisualInterface.OnCreateEffectHandle;
  if (callback) GuardVisualCall(*this, "OnCreateEffectHandle", [&] { callback(m_handleGID, ElemData()); });
}

}  // namespace BattleCore
