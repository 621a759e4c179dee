#pragma once

// The fighting units of a battle. An actor is an entity with an identity, a side, a state, a target, its own event
// bus and an ordered list of components, whose hooks it runs in the order they were added. The kinds (player,
// monster, pet, NPC, shadow copy) fill the creation hooks.
//
// Actor equality: an actor reference equals none when the actor is absent or destroyed, so `ActorEquals(a,
// nullptr)` is the liveness test of every reference kept across frames. A kept reference is a `lumo::Ref`, which
// reads null once the actor is destroyed.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityCmpt.h"
#include "BattleCore/actors/ActorEntityEvent.h"
#include "BattleCore/kernel/BattleTypes.h"
#include "BattleCore/kernel/Entity.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "Support/Ref.h"
#include "Support/TypeName.h"

namespace BattleCore {

class ActorBootyCmpt;
class ActorEntityCreateData;
class ActorMoveCmpt;
class ActorSM;
class BuffManger;
class EntityDummyPoint;
class RandomSkillCmpt;
class SkillCaster;
struct SkillImpactSource;

// The sides a query matches: all of them, one side, or every side but one.
struct ActorEntitySideFilter {
  ActorEntitySideFilter() = default;
  ActorEntitySideFilter(ActorEntitySide side, bool filterEnemy) : m_side(side), m_filterEnemy(filterEnemy) {}
  static ActorEntitySideFilter All() {
    ActorEntitySideFilter filter;
    filter.MatchAllSide = true;
    return filter;
  }

  bool IsMatch(ActorEntitySide side) const;
  // The tag that the casts of an enemy filter of a PvP side leave out: the side minus 2 (1 to 16); otherwise 0.
  int32_t GetExceptTag() const;

  bool MatchAllSide = false;
  ActorEntitySide m_side = ActorEntitySide::SideNone;
  bool m_filterEnemy = false;
};

class ActorEntity : public Entity {
 public:
  explicit ActorEntity(BattleContext& context);
  ~ActorEntity() override;

  // Entity
  std::string name() const override { return GetActorName(); }
  ActorEntity* AsActor() override { return this; }
  void EntityPosChg() override {}

  // Hooks of the kinds, in the order the actor calls them.
  virtual bool Equals(const ActorEntity* other) const;
  virtual uint32_t ActorCfgID() const { return 0; }
  virtual ActorEntityType ActorType() const = 0;
  virtual uint32_t GetSkillByIdx(int32_t idx) const { return 0; }
  virtual uint32_t GetAITaskID() const { return 0; }
  virtual std::string GetActorName() const { return m_actorName; }
  virtual void AfterCreated() {}
  virtual void SetInitHP();
  virtual bool OnCreate(ActorEntityCreateData& createData) { return true; }
  virtual bool OnEnterMap() { return true; }
  virtual bool OnInitActorAttr() { return true; }
  virtual void OnDie() {}
  virtual void OnRelive() {}
  virtual void OnDestroy() {}
  virtual bool IsBoss() const { return false; }
  virtual bool IsWorldBoss() const { return false; }
  virtual ActorEntity* GetOwnerEntity() { return this; }
  virtual void OnCheckHpPercentChange() {}
  virtual bool CanIgnoreBox() const;
  virtual bool CanIgnoreWater() const;
  virtual void SumSkillDamage(const SkillImpactSource* source, int32_t damage);
  virtual void SetAICmptState(bool start) {}

  void SetBaseData(uint32_t actorID, ActorEntitySide side);
  // Builds the actor from its description; false leaves clean-up to the caller.
  bool Create(std::unique_ptr<ActorEntityCreateData> createData);

  // Adds a component of class T, or returns the one already there; none on a destroyed actor.
  template <class T>
  T* AddCmpt();
  // The component registered under T's own class name (a subclass registered under its class is not found).
  template <class T>
  T* GetCmpt() const;
  void FreeCmpt(ActorEntityCmpt& cmpt) { cmpt.m_destroy = true; }
  const std::vector<std::unique_ptr<ActorEntityCmpt>>& Components() const { return m_listCmpt; }

  // One pass over the components; called by the actor manager only.
  void CallFixedUpdate(FP deltaTime);
  void CallJobUpdate(FP deltaTime);
  void Destroy();
  void Die() { OnDie(); }
  void Relive();

  uint32_t ActorID() const { return m_actorID; }
  ActorEntitySide Side() const { return m_actorEntitySide; }
  bool IsStartActor() const { return m_isStartActor; }
  void SetIsStartActor(bool value) { m_isStartActor = value; }
  bool IsDestroyed() const { return m_isDestroyed; }
  bool IsDestroyAlling() const { return m_isDestroyAlling; }
  ActorStateID CurrState() const { return m_currState; }
  // Written only by the state machine.
  void SetCurrState(ActorStateID state);
  bool IsDied() const { return m_currState == ActorStateID::Die; }

  const TSVector& Position() const;
  void SetPosition(const TSVector& pos);
  const TSVector& Forward() const;
  void SetForward(const TSVector& forward);
  void SetScale(FP scale);

  ActorEntity* Target() const { return m_target.Get(); }
  void SetTarget(ActorEntity* target);
  bool ActiveSelf() const { return m_activeSelf; }
  void SetActiveSelf(bool value);
  bool ColliderEnable() const { return m_colliderEnable; }
  int32_t MoveColliderMask() const { return m_moveColliderMask; }
  void RefreshColliderVisible();
  void RefreshMoveColliderMask();
  bool InitModelAttr(uint32_t modelId);

  void AddSkillCaster();
  bool IsSkillInCD(uint32_t skillId) const;
  FP GetSkillCD(uint32_t skillId) const;
  FP GetSkillCDPercent(uint32_t skillId) const;
  ActorBootyCmpt* GetBootyMgr() const;
  bool IsBianShenState() const;
  bool CheckSetBuffStateId(int32_t id) const;

  int32_t RealTotalDamage() const { return m_realTotalDamage; }
  // Stores the total; one above the record maximum keeps the excess and counts one maximum.
  void SetRealTotalDamage(int32_t value);
  int32_t RealTotalDamageCnt = 0;

  const TSVector& TranslatePos() const { return m_translatePos; }
  void SetTranslatePos(const TSVector& pos) { m_translatePos = pos; }
  bool HaveTriggleGate() const { return m_haveTriggleGate; }

  ActorEntityEventDispatcher& Event() { return *m_event; }
  ActorData& Data() const { return *m_actorData; }
  ActorConfigData& ConfigData() const { return *m_configData; }
  ActorVisualRuntime* VisualRuntime() const { return m_visualRuntime.get(); }
  ActorEntityCreateData* CreateData() const { return m_createData.get(); }

  template <class T>
  static std::string GetClassName() {
    return lumo::TypeName<T>();
  }

  std::string m_actorName;
  uint32_t KillCasterId = 0;
  FP m_waitDestroyTime;
  ActorSM* SM = nullptr;
  BuffManger* BuffMgr = nullptr;
  ActorMoveCmpt* MoveCmpt = nullptr;
  EntityDummyPoint* DmPoint = nullptr;
  SkillCaster* GetSkillCaster() const { return m_skillCaster; }
  RandomSkillCmpt* GetRandomSkillCmpt() const { return m_randomSkillCmpt; }
  SkillCaster* m_skillCaster = nullptr;
  RandomSkillCmpt* m_randomSkillCmpt = nullptr;

 private:
  void BaseInit();
  bool BaseAfterInit();
  void OnStateChanged(ActorStateID oldState, ActorStateID newState);
  ActorEntityCmpt* FindCmpt(const std::string& name) const;
  void AttachCmpt(std::unique_ptr<ActorEntityCmpt> cmpt, const std::string& name);

  std::unique_ptr<ActorEntityCreateData> m_createData;
  uint32_t m_actorID = 0;
  ActorEntitySide m_actorEntitySide = ActorEntitySide::SideNone;
  bool m_isStartActor = false;
  ActorStateID m_currState = ActorStateID::Idle;
  bool m_activeSelf = true;
  bool m_colliderEnable = true;
  int32_t m_moveColliderMask = 0;
  lumo::Ref<ActorEntity> m_target;
  ActorData* m_actorData = nullptr;
  std::unique_ptr<ActorConfigData> m_configData;
  std::unique_ptr<ActorVisualRuntime> m_visualRuntime;
  bool m_isDestroyed = false;
  int32_t m_realTotalDamage = 0;
  bool m_haveTriggleGate = false;
  TSVector m_translatePos;
  std::unique_ptr<ActorEntityEventDispatcher> m_event;
  std::vector<std::unique_ptr<ActorEntityCmpt>> m_listCmpt;
  // Destroyed components, kept until the actor object goes: a hook further up the stack may still be running.
  std::vector<std::unique_ptr<ActorEntityCmpt>> m_releasedCmpt;
  std::unordered_map<std::string, ActorEntityCmpt*> m_mapCmpt;
  bool m_isDestroyAlling = false;
};

// Absent or destroyed.
inline bool IsNoneActor(const ActorEntity* actor) { return actor == nullptr || actor->IsDestroyed(); }
// The same actor, or both none.
inline bool ActorEquals(const ActorEntity* a, const ActorEntity* b) {
  return a == b || (IsNoneActor(a) && IsNoneActor(b));
}

template <class T>
T* ActorEntity::AddCmpt() {
  if (m_isDestroyed || m_isDestroyAlling) {
    BLogger::EditorFatal("Actor is destoryed, cant add component: {0}, IsDestrying[{1}]", GetClassName<T>(),
                         m_isDestroyAlling);
    return nullptr;
  }
  if (T* existing = GetCmpt<T>()) return existing;
  auto cmpt = std::make_unique<T>();
  T* added = cmpt.get();
  AttachCmpt(std::move(cmpt), GetClassName<T>());
  return added;
}

template <class T>
T* ActorEntity::GetCmpt() const {
  return dynamic_cast<T*>(FindCmpt(GetClassName<T>()));
}

template <class C, class... A>
void ActorEntityCmpt::AddEventListener(ActorEntityEventType eventType, void (C::*handler)(A...)) {
  m_actor->Event().AddEventListener<A...>(eventType, lumo::Callback<void(A...)>(static_cast<C*>(this), handler), this);
}

}  // namespace BattleCore
