/*
 * Passes the handle id and sound element to the presentation's creation callback, if set, through
 * GuardVisualCall.
 */
#include "BattleCore/skills/elements/SkillSoundHandle.h"

#include "BattleCore/skills/caster/SkillPlayData.h"

namespace BattleCore {

void SkillSoundHandle::OnInit() {
  const auto& callback = m_playData->VisualInterface.OnCreateSoundHandle;
  if (callback) GuardVisualCall(*this, "OnCreateSoundHandle", [&] { callback(m_handleGID, ElemData()); });
}

}  // namespace BattleCore
