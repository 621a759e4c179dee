#pragma once

// The base of an actor's components. The actor runs its components' hooks in the order they were added; a
// component belongs to one actor for its whole life and registers its actor-event listeners in Awake.

#include "BattleCore/actors/ActorEntityEvent.h"
#include "FixedMath/FP.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;

class ActorEntityCmpt : public lumo::Tracked {
 public:
  ~ActorEntityCmpt() override = default;

  virtual BattleContext& Context() const;
  virtual void Awake() {}
  virtual void Start() {}
  virtual void FixedUpdate(FP deltaTime) {}
  virtual void JobUpdate(FP deltaTime) {}
  virtual void OnDestroy() {}
  virtual void OnVisualReady() {}

  ActorEntity* OwnActor() const { return m_actor; }
  // Sets the owner and wakes the component.
  void BeforeAddToActor(ActorEntity& actor);
  void CallStart();
  void CallFixedUpdate(FP deltaTime);
  void CallJobUpdate(FP deltaTime);
  // Runs OnDestroy once, while the owner is not yet destroyed.
  void Destroy();

  bool m_callStart = false;
  bool m_calledOnDestroy = false;
  bool m_destroy = false;

 protected:
  // Registers a member of this component on the owner's event bus.
  template <class C, class... A>
  void AddEventListener(ActorEntityEventType eventType, void (C::*handler)(A...));

  ActorEntity* m_actor = nullptr;
};

}  // namespace BattleCore
