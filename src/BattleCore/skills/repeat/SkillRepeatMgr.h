#pragma once

// An actor's follow-up triggers. Elements of a skill display whose trigger type is a follow-up type do not run on
// the timeline: the first play of the skill by the actor builds a follow-up record with one handle per such
// element, and from then on battle events (shots, scene hits, kills, skill moves, self triggers, skill plays,
// death, hits taken) reach the handles whose trigger matches. Records live as long as the actor, so follow-ups of
// attached skills act for the whole battle.
//
// The manager also counts the actor's live bullets: it outlives its actor until the last one is gone, so shots in
// flight still trigger follow-ups. The battle's managers, their wait list and the handle counter belong to the
// battle (`SkillRepeatMgrList`), never to the process.

#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/skills/SkillGCDMgr.h"
#include "BattleCore/skills/repeat/SkillElementRepeatHandle.h"
#include "BattleCore/skills/repeat/SkillRepeatData.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "GameProto/battle/SkillConfig.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;
class SkillDispData;
class SkillPlayData;
class SkillShootPointNumLimit;
struct DamageInfo;
struct PhyHitInfo;

class SkillRepeatMgr;

// The follow-ups of one skill of one actor.
class SkillRepeatPlayData {
 public:
  SkillRepeatPlayData(SkillRepeatMgr& repeatMgr, uint32_t skillId, int32_t skillDispId);
  ~SkillRepeatPlayData();

  void Init(const SkillBaseConfg& config);
  // Lists the handle by its trigger, or drops it when its element is invalid.
  void AddElementHandle(std::unique_ptr<SkillElementRepeatHandle> handle);

  void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData);
  void OnKillTarget(ActorEntity* caster, int32_t shootId, ActorEntity* killed);
  void OnTranslateStart(ActorEntity* caster, int32_t translateId);
  void OnTranslateFinish(ActorEntity* caster, int32_t translateId);
  void OnHitScene(ActorEntity* caster, const HitWallTriggerData& hit);
  void OnSelfTrigger(ActorEntity* caster, int32_t selfEventId);
  void Destroy();

  // The record's shared book of hits; made on first demand with that hit interval, unchanged afterwards.
  SkillShootPointNumLimit* TryGetOrCreateShareLimit(FP hitDurTime);
  bool IsInGCD() const;
  void RecordGCD() const;
  BattleContext& Context() const;

  SkillRepeatMgr* m_repeatMgr;
  uint32_t m_skillId;
  int32_t m_skillDispId;
  int32_t m_stackCount = 1;
  uint32_t m_gcdId = 0;
  std::vector<std::unique_ptr<SkillElementRepeatHandle>> m_listHandle;
  std::vector<SkillElementRepeatHandle*> m_listShootHandle;
  std::vector<SkillElementRepeatHandle*> m_listTranslateHandle;
  std::vector<SkillElementRepeatHandle*> m_listHitSceneHandle;
  std::vector<SkillElementRepeatHandle*> m_listkillHandle;
  std::vector<SkillElementRepeatHandle*> m_listSelfTriggerHandle;
  std::vector<SkillElementRepeatHandle*> m_listStartBattleHandle;
  std::vector<SkillElementRepeatHandle*> m_listTranslateStartHandle;
  std::shared_ptr<SkillShootPointNumLimit> m_shareShootlimit;

 private:
  std::vector<SkillElementRepeatHandle*>* ListOf(SkillRepeatTriggleEvent eventType);
};

class SkillRepeatMgr : public lumo::Tracked {
 public:
  explicit SkillRepeatMgr(ActorEntity& owner);
  ~SkillRepeatMgr() override;
  SkillRepeatMgr(const SkillRepeatMgr&) = delete;
  SkillRepeatMgr& operator=(const SkillRepeatMgr&) = delete;

  // A new manager for the actor, owned by the actor's battle. The skill caster keeps the pointer until its own
  // OnDestroy, where it calls DestoryFromActor and forgets it.
  static SkillRepeatMgr* Create(ActorEntity& owner);

  void CreateRepeatSkill(uint32_t skillId, int32_t skillDispId, const SkillDispData& dispData,
                         const SkillBaseConfg& config);
  void AddRepeatSkillStack(uint32_t skillId);
  SkillRepeatPlayData* FindRepeatPlayData(uint32_t skillId) const;
  void DestroyRepeatSkill(uint32_t skillId);

  void TriggerShootEvent(uint32_t skillId, SkillTriggleShootData& shootData);
  void TriggerKillTargetEvent(uint32_t skillId, int32_t shootId, ActorEntity* killed);
  // A bullet hitting the scene: the hit's point, normal and the layer of the body hit.
  void TriggerHitSceneEvent(uint32_t skillId, int32_t shootId, const TSVector& inDir, const PhyHitInfo& hit);
  // A bullet flying out of range.
  void TriggerHitSceneEvent(uint32_t skillId, int32_t shootId, const TSVector& inDir, const TSVector& point,
                            const TSVector& normal, int32_t layer);
  // A rule event's ground hit.
  void TriggerHitSceneEvent(uint32_t skillId, int32_t shootId, const TSVector& point);
  void TriggerTranslateStartEvent(uint32_t skillId, int32_t translateId);
  void TriggerTranslateFinEvent(uint32_t skillId, int32_t translateId);
  void TriggerSelfEvent(uint32_t skillId, int32_t selfEventId);
  // The actor's skill skillId enters its front phase.
  void TriggerPlaySkillEvent(uint32_t skillId, SkillPlayData& play);
  void TriggleKilledByOtherEvent();
  void TriggerOnHittedEvent(const DamageInfo& damage);

  void AddGlobalShootHandle(SkillElementRepeatHandle& handle) { m_listGlobaOnShootHandle.push_back(&handle); }
  void AddGlobalKillTargetHandle(SkillElementRepeatHandle& handle) { m_listGlobaKillTargetHandle.push_back(&handle); }
  void AddGlobalPlaySkillHandle(SkillElementRepeatHandle& handle) { m_listPlaySkillHandle.push_back(&handle); }
  void AddGlobalKilledHandle(SkillElementRepeatHandle& handle) { m_listGlobalOnKilledHandle.push_back(&handle); }
  void AddGlobalHittedHandle(SkillElementRepeatHandle& handle) { m_listGlobalOnHittedHandle.push_back(&handle); }
  void RmvGlobalShootHandle(SkillElementRepeatHandle& handle);
  void RmvGlobalKillTargetHandle(SkillElementRepeatHandle& handle);
  void RmvGlobalPlaySkillHandle(SkillElementRepeatHandle& handle);
  void RmvGlobalKilledHandle(SkillElementRepeatHandle& handle);
  void RmvGlobalHitteddHandle(SkillElementRepeatHandle& handle);

  static bool CheckElementCondition(const SkillElemData& elem);
  // Keeps the shared limit of a destroyed record while bullets that may use it fly.
  void RetireShareLimit(std::shared_ptr<SkillShootPointNumLimit> limit);
  // Bullets of this actor, counted by the bullet manager while they live.
  void AddBulletCnt();
  void DecBulletCnt() { --m_bulletRefCount; }
  // The actor is going: destroyed now without bullets in flight, else once the last one is gone.
  void DestoryFromActor();
  void Destroy();
  void CheckCanDestroy();
  bool IsDestroyed() const { return m_destroy; }
  // Forces down every manager still waiting for bullets and frees the battle's destroyed managers.
  static void Clear(BattleContext& context);

  BattleContext& Context() const { return m_context; }
  ActorEntity* OwnActor() const { return m_ownActor.Get(); }
  SkillGCDMgr& GCDMgr() { return m_gcdMgr; }

  std::vector<std::unique_ptr<SkillRepeatPlayData>> m_listRepeat;
  lumo::Ref<ActorEntity> m_ownActor;
  SkillRepeatVisualInterface VisualInter;
  bool m_hasCreateVisual = false;
  bool m_destroy = false;
  FTimerSlot m_checkDestoryTimer;
  std::vector<SkillElementRepeatHandle*> m_listGlobaOnShootHandle;
  std::vector<SkillElementRepeatHandle*> m_listGlobaKillTargetHandle;
  std::vector<SkillElementRepeatHandle*> m_listPlaySkillHandle;
  std::vector<SkillElementRepeatHandle*> m_listGlobalOnKilledHandle;
  std::vector<SkillElementRepeatHandle*> m_listGlobalOnHittedHandle;
  int32_t m_bulletRefCount = 0;
  uint32_t m_mainSkillId = 0;
  HitWallTriggerData m_hitWallTriggerData;

 private:
  friend class SkillRepeatMgrList;
  void BuildElemHandle(SkillRepeatPlayData& record, const SkillDispData& dispData);
  void DispatchHitScene(uint32_t skillId);
  void SendDestroyVisualEvent();

  BattleContext& m_context;
  SkillGCDMgr m_gcdMgr;
  FP m_destroyTime;
  std::vector<std::shared_ptr<SkillShootPointNumLimit>> m_retiredLimits;
};

// The follow-up managers of one battle, with the ones that wait for their bullets and the battle's handle ids.
class SkillRepeatMgrList {
 public:
  // How deeply follow-up events may raise further events within one call; deeper ones are dropped and logged.
  static constexpr int32_t kMaxNestedEvents = 16;

  SkillRepeatMgr& Add(std::unique_ptr<SkillRepeatMgr> mgr);
  // Keeps a destroyed record until a later frame: one of its handles may be the caller.
  void Retire(std::unique_ptr<SkillRepeatPlayData> record, FP now);
  uint32_t NextHandleGID() { return m_nextHandleGID++; }
  // Frees managers destroyed before the current battle time; a destroyed one may still be on the call stack.
  void FreeDestroyed(FP now);
  void FreeAll();

  std::vector<SkillRepeatMgr*> m_listWaitFree;
  uint32_t m_nextHandleGID = 1;
  int32_t m_eventDepth = 0;

 private:
  struct RetiredRecord {
    FP time;
    std::unique_ptr<SkillRepeatPlayData> record;
  };

  std::vector<std::unique_ptr<SkillRepeatMgr>> m_allMgr;
  std::vector<RetiredRecord> m_retiredRecords;
};

}  // namespace BattleCore
