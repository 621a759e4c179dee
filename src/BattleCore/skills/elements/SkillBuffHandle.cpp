/*
 * Resolves a buff id from the element or from the skill's config row, then hands it to the damage
 * helper for the caster, its owner or both. The id comes first: 0 ends the start before any buff
 * is added. The caster stays the second actor argument of AddBuff even when the owner receives the
 * buff.
 */
#include "BattleCore/skills/elements/SkillBuffHandle.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/damage/SkillDamageHelper.h"

namespace BattleCore {

int32_t SkillBuffHandle::GetBuffId() const {
  const SkillElemBuff& elem = ElemData();
  switch (elem.m_buffIdSourceType) {
    case SKillBuffIdSourceType::SpecBuffId:
      return elem.m_buffId;
    case SKillBuffIdSourceType::FromSkillConfig: {
      const SkillBaseConfg* row = SkillConfigMgr::Instance().GetSkillBaseConfig(m_skillId);
      // A missing row or an index outside BuffID gives 0. With two ids in the row, indexes 0 and 1
      // are valid and 2 is rejected.
      if (!row || elem.m_buffIndex < 0 || elem.m_buffIndex >= static_cast<int32_t>(row->BuffID.size())) return 0;
      return row->BuffID[static_cast<size_t>(elem.m_buffIndex)];
    }
  }
  return 0;
}

void SkillBuffHandle::OnStart(SkillPlayData& play, SkillTriggleEvent eventType) {
  const int32_t buffId = GetBuffId();
  ActorEntity* caster = CasterActor();
  if (buffId == 0 || !caster) return;
  SkillDamageHelper& helper = *Context().damageHelper;
  ActorEntity* owner = caster->GetOwnerEntity();
  switch (ElemData().m_objectType) {
    case SkillBufferObjetType::SKILL_BUFF_OBJECT_CASTER:
      helper.AddBuff(caster, caster, buffId, m_skillId, 0);
      break;
    case SkillBufferObjetType::SKILL_BUFF_OBJECT_CASTER_OWNER:
      if (!IsNoneActor(owner)) helper.AddBuff(owner, caster, buffId, m_skillId, 0);
      break;
    case SkillBufferObjetType::SKILL_BUFF_OBJECT_CASTER_AND_OWNER:
      helper.AddBuff(caster, caster, buffId, m_skillId, 0);
      // The Equals test keeps a caster that is its own owner from getting the buff twice.
      if (!IsNoneActor(owner) && !caster->Equals(owner)) helper.AddBuff(owner, caster, buffId, m_skillId, 0);
      break;
    default:
      break;
  }
}

}  // namespace BattleCore
