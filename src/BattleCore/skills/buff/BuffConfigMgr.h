#pragma once

// The battle's buff rows, read once from their table files: each buff with its stack levels, the permissions
// each buff state takes away, and the skill-attribute bonus groups.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "BattleCore/kernel/FMemPool.h"
#include "BattleCore/kernel/ResBinUtil.h"
#include "GameProto/battle/Buff.h"

namespace BattleCore {

inline constexpr int32_t kBuffStateCount = 20;

// One buff as the kernel uses it: its base row and its level rows for stacks 1, 2, 3 ... without a gap.
struct BuffConfigClient {
  const BuffConfig* buffConfig = nullptr;
  std::vector<const BuffAttrConfig*> listAttrConfig;

  // The row of the highest level not above the stack count; the first row when none is; none without rows.
  const BuffAttrConfig* FindAttr(int32_t stackNum) const;
};

class BuffConfigMgr : public FSingleton<BuffConfigMgr> {
 public:
  BuffConfigMgr();

  const BuffConfigClient* GetBuffConfig(int32_t buffID) const;
  const BuffStateForbidRule* GetBuffForbidRule(int32_t buffStateId) const;
  const std::vector<const BuffFuncSkillAttrConfig*>* GetBuffFuncSkillAttrCfg(uint32_t id);

 private:
  void LoadForbidRules();
  void LoadBuffs();

  std::unordered_map<int32_t, BuffConfigClient> m_dictBuffConfig;
  ResDictionary<uint64_t, BuffAttrConfig> m_allBuffAttrConfig;
  std::array<std::optional<BuffStateForbidRule>, kBuffStateCount> m_forbitRule;
  ResDictionaryList<uint32_t, BuffFuncSkillAttrConfig> m_dictBuffFuncSkillAttrCfgs;
  std::vector<BuffConfig> m_buffRows;
};

}  // namespace BattleCore
