#pragma once

// The battle's skill tables and the cache of authored skill display data.

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "BattleCore/kernel/FMemPool.h"
#include "BattleCore/kernel/ResBinUtil.h"
#include "BattleCore/skills/SkillDispData.h"
#include "GameProto/battle/Growth.h"
#include "GameProto/battle/RandomSkill.h"
#include "GameProto/battle/SkillConfig.h"

namespace BattleCore {

// A skill and its level, as the random-skill component lists an actor's learnt skills.
struct SkillData {
  SkillData(uint32_t skillId, int32_t level) : SkillId(skillId), Level(level) {}
  uint32_t SkillId;
  int32_t Level;
};

// One entry of a sub-skill manager's list.
struct SubSkillData {
  SubSkillData(uint32_t subSkillId, int32_t stackNum) : m_subSkillId(subSkillId), m_stackNum(stackNum) {}
  uint32_t m_subSkillId;
  int32_t m_stackNum;
};

// The attribute rows of one sub-skill, in strictly increasing stack count.
class SubSkillAttrData {
 public:
  // Appends a row above the last one; reports and drops a row that is not.
  void AddAttrItem(const SubSkillAttrConfig& row);
  // The last row whose stack count is at most stackNum, else the first row; null without rows.
  const SubSkillAttrConfig* FindMatchAttr(int32_t stackNum) const;

  std::vector<SubSkillAttrConfig> m_listAttr;
};

// One level of a random skill with the other skills it depends on (the entries that name one).
class RandmonSkillGruop {
 public:
  void Init(const RandomSkillLibraryConfig& row);

  const RandomSkillLibraryConfig* Library = nullptr;
  std::vector<RandomSkillDependEntry> DependSkills;
};

class SkillConfigMgr : public FSingleton<SkillConfigMgr> {
 public:
  SkillConfigMgr();

  const SkillBaseConfg* GetSkillBaseConfig(uint32_t skillId) { return m_dictSkillBaseConfig.TryGetValue(skillId); }
  const SubSkillConfg* GetSubSkillConfig(uint32_t skillId) { return m_dictSubSkillConfig.TryGetValue(skillId); }
  const SubSkillAttrConfig* GetSubSkillAttrConfig(uint32_t skillId, int32_t stackNum) const;
  const GCDConfig* GetSkillGCDCfg(uint32_t id) { return m_dictGCDCfgs.TryGetValue(id); }
  const WeaponSkillConfig* GetWeaponSkillConfig(uint32_t modelId) {
    return m_dictWeaponSkillConfig.TryGetValue(modelId);
  }
  const std::vector<const SkillEffectFuncConfg*>* GetSkillEffectFuncCfgs(uint32_t effectId) {
    return m_dictSkillEffectFuncCfg.TryGetValue(effectId);
  }
  // The skill of a treasure at a star, or 0 without a row.
  uint32_t GetSkillEffectId(uint32_t faBaoId, uint8_t faBaoStar) {
    const FaBaoNewUpStarConfig* row = m_dictFaBaoNewUpStarCfg.TryGetValue(faBaoId, faBaoStar);
    return row ? row->SkillID : 0;
  }
  // One level of a random skill, or null.
  const RandomSkillLibraryConfig* GetRandomSkillLibraryConfigById(uint32_t id, int32_t level) {
    return m_dictRandomSkillLibraryConfig.TryGetValue(id, level, true);
  }
  // Every level of a random skill, in file order, or null.
  const std::vector<const RandomSkillLibraryConfig*>* GetRandomSkillLibrarysById(uint32_t id) {
    return m_dictRandomSkillLibraryList.TryGetValue(id, true);
  }
  // The entries of a random-skill pool, in file order, or null.
  const std::vector<const RandomSkillConfig*>* GetRandomSkillCfgList(uint32_t poolId) {
    return m_dictRandomSkillCfgList.TryGetValue(poolId, true);
  }
  const GroupSkillBankConfig* GetSkillLibGroupConfig(uint32_t groupId) {
    return m_randomSkillLibGroups.TryGetValue(groupId, true);
  }

  // One group per random-skill level, by skill id in the order the ids first appear, then by level. Built on the
  // first request, so that the library is still read on its first look-up like every other table.
  const std::vector<RandmonSkillGruop>& RandomSkillGroups();

  // The row's display id, or 0 without a row.
  uint32_t GetSkillDispIdBySkillId(uint32_t skillId);
  // The base duration of the skill's main animation; 0 when there is none.
  FP GetSkillBaseDurTime(uint32_t skillId);

 private:
  void BuildSubSkillAttrIndex();
  void BuildRandomSkillGroups();

  ResDictionary<uint32_t, SkillBaseConfg> m_dictSkillBaseConfig;
  ResDictionary<uint32_t, SubSkillConfg> m_dictSubSkillConfig;
  ResDictionary<uint32_t, GCDConfig> m_dictGCDCfgs;
  ResDictionary<uint32_t, WeaponSkillConfig> m_dictWeaponSkillConfig;
  ResDictionaryList<uint32_t, SkillEffectFuncConfg> m_dictSkillEffectFuncCfg;
  ResDictionary2<uint32_t, uint8_t, FaBaoNewUpStarConfig> m_dictFaBaoNewUpStarCfg;
  ResDictionary2<uint32_t, int32_t, RandomSkillLibraryConfig> m_dictRandomSkillLibraryConfig;
  ResDictionaryList<uint32_t, RandomSkillLibraryConfig> m_dictRandomSkillLibraryList;
  ResDictionaryList<uint32_t, RandomSkillConfig> m_dictRandomSkillCfgList;
  ResDictionary<uint32_t, GroupSkillBankConfig> m_randomSkillLibGroups;
  std::unordered_map<uint32_t, SubSkillAttrData> m_dictSubAttrData;
  std::vector<RandmonSkillGruop> m_randmonSkillGruops;
  bool m_randomSkillGroupsBuilt = false;
};

// Display data by display id, loaded once through the battle host and shared, read-only, for the process.
class SkillDispConfigMgr : public FSingleton<SkillDispConfigMgr> {
 public:
  // The cached display, or a fresh load; null when the host has none (a later call tries again).
  std::shared_ptr<SkillDispData> GetSkillDispData(int32_t skillDispId);

 private:
  std::shared_ptr<SkillDispData> LoadSkillDispData(int32_t skillDispId);

  // A server in the process runs battles on its own threads, beside the client's.
  std::mutex m_mutex;
  std::unordered_map<int32_t, std::shared_ptr<SkillDispData>> m_allSkillDispData;
};

}  // namespace BattleCore
