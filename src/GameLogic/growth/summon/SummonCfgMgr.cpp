/*
 * Answers lookups in the summon config tables. The constructor gives most tables a key function,
 * and the single-row getters build the same key from their arguments, so both sides must use the
 * same fields in the same order. The list getters scan a whole table and keep its order. Results
 * point at the tables' own rows and are not copies.
 */
#include "GameLogic/growth/summon/SummonCfgMgr.h"

#include "GameLogic/framework/config/ResBinUtil.h"

namespace LumoGame {

namespace {

// Has to match the key built in GetSummonLevelConfig: summon first, then level.
uint64_t LevelKey(const ResDef::SummonLevelConfig& row) { return ResBinUtil::Make64Key(row.SummonID, row.Level); }
// Three 32-bit parts do not fit into one 64-bit key, so this table and the skill table use string
// keys.
std::string AwakeKey(const ResDef::SummonAwakeConfig& row) {
  return ResBinUtil::MakeStringKey(row.SummonID, row.SummonAwakeType, row.Level);
}
std::string SkillKey(const ResDef::SummonSkillConfig& row) {
  return ResBinUtil::MakeStringKey(row.SummonID, row.SkillType, row.SkillLv);
}

}  // namespace

SummonCfgMgr::SummonCfgMgr() {
  m_summonBaseConfig.Init([](const ResDef::SummonBaseConfig& row) { return row.SummonID; });
  m_summonLevelConfig.Init(&LevelKey);
  m_summonAwakeConfig.Init(&AwakeKey);
  m_summonSkillConfig.Init(&SkillKey);
  m_summonStoveConfig.Init([](const ResDef::SummonStoveConfig& row) { return row.StoveLv; });
  // Has no key because its rows are found by value range and by position.
  m_stoveCollectConfig.Init();
  m_summonFightConfig.Init([](const ResDef::SummonFightConfig& row) { return row.Index; });
}

std::vector<const ResDef::SummonBaseConfig*> SummonCfgMgr::GetSummonBaseConfigList() {
  std::vector<const ResDef::SummonBaseConfig*> rows;
  // Called for its effect, with the result dropped, before RawList is read. The other list getters
  // keep the same order.
  m_summonBaseConfig.Data();
  for (const ResDef::SummonBaseConfig& row : m_summonBaseConfig.RawList()) rows.push_back(&row);
  return rows;
}

const ResDef::SummonLevelConfig* SummonCfgMgr::GetSummonLevelConfig(uint32_t summonId, uint32_t level) {
  return m_summonLevelConfig.Find(ResBinUtil::Make64Key(summonId, level));
}

const ResDef::SummonAwakeConfig* SummonCfgMgr::GetSummonAwakeConfig(uint32_t summonID, uint32_t awakeUpType,
                                                                    uint32_t awakeUpLevel) {
  return m_summonAwakeConfig.Find(ResBinUtil::MakeStringKey(summonID, awakeUpType, awakeUpLevel));
}

// Gives the rows of all awake types at one level. Level 0 is what the attribute window uses to
// list a summon's types.
std::vector<const ResDef::SummonAwakeConfig*> SummonCfgMgr::GetSummonAwakeAll(uint32_t summonID, uint32_t level) {
  std::vector<const ResDef::SummonAwakeConfig*> rows;
  m_summonAwakeConfig.Data();
  for (const ResDef::SummonAwakeConfig& row : m_summonAwakeConfig.RawList()) {
    if (row.SummonID == summonID && row.Level == level) rows.push_back(&row);
  }
  return rows;
}

const ResDef::SummonSkillConfig* SummonCfgMgr::GetSummonSkillConfig(uint32_t summonID, uint32_t skillType,
                                                                    uint32_t skillLv) {
  return m_summonSkillConfig.Find(ResBinUtil::MakeStringKey(summonID, skillType, skillLv));
}

// Unlike the overload with a skill type, this returns every type's row at the given level, or an
// empty list if there is none.
std::vector<const ResDef::SummonSkillConfig*> SummonCfgMgr::GetSummonSkillConfig(uint32_t summonID, uint32_t skillLv) {
  std::vector<const ResDef::SummonSkillConfig*> rows;
  m_summonSkillConfig.Data();
  for (const ResDef::SummonSkillConfig& row : m_summonSkillConfig.RawList()) {
    if (row.SummonID == summonID && row.SkillLv == skillLv) rows.push_back(&row);
  }
  return rows;
}

int32_t SummonCfgMgr::StoveCollectIndex(uint32_t fightVal) {
  std::span<const ResDef::StoveCollectConfig> rows = m_stoveCollectConfig.Data();
  for (size_t i = 0; i < rows.size(); ++i) {
    // The lower bound is included and the upper one is not: with bands 100 to 200 and 200 to 300,
    // a value of 200 falls into the second. The first match wins, and a value outside all bands
    // gives -1.
    if (rows[i].MinFightVal <= fightVal && fightVal < rows[i].MaxFightVal) return static_cast<int32_t>(i);
  }
  return -1;
}

const ResDef::StoveCollectConfig* SummonCfgMgr::GetStoveCollectConfig(uint32_t fightVal) {
  int32_t index = StoveCollectIndex(fightVal);
  return index < 0 ? nullptr : &m_stoveCollectConfig.Data()[index];
}

// Next means the following row of the table, so the rows must be in ascending order for it to be
// the next higher band. The last band has no next, and a value in no band gives null as well.
const ResDef::StoveCollectConfig* SummonCfgMgr::GetNextStoveCollectConfig(uint32_t fightVal) {
  int32_t index = StoveCollectIndex(fightVal);
  std::span<const ResDef::StoveCollectConfig> rows = m_stoveCollectConfig.Data();
  // The negative test must come first: -1 cast to size_t plus 1 wraps to 0 and would pass the size
  // check.
  if (index < 0 || static_cast<size_t>(index) + 1 >= rows.size()) return nullptr;
  return &rows[index + 1];
}

}  // namespace LumoGame
