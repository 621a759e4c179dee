/*
 * Answers lookups on two tables, the unlock rows and the skill bank rows, by walking them in
 * order. Single lookups return the first match or null, and the others return a map that is empty
 * when nothing matches. The results point at the tables' own rows, so they must not be used after
 * those rows are gone.
 */
#include "GameLogic/combat/skillmap/SkillMapConfigMgr.h"

namespace LumoGame {

SkillMapConfigMgr::SkillMapConfigMgr() {
  m_groupUnlock.Init([](const ResDef::GroupUnlockConfig& r) { return r.GroupSetID; });
  m_groupSkillBank.Init([](const ResDef::GroupSkillBankConfig& r) { return r.GroupID; });
}

const ResDef::GroupSkillBankConfig* SkillMapConfigMgr::GetGroupSkillBank(uint32_t groupId) {
  m_groupSkillBank.Data();
  for (const auto& row : m_groupSkillBank.RawList()) {
    if (row.GroupID == groupId) return &row;
  }
  return nullptr;
}

// Several groups can share a set; this gives only the first, while GroupAllSetIDGetGroupSkillBank
// collects them by group id.
const ResDef::GroupSkillBankConfig* SkillMapConfigMgr::GroupSetIDGetGroupSkillBank(uint32_t groupSetId) {
  m_groupSkillBank.Data();
  for (const auto& row : m_groupSkillBank.RawList()) {
    if (row.GroupSetID == groupSetId) return &row;
  }
  return nullptr;
}

SkillMapConfigMgr::GroupMap SkillMapConfigMgr::GroupAllSetIDGetGroupSkillBank(uint32_t groupSetId) {
  GroupMap groups;
  m_groupSkillBank.Data();
  for (const auto& row : m_groupSkillBank.RawList()) {
    if (row.GroupSetID == groupSetId) groups.TryAdd(row.GroupID, &row);
  }
  return groups;
}

const ResDef::GroupUnlockConfig* SkillMapConfigMgr::GroupSetIDGetGroupUnlock(uint32_t groupSetId) {
  m_groupUnlock.Data();
  for (const auto& row : m_groupUnlock.RawList()) {
    if (row.GroupSetID == groupSetId) return &row;
  }
  return nullptr;
}

SkillMapConfigMgr::SetMap SkillMapConfigMgr::GetWeaponGroupInfo(int32_t groupType) {
  SetMap sets;
  m_groupUnlock.Data();
  // Only the low byte of the type counts, on both sides: 258 becomes 2 and matches rows of type 2.
  const auto kind = static_cast<uint8_t>(groupType & 0xFF);
  for (const auto& row : m_groupUnlock.RawList()) {
    if (static_cast<uint8_t>(row.GroupType) == kind) sets.TryAdd(row.GroupSetID, &row);
  }
  return sets;
}

SkillMapConfigMgr::SetMap SkillMapConfigMgr::GetCustomGroupInfo() {
  SetMap sets;
  m_groupUnlock.Data();
  for (const auto& row : m_groupUnlock.RawList()) {
    // Any value other than 0 marks the set as customisable.
    if (row.IsCanCustom != 0) sets.TryAdd(row.GroupSetID, &row);
  }
  return sets;
}

}  // namespace LumoGame
