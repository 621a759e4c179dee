/*
 * Gives a player the level's buff while another living player stands within a box around them, and
 * takes it away when nobody does. CheckTeamGain compares what FindPartner returns with
 * m_isTriggerGain and goes on only when the two disagree. It then runs the same check on the
 * partner's component and sends a visual event with the new state. Awake has to load the distances
 * and the buff id before it makes the first check.
 */
#include "BattleCore/actors/TeamGainCmpt.h"

#include "BattleCore/skills/buff/BuffManger.h"

#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "GameProto/battle/Level.h"

namespace BattleCore {

void TeamGainCmpt::Awake() {
  m_isTriggerGain = false;
  const BattleLevelLogic* logic = Context().logic;
  if (const LevelBaseConfig* level = logic ? logic->GetCurLevelBaseCfg() : nullptr) {
    m_teamPlayerDisX = level->TeamDisX;
    m_teamPlayerDisZ = level->TeamDisY;
    m_addBuff = level->AddBuff;
  }
  CheckTeamGain();
}

// The first other living player within both distances (inclusive), in list order.
ActorEntity* TeamGainCmpt::FindPartner() const {
  const TSVector& own = m_actor->Position();
  // Dead players are passed over, so a partner's death ends the gain at the next check.
  for (PlayerEntity* player : Context().actorMgr->GetPlayerEntityList()) {
    if (player->ActorID() == m_actor->ActorID() || ActorEntityHelper::IsDied(player)) continue;
    const TSVector& other = player->Position();
    // Each axis is tested alone and height is ignored: with limits 3 and 2, an offset of x 3, z 2
    // is inside, and x 1, z 2.5 is not.
    if (FP::Abs(other.x - own.x) <= m_teamPlayerDisX && FP::Abs(other.z - own.z) <= m_teamPlayerDisZ) return player;
  }
  return nullptr;
}

void TeamGainCmpt::CheckTeamGain() {
  if (m_actor->IsDied() || m_addBuff == 0 || Context().actorMgr == nullptr ||
      Context().actorMgr->GetPlayerEntityList().size() < 2)
    return;
  ActorEntity* partner = FindPartner();
  if (partner != nullptr) m_teamEntity = partner;
  if (partner != nullptr && m_isTriggerGain) return;
  if (partner == nullptr && !m_isTriggerGain) return;
  // Set before the partner is asked, because the partner's check can call back into this one; that
  // inner call finds flag and partner in agreement and returns, which ends the recursion.
  m_isTriggerGain = partner != nullptr;
  if (BuffManger* buffs = m_actor->BuffMgr) {
    if (m_isTriggerGain)
      buffs->AddBuff(m_addBuff, m_actor, false, 0);
    else
      buffs->RmvBuff(m_addBuff);
  }
  // On a flip to off the partner asked is the one last found.
  if (auto* teammate = dynamic_cast<PlayerEntity*>(m_teamEntity.Get())) {
    if (auto* gain = teammate->GetCmpt<TeamGainCmpt>()) gain->CheckTeamGain();
  }
  if (BattleLevelLogic* logic = Context().logic) {
    auto param = std::make_shared<BattleTeamGainParam>();
    param->needChange = m_isTriggerGain;
    if (auto* own = dynamic_cast<PlayerEntity*>(m_actor)) param->roleid = own->m_roleId;
    logic->SendVisualEvent(ACTOR_TEAM_GAIN_EFFECT, std::shared_ptr<const VisualParamObject>(param));
  }
}

}  // namespace BattleCore
