#pragma once

// The skill catalogue's tables: the group sets with their kind and unlocking, and the groups of three skills.
// Every lookup walks the rows in table order, so the first row of a set is the one the catalogue shows.

#include <cstdint>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/SkillGroup.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

class SkillMapConfigMgr : public Singleton<SkillMapConfigMgr> {
 public:
  using GroupMap = lumo::OrderedMap<uint32_t, const ResDef::GroupSkillBankConfig*>;
  using SetMap = lumo::OrderedMap<uint32_t, const ResDef::GroupUnlockConfig*>;

  SkillMapConfigMgr();

  const ResDef::GroupSkillBankConfig* GetGroupSkillBank(uint32_t groupId);
  const ResDef::GroupSkillBankConfig* GroupSetIDGetGroupSkillBank(uint32_t groupSetId);
  GroupMap GroupAllSetIDGetGroupSkillBank(uint32_t groupSetId);
  const ResDef::GroupUnlockConfig* GroupSetIDGetGroupUnlock(uint32_t groupSetId);
  // The sets of one kind (weapon or base), by the low byte of the kind.
  SetMap GetWeaponGroupInfo(int32_t groupType);
  SetMap GetCustomGroupInfo();

 private:
  ResDictionary<uint32_t, ResDef::GroupUnlockConfig> m_groupUnlock;
  ResDictionary<uint32_t, ResDef::GroupSkillBankConfig> m_groupSkillBank;
};

}  // namespace LumoGame
