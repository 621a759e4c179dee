/*
 * Indexes the skill config tables by key and answers lookups on them: sub-skill attributes by
 * stack count, random skill groups and the base duration of a skill. The constructor sets up the
 * indexes and reads the sub-skill attributes at once, while random groups are built on first
 * request. Durations also need display data, which SkillDispConfigMgr loads through the battle
 * driver and caches by id.
 */
#include "BattleCore/skills/SkillConfigMgr.h"

#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/IBattleCoreDriver.h"
#include "Support/Format.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

// Keeps StackNum strictly rising, which FindMatchAttr relies on. A row that is equal to or below
// the last one is reported and dropped: 1, 3, 2 keeps 1 and 3.
void SubSkillAttrData::AddAttrItem(const SubSkillAttrConfig& row) {
  if (m_listAttr.empty() || row.StackNum > m_listAttr.back().StackNum) {
    m_listAttr.push_back(row);
    return;
  }
  BLogger::EditorFatal("invalid sub skill attr config, 重复SubSkillId[{0}] 叠加次数[{1}]", row.SkillID, row.StackNum);
}

// Scans from the back for the highest StackNum not above the request. With rows 1, 3 and 5, a
// stack of 4 gets row 3 and 9 gets row 5; 0 is below them all and gets row 1.
const SubSkillAttrConfig* SubSkillAttrData::FindMatchAttr(int32_t stackNum) const {
  if (m_listAttr.empty()) return nullptr;
  for (auto it = m_listAttr.rbegin(); it != m_listAttr.rend(); ++it) {
    if (it->StackNum <= stackNum) return &*it;
  }
  return &m_listAttr.front();
}

SkillConfigMgr::SkillConfigMgr() {
  m_dictSkillBaseConfig.Init([](const SkillBaseConfg& r) { return r.SkillID; });
  m_dictSubSkillConfig.Init([](const SubSkillConfg& r) { return r.SkillID; });
  m_dictGCDCfgs.Init([](const GCDConfig& r) { return r.ID; });
  m_dictWeaponSkillConfig.Init([](const WeaponSkillConfig& r) { return r.ModelID; });
  m_dictSkillEffectFuncCfg.Init([](const SkillEffectFuncConfg& r) { return r.EffectID; });
  m_dictFaBaoNewUpStarCfg.Init([](const FaBaoNewUpStarConfig& r) { return r.FaBaoID; },
                               [](const FaBaoNewUpStarConfig& r) { return r.Star; });
  // The same rows are indexed twice: here by id and level for one row, and below by id alone for
  // the whole list.
  m_dictRandomSkillLibraryConfig.Init([](const RandomSkillLibraryConfig& r) { return r.ID; },
                                      [](const RandomSkillLibraryConfig& r) { return r.Level; });
  m_dictRandomSkillLibraryList.Init([](const RandomSkillLibraryConfig& r) { return r.ID; });
  m_dictRandomSkillCfgList.Init([](const RandomSkillConfig& r) { return r.RandomSkiilPoolID; });
  m_randomSkillLibGroups.Init([](const GroupSkillBankConfig& r) { return r.GroupID; });
  BuildSubSkillAttrIndex();
}

void RandmonSkillGruop::Init(const RandomSkillLibraryConfig& row) {
  // Points at the caller's row without copying it, so the row must outlive the group.
  Library = &row;
  DependSkills.clear();
  for (const RandomSkillDependEntry& entry : row.DependSkills) {
    if (entry.ID != 0) DependSkills.push_back(entry);
  }
}

const std::vector<RandmonSkillGruop>& SkillConfigMgr::RandomSkillGroups() {
  if (!m_randomSkillGroupsBuilt) BuildRandomSkillGroups();
  return m_randmonSkillGruops;
}

// Appends without clearing, so a second run would double the groups. The flag prevents that, and
// also stops an empty table from being rebuilt on each request.
void SkillConfigMgr::BuildRandomSkillGroups() {
  m_randomSkillGroupsBuilt = true;
  for (const auto& [id, rows] : m_dictRandomSkillLibraryList.Data()) {
    for (const RandomSkillLibraryConfig* row : rows) m_randmonSkillGruops.emplace_back().Init(*row);
  }
}

// If the read fails the index stays empty and GetSubSkillAttrConfig returns null for every id.
void SkillConfigMgr::BuildSubSkillAttrIndex() {
  auto rows = ResBinUtil::ReadResBin<SubSkillAttrConfig>();
  if (!rows) {
    BLogger::EditorFatal("subskill attr config failed");
    return;
  }
  for (const auto& row : *rows) m_dictSubAttrData[row.SkillID].AddAttrItem(row);
}

const SubSkillAttrConfig* SkillConfigMgr::GetSubSkillAttrConfig(uint32_t skillId, int32_t stackNum) const {
  auto it = m_dictSubAttrData.find(skillId);
  return it == m_dictSubAttrData.end() ? nullptr : it->second.FindMatchAttr(stackNum);
}

uint32_t SkillConfigMgr::GetSkillDispIdBySkillId(uint32_t skillId) {
  const auto* row = GetSkillBaseConfig(skillId);
  return row ? row->SkillDispID : 0;
}

namespace {

FP AnimationDuration(const SkillElemAnimation& anim) {
  return anim.m_animatorTime ? anim.m_animatorTime->m_durTime : FP(0);
}

}  // namespace

// A lone animation counts even if it is a prepare one. Among several, the first that is not
// prepare decides: prepare 0.5, then 1.2, then 0.8 gives 1.2. All prepare gives 0.
FP SkillConfigMgr::GetSkillBaseDurTime(uint32_t skillId) {
  const auto* row = GetSkillBaseConfig(skillId);
  if (row == nullptr || static_cast<int32_t>(row->SkillDispID) <= 0) return 0;
  auto disp = SkillDispConfigMgr::Instance().GetSkillDispData(static_cast<int32_t>(row->SkillDispID));
  if (disp == nullptr || disp->m_allElemAnimation.empty()) return 0;
  const auto& anims = disp->m_allElemAnimation;
  if (anims.size() == 1) return AnimationDuration(*anims[0]);
  for (const auto& anim : anims) {
    if (!anim->m_prepareAnim) return AnimationDuration(*anim);
  }
  return 0;
}

// The lock is held during the load, so two threads asking for one id load it once. Failures are
// not cached and are tried again next time. Callers share the returned object, so a change to it
// reaches all of them.
std::shared_ptr<SkillDispData> SkillDispConfigMgr::GetSkillDispData(int32_t skillDispId) {
  std::lock_guard lock(m_mutex);
  auto it = m_allSkillDispData.find(skillDispId);
  if (it != m_allSkillDispData.end()) return it->second;
  auto data = LoadSkillDispData(skillDispId);
  if (data != nullptr) m_allSkillDispData.emplace(skillDispId, data);
  return data;
}

// Id 12 becomes "SkillDisp/12". Without a driver the result is null, which the caller does not
// cache, so a later call can still succeed.
std::shared_ptr<SkillDispData> SkillDispConfigMgr::LoadSkillDispData(int32_t skillDispId) {
  IBattleCoreDriver* driver = BattleContext::Driver();
  if (driver == nullptr) return nullptr;
  return driver->LoadSkillDispData(lumo::Format("SkillDisp/{0}", skillDispId));
}

}  // namespace BattleCore
