/*
 * Keeps a stacked list of sub-skills and builds from it a separate display copy for the main
 * skill. List changes reach that copy only when ApplyAllSubSkill clones the shared display, merges
 * the sub-skills in list order and has the caster reload. TryGetMainDispData hands the result out.
 */
#include "BattleCore/skills/SubSkillMgr.h"

#include <algorithm>

#include "BattleCore/skills/SkillDispMerge.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

void SubSkillMgr::SetMainSkillId(uint32_t mainSkillId, const std::string& mainBulletPath,
                                 const std::string& mainHitPath) {
  m_mainSkillId = mainSkillId;
  m_mainBulletPath = mainBulletPath;
  m_mainHitPath = mainHitPath;
  m_mainSkillDispId = static_cast<int32_t>(SkillConfigMgr::Instance().GetSkillDispIdBySkillId(mainSkillId));
  m_mainSkillDisp = nullptr;
  ApplyAllSubSkill();
}

void SubSkillMgr::AddSubSkillId(uint32_t subSkillId) {
  auto entry = std::find_if(m_subSkillList.begin(), m_subSkillList.end(),
                            [&](const SubSkillData& data) { return data.m_subSkillId == subSkillId; });
  if (entry != m_subSkillList.end()) {
    ++entry->m_stackNum;
  } else {
    m_subSkillList.emplace_back(subSkillId, 1);
  }
}

void SubSkillMgr::LoseSubSkill(uint32_t subSkillId) {
  auto entry = std::find_if(m_subSkillList.begin(), m_subSkillList.end(),
                            [&](const SubSkillData& data) { return data.m_subSkillId == subSkillId; });
  if (entry == m_subSkillList.end()) return;
  // The last stack removes the entry: after two adds, the first loss leaves a count of 1 and the
  // second erases it.
  if (entry->m_stackNum < 2) {
    m_subSkillList.erase(entry);
  } else {
    --entry->m_stackNum;
  }
}

void SubSkillMgr::ApplyAllSubSkill() {
  m_mainSkillDisp = nullptr;
  if (m_mainSkillId == 0) return;
  // With no sub-skills and an empty bullet path there is no copy, even if a hit path is set.
  if (m_subSkillList.empty() && m_mainBulletPath.empty()) return;
  auto shared = SkillDispConfigMgr::Instance().GetSkillDispData(m_mainSkillDispId);
  if (shared == nullptr) {
    BLogger::EditorFatal("Invalid main skilldisp: {0}", m_mainSkillDispId);
    return;
  }
  // Starting from a new object keeps stacks merged by an earlier call from counting twice.
  auto copy = std::make_shared<SkillDispData>();
  SkillDispMerge::CloneSkillDisp(*copy, *shared, m_mainBulletPath, m_mainHitPath);
  for (const auto& sub : m_subSkillList)
    SkillDispMerge::MergeDispData(*copy, sub.m_subSkillId, sub.m_stackNum, nullptr);
  // Stored before the reload, so a lookup made during it finds the new copy.
  m_mainSkillDisp = std::move(copy);
  // The follow-ups drop the old display.
  if (m_caster) m_caster->ReloadSkillDisp(m_mainSkillId);
}

std::shared_ptr<SkillDispData> SubSkillMgr::TryGetMainDispData(int32_t skillDispId) const {
  return skillDispId == m_mainSkillDispId ? m_mainSkillDisp : nullptr;
}

}  // namespace BattleCore
