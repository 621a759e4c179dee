/*
 * Answers simple questions about an actor and makes small changes to it by way of its events. The
 * predicates take a missing actor as dead, as no player and as no target. Movement is requested
 * from the state machine and the outcome read back, while an HP change travels as a skill impact
 * with a negative damage for a gain.
 */
#include "BattleCore/actors/ActorEntityHelper.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/SkillImpact.h"

namespace BattleCore {

bool ActorEntityHelper::IsDied(const ActorEntity* actor) { return IsNoneActor(actor) || actor->IsDied(); }

bool ActorEntityHelper::IsPlayerActor(const ActorEntity* actor) {
  return !IsNoneActor(actor) && actor->ActorType() == ActorEntityType::eGamePlayer;
}

bool ActorEntityHelper::CanBeSelectAsTarget(const ActorEntity* actor) {
  // Comes first because it also covers a null pointer; the lines below dereference the actor.
  if (IsDied(actor)) return false;
  switch (actor->ActorType()) {
    case ActorEntityType::ePet:
    case ActorEntityType::eShadowPlayer:
    case ActorEntityType::eShenJi:
      return false;
    default:
      break;
  }
  if (auto* monster = dynamic_cast<const MonsterEntity*>(actor); monster && monster->Cfg().CantBeSelect == 1)
    return false;
  return actor->ColliderEnable();
}

bool ActorEntityHelper::TryMoveState(ActorEntity& actor) {
  if (actor.CurrState() == ActorStateID::Move) return true;
  // The current state may refuse: Stun and Die have no mapping for Actor_Move, and Skill drops it
  // while the running skill disables movement. The state is therefore read again instead of
  // assuming success.
  ActorEntityEventHelper::SendStateEvent(actor, ActorStateEvent::Actor_Move);
  return actor.CurrState() == ActorStateID::Move;
}

void ActorEntityHelper::DirectAddHp(ActorEntity& actor, int32_t num) {
  // One damage and one impact record per battle serve every call; only what is set here changes between calls.
  auto& records = actor.Context().actorMgr->DirectAddHpRecord();
  // Chosen from the requested amount, before the cap below: a gain of 50 at full HP still goes out
  // as ADD_HP, with damage 0.
  records.impact.m_ImpactType = num >= 1 ? SkillImpactType::ADD_HP : SkillImpactType::IMPACT_NONE;
  const ActorData& data = actor.Data();
  // With MaxHP 100 and HP 80, a gain of 50 becomes 20 and is sent as damage -20. A loss of 30 is
  // smaller than the room of 20, so it stays -30 and is sent as damage 30.
  num = std::min(num, data.AttrData().MaxHP - data.HP());
  records.damage.damage = -num;
  ActorEntityEventHelper::SendSkillImpacted(actor, &actor, records.damage, &records.impact, nullptr);
}

int32_t ActorEntityHelper::SideGridLayer(ActorEntitySide side) {
  const auto value = static_cast<int32_t>(side);
  if (side == ActorEntitySide::SideAtk) return BattleLayer::ActorAtkLayer();
  if (side == ActorEntitySide::SideDef) return BattleLayer::ActorDefLayer();
  if (value >= static_cast<int32_t>(ActorEntitySide::SidePvp1) &&
      value < static_cast<int32_t>(ActorEntitySide::SidePvpMax))
    return BattleLayer::ActorAtkLayer();
  return 0;
}

void ActorEntityHelper::EnableGridRecord(ActorEntity& actor, int32_t layer) {
  if (layer == 0) return;
  const ActorConfigData& config = actor.ConfigData();
  actor.transform->EnableGridRecord(TSVector2(FP(2) * config.RuntimeCapusRadius, config.RuntimeCapusHegiht),
                                    config.RuntimeWalkRadius, layer, 0);
}

}  // namespace BattleCore
