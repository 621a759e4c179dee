/*
 * Gives the transformation code its settings through one shared manager: single numbers from a
 * map, and rows from three dictionaries. A row lookup can return null, so callers test the
 * pointer; a missing number reads as 0 instead.
 */
#pragma once

// The battle's transformation tables: parameters, forms, form skills and star bonuses.

#include <cstdint>
#include <unordered_map>

#include "BattleCore/kernel/FMemPool.h"
#include "BattleCore/kernel/ResBinUtil.h"
#include "FixedMath/FP.h"
#include "GameProto/battle/BianShen.h"

namespace BattleCore {

// The values are the ids of the parameter rows, so they must agree with the table.
enum class BianShenFuncID : int32_t { FightBianShenCnt = 1, BianShenUnDeadBuffID = 2 };

// Compared with the trigger byte of a skill row; rows holding 0 are skipped when skills are
// attached.
enum class BianShenSkillTriggerType : uint8_t {
  InvalidTrigger = 0,
  FightingTrigger = 1,
  ActiveTrigger = 2,
  BianShenEndTrigger = 3,
  BianShenStartTrigger = 4,
  BianShenDuringTrigger = 5,
};

class BianShenCfgMgr : public FSingleton<BianShenCfgMgr> {
 public:
  BianShenCfgMgr();

  // 0 when absent.
  FP GetFloatParam(BianShenFuncID id) const;
  int32_t GetIntParam(BianShenFuncID id) const { return GetFloatParam(id).AsInt(); }
  const BianShenBaseConfig* GetBianShenBaseConfig(uint32_t type) { return m_bianShenBaseCfgDic.TryGetValue(type); }
  const BianShenSkillIDConfig* GetBianShenSkillIDConfig(uint32_t bianShenSkillId) {
    return m_bianShenSkillLvUpCfgDic.TryGetValue(bianShenSkillId);
  }
  // The form and star must both match a row; there is no fallback to a lower star.
  const BianShenUpStarLvConfig* GetBianShenUpStarLvConfig(uint32_t type, uint32_t starLv) {
    return m_bianShenUpStarLvCfgDic.TryGetValue(ResBinUtil::Make64Key(type, starLv));
  }

 private:
  std::unordered_map<int32_t, FP> m_dictVal;
  ResDictionary<uint32_t, BianShenSkillIDConfig> m_bianShenSkillLvUpCfgDic;
  ResDictionary<uint32_t, BianShenBaseConfig> m_bianShenBaseCfgDic;
  ResDictionary<uint64_t, BianShenUpStarLvConfig> m_bianShenUpStarLvCfgDic;
};

}  // namespace BattleCore
