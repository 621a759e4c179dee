/*
 * Decides whether an actor may be hit at a given time by searching a list of pooled records,
 * adding one for an actor not yet listed, and hands the records back to the pool at the end.
 */
#include "BattleCore/skills/bullet/SkillShootPointNumLimit.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/BattleContext.h"

namespace BattleCore {

std::unique_ptr<SkillShootPointNumRecord> SkillShootPointNumRecordPool::Alloc(BattleContext& context) {
  return context.Pools().Pool<SkillShootPointNumRecord>().Alloc();
}

void SkillShootPointNumRecordPool::Free(BattleContext& context, std::unique_ptr<SkillShootPointNumRecord> record) {
  context.Pools().Pool<SkillShootPointNumRecord>().Free(std::move(record));
}

void SkillShootPointNumRecordPool::Clear(BattleContext& context) {
  context.Pools().Pool<SkillShootPointNumRecord>().ClearPool();
}

bool SkillShootPointNumLimit::CheckHitRecord(FP now, ActorEntity* actor) {
  // The walk ends at the first match, so records of destroyed actors behind it stay until a later
  // search passes them.
  for (size_t i = 0; i < m_listRecord.size();) {
    SkillShootPointNumRecord& record = *m_listRecord[i];
    if (ActorEquals(record.m_actor.Get(), actor)) {
      // With an interval of 0.5, a hit at 2.0 books 2.5: a check at 2.4 fails and leaves the
      // booking unchanged, one at 2.5 passes and books 3.0.
      if (record.m_nextCanHitTime > now) return false;
      record.m_nextCanHitTime = m_hitDurTime + now;
      return true;
    }
    if (IsNoneActor(record.m_actor.Get())) {
      // Records of actors found destroyed go back to the pool on the way.
      SkillShootPointNumRecordPool::Free(*m_context, std::move(m_listRecord[i]));
      m_listRecord.erase(m_listRecord.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
  auto record = SkillShootPointNumRecordPool::Alloc(*m_context);
  record->m_actor = actor;
  record->m_nextCanHitTime = m_hitDurTime + now;
  m_listRecord.push_back(std::move(record));
  return true;
}

void SkillShootPointNumLimit::Destroy() {
  if (m_context)
    for (auto& record : m_listRecord) SkillShootPointNumRecordPool::Free(*m_context, std::move(record));
  m_listRecord.clear();
}

}  // namespace BattleCore
