#pragma once

// An actor's buffs: adding, stacking, refreshing, expiring and removing them, folding their attribute modifiers
// into the actor, and the buff states and permissions that follow from them. Every walk goes in the order the
// buffs were added, which the server's re-run of a battle relies on.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "BattleCore/actors/ActorEntityCmpt.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/skills/buff/BuffConfigMgr.h"
#include "BattleCore/skills/buff/BuffDot.h"
#include "BattleCore/skills/buff/BuffFunc.h"
#include "BattleCore/skills/buff/BuffState.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

class ActorAttrImpactMgr;
class BuffManger;
struct DamageInfo;
struct SkillImpactData;
struct SkillImpactSource;
enum class ActorStateID : int32_t;

// What the presentation hooks onto an actor's buffs.
struct BuffMangerVisualInter {
  std::function<void(class BufferItem&)> OnBuffAdd;
  std::function<void(int32_t)> OnBuffRmv;
  std::function<void(class BufferItem&)> OnBuffTriggerEffect;
  std::function<void(bool)> OnVisibleChange;
};

// The payload of ACTOR_BUFF_VISUAL_BIND.
struct EntityBuffVisualBind : VisualParamObject {
  explicit EntityBuffVisualBind(BuffMangerVisualInter* inter) : visualInter(inter) {}
  BuffMangerVisualInter* visualInter;
};

// One buff on an actor.
class BufferItem : public lumo::Tracked {
 public:
  BufferItem();
  ~BufferItem() override;

  void Create(ActorEntity* target, ActorEntity* caster, BuffManger& buffMgr, int32_t buffId,
              const BuffConfigClient& config, bool fromRandomSkill, int32_t stackNum, FP promoteVal);
  void Destroy();
  BattleContext& Context() const;

  // Re-applies the buff by its replace type; true when the level row changed.
  bool ReplaceAdd(int32_t stackNum);
  void SetDurtime(FP duration);
  void MarkToFree();
  void TriggerEffect();

  int32_t BuffStackNum = 1;
  int32_t BuffID = 0;
  const BuffConfigClient* m_clientConfig = nullptr;
  const BuffConfig* m_baseConfig = nullptr;
  const BuffAttrConfig* m_attrConfig = nullptr;
  bool m_fromRandomSkill = false;
  FTimerAction m_buffExpired;  // ends the buff; made once, kept across the item's reuse
  FTimerSlot m_durTimer;
  BuffManger* m_buffMgr = nullptr;
  std::unique_ptr<BuffDot> m_dot;  // made once, kept across the item's reuse
  std::unique_ptr<BuffBaseFunc> m_buffFunc;
  FP m_promteVal;
  FP m_statusResistanceVal;

 private:
  void DestroyBuffFromTimer();
  void DestroyDurTimer();
};

class BuffManger : public ActorEntityCmpt {
 public:
  using AdjustDamageFunc = std::function<int32_t(ActorEntity*)>;
  using AdjustCriptFunc = std::function<FP(ActorEntity*)>;

  BuffManger();
  ~BuffManger() override;

  void Awake() override;
  void OnDestroy() override;
  void OnVisualReady() override;

  bool IsBuffStateSet(int32_t stateId) const;
  bool IsBuffStateSet(BuffStateID stateId) const { return IsBuffStateSet(static_cast<int32_t>(stateId)); }
  bool CanMove() const;
  bool CanBePushMoved() const;
  bool CanSkill() const { return !m_muteSkill; }
  bool CanBeDamaged() const { return !m_muteDamage; }
  bool CanBeBackOff() const { return !m_translate; }
  void SetTranslateState(bool translate) { m_translate = translate; }
  bool CanWalkOnWater() const { return m_walkOnWater; }
  bool CanWalkOnBox() const { return m_walkOnBox; }
  bool IsColliderVisible() const { return m_colliderVisible; }
  BufferItem* GetBuffItem(int32_t buffId) const;
  int32_t GetBuffStackNum(int32_t buffId) const;
  FP GetBuffStateParam(int32_t stateId) const;

  // Stack 0 means one more stack.
  bool AddBuff(int32_t buffId, ActorEntity* caster, bool fromRandomSkill, int32_t stackNum, FP promoteVal = {});
  void RmvBuff(int32_t buffId);
  void MarkBuffToRemove(int32_t buffId);
  void ClearAllBuff(bool fromDestroy);

  int32_t ProcessAtkVal(ActorEntity* target) const;
  FP ProcessCritRatio(ActorEntity* target) const;
  // Returns a handle for the removal.
  int32_t AddDamageAdjustFunc(AdjustDamageFunc func);
  void RemoveDamageAdjustFunc(int32_t handle);
  int32_t AddCritAdjustFunc(AdjustCriptFunc func);
  void RemoveCritAdjustFunc(int32_t handle);
  void ProcessSkillAttr(uint32_t skillId, int32_t attrType, FP& value) const;
  bool CheckWindBuffEffect(TSVector& dir, FP& speed) const;

  void NotifyBuffStateChange(int32_t stateId, bool set);
  void RefreshBuffAttr();
  void UpdateBuffState();

  const std::vector<std::unique_ptr<BufferItem>>& Buffs() const { return m_listBuff; }
  // The buff tables: the process's own unless a test hands in others before the first buff.
  const BuffConfigMgr& Tables() const { return m_tables != nullptr ? *m_tables : BuffConfigMgr::Instance(); }
  void SetTables(const BuffConfigMgr& tables) { m_tables = &tables; }
  const BuffStateMgr& StateMgr() const { return m_stateMgr; }

  BuffMangerVisualInter VisualInter;

 private:
  friend class BufferItem;
  void OnActorStateChange(ActorStateID oldState, ActorStateID newState);
  void OnSkillImpact(ActorEntity* caster, DamageInfo& damage, SkillImpactData* impact, SkillImpactSource* source);
  void OnBuffInVisibleChange(bool invisible);
  void OnShiledValEnd(int32_t buffId, int32_t newVal);
  std::unique_ptr<BufferItem> TakeOut(int32_t buffId);
  void ApplyStateRules(bool& move, bool& skill, bool& damage, bool& water, bool& box, bool& collider) const;

  std::unordered_map<int32_t, BufferItem*> m_allBuff;
  std::vector<std::unique_ptr<BufferItem>> m_listBuff;
  std::array<bool, kBuffStateCount> m_buffState{};
  std::array<FP, kBuffStateCount> m_buffStateParam{};
  std::array<bool, kBuffStateCount> m_oldBuffState{};
  BuffStateMgr m_stateMgr;
  bool m_translate = false;
  bool m_muteMove = false;
  bool m_muteSkill = false;
  bool m_muteDamage = false;
  bool m_walkOnWater = false;
  bool m_walkOnBox = false;
  bool m_colliderVisible = true;
  std::unique_ptr<std::vector<std::pair<int32_t, AdjustDamageFunc>>> m_damageAdjustList;
  std::unique_ptr<std::vector<std::pair<int32_t, AdjustCriptFunc>>> m_critRatioAdjustList;
  int32_t m_nextAdjustHandle = 1;
  ActorAttrImpactMgr* m_impactMgr = nullptr;
  std::unique_ptr<ActorAttrImpactMgr> m_ownImpactMgr;
  const BuffConfigMgr* m_tables = nullptr;
  std::vector<int32_t> m_creating;  // buff ids whose creation is under way
};

}  // namespace BattleCore
