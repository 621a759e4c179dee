#pragma once

// Plays one skill at a time on demand for the skill-preview and skill-editor screens: a screen asks for a skill,
// and the caster plays it in a later step once it is idle, aimed at a chosen target, at the nearest enemy or, for
// a jumping skill without a target, at a point ahead of it.

#include <cstdint>
#include <string>

#include "BattleCore/kernel/FCollections.h"
#include "BattleCore/skills/caster/SkillCaster.h"

namespace BattleCore {

class HeroSkillPreviewCtrl : public ActorEntityCmpt {
 public:
  // ActorEntityCmpt
  void FixedUpdate(FP deltaTime) override;

  // Queues a skill; a request within a quarter second of a pending one is ignored.
  void DoSkill(uint32_t uiSkillId, int32_t nSkillDispId, float fAttackRange, ActorEntity* objTarget);
  // The nearest enemy, or null.
  ActorEntity* GetAttackableTarget(uint32_t uiSkillId);
  // The skill's first translate element jumps to a point or moves within a range.
  static bool IsSkillJumpType(uint32_t skillId);
  void SetTargetLockDecal(uint32_t actorId) {}

  const CommandSkill& PendingCommand() const { return m_CmdSkill; }

  FP m_AttackRange = FP::EN1 * 25;
  int32_t m_CurrentSkillDispId = 0;
  // Held for the screens; the battle does not read them.
  std::string SkillDispId;
  int32_t EnemyRoleId = 10201100;
  int32_t TotalEnemyNum = 2;
  bool m_needTarget = true;
  int32_t m_RoleId = 110000;

 private:
  void CheckDoSkill();

  CommandSkill m_CmdSkill;
  FMultiList<ActorEntity*> m_listResult;
};

}  // namespace BattleCore
