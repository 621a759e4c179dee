#pragma once

// An actor's skill changes made by its buffs: active skills and library attach skills replaced by other skills,
// and the additional skills that fire whenever a skill plays.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "BattleCore/skills/caster/SkillType.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorEntity;

class SkillBuffFuncMgr {
 public:
  explicit SkillBuffFuncMgr(ActorEntity* ownActor);

  void AddActiveSkillInfo(uint32_t replaceSkillId, uint32_t newSkillId);
  void RvmActiveSkillInfo(uint32_t skillId);
  void AddAttachSkillInfo(uint32_t replaceSkillId, uint32_t replaceSkillLv, uint32_t newSkillId);
  void RvmAttachSkillInfo(uint32_t skillLibraryId, uint32_t skillLv);
  // 0 when the library skill is not replaced.
  uint32_t GetNewSkillIdFromAttachSkill(uint32_t skillLibraryId, uint32_t skillLv) const;
  // Whether the skill of that type is replaced by another.
  bool CheckCurSkillIsSkillReplace(SkillType skillType, uint32_t skillId, uint32_t skillLv) const;
  // Whether the skill of that type replaces another.
  bool CheckCurSkillFromSkillReplace(SkillType skillType, uint32_t skillId) const;
  // The skill that the new one replaced, 0 when none.
  uint32_t GetOldSkillIdBySkillType(SkillType skillType, uint32_t newSkillId) const;

  // The additional skills of a parent skill, or null.
  const std::vector<uint32_t>* GetSkillAddList(uint32_t fatherSkillId) const;
  void AddSkillAdditional(uint32_t fatherSkillId, uint32_t subSkillId);
  void RvmSkillAdditional(uint32_t fatherSkillId, uint32_t subSkillId);
  // Stops the parent's attached additional skills, their bullets and follow-ups; the list stays.
  void RemoveSkillAdditionalByFatherSkill(uint32_t fatherSkillId);
  void Destroy();

 private:
  static uint64_t AttachKey(uint32_t libraryId, uint32_t level) {
    return (static_cast<uint64_t>(libraryId) << 32) | level;
  }

  lumo::Ref<ActorEntity> m_ownActor;
  std::unordered_map<uint32_t, uint32_t> m_dictActiveSkillOldIndex;
  std::unordered_map<uint32_t, uint32_t> m_dictActiveSkillNewIndex;
  std::unordered_map<uint64_t, uint32_t> m_dictAttachSkillOldIndex;
  std::unordered_map<uint32_t, LevelBoxSkillData> m_dictAttachSkillNewIndex;
  std::unordered_map<uint32_t, std::vector<uint32_t>> m_dictSkillAddList;
};

}  // namespace BattleCore
