#pragma once

// Every actor has one high-level state: idle, moving, casting, stunned, dead or appearing. Nothing sets it
// directly: a state event on the actor's bus asks, and the current state's transition table decides.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "BattleCore/actors/ActorEntityCmpt.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/kernel/BattleTypes.h"
#include "FixedMath/FP.h"

namespace BattleCore {

class XStateMachine;

// Transition id to state id.
using SMStateMap = std::map<int32_t, int32_t>;

class SMBaseState {
 public:
  static constexpr int32_t NullTransitionID = 0;
  static constexpr int32_t NullStateId = 0;

  virtual ~SMBaseState() = default;
  virtual BattleContext& Context() const;
  // The state class's transition table; the base keeps one per instance.
  virtual SMStateMap& GetStateMap() { return m_map; }
  virtual void InitializeState() {}
  virtual void OnEnter(ActorStateEventData data) {}
  virtual void OnLeave() {}
  virtual void OnReason(int32_t transID, ActorStateEventData data);
  virtual void OnUpdate(ActorStateEventData data) {}
  virtual void OnClean() {}

  ActorEntity* OwnActor() const;
  // The first mapping of a transition wins; null ids are ignored.
  void AddTransition(int32_t trans, int32_t id);
  int32_t GetOutputState(int32_t trans);
  int32_t ID() const { return stateID; }

  int32_t stateID = 0;
  bool m_isDestroy = false;
  int32_t m_lastStateID = 0;
  XStateMachine* StateMachine = nullptr;

 private:
  SMStateMap m_map;
};

class XStateMachine : public ActorEntityCmpt {
 public:
  void Awake() override;
  void OnDestroy() override;
  virtual void OnCreate() {}
  virtual void initializeStateMachine() {}
  virtual void OnStateChange() {}

  // The first state added becomes current; a second state of the same id is not added.
  void AddState(std::unique_ptr<SMBaseState> state);
  void PerformTransition(int32_t trans, ActorStateEventData data);
  int32_t CurrentStateID() const { return _currentStateID; }
  int32_t OldStateID() const { return _oldStateID; }
  SMBaseState* CurrentState() const { return _currentState; }

 protected:
  std::vector<std::unique_ptr<SMBaseState>> states;
  int32_t _currentStateID = 0;
  int32_t _oldStateID = 0;
  SMBaseState* _currentState = nullptr;
};

class ActorSM : public XStateMachine {
 public:
  void Start() override {}
  void FixedUpdate(FP deltaTime) override;
  void OnCreate() override;
  void initializeStateMachine() override;
  void OnStateChange() override;

  void OnChangeActorStateEvent(ActorStateEvent actorEvent, ActorStateEventData data);
};

// An actor state whose transition table is shared by every instance of its class, built once.
template <class Derived>
class ActorStateBase : public SMBaseState {
 public:
  SMStateMap& GetStateMap() override {
    static SMStateMap s_map = Derived::BuildMap();
    return s_map;
  }
};

class ActorIdleState : public ActorStateBase<ActorIdleState> {
 public:
  static SMStateMap BuildMap();
};

class ActorMoveState : public ActorStateBase<ActorMoveState> {
 public:
  static SMStateMap BuildMap();
};

class ActorSkillState : public ActorStateBase<ActorSkillState> {
 public:
  static SMStateMap BuildMap();
  void OnEnter(ActorStateEventData data) override { timeUpdate = FP::Zero; }
  void OnLeave() override;
  void OnReason(int32_t transID, ActorStateEventData data) override;
  void OnUpdate(ActorStateEventData data) override;

  FP timeUpdate;
  FP timePass = FP(10);
};

class ActorDieState : public ActorStateBase<ActorDieState> {
 public:
  static SMStateMap BuildMap();
  void OnEnter(ActorStateEventData data) override;
  void OnLeave() override;
  void OnReason(int32_t transID, ActorStateEventData data) override;
};

class ActorStunState : public ActorStateBase<ActorStunState> {
 public:
  static SMStateMap BuildMap();
};

class ActorAppearState : public ActorStateBase<ActorAppearState> {
 public:
  static SMStateMap BuildMap();
  void OnEnter(ActorStateEventData data) override;
  void OnUpdate(ActorStateEventData data) override;

  FP m_startTime;
};

}  // namespace BattleCore
