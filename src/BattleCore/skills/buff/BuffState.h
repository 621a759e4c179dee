#pragma once

// Buff states: one flag per state on each actor, and the four states that act when they are entered and left.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "BattleCore/kernel/EntityVisual.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "FixedMath/FP.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;

enum class BuffStateID : int32_t {
  BUFF_STATE_NONE = 0,
  BUFF_STATE_STUN = 1,
  BUFF_STATE_UNDEAD = 2,
  BUFF_STATE_INVISIBLE = 3,
  BUFF_STATE_BIGGER = 4,
  BUFF_STATE_NO_MOVE = 5,
  BUFF_STATE_NO_SKILL = 6,
  BUFF_STATE_SLEEP = 7,
  BUFF_STATE_WALK_WATER = 8,
  BUFF_STATE_WALK_BOX = 9,
  BUFF_STATE_FORCE_COLLIDER = 10,
  BUFF_STATE_NO_TRAP_DAMAGE = 11,
  BUFF_STATE_TRAP_MONSTER = 12,
  BUFF_STATE_FULL_INVISIBLE = 13,
  BUFF_STATE_BIANSHENS = 14,
  BUFF_STATE_PLAYER_SHADOW = 15,
  BUFF_STATE_GET_UPSPEED = 16,
  BUFF_STATE_MONSTER_NO_MOVE = 17,
  BUFF_STATE_MONSTER_AOE = 18,
  BUFF_STATE_CONFUSION = 19,
  BUFF_STATE_MAX = 20,
};

class BuffState : public lumo::Tracked {
 public:
  BuffState(ActorEntity& actor, BuffStateID id) : m_actor(&actor), m_buffStateId(static_cast<int32_t>(id)) {}
  ~BuffState() override = default;

  virtual BattleContext& Context() const;
  virtual void OnEnter(FP param) {}
  virtual void OnLeave() {}
  virtual void OnDestroy() {}

  void Enter(FP param);
  void Leave();
  void Destroy() { OnDestroy(); }

  ActorEntity* m_actor;
  int32_t m_buffStateId;
  bool m_running = false;
  FP m_param;

 private:
  void RaiseVisualEvent();
};

class BuffStateStun : public BuffState {
 public:
  explicit BuffStateStun(ActorEntity& actor) : BuffState(actor, BuffStateID::BUFF_STATE_STUN) {}
  void OnEnter(FP param) override;
  void OnLeave() override;
};

class BuffStateInvisible : public BuffState {
 public:
  explicit BuffStateInvisible(ActorEntity& actor) : BuffState(actor, BuffStateID::BUFF_STATE_INVISIBLE) {}
  void OnEnter(FP param) override;
  void OnLeave() override;
};

// Grows the actor to the state's parameter and back to 1, linearly over the global change time.
class BuffStateBigger : public BuffState {
 public:
  explicit BuffStateBigger(ActorEntity& actor);
  void OnEnter(FP param) override { ChangeScaleTo(param); }
  void OnLeave() override { ChangeScaleTo(FP::One); }
  void OnDestroy() override;
  void ChangeScaleTo(FP dest);

  FP m_currScale = FP::One;
  FP m_startScale;
  FP m_destScale = FP::One;
  std::optional<FP> m_durTime;  // the global change time, read on first use
  FP m_startTime;
  FTimerSlot m_timerChangedScale;

 private:
  FP DurTime();
  void UpdateScale();
  void SetScale(FP scale);
};

class BuffStateConfusion : public BuffState {
 public:
  explicit BuffStateConfusion(ActorEntity& actor) : BuffState(actor, BuffStateID::BUFF_STATE_CONFUSION) {}
  void OnEnter(FP param) override;
  void OnLeave() override;
};

// The payload of ACTOR_BUFF_STATE_CHANGE.
struct EntityBuffStateChangeParam : VisualParamObject {
  explicit EntityBuffStateChangeParam(int32_t id) : buffStateId(id) {}
  int32_t buffStateId;
};

// The state objects of one actor; only stun, invisible, bigger and confusion have one.
class BuffStateMgr {
 public:
  void InitAllState(ActorEntity& actor);
  void Init(ActorEntity& actor) { InitAllState(actor); }
  void SetState(int32_t stateId, FP param);
  void ClrState(int32_t stateId);
  void Destroy();
  bool GetStateParamFromVisual(int32_t stateId, float& param) const;

  std::array<std::unique_ptr<BuffState>, static_cast<size_t>(BuffStateID::BUFF_STATE_MAX)> m_allState;
};

}  // namespace BattleCore
