#include "GameLogic/battle/actor/ActorStateVisual.h"

#include <variant>

#include "BattleCore/actors/ActorEntity.h"
#include "GameLogic/battle/actor/ActorAnimator.h"
#include "GameLogic/battle/actor/GameActor.h"

namespace LumoGame {

namespace {

using BattleCore::ActorStateID;

// TODO(battle-actor-states): the state visuals of each state (enter and leave effects, death fade, stun).
void SetStateParams(ActorAnimator& animator, ActorStateID oldState, ActorStateID newState) {
  if (oldState == ActorStateID::Move) animator.SetBool(AnimatorParamDefine::Moving(), false);
  if (oldState == ActorStateID::Die) animator.SetBool(AnimatorParamDefine::Death(), false);
  if (oldState == ActorStateID::Appear) animator.SetBool(AnimatorParamDefine::Appear(), false);
  if (newState == ActorStateID::Move) animator.SetBool(AnimatorParamDefine::Moving(), true);
  if (newState == ActorStateID::Die) animator.SetBool(AnimatorParamDefine::Death(), true);
  if (newState == ActorStateID::Appear) animator.SetBool(AnimatorParamDefine::Appear(), true);
}

}  // namespace

void ActorSMVisual::Awake() {
  AddEntityEventListener(BattleCore::ACTOR_STATE_CHANGE,
                         lumo::Callback<void(int32_t)>(this, &ActorSMVisual::OnStateChange));
  if (GameActor* actor = OwnActor(); actor && actor->BindEntity())
    m_lastState = static_cast<int32_t>(actor->BindEntity()->CurrState());
}

void ActorSMVisual::OnStateChange(int32_t) {
  GameActor* actor = OwnActor();
  if (!actor || !actor->BindEntity()) return;
  const auto state = actor->BindEntity()->CurrState();
  const auto old = static_cast<ActorStateID>(m_lastState);
  m_lastState = static_cast<int32_t>(state);
  if (ActorAnimator* animator = actor->Animator()) SetStateParams(*animator, old, state);
}

void SkillCasterVisualCmpt::Awake() {
  AddEntityEventListener(BattleCore::ACTOR_SKILL_ANIM_ID_CHANGE,
                         lumo::Callback<void(int32_t)>(this, &SkillCasterVisualCmpt::OnSkillAnimId));
  AddEntityEventListener(BattleCore::ACTOR_SKILL_ANIM_SCALE_CHANGE,
                         lumo::Callback<void(int32_t)>(this, &SkillCasterVisualCmpt::OnSkillAnimScale));
  // TODO(battle-skill-visuals): skill play, destroy and repeat events, and the skill effects.
}

void SkillCasterVisualCmpt::OnSkillAnimId(int32_t) {
  GameActor* actor = OwnActor();
  if (!actor || !actor->BindEntity() || !actor->Animator()) return;
  const auto& param = actor->BindEntity()->EventParam().GetCurrentParam(BattleCore::ACTOR_SKILL_ANIM_ID_CHANGE);
  if (const auto* index = std::get_if<int32_t>(&param))
    actor->Animator()->SetInteger(AnimatorParamDefine::SkillIndex(), *index);
}

void SkillCasterVisualCmpt::OnSkillAnimScale(int32_t) {
  GameActor* actor = OwnActor();
  if (!actor || !actor->BindEntity() || !actor->Animator()) return;
  const auto& param = actor->BindEntity()->EventParam().GetCurrentParam(BattleCore::ACTOR_SKILL_ANIM_SCALE_CHANGE);
  if (const auto* scale = std::get_if<BattleCore::FP>(&param))
    actor->Animator()->SetFloat(AnimatorParamDefine::SkillSpeed(), scale->AsFloat());
}

}  // namespace LumoGame
