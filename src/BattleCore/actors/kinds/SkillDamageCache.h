#pragma once

// A damage total of one skill or buff, kept below the battle's record unit: a total above it keeps the excess and
// counts one unit.

#include <cstdint>

#include "BattleCore/kernel/ParamConfigMgr.h"

namespace BattleCore {

class SkillDamageCache {
 public:
  explicit SkillDamageCache(int32_t skillId = 0) : SkillId(skillId) {}

  int32_t RealTotalDamage() const { return m_realTotalDamage; }
  void SetRealTotalDamage(int32_t value) {
    const int32_t unit = ParamConfigMgr::Instance().GetIntParam(FuncIdDef::RecordMaxDamage);
    m_realTotalDamage = value;
    if (value > unit) {
      m_realTotalDamage = value - unit;
      ++RealTotalDamageCnt;
    }
  }
  void AddDamage(int32_t damage) { SetRealTotalDamage(m_realTotalDamage + damage); }

  int32_t SkillId = 0;
  int32_t Level = 0;
  int32_t RealTotalDamageCnt = 0;

 private:
  int32_t m_realTotalDamage = 0;
};

}  // namespace BattleCore
