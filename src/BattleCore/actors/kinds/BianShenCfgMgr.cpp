/*
 * Reads the parameter rows into a map at construction and gives each of the other three tables the
 * function that derives its key.
 */
#include "BattleCore/actors/kinds/BianShenCfgMgr.h"

namespace BattleCore {

BianShenCfgMgr::BianShenCfgMgr() {
  // A repeated id keeps its last value; a failed read leaves the map empty, so lookups give 0.
  if (auto rows = ResBinUtil::ReadResBin<BianShenParamConfig>())
    for (const auto& row : *rows) m_dictVal[row.BianShenFuncID] = row.FuncVal;
  m_bianShenSkillLvUpCfgDic.Init([](const BianShenSkillIDConfig& row) { return row.BianShenSkillID; });
  m_bianShenBaseCfgDic.Init([](const BianShenBaseConfig& row) { return row.BianShenType; });
  m_bianShenUpStarLvCfgDic.Init(
      [](const BianShenUpStarLvConfig& row) { return ResBinUtil::Make64Key(row.BianShenType, row.StarLv); });
}

FP BianShenCfgMgr::GetFloatParam(BianShenFuncID id) const {
  auto it = m_dictVal.find(static_cast<int32_t>(id));
  return it == m_dictVal.end() ? FP::Zero : it->second;
}

}  // namespace BattleCore
