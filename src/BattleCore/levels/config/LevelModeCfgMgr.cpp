/*
 * Serves the tables of three level modes. Two managers copy their parameter tables into maps of FP
 * values when constructed and answer from those maps through one shared lookup; the other tables
 * are keyed dictionaries that hand out rows or single fields.
 */
#include "BattleCore/levels/config/LevelModeCfgMgr.h"

namespace BattleCore {

namespace {

// A parameter table read whole: a later row of the same id replaces an earlier one.
template <class Row, class Value>
std::map<uint32_t, FP> ReadParams(Value value) {
  std::map<uint32_t, FP> params;
  // When the table can't be read the map stays empty, so every later parameter lookup gives zero.
  if (auto rows = ResBinUtil::ReadResBin<Row>())
    for (const Row& row : *rows) params[row.FuncID] = value(row);
  return params;
}

// An absent id and a stored zero look the same to the caller. Searching with find also keeps the
// map unchanged, where operator[] would insert an entry.
FP Find(const std::map<uint32_t, FP>& params, int32_t id) {
  auto it = params.find(static_cast<uint32_t>(id));
  return it == params.end() ? FP::Zero : it->second;
}

}  // namespace

WuGuanZhengBaCfgMgr::WuGuanZhengBaCfgMgr() {
  m_params = ReadParams<WuGuanParamConfig>(
      [](const WuGuanParamConfig& row) { return FP(static_cast<int64_t>(row.FuncParam)); });
  m_randomSkills.Init([](const WuGuanRandomSkillConfig& row) { return row.SkillID; });
  m_units.Init([](const WuGuanUnitConfig& row) { return row.UnitID; });
  m_slotWeights.Init([](const WuGuanDefenceSlotWaveWeightConfig& row) { return row.UnitType; });
}

FP WuGuanZhengBaCfgMgr::GetFloatParam(int32_t paramID) const { return Find(m_params, paramID); }

uint32_t WuGuanZhengBaCfgMgr::GetUnitWaveID(uint32_t unitId) {
  const WuGuanUnitConfig* row = m_units.TryGetValue(unitId);
  return row ? row->WaveID : 0;
}

uint32_t WuGuanZhengBaCfgMgr::GetDefenceSlotWaveWeight(int32_t unitType, int32_t wave) {
  const auto* row = m_slotWeights.TryGetValue(unitType);
  // The wave is a zero-based index. With three weights, waves 0 to 2 return theirs, while -1 and 3
  // return 0, as does an unknown unit type. The size is cast to signed so that both sides of the
  // comparison are signed.
  if (!row || wave < 0 || wave >= static_cast<int32_t>(row->WaveWeightList.size())) return 0;
  return row->WaveWeightList[wave];
}

MysticalGrottoCfgMgr::MysticalGrottoCfgMgr() {
  m_tiers.Init([](const MysticalGrottoTierHpRatioConfig& row) { return row.Tier; });
  m_fightRatios.Init([](const MysticalGrottoFightRatioConfig& row) { return row.ID; });
}

GodTreeConfigMgr::GodTreeConfigMgr() {
  m_params = ReadParams<GodTreeParamConfig>([](const GodTreeParamConfig& row) { return row.FuncParam; });
  m_library.Init([](const GodTreeShenJiLibraryConfig& row) { return row.BuildCost; });
  // Building and level together form the key, so each level of a building has its own row.
  m_develop.Init([](const GodTreeBuildDevelopConfig& row) { return row.BuildID; },
                 [](const GodTreeBuildDevelopConfig& row) { return row.BuildLevel; });
  m_plans.Init([](const GodTreePositionPlanConfig& row) { return row.PlanID; });
}

FP GodTreeConfigMgr::GetFloatParam(int32_t paramID) const { return Find(m_params, paramID); }

}  // namespace BattleCore
