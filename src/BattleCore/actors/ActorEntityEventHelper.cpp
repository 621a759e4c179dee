/*
 * Turns each actor event into one call that fixes the event id, the order of the arguments and
 * their types, then sends it through the event object of the actor it concerns. The functions keep
 * no state of their own. The state events end in ActorSM, whose listener takes the same two types
 * that are spelled out here. The two damage events also reset part of the damage record before
 * they pass it on.
 */
#include "BattleCore/actors/ActorEntityEventHelper.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/skills/SkillImpact.h"

namespace BattleCore {

using E = ActorEntityEventType;

void ActorEntityEventHelper::SendCtrlMoveToPos(ActorEntity& actor, const TSVector& target, FP distance) {
  actor.Event().SendEvent<TSVector, FP>(E::CtrlMoveToPos, target, distance);
}

void ActorEntityEventHelper::SendCtrlMove(ActorEntity& actor, bool move, const TSVector2& moveDir) {
  actor.Event().SendEvent<bool, TSVector2>(E::ActorCtrlMoveDir, move, moveDir);
}

void ActorEntityEventHelper::SendStateEvent(ActorEntity& actor, ActorStateEvent eventId, ActorStateEventData data) {
  // ActorSM subscribes to this event and hands it to its current state, which may ignore it.
  // TryMoveState reads the actor's state right after this call, so it relies on the event being
  // handled before the send returns.
  actor.Event().SendEvent<ActorStateEvent, ActorStateEventData>(E::ActorStateEvent, eventId, data);
}

void ActorEntityEventHelper::SendBuffStateChanged(ActorEntity& actor, BuffStateID stateId, bool set) {
  actor.Event().SendEvent<BuffStateID, bool>(E::ActorBuffStateChange, stateId, set);
}

void ActorEntityEventHelper::SendMoveSpeedChanged(ActorEntity& actor) {
  actor.Event().SendEvent<>(E::ActorMoveSpeedChanged);
}

void ActorEntityEventHelper::SendCanMoveChanged(ActorEntity& actor) {
  actor.Event().SendEvent<>(E::ActorCanMoveChanged);
}

void ActorEntityEventHelper::SendMoveColliderChanged(ActorEntity& actor) {
  actor.Event().SendEvent<>(E::MoveColliderMaskChanged);
}

void ActorEntityEventHelper::SendActorColliderEnableChange(ActorEntity& actor) {
  actor.Event().SendEvent<>(E::ActorColliderEnableChange);
}

void ActorEntityEventHelper::SendHpChg(ActorEntity& actor, FP hpPercent, bool isDecrease) {
  actor.Event().SendEvent<FP, bool>(E::ActorHpChg, hpPercent, isDecrease);
}

// Carries no value: a listener has to read the new amount from the actor itself.
void ActorEntityEventHelper::SendMpChg(ActorEntity& actor) { actor.Event().SendEvent<>(E::ActorMpChg); }

void ActorEntityEventHelper::SendStateChanged(ActorEntity& actor, ActorStateID old, ActorStateID newVal) {
  // Both ids have the same type, so a swapped pair would still compile; the state being left goes
  // first.
  actor.Event().SendEvent<ActorStateID, ActorStateID>(E::ActorStateChanged, old, newVal);
}

void ActorEntityEventHelper::SendShieldChg(ActorEntity& actor, int32_t oldVal, int32_t newVal) {
  actor.Event().SendEvent<int32_t, int32_t>(E::ActorShiledChanged, oldVal, newVal);
}

void ActorEntityEventHelper::SendNoDeathChg(ActorEntity& actor, int32_t oldVal, int32_t newVal) {
  actor.Event().SendEvent<int32_t, int32_t>(E::ActorNoDeathCountChange, oldVal, newVal);
}

void ActorEntityEventHelper::SetActorBianShenStart(ActorEntity& actor, uint32_t bianShenType) {
  actor.Event().SendEvent<uint32_t>(E::ActorBianShenStart, bianShenType);
}

void ActorEntityEventHelper::SendActorSummonPet(ActorEntity& actor) { actor.Event().SendEvent<>(E::ActorSummonPet); }

void ActorEntityEventHelper::SendSkillImpacted(ActorEntity& actor, ActorEntity* caster, DamageInfo& damageInfo,
                                               SkillImpactData* impactData, SkillImpactSource* source) {
  // The record may be one that is used again and again, as DirectAddHp does, so options left by an
  // earlier send are reset before listeners see them. Whatever a caller puts into m_runtimeOption
  // before this call is lost.
  damageInfo.m_runtimeOption.Reset();
  // Listeners must cope with a null source: DirectAddHp sends none, and names the actor as its own
  // caster.
  actor.Event().SendEvent<ActorEntity*, DamageInfo&, SkillImpactData*, SkillImpactSource*>(
      E::SkillImpacted, caster, damageInfo, impactData, source);
}

void ActorEntityEventHelper::SendProcessDamage(ActorEntity& actor, ActorEntity* caster, DamageInfo& damageInfo,
                                               SkillImpactData* impactData, SkillImpactSource* source) {
  // When one record goes through both damage events, options set by listeners of the first do not
  // reach the second.
  damageInfo.m_runtimeOption.Reset();
  actor.Event().SendEvent<ActorEntity*, DamageInfo&, SkillImpactData*, SkillImpactSource*>(
      E::ProcessDamage, caster, damageInfo, impactData, source);
}

void ActorEntityEventHelper::SetWorldBossHp(ActorEntity& actor, int32_t currHp, int32_t curHpCount) {
  actor.Event().SendEvent<int32_t, int32_t>(E::UpdateWorldBossHP, currHp, curHpCount);
}

void ActorEntityEventHelper::SendActorBuffAdd(ActorEntity& actor, BufferItem* buffItem) {
  actor.Event().SendEvent<BufferItem*>(E::ActorBuffAdd, buffItem);
}

void ActorEntityEventHelper::SendActorBuffRmv(ActorEntity& actor, int32_t buffId) {
  // Removal names the buff by id, while the add event hands over the item itself.
  actor.Event().SendEvent<int32_t>(E::ActorBuffRmv, buffId);
}

void ActorEntityEventHelper::SendEnterBuffInvisible(ActorEntity& actor, bool enter) {
  actor.Event().SendEvent<bool>(E::BuffImpactInvsible, enter);
}

void ActorEntityEventHelper::SendKillEntity(ActorEntity& killer, ActorEntity* killed) {
  // Sent on the killer, so listeners on the killed actor's event object do not hear of it here.
  killer.Event().SendEvent<ActorEntity*>(E::KillEntity, killed);
}

void ActorEntityEventHelper::SendUseActiveSkill(ActorEntity& actor, uint32_t skillId,
                                                const UseActiveSkillEventParam& param) {
  actor.Event().SendEvent<uint32_t, const UseActiveSkillEventParam&>(E::UseActiveSkill, skillId, param);
}

}  // namespace BattleCore
