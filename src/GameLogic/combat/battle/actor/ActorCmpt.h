#pragma once

// Actor components: plain objects owned by a GameActor, started by the component scheduler at its next frame
// and updated only when they ask for it.

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/combat/battle/actor/ActorEvent.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "Support/Ref.h"
#include "Support/TypeName.h"

namespace LumoGame {

class GameActor;
class ActorCmptPool;

class ActorCmpt : public lumo::Tracked {
 public:
  ~ActorCmpt() override = default;

  // Null once the owner is destroyed.
  GameActor* OwnActor();
  std::string ActorName();

  void BeforeAddToActor(GameActor& actor);
  void CallStart();
  void AfterOnStartAction(GameTimerMgr& timerMgr);
  void BeforeDestroy();

  void RequestLoopUpdate();
  void RequestLoopLateUpdate();
  void StopLoopUpdate();

  bool IsStarted() const { return m_callStart; }
  bool IsFreed() const { return m_freed; }
  // The full class name: the key of the component in its actor.
  virtual std::string ClassName() const = 0;

 protected:
  virtual void Awake() {}
  virtual void Start() {}
  virtual void LateUpdate() {}
  virtual void Update() {}
  virtual void OnDestroy() {}

  void AddEventListener(ActorEventType type, ActorEventCallback callback);
  void AddEntityEventListener(int32_t eventType, lumo::Callback<void(int32_t)> callback);

 private:
  friend class ActorCmptPool;
  void CreateUpdateTimer();
  void CreateLateTimer();

  GameActor* m_ownActor = nullptr;
  bool m_callStart = false;
  bool m_calledOnDestroy = false;
  bool m_needLoopUpdate = false;
  bool m_needLoopLateUpdate = false;
  bool m_freed = false;
  bool m_started = false;
  GameTimerPtr m_updateTimer;
  GameTimerPtr m_lateUpdateTimer;
  // Links in the scheduler's list of waiting or of started components.
  ActorCmpt* m_prev = nullptr;
  ActorCmpt* m_next = nullptr;
};

// Gives a component its class name from its type.
template <class T>
class ActorCmptOf : public ActorCmpt {
 public:
  std::string ClassName() const override { return lumo::TypeName<T>(); }
};

// The scheduler of components: new components wait for their start at the next Update; started ones are kept
// until freed. Both lists run through the components' own links, newest first.
class ActorCmptPool {
 public:
  static ActorCmptPool& Instance();

  template <class T>
  std::unique_ptr<T> AllocCmpt() {
    auto cmpt = std::make_unique<T>();
    PushHead(m_listStartCmptHead, *cmpt);
    ++m_waitingCount;
    return cmpt;
  }
  void FreeCmpt(ActorCmpt& cmpt);
  void RequestLoopUpdate(ActorCmpt& cmpt);
  void RequestLoopLateUpdate(ActorCmpt& cmpt);
  void StopLoopUpdate(ActorCmpt& cmpt);
  // Starts every waiting component; once a frame.
  void Update();
  size_t WaitingCount() const { return m_waitingCount; }
  size_t StartedCount() const { return m_startedCount; }

 private:
  static void PushHead(ActorCmpt*& head, ActorCmpt& cmpt);
  static void Unlink(ActorCmpt*& head, ActorCmpt& cmpt);
  GameTimerMgr& TimerMgr();

  ActorCmpt* m_listCmptHead = nullptr;
  ActorCmpt* m_listStartCmptHead = nullptr;
  GameTimerMgr* m_timerMgr = nullptr;
  size_t m_waitingCount = 0;
  size_t m_startedCount = 0;
};

}  // namespace LumoGame
