/*
 * Drives the animator's flags from the entity's state. Awake subscribes to the state-change event
 * and remembers the current state; later events read the new state from the bound entity, pair it
 * with the remembered one and hand both to SetStateParams.
 */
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
  // The old state's flag is cleared before the new one is set, so a change from Move to Move still
  // ends with the moving flag true.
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
  // The starting state is only remembered here; no flag is set for it.
  if (GameActor* actor = OwnActor(); actor && actor->BindEntity())
    m_lastState = static_cast<int32_t>(actor->BindEntity()->CurrState());
}

void ActorSMVisual::OnStateChange(int32_t) {
  GameActor* actor = OwnActor();
  if (!actor || !actor->BindEntity()) return;
  const auto state = actor->BindEntity()->CurrState();
  const auto old = static_cast<ActorStateID>(m_lastState);
  // Stored before the animator check, so the remembered state stays current even while the actor
  // has no animator.
  m_lastState = static_cast<int32_t>(state);
  if (ActorAnimator* animator = actor->Animator()) SetStateParams(*animator, old, state);
}

}  // namespace LumoGame
