#pragma once

// The presentation's mirror of the kernel's actor state machine: one visual per state that needs one, left and
// entered on each state change (animation parameters, the rider's mount layers, the corpse layer, the appear
// sound); and the skill parameters that the skill animation events drive.

#include <array>
#include <memory>

#include "BattleCore/actors/ActorEntity.h"
#include "GameLogic/combat/battle/actor/ActorCmpt.h"
#include "GameLogic/framework/core/GameTimer.h"

namespace LumoGame {

class ActorSMVisual;

class ActorStateVisualBase {
 public:
  virtual ~ActorStateVisualBase() = default;
  void Init(ActorSMVisual& smVisual);
  void Destroy();
  bool IsDestroyed() const { return m_isDestroy; }

  virtual void OnCreate() {}
  virtual void OnDestroy() {}
  virtual void OnEnter() {}
  virtual void OnLeave() {}

 protected:
  GameActor* m_ownActor = nullptr;
  ActorSMVisual* m_ownSmVisual = nullptr;
  const BattleCore::ActorEntity* m_entitySM = nullptr;
  bool m_isDestroy = false;
};

class ActorMoveStateVisual : public ActorStateVisualBase {
 public:
  void OnEnter() override;
  void OnLeave() override;
};

class ActorSkillStateVisual : public ActorStateVisualBase {};

class ActorDieStateVisual : public ActorStateVisualBase {
 public:
  static constexpr int32_t HorseLayer = 2;
  static constexpr int32_t MountLayer = 3;

  void OnEnter() override;
  void OnLeave() override;

 private:
  void SetMountLayers(bool riding);
};

class ActorStunStateVisual : public ActorStateVisualBase {};

class ActorAppearStateVisual : public ActorStateVisualBase {
 public:
  static constexpr float kSoundDelay = 0.66f;

  void OnDestroy() override;
  void OnEnter() override;
  void OnLeave() override;

 private:
  GameTimerPtr m_timer;
};

class ActorSMVisual : public ActorCmptOf<ActorSMVisual> {
 public:
  static constexpr int32_t kStateCount = 7;  // NullStateID to Appear

  void UpdateCurrState();
  void SwitchStateVisual(int32_t state);
  int32_t CurrStateId() const { return m_currStateId; }
  ActorStateVisualBase* CurrVisual() const { return m_currVisual; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnStateChanged(int32_t eventId);

  std::array<std::unique_ptr<ActorStateVisualBase>, kStateCount> m_allStateVisual;
  ActorStateVisualBase* m_currVisual = nullptr;
  int32_t m_currState = 0;
  int32_t m_currStateId = 1;
};

}  // namespace LumoGame
