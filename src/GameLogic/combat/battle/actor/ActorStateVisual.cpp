/*
 * Mirrors the entity's logical state in the actor's animator, layer and sound. ActorSMVisual
 * creates one visual for each of five states and compares the entity's state with the last one it
 * showed, at start and on each state event. On a difference it leaves the old visual and enters
 * the new one. What a visual sets on entering it takes back on leaving, so the two must stay
 * paired.
 */
#include "GameLogic/combat/battle/actor/ActorStateVisual.h"

#include <variant>

#include "BattleCore/actors/ActorEntity.h"
#include "GameLogic/combat/battle/actor/ActorAnimator.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/ActorSorting.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"

namespace LumoGame {

namespace {

using BattleCore::ActorStateID;

// The enum value is the array index, so a state given a visual must have a value below
// kStateCount.
constexpr int32_t Slot(ActorStateID state) { return static_cast<int32_t>(state); }

bool IsRidingPlayer(GameActor& actor) {
  return actor.GetActorType() == ActorType::eGamePlayer && actor.Display() &&
         actor.Display()->DisplayInfo().IsBattleMount();
}

// An actor without an animator is accepted and the parameter is skipped.
void SetActorBool(GameActor* actor, int32_t id, bool value) {
  if (actor && actor->Animator()) actor->Animator()->SetBool(id, value);
}

}  // namespace

// --- state visuals ---

void ActorStateVisualBase::Init(ActorSMVisual& smVisual) {
  // The pointers are set before OnCreate so that an override can use them. The entity is the one
  // bound at this moment.
  m_ownSmVisual = &smVisual;
  m_ownActor = smVisual.OwnActor();
  m_entitySM = m_ownActor ? m_ownActor->BindEntity() : nullptr;
  OnCreate();
}

void ActorStateVisualBase::Destroy() {
  // Once this flag is set, the die and appear visuals ignore OnEnter and OnLeave. A state that
  // still has to be undone must be left before Destroy.
  m_isDestroy = true;
  OnDestroy();
}

void ActorMoveStateVisual::OnEnter() { SetActorBool(m_ownActor, AnimatorParamDefine::Moving(), true); }
void ActorMoveStateVisual::OnLeave() { SetActorBool(m_ownActor, AnimatorParamDefine::Moving(), false); }

void ActorDieStateVisual::SetMountLayers(bool riding) {
  // Callers have already checked m_ownActor. The two layer weights and the Mount parameter change
  // together; at weight 0 the riding layers no longer cover the death animation.
  ActorAnimator* animator = m_ownActor->Animator();
  if (animator == nullptr) return;
  animator->SetLayerWeight(MountLayer, riding ? 1 : 0);
  animator->SetLayerWeight(HorseLayer, riding ? 1 : 0);
  animator->SetBool(AnimatorParamDefine::Mount(), riding);
}

void ActorDieStateVisual::OnEnter() {
  if (m_isDestroy || m_ownActor == nullptr) return;
  SetActorBool(m_ownActor, AnimatorParamDefine::Death(), true);
  if (IsRidingPlayer(*m_ownActor)) SetMountLayers(false);
  // A corpse belongs to neither camp.
  ZavUtil::SetLayer(m_ownActor->LogicObj(), ActorLayer::GetActorLayerBySide(0));
}

void ActorDieStateVisual::OnLeave() {
  if (m_isDestroy || m_ownActor == nullptr) return;
  SetActorBool(m_ownActor, AnimatorParamDefine::Death(), false);
  if (IsRidingPlayer(*m_ownActor)) SetMountLayers(true);
  // The side is read on leaving, not saved on entering, so a revived actor gets the layer of the
  // side it has now.
  ZavUtil::SetLayer(m_ownActor->LogicObj(), ActorLayer::GetActorLayerBySide(m_ownActor->ActorSide()));
}

void ActorAppearStateVisual::OnEnter() {
  if (m_isDestroy) return;
  SetActorBool(m_ownActor, AnimatorParamDefine::Appear(), true);
  // The sound does not depend on the visual and still plays when the state ends before the delay
  // is over; OnDestroy is what cancels it.
  m_timer = GameTimerMgr::Instance().CreateOnceTimer(
      "ActorAppearStateVisual", kSoundDelay, [] { AudioSys::GameMgr().PlayUISoundEffect(SysSoundPlayerAppear); });
}

void ActorAppearStateVisual::OnLeave() {
  if (m_isDestroy) return;
  SetActorBool(m_ownActor, AnimatorParamDefine::Appear(), false);
}

void ActorAppearStateVisual::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_timer); }

// --- ActorSMVisual ---

void ActorSMVisual::Awake() {
  // The remaining slots stay null, and SwitchStateVisual treats them as states with nothing to
  // show.
  m_allStateVisual[Slot(ActorStateID::Move)] = std::make_unique<ActorMoveStateVisual>();
  m_allStateVisual[Slot(ActorStateID::Die)] = std::make_unique<ActorDieStateVisual>();
  m_allStateVisual[Slot(ActorStateID::Skill)] = std::make_unique<ActorSkillStateVisual>();
  m_allStateVisual[Slot(ActorStateID::Stun)] = std::make_unique<ActorStunStateVisual>();
  m_allStateVisual[Slot(ActorStateID::Appear)] = std::make_unique<ActorAppearStateVisual>();
  for (auto& visual : m_allStateVisual) {
    if (visual) visual->Init(*this);
  }
  m_currVisual = nullptr;
  // Picks up a state the entity entered before this component existed, for which no event will
  // come. The visuals must be initialised by now, because this can call OnEnter at once.
  UpdateCurrState();
  AddEntityEventListener(BattleCore::ACTOR_STATE_CHANGE,
                         lumo::Callback<void(int32_t)>(this, &ActorSMVisual::OnStateChanged));
}

void ActorSMVisual::UpdateCurrState() {
  GameActor* actor = OwnActor();
  if (actor == nullptr || actor->BindEntity() == nullptr) return;
  const auto state = static_cast<int32_t>(actor->BindEntity()->CurrState());
  // A repeated event for the same state ends here, so a running visual is not left and entered
  // again. A direct call of SwitchStateVisual has no such check.
  if (state != m_currState) SwitchStateVisual(state);
}

void ActorSMVisual::SwitchStateVisual(int32_t state) {
  // Recorded before the callbacks, so an UpdateCurrState raised inside them for the same state
  // finds no difference and does not switch twice.
  m_currState = state;
  if (m_currVisual) m_currVisual->OnLeave();
  m_currStateId = state;
  // A value outside the array, such as -1 or 7, gives no visual but is still recorded as the
  // current state.
  m_currVisual = state >= 0 && state < kStateCount ? m_allStateVisual[state].get() : nullptr;
  if (m_currVisual) m_currVisual->OnEnter();
}

// The event's argument is ignored and the state is read from the entity, so the visual follows
// what the entity holds now.
void ActorSMVisual::OnStateChanged(int32_t) { UpdateCurrState(); }

void ActorSMVisual::OnDestroy() {
  // Leaving first restores what a dying actor's visual changed while the actor still exists.
  if (m_currVisual) m_currVisual->OnLeave();
  m_currVisual = nullptr;
  for (auto& visual : m_allStateVisual) {
    if (visual) visual->Destroy();
  }
}

}  // namespace LumoGame
