/*
 * The constructor copies the parameter table into a hash map, where a repeated id keeps its last
 * value, and lookups answer zero for an id it lacks.
 */
#include "BattleCore/kernel/ParamConfigMgr.h"

#include "BattleCore/kernel/ResBinUtil.h"
#include "GameProto/battle/FuncParam.h"

namespace BattleCore {

ParamConfigMgr::ParamConfigMgr() {
  auto rows = ResBinUtil::ReadResBin<FuncParamConfig>();
  if (!rows) return;
  for (const auto& row : *rows) m_dictVal[row.FuncID] = row.FuncVal;
}

FP ParamConfigMgr::GetFloatParam(int32_t paramId) const {
  auto it = m_dictVal.find(paramId);
  return it == m_dictVal.end() ? FP::Zero : it->second;
}

}  // namespace BattleCore
