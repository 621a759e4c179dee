#pragma once

// One play of a skill: the record the caster keeps while the skill runs, its element handles in creation order and
// the callbacks through which the presentation follows it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "BattleCore/kernel/EntityVisual.h"
#include "BattleCore/kernel/FMemPool.h"
#include "BattleCore/skills/SkillDispData.h"
#include "BattleCore/skills/caster/SkillType.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "GameProto/battle/SkillConfig.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;
class SkillAnimationHandle;
class SkillCaster;
class SkillElementHandle;

// Front status: aiming or front. Running status: front or back.
enum class SkillPlayStatus : int32_t {
  PlayInit = 0,
  PlayingAim = 1,     // the caster turns toward the destination; the timeline waits
  PlayingFront = 2,   // the timeline runs; the actor is busy with the skill
  PlayingBack = 3,    // the main animation has ended; attached skills stay here
  PlayingToFree = 4,  // finished; freed in the caster's next step
};

// Set by the presentation when it receives the play event; each callback may be empty.
class SkillPlayVisualInterface {
 public:
  void Clear();

  std::function<void(uint32_t, const SkillElemEffect&)> OnCreateEffectHandle;
  std::function<void(uint32_t, const SkillElemLineEffect&)> OnCreateLineEffectHandle;
  std::function<void(uint32_t, const SkillElemSound&)> OnCreateSoundHandle;
  std::function<void(uint32_t)> OnHandleStart;
  std::function<void(uint32_t)> OnHandleStop;
  std::function<void(uint32_t)> OnHandleDestroy;
};

class SkillPlayData;

// The payload of ACTOR_SKILL_PLAY.
class EntityVisualSkillPlayParam : public VisualParamObject {
 public:
  uint32_t m_skillGID = 0;
  uint32_t m_skillId = 0;
  int32_t m_skillDispId = 0;
  std::shared_ptr<SkillDispData> m_dispData;
  SkillPlayData* m_entityPlayData = nullptr;
};

// The payload of ACTOR_SKILL_DESTROY.
class EntityVisualSkillDestroyParam : public VisualParamObject {
 public:
  uint32_t m_skillGID = 0;
  uint32_t m_skillId = 0;
};

class SkillPlayData : public FMemPoolObject {
 public:
  SkillPlayData();
  ~SkillPlayData() override;

  // FMemPoolObject
  void InitFromPool() override;
  // Destroys the handles, tells the presentation the play is gone and forgets the caster.
  void Destroy() override;

  BattleContext& Context() const;

  SkillPlayStatus Status() const { return m_status; }
  // A change to the back phase records the battle time it began.
  void Status(SkillPlayStatus value);
  bool IsFrontStatus() const;
  bool IsRunningStatus() const;
  ActorEntity* CasterActor() const { return m_casterActor.Get(); }
  // Also takes the actor's skill caster.
  void CasterActor(ActorEntity* actor);
  SkillCaster* GetSkillCaster() const { return m_skillCaster; }

  // Raises the play event, flushed at once, so the presentation can set its callbacks before any handle exists.
  void CreateVisualObject();
  // Raises the destroy event, only when the play event was sent.
  void DestroyVisualObject();

  // Appends the handle when its element configuration is valid; otherwise logs and drops it.
  bool AddElementHandle(std::unique_ptr<SkillElementHandle> handle);
  const std::vector<std::unique_ptr<SkillElementHandle>>& Handles() const { return m_handleList; }

  void SetDestPosition(const TSVector& pos);
  bool TryGetDestPosition(TSVector& pos) const;
  void SetLockTarget(ActorEntity* actor);
  bool TryGetFireTargetPos(TSVector& pos) const;
  // A destination is known and the caster aims at it before the front phase.
  bool IsNeedShootRot() const { return m_hasDestPos && m_needFireAimToTarget; }
  ActorEntity* TargetActor() const { return m_targetActor.Get(); }

  uint32_t m_skillGID = 0;
  uint32_t m_skillId = 0;
  int32_t m_skillDispId = 0;
  uint32_t m_skillLevel = 1;
  FP m_skillSpeedScale = FP::One;  // run time = elapsed battle time x this
  lumo::Ref<ActorEntity> m_targetActor;
  SkillType m_skillType = SkillType::ACTIVE_SKILL;
  bool m_needFireAimToTarget = true;
  bool m_requestStop = false;  // an element asks the caster to stop the skill
  bool m_hasVisualPlayData = false;
  std::shared_ptr<SkillDispData> m_dispData;
  const SkillBaseConfg* m_baseConfig = nullptr;
  FP m_startTime;
  FP m_startBackTime;
  SkillAnimationHandle* m_animHandle = nullptr;  // the main animation; one of the handles
  bool m_haveLockTargetPos = false;
  TSVector m_lockTargetPos;
  bool m_hasDestPos = false;
  TSVector m_destPos;
  SkillPlayVisualInterface VisualInterface;

 private:
  SkillPlayStatus m_status = SkillPlayStatus::PlayInit;
  std::vector<std::unique_ptr<SkillElementHandle>> m_handleList;
  lumo::Ref<ActorEntity> m_casterActor;
  SkillCaster* m_skillCaster = nullptr;
  BattleContext* m_context = nullptr;
};

}  // namespace BattleCore
