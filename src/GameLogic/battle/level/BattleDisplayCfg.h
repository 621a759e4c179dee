#pragma once

// The game side's configuration stores of what battles show: skills and random skills, monsters and map items.
// Each table loads on its first lookup; the kernel keeps its own stores of the same names.

#include <cstdint>
#include <vector>

#include "GameLogic/config/ResTables.h"
#include "GameLogic/core/Singleton.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/Monster.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/Skill.h"

namespace LumoGame {

class SkillConfigMgr : public Singleton<SkillConfigMgr> {
 public:
  SkillConfigMgr();

  const ResDef::SkillBaseConfg* GetSkillBaseConfig(uint32_t skillID);
  const ResDef::SubSkillConfg* GetSubSkillConfig(uint32_t skillID);
  uint32_t GetSkillDispIdBySkillId(uint32_t skillId);
  uint32_t GetSkillIdByDispIdForEditor(uint32_t skillDispId);
  const std::vector<const ResDef::RandomSkillConfig*>* GetRandomSkillConfigById(uint32_t poolID);
  const ResDef::RandomSkillLibraryConfig* GetRandomSkillLibraryConfigById(uint32_t id, int32_t level);
  // The first row whose SkillID or BuffID is the id.
  const ResDef::RandomSkillLibraryConfig* GetRandomSkillLibraryConfigBySkill(int32_t skillid);
  // Type 1 matches SkillID, type 2 BuffID; other types find nothing.
  const ResDef::RandomSkillLibraryConfig* GetRandomSkillLibraryConfigBySkill(int32_t skillid, int32_t type);
  int32_t GetRandomSkillLibraryMaxLevel(uint32_t id);

 private:
  ResDictionary<uint32_t, ResDef::SkillBaseConfg> m_skillBase;
  ResDictionary<uint32_t, ResDef::SubSkillConfg> m_subSkill;
  ResDictionaryList<uint32_t, ResDef::RandomSkillConfig> m_randomSkill;
  ResDictionary2<uint32_t, int32_t, ResDef::RandomSkillLibraryConfig> m_library;
  ResDictionaryList<uint32_t, ResDef::RandomSkillLibraryConfig> m_libraryById;
};

class MonsterCfgMgr : public Singleton<MonsterCfgMgr> {
 public:
  MonsterCfgMgr();

  const ResDef::MapItemCfg* GetMapItemCfg(uint32_t itemID) { return m_mapItem.Find(itemID); }
  const ResDef::MonsterCfg* GetMonsterCfg(uint32_t monsterID) { return m_monster.Find(monsterID); }

 private:
  ResDictionary<uint32_t, ResDef::MapItemCfg> m_mapItem;
  ResDictionary<uint32_t, ResDef::MonsterCfg> m_monster;
};

}  // namespace LumoGame
