/*
 * Sets the key functions of the skill and monster stores and answers lookups over them. The random
 * skill library is kept in two stores: m_library finds one row by id and level, while
 * m_libraryById gives the rows that share an id and the raw list for scans. Failed lookups give
 * null or 0, except the editor's reverse lookup.
 */
#include "GameLogic/battle/level/BattleDisplayCfg.h"

namespace LumoGame {

SkillConfigMgr::SkillConfigMgr() {
  m_skillBase.Init([](const ResDef::SkillBaseConfg& row) { return row.SkillID; });
  m_subSkill.Init([](const ResDef::SubSkillConfg& row) { return row.SkillID; });
  m_randomSkill.Init([](const ResDef::RandomSkillConfig& row) { return row.RandomSkiilPoolID; });
  m_library.Init([](const ResDef::RandomSkillLibraryConfig& row) { return row.ID; },
                 [](const ResDef::RandomSkillLibraryConfig& row) { return row.Level; });
  m_libraryById.Init([](const ResDef::RandomSkillLibraryConfig& row) { return row.ID; });
}

const ResDef::SkillBaseConfg* SkillConfigMgr::GetSkillBaseConfig(uint32_t skillID) { return m_skillBase.Find(skillID); }

const ResDef::SubSkillConfg* SkillConfigMgr::GetSubSkillConfig(uint32_t skillID) { return m_subSkill.Find(skillID); }

uint32_t SkillConfigMgr::GetSkillDispIdBySkillId(uint32_t skillId) {
  const auto* row = GetSkillBaseConfig(skillId);
  // A result of 0 can mean that the skill has no row.
  return row ? row->SkillDispID : 0;
}

uint32_t SkillConfigMgr::GetSkillIdByDispIdForEditor(uint32_t skillDispId) {
  for (const auto& [id, row] : m_skillBase.Data()) {
    // Walks the whole store and stops at the first match, so when several skills share a display
    // id only one is returned. Without a match the display id itself comes back.
    if (row->SkillDispID == skillDispId) return row->SkillID;
  }
  return skillDispId;
}

const std::vector<const ResDef::RandomSkillConfig*>* SkillConfigMgr::GetRandomSkillConfigById(uint32_t poolID) {
  return m_randomSkill.Find(poolID);
}

const ResDef::RandomSkillLibraryConfig* SkillConfigMgr::GetRandomSkillLibraryConfigById(uint32_t id, int32_t level) {
  return m_library.Find(id, level);
}

const ResDef::RandomSkillLibraryConfig* SkillConfigMgr::GetRandomSkillLibraryConfigBySkill(int32_t skillid) {
  for (const auto& row : m_libraryById.RawList()) {
    // If an earlier row has BuffID 5 and a later one SkillID 5, a search for 5 returns the earlier
    // row, whereas the overload with type 1 returns the later one.
    if (row.SkillID == skillid || row.BuffID == skillid) return &row;
  }
  return nullptr;
}

const ResDef::RandomSkillLibraryConfig* SkillConfigMgr::GetRandomSkillLibraryConfigBySkill(int32_t skillid,
                                                                                           int32_t type) {
  if (type != 1 && type != 2) return nullptr;
  for (const auto& row : m_libraryById.RawList()) {
    if ((type == 1 ? row.SkillID : row.BuffID) == skillid) return &row;
  }
  return nullptr;
}

int32_t SkillConfigMgr::GetRandomSkillLibraryMaxLevel(uint32_t id) {
  const auto* rows = m_libraryById.Find(id);
  if (!rows) return 0;
  for (const auto* row : *rows) {
    // The first row flagged as maximum decides. A super weapon's row does not count as an ordinary
    // level: Level 6 gives 5 with IsSuperWeapon set to 1, and 6 otherwise.
    if (row->IsMaxLevel == 1) return row->IsSuperWeapon == 1 ? row->Level - 1 : row->Level;
  }
  return 0;
}

MonsterCfgMgr::MonsterCfgMgr() {
  m_mapItem.Init([](const ResDef::MapItemCfg& row) { return row.ItemID; });
  m_monster.Init([](const ResDef::MonsterCfg& row) { return row.MonsterID; });
}

}  // namespace LumoGame
