#pragma once

// An actor's sub-skills with their stack counts, and the merged copy of its main skill's display data.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/SkillDispData.h"

namespace BattleCore {

class SkillCaster;

class SubSkillMgr {
 public:
  explicit SubSkillMgr(SkillCaster* caster) : m_caster(caster) {}

  void SetMainSkillId(uint32_t mainSkillId, const std::string& mainBulletPath, const std::string& mainHitPath);
  // Change the stack list only; the caller then calls ApplyAllSubSkill.
  void AddSubSkillId(uint32_t subSkillId);
  void LoseSubSkill(uint32_t subSkillId);
  // Rebuilds the merged copy from the shared main display.
  void ApplyAllSubSkill();
  // The merged copy when the id is the main skill's display; null otherwise or without a copy.
  std::shared_ptr<SkillDispData> TryGetMainDispData(int32_t skillDispId) const;

  const std::vector<SubSkillData>& SubSkills() const { return m_subSkillList; }

 private:
  uint32_t m_mainSkillId = 0;
  std::string m_mainBulletPath;
  std::string m_mainHitPath;
  int32_t m_mainSkillDispId = 0;
  std::shared_ptr<SkillDispData> m_mainSkillDisp;
  SkillCaster* m_caster;
  std::vector<SubSkillData> m_subSkillList;
};

}  // namespace BattleCore
