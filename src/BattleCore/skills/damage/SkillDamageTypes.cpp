/*
 * Folds a damage total above the configured limit: with limit 1000, setting 1200 stores 200 and
 * raises RealTotalDamageCnt by one.
 */
#include "BattleCore/skills/damage/SkillDamageTypes.h"

#include "BattleCore/kernel/ParamConfigMgr.h"

namespace BattleCore {

void SkillDamageCache::SetRealTotalDamage(int32_t value) {
  const int32_t limit = ParamConfigMgr::Instance().GetIntParam(FuncIdDef::RecordMaxDamage);
  m_realTotalDamage = value;
  if (value > limit) {
    m_realTotalDamage = value - limit;
    ++RealTotalDamageCnt;
  }
}

}  // namespace BattleCore
