#pragma once

// One battle's services and flags. Every kernel and actor object reaches shared state through the context it was
// made with, so several battles live side by side, also on separate threads: pools, handle counters and scratch
// lists are the context's; only the driver, the layer ids and the read-only tables are shared.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/kernel/BattleSystem.h"
#include "BattleCore/kernel/BattleTypes.h"
#include "BattleCore/kernel/EntityVisual.h"
#include "BattleCore/kernel/FMemPool.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSRandom.h"

namespace BattleCore {

class ActorEntityMgr;
class ActorSnapshotMgr;
class Battle;
class BattleInput;
class BattleLevel;
class BattleLevelLogic;
class BattleStat;
class BulletMgr;
class FTimerMgr;
class IBattleCoreDriver;
class IBattleJobExecutor;
class LevelMapGrid2dMgr;
class LevelMapGridLinkMgr;
class MoveAgentMgr;
class PhyWorld;
class SkillDamageHelper;
class SkillRepeatMgrList;
class SkillShootUtil;

struct BattleCoreConfig {
  static inline const FP MaxBulletLife = FP(10);
};

enum class BattleContextAttrType : int32_t { ContextAttrBulletSpeed = 0 };

struct ContextAttrData {
  BattleContextAttrType m_type = BattleContextAttrType::ContextAttrBulletSpeed;
  FP m_val;
  FP m_expireTime;  // 0: never expires
  FP CreateTime;
};

struct BattleContextAttrData {
  FP m_bulletDecSpeed;  // the share by which bullets aimed at the players' side are slowed
};

// Timed global modifiers of the battle.
class BattleContextGlobalAttr : public BattleSystem {
 public:
  void AddAttrData(BattleContextAttrType attrType, FP val, FP durTime);
  void FixedUpdate() override;

  std::vector<ContextAttrData> m_listAttr;
  BattleContextAttrData m_attrData;

 private:
  void Refresh();
};

class BattleContext {
 public:
  BattleContext();
  ~BattleContext();
  BattleContext(const BattleContext&) = delete;
  BattleContext& operator=(const BattleContext&) = delete;

  void Init(int32_t fps, int32_t randSeed);
  uint32_t AllocNextSkillGID() { return m_nextSkillGID++; }

  // The driver of the calling thread: its own where it was given one, else the process's.
  static IBattleCoreDriver* Driver() { return t_threadDriver ? t_threadDriver : s_driver; }
  static void Driver(IBattleCoreDriver* driver) { s_driver = driver; }
  // Gives the calling thread a driver of its own (null gives the process's back): a server that shares its
  // process with a client reads through its own host, never through the client's.
  static void ThreadDriver(IBattleCoreDriver* driver) { t_threadDriver = driver; }

  // The executor of the frame job; inline when the host gives none.
  IBattleJobExecutor& JobExecutor();
  void SetJobExecutor(std::shared_ptr<IBattleJobExecutor> executor) { m_jobExecutor = std::move(executor); }

  FMemPoolMgr& Pools() { return m_pools; }
  // The battle's follow-up managers, with those that wait for their bullets.
  SkillRepeatMgrList& RepeatMgrs();
  EntityVisualParamPools& VisualParamPools() { return m_visualParamPools; }

  FP deltaTime;
  int32_t fps = 0;
  FP time;
  std::unique_ptr<Battle> battle;
  std::unique_ptr<PhyWorld> world;
  TSRandom random;
  ActorEntityMgr* actorMgr = nullptr;
  MoveAgentMgr* agentMgr = nullptr;
  BattleInput* input = nullptr;
  bool IsSkillEditor = false;
  FTimerMgr* timerMgr = nullptr;
  std::unique_ptr<SkillDamageHelper> damageHelper;
  std::unique_ptr<SkillShootUtil> shootUtil;
  BulletMgr* bulletMgr = nullptr;
  BattleLevelLogic* logic = nullptr;
  BattleLevel* battleLevel = nullptr;
  BattleContextGlobalAttr* globalAttr = nullptr;
  LevelMapGrid2dMgr* levelMapGrid2dMgr = nullptr;
  LevelMapGridLinkMgr* levelMapGridLinkMgr = nullptr;
  ActorSnapshotMgr* actorSnapshotMgr = nullptr;
  // Set under the stepper's lock while the frame job runs; read by every visual flush.
  std::atomic<bool> IsJobStatus = false;
  bool IsSupportJob = true;
  BattleStat* battleStat = nullptr;
  bool isStepDebugBattle = false;
  EntityVisualFactory visualFactory;
  bool IsBattleFinish = false;
  bool IsPvpBattle = false;
  uint32_t m_nextSkillGID = 1;
  int32_t randomSeed = 0;

 private:
  static inline IBattleCoreDriver* s_driver = nullptr;
  static inline thread_local IBattleCoreDriver* t_threadDriver = nullptr;

  FMemPoolMgr m_pools;
  EntityVisualParamPools m_visualParamPools;
  std::shared_ptr<IBattleJobExecutor> m_jobExecutor;
  std::unique_ptr<SkillRepeatMgrList> m_repeatMgrs;
};

template <class T>
T* EntityVisualEventParam::CreateEventParam(BattleContext& context, int32_t eventId) {
  return context.VisualParamPools().CreateEventParam<T>(eventId);
}

}  // namespace BattleCore
