#pragma once

// The client's visual of one kernel actor entity: an engine object tree in the battle scene, a set of actor
// components that draw it, and the relay of the entity's visual events to them.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BattleCore/kernel/EntityVisual.h"
#include "Engine/scene/Node.h"
#include "GameLogic/combat/battle/actor/ActorCmpt.h"
#include "GameLogic/combat/battle/actor/ActorEvent.h"
#include "GameLogic/combat/battle/actor/ActorTypes.h"
#include "GameLogic/combat/battle/effect/EffectPos.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "Support/Ref.h"
#include "Support/TypeName.h"

namespace BattleCore {
class ActorEntity;
class SkillDamageCache;
}  // namespace BattleCore

namespace LumoGame {

class ActorAnimator;
class ActorDisplayCmpt;

class GameActor : public BattleCore::IEntityVisual, public IEffectActor, public lumo::Tracked {
 public:
  GameActor();
  ~GameActor() override;
  GameActor(const GameActor&) = delete;
  GameActor& operator=(const GameActor&) = delete;

  // A destroyed actor reads as absent: it equals null and any other destroyed actor.
  static bool IsNull(const GameActor* actor) { return actor == nullptr || actor->IsDestroyed(); }
  static bool Same(const GameActor* a, const GameActor* b) { return a == b || (IsNull(a) && IsNull(b)); }
  virtual bool Equals(const GameActor* other) const { return other == this || (IsDestroyed() && other == nullptr); }

  void OnEntityEvent(int32_t eventId) override;

  // Called only by the actor manager.
  bool Create(BattleCore::ActorEntity& entity);
  void Destroy();

  template <class T>
  T* AddCmpt();
  template <class T>
  T* GetCmpt();
  template <class T>
  void RemoveCmpt();

  virtual ActorType GetActorType() const = 0;
  virtual uint32_t GetActorConfigId() const { return 0; }

  ActorDisplayCmpt* Display() const { return m_display; }
  ActorAnimator* Animator() const { return m_animator; }
  void SetAnimator(ActorAnimator* animator) { m_animator = animator; }
  engine::Node* LogicObj() const { return m_logicGo.Get(); }
  engine::Transform* LogicTrans() const;
  engine::Transform* DisplayRoot() const;
  engine::Transform* ShadowRoot() const;
  BattleCore::ActorEntity* BindEntity() const { return m_bindEntity; }
  bool IsDestroyed() const { return m_isDestroyed; }
  ActorEventDispatcher& Event() { return m_event; }
  ActorEventDispatcher& EntityEvent() { return m_entityEvent; }
  int32_t ActorSide() const;
  void SetVisible(bool visible);
  bool IsModelVisible() const override { return true; }
  // Effects: an attach point of the model (a child of the display named after the point's bone), and the
  // kernel's facing.
  engine::Transform* GetDummyPoint(BattleCore::DummyPoint point) const override;
  engine::Vec3 KernelForward() const override;
  engine::Vec3 Position() const;
  engine::Vec3 Forward() const;
  bool IsCtrlActor() const { return m_isCtrlActor; }
  uint32_t ActorID() const { return m_actorID; }
  void SetActorID(uint32_t id) { m_actorID = id; }
  size_t CmptCount() const { return m_listCmpt.size(); }

  void OnVisibleChg(bool visible);
  void SetModelShow(ModelType modelType, bool show);
  // Re-sorts the models when the depth moved far enough since the last sort.
  void ResetOrder();

  bool IsBoss() const;
  bool IsWorldBoss() const;
  // The damage the actor's random skills dealt, by skill; null without an entity or for an actor that casts none.
  const std::vector<BattleCore::SkillDamageCache>* GetSkillDamageCaches() const;
  const std::string& GetActorName() const { return m_name; }
  template <class T>
  static std::string GetClassName() {
    return lumo::TypeName<T>();
  }
  void InitExt() { m_isDestroyAlling = false; }

 protected:
  virtual bool OnCreate(BattleCore::ActorEntity& entity) { return false; }
  virtual engine::Node& CreateLogicObject();
  virtual engine::Node& CreateDisplayObj();
  virtual void OnEnterMap() {}
  virtual void OnLeaveMap() {}

  void SetCtrlActor(bool ctrl) { m_isCtrlActor = ctrl; }
  // An actor without a kernel entity (a model in a window) takes the objects its owner made and gets its display.
  void InitWithoutEntity(engine::Node& logic, engine::Node& display);

 private:
  // The player's own hero moved: every actor whose tie with her changed sorts again.
  void ResortOthersBesideHero();
  void BaseInit();
  void InitModel();
  bool EnterMap();
  void AddToLists(std::unique_ptr<ActorCmpt> cmpt, const std::string& name);
  ActorCmpt* FindCmpt(const std::string& name) const;
  void RemoveCmptByName(const std::string& name);

  std::vector<std::unique_ptr<ActorCmpt>> m_listCmpt;
  std::vector<std::unique_ptr<ActorCmpt>> m_removedCmpt;
  std::unordered_map<std::string, ActorCmpt*> m_mapCmpt;
  bool m_isDestroyAlling = false;
  ActorAnimator* m_animator = nullptr;
  ActorDisplayCmpt* m_display = nullptr;
  lumo::Ref<engine::Node> m_logicGo;
  lumo::Ref<engine::Node> m_displayGo;
  lumo::Ref<engine::Node> m_shadowGo;
  BattleCore::ActorEntity* m_bindEntity = nullptr;
  bool m_isDestroyed = false;
  bool m_isCtrlActor = false;
  ActorEventDispatcher m_event;
  ActorEventDispatcher m_entityEvent;
  bool m_visible = false;
  std::string m_name;
  float m_lastZ = 0;
  bool m_lastBesideHero = false;
  uint32_t m_actorID = 0;
};

template <class T>
T* GameActor::AddCmpt() {
  const std::string name = GetClassName<T>();
  if (m_isDestroyed || m_isDestroyAlling) {
    ZLogger::EditorFatal("Actor is destoryed, cant add component: {0}, IsDestrying[{1}]", name,
                         m_isDestroyAlling ? "True" : "False");
    return nullptr;
  }
  if (ActorCmpt* found = FindCmpt(name)) return dynamic_cast<T*>(found);
  std::unique_ptr<T> cmpt = ActorCmptPool::Instance().AllocCmpt<T>();
  T* raw = cmpt.get();
  raw->BeforeAddToActor(*this);
  AddToLists(std::move(cmpt), name);
  return raw;
}

template <class T>
T* GameActor::GetCmpt() {
  return dynamic_cast<T*>(FindCmpt(GetClassName<T>()));
}

template <class T>
void GameActor::RemoveCmpt() {
  RemoveCmptByName(GetClassName<T>());
}

}  // namespace LumoGame
