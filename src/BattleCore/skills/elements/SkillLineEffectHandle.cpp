/*
 * Hands the handle id and element data to the play's line effect callback, if the presentation has
 * set one.
 */
#include "BattleCore/skills/elements/SkillLineEffectHandle.h"

#include "BattleCore/skills/caster/SkillPlayData.h"

namespace BattleCore {

void SkillLineEffectHandle::OnInit() {
  const auto& callback = m_playData->VisualInterface.OnCreateLineEffectHandle;
  if (callback) GuardVisualCall(*this, "OnCreateLineEffectHandle", [&] { callback(m_handleGID, ElemData()); });
}

}  // namespace BattleCore
