/*
 * Drives an actor's states from events. Awake subscribes to the actor's state event, builds the
 * states and enters the first one. An event goes to the current state's OnReason, which may refuse
 * it or act first; if the state's map has a target, PerformTransition leaves the old state, enters
 * the new one and then copies its id to the actor. FixedUpdate runs the current state, which lets
 * Skill and Appear end by themselves.
 */
#include "BattleCore/actors/ActorSM.h"
#include "BattleCore/skills/caster/SkillCaster.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/BattleContext.h"

namespace BattleCore {

namespace {
using S = ActorStateID;
using T = ActorStateEvent;

void AddTo(SMStateMap& map, T trans, S id) {
  // Null ids are kept out of the map because GetOutputState returns NullStateId to say that no
  // mapping exists.
  if (trans == T::NullTransitionID || static_cast<int32_t>(id) == SMBaseState::NullStateId) return;
  map.try_emplace(static_cast<int32_t>(trans), static_cast<int32_t>(id));  // the first mapping wins
}

SMStateMap MakeMap(std::initializer_list<std::pair<T, S>> transitions) {
  SMStateMap map;
  for (auto [trans, id] : transitions) AddTo(map, trans, id);
  return map;
}
}  // namespace

BattleContext& SMBaseState::Context() const { return StateMachine->Context(); }

ActorEntity* SMBaseState::OwnActor() const { return StateMachine ? StateMachine->OwnActor() : nullptr; }

// An event without a mapping is ignored here. States override this to refuse an event or to do
// work before the transition, then call this version.
void SMBaseState::OnReason(int32_t transID, ActorStateEventData data) {
  if (GetOutputState(transID) != NullStateId) StateMachine->PerformTransition(transID, data);
}

void SMBaseState::AddTransition(int32_t trans, int32_t id) {
  if (trans == NullTransitionID || id == NullStateId) return;
  GetStateMap().try_emplace(trans, id);
}

int32_t SMBaseState::GetOutputState(int32_t trans) {
  const SMStateMap& map = GetStateMap();
  auto it = map.find(trans);
  return it == map.end() ? NullStateId : it->second;
}

void XStateMachine::Awake() {
  states.clear();
  OnCreate();
  initializeStateMachine();
  if (_currentState) _currentState->OnEnter(nullptr);
}

void XStateMachine::OnDestroy() {
  if (_currentState) {
    // Set before OnLeave so that a state can tell teardown from a normal transition; Die skips its
    // reset in that case.
    _currentState->m_isDestroy = true;
    _currentState->OnLeave();
    // With no current state, later events and updates do nothing.
    _currentState = nullptr;
    _currentStateID = 0;
  }
  for (auto& state : states) state->OnClean();
}

void XStateMachine::AddState(std::unique_ptr<SMBaseState> state) {
  // The first state added becomes the start state, so the order in initializeStateMachine matters.
  if (states.empty()) {
    _currentState = state.get();
    _currentStateID = state->ID();
    states.push_back(std::move(state));
    return;
  }
  // A second state with an id already present is dropped and freed.
  for (const auto& existing : states)
    if (existing->ID() == state->ID()) return;
  states.push_back(std::move(state));
}

void XStateMachine::PerformTransition(int32_t trans, ActorStateEventData data) {
  if (trans == SMBaseState::NullTransitionID || _currentState == nullptr) return;
  const int32_t targetId = _currentState->GetOutputState(trans);
  if (targetId == SMBaseState::NullStateId) return;
  SMBaseState* target = nullptr;
  // The target is found before the old state is left, so a mapping to a state that was not added
  // leaves the machine where it was.
  for (const auto& state : states) {
    if (state->ID() == targetId) {
      target = state.get();
      break;
    }
  }
  if (target == nullptr) return;
  const int32_t previousId = _currentStateID;
  _currentState->OnLeave();
  // Switched before OnEnter, so an event sent from inside OnEnter is judged by the new state's
  // map. If that causes another transition, the outer call still copies the latest id to the
  // actor.
  _currentState = target;
  _oldStateID = previousId;
  _currentStateID = targetId;
  target->m_lastStateID = previousId;
  target->OnEnter(data);
  // The actor shows the new state only now, after the new state's OnEnter.
  OnStateChange();
}

void ActorSM::FixedUpdate(FP /*deltaTime*/) {
  if (_currentState) _currentState->OnUpdate(nullptr);
}

void ActorSM::OnCreate() {
  // Awake enters the first state without calling OnStateChange, so the actor's id is set here and
  // has to match the first state added, Idle.
  m_actor->SetCurrState(ActorStateID::Idle);
  AddEventListener(ActorEntityEventType::ActorStateEvent, &ActorSM::OnChangeActorStateEvent);
}

namespace {
template <class State>
std::unique_ptr<SMBaseState> MakeState(XStateMachine& machine, ActorStateID id) {
  auto state = std::make_unique<State>();
  // The machine and the id are set before InitializeState, so it can use both.
  state->StateMachine = &machine;
  state->stateID = static_cast<int32_t>(id);
  state->InitializeState();
  return state;
}
}  // namespace

void ActorSM::initializeStateMachine() {
  AddState(MakeState<ActorIdleState>(*this, S::Idle));
  AddState(MakeState<ActorMoveState>(*this, S::Move));
  AddState(MakeState<ActorSkillState>(*this, S::Skill));
  AddState(MakeState<ActorDieState>(*this, S::Die));
  AddState(MakeState<ActorStunState>(*this, S::Stun));
  AddState(MakeState<ActorAppearState>(*this, S::Appear));
}

void ActorSM::OnStateChange() { m_actor->SetCurrState(static_cast<ActorStateID>(_currentStateID)); }

void ActorSM::OnChangeActorStateEvent(ActorStateEvent actorEvent, ActorStateEventData data) {
  if (_currentState) _currentState->OnReason(static_cast<int32_t>(actorEvent), data);
}

SMStateMap ActorIdleState::BuildMap() {
  return MakeMap({{T::Actor_Move, S::Move},
                  {T::Actor_Skill_Cast, S::Skill},
                  {T::Actor_Enter_Stun, S::Stun},
                  {T::Actor_Die, S::Die},
                  {T::Actor_EnterAppear, S::Appear}});
}

SMStateMap ActorMoveState::BuildMap() {
  // Arriving and being stopped both lead to Idle.
  return MakeMap({{T::Actor_StopMove, S::Idle},
                  {T::Actor_Arrived, S::Idle},
                  {T::Actor_Skill_Cast, S::Skill},
                  {T::Actor_Enter_Stun, S::Stun},
                  {T::Actor_Die, S::Die}});
}

SMStateMap ActorSkillState::BuildMap() {
  // Has no mapping for Actor_Skill_Cast, so a cast event during a skill neither leaves nor
  // re-enters this state.
  return MakeMap({{T::Actor_Move, S::Move},
                  {T::Actor_Finish_Cast, S::Idle},
                  {T::Actor_Enter_Stun, S::Stun},
                  {T::Actor_Die, S::Die}});
}

// Revival is the one way out, so a late move, cast or stun event cannot wake a dead actor.
SMStateMap ActorDieState::BuildMap() { return MakeMap({{T::Actor_Relive, S::Idle}}); }

// Move and cast events have no effect until the stun ends.
SMStateMap ActorStunState::BuildMap() { return MakeMap({{T::Actor_Finish_Stun, S::Idle}, {T::Actor_Die, S::Die}}); }

SMStateMap ActorAppearState::BuildMap() {
  return MakeMap({{T::Actor_Move, S::Move}, {T::Actor_Skill_Cast, S::Skill}, {T::Actor_LeaveAppear, S::Idle}});
}

void ActorSkillState::OnLeave() {
  // Reset on every way out, so the next skill starts its timeout from zero.
  timeUpdate = FP::Zero;
  ActorEntity* actor = OwnActor();
  if (IsNoneActor(actor)) return;
  actor->VisualRuntime()->SetSkillAnimIndex(0);
  // Also reached when a stun, a death or a move cuts the skill short, so the caster does not go on
  // with it.
  if (SkillCaster* caster = actor->GetSkillCaster()) caster->StopSkill();
}

void ActorSkillState::OnReason(int32_t transID, ActorStateEventData data) {
  if (transID == static_cast<int32_t>(T::Actor_Move)) {
    ActorEntity* actor = OwnActor();
    SkillCaster* caster = actor ? actor->GetSkillCaster() : nullptr;
    const SkillBaseConfg* config = caster ? caster->CurrSkillConfig() : nullptr;
    // Refuses the move event alone; stun and death still interrupt such a skill.
    if (config && config->DisableMove != 0) return;
  }
  SMBaseState::OnReason(transID, data);
}

void ActorSkillState::OnUpdate(ActorStateEventData /*data*/) {
  // Counts the state machine's updates: a non-player, stepped every other frame, times out after about 20 s.
  timeUpdate += Context().deltaTime;
  if (timeUpdate > timePass) {
    BLogger::EditorWarning("skill state timeout ,maybe bug now....");
    // Leads to Idle through the normal mapping, so OnLeave resets the timer and stops the caster.
    SMBaseState::OnReason(static_cast<int32_t>(T::Actor_Finish_Cast), nullptr);
  }
}

void ActorDieState::OnEnter(ActorStateEventData /*data*/) {
  ActorEntity* actor = OwnActor();
  if (IsNoneActor(actor)) return;
  const FP diedDestroyTime = actor->ConfigData().m_diedDestroyTime;
  // Set before OnActorDied queues the actor, so the death check compares against the right time.
  if (diedDestroyTime > FP::Zero) actor->m_waitDestroyTime = Context().time + diedDestroyTime;
  // Death listeners run inside OnEnter, while the actor still shows its previous state id.
  Context().actorMgr->OnActorDied(*actor);
}

void ActorDieState::OnLeave() {
  if (m_isDestroy) return;
  ActorEntity* actor = OwnActor();
  // Clears the old deadline, so it does not carry over into a later death.
  if (!IsNoneActor(actor)) actor->m_waitDestroyTime = FP::Zero;
}

void ActorDieState::OnReason(int32_t transID, ActorStateEventData data) {
  // Revives the actor and takes it off the died list while the machine is still in Die; the
  // transition to Idle follows.
  if (transID == static_cast<int32_t>(T::Actor_Relive)) Context().actorMgr->OnActorRelive(*OwnActor());
  SMBaseState::OnReason(transID, data);
}

void ActorAppearState::OnEnter(ActorStateEventData /*data*/) {
  m_startTime = Context().time;
  ActorEntity* actor = OwnActor();
  // A world boss has its AI off while it appears; OnUpdate turns it on when the appear time is
  // over.
  if (actor->IsWorldBoss()) actor->SetAICmptState(false);
}

void ActorAppearState::OnUpdate(ActorStateEventData /*data*/) {
  ActorEntity* actor = OwnActor();
  const bool worldBoss = actor->IsWorldBoss();
  const FP duration = worldBoss ? actor->ConfigData().m_appearAnimaTime : FP::EN1 * FP(15);
  // Measured from the battle time at entry: a world boss that entered at 10 with an appear time of
  // 4 leaves at the first update at 14 or later.
  if (Context().time - m_startTime < duration) return;
  if (worldBoss) actor->SetAICmptState(true);
  SMBaseState::OnReason(static_cast<int32_t>(T::Actor_LeaveAppear), nullptr);
}

}  // namespace BattleCore
