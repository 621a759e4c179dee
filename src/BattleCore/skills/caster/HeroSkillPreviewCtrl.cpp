/*
 * Holds at most one pending skill command and hands it to the actor's caster from the fixed step.
 * DoSkill only fills the command, and CheckDoSkill empties it once the caster has no current
 * skill, so a request can wait through several steps. A skill id of zero marks the command as
 * empty.
 */
#include "BattleCore/skills/caster/HeroSkillPreviewCtrl.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/kernel/BattleContext.h"

namespace BattleCore {

namespace {

const FP kRepeatGuard = FP::EN2 * 25;

}  // namespace

void HeroSkillPreviewCtrl::FixedUpdate(FP deltaTime) { CheckDoSkill(); }

void HeroSkillPreviewCtrl::DoSkill(uint32_t uiSkillId, int32_t nSkillDispId, float fAttackRange,
                                   ActorEntity* objTarget) {
  const FP now = Context().time;
  // The guard holds only while a command is pending; an older pending command is overwritten by
  // the new request.
  if (m_CmdSkill.m_uiCmdSkillId != 0 && now < m_CmdSkill.m_fTriggerTime + kRepeatGuard) return;
  if (!objTarget) objTarget = GetAttackableTarget(uiSkillId);
  m_CmdSkill.m_uiCmdSkillId = uiSkillId;
  m_CmdSkill.m_fTriggerTime = now;
  m_CmdSkill.m_fCloseDistance = FP::FromFloat(fAttackRange);
  m_CmdSkill.m_SkillTarget = objTarget;
  m_CurrentSkillDispId = nSkillDispId;
}

void HeroSkillPreviewCtrl::CheckDoSkill() {
  SkillCaster* caster = m_actor->GetSkillCaster();
  if (!caster || m_CmdSkill.m_uiCmdSkillId == 0 || caster->CurrSkillId() != 0) return;
  const uint32_t skillId = m_CmdSkill.m_uiCmdSkillId;
  // The target only picks the branch here: PlaySkill takes no target, and the caster makes its own
  // selection.
  if (!IsNoneActor(m_CmdSkill.m_SkillTarget.Get())) {
    caster->PlaySkill(skillId, false, true, false);
    m_CmdSkill.m_SkillTarget = nullptr;
  } else if (IsSkillJumpType(skillId)) {
    const TSVector dest = m_actor->Position() + m_actor->Forward().Normalized() * m_AttackRange;
    caster->PlaySkillToDestPosition(skillId, dest);
  } else {
    caster->PlaySkill(skillId, false, true, false);
  }
  // The command is dropped even if the caster refused it, for example for lack of MP, so it is not
  // retried.
  m_CmdSkill.m_uiCmdSkillId = 0;
  m_CmdSkill.m_fTriggerTime = FP::Zero;
}

bool HeroSkillPreviewCtrl::IsSkillJumpType(uint32_t skillId) {
  const int32_t dispId = static_cast<int32_t>(SkillConfigMgr::Instance().GetSkillDispIdBySkillId(skillId));
  if (dispId <= 0) return false;
  auto disp = SkillDispConfigMgr::Instance().GetSkillDispData(dispId);
  if (!disp || disp->m_allElemTranslate.empty() || !disp->m_allElemTranslate.front()) return false;
  const SkillMoveDestType type = disp->m_allElemTranslate.front()->m_transParam->m_destType;
  return type == SkillMoveDestType::SKILL_JUMP_TO_POS || type == SkillMoveDestType::SKILL_MOVE_SELF_RANDE;
}

ActorEntity* HeroSkillPreviewCtrl::GetAttackableTarget(uint32_t uiSkillId) {
  m_listResult.Clear();
  Context().actorMgr->GetAllActorsBySide(ActorEntityHelper::GetEnemySide(*m_actor), m_listResult);
  ActorEntity* best = nullptr;
  FP bestDist;
  while (m_listResult.MoveNext()) {
    ActorEntity* actor = m_listResult.Current();
    if (!actor || actor == m_actor || actor->Side() == m_actor->Side()) continue;
    const FP dist = TSVector::DistanceSquare(actor->Position(), m_actor->Position());
    // Squared distances keep the same order as real ones; on a tie the actor listed first stays.
    if (!best || dist < bestDist) {
      best = actor;
      bestDist = dist;
    }
  }
  m_listResult.Clear();
  return best;
}

}  // namespace BattleCore
