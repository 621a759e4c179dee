#pragma once

// The AI task tree: each task is built from one row of the AI task table, a composite from its row's child rows.
// A parent runs a child by entering it when it is not running and updating it otherwise; the child has finished
// once its status is no longer running. Tasks act on their actor only through its event bus, its skill caster and
// its target, so the tree holds the whole AI state.

#include <cstdint>
#include <memory>
#include <vector>

#include "FixedMath/FP.h"
#include "GameProto/battle/AITask.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;

enum class AITaskType : uint32_t {
  MoveToPosType = 1,
  AttackType = 2,
  WaitType = 3,
  MoveFollowType = 4,
  AttackSelectPos = 5,
  AttackLockDir = 6,
  PetAttackTask = 7,
  PetFollowTask = 8,
  MoveByDir = 9,
  MoveReoundDir = 10,
  PlayerAttackTask = 11,
  SelectTargetTask = 12,
  ShadowPlayerTask = 13,
  MoveFixDirDistance = 14,
  CheckBattleIsEnd = 15,
  PlayerNoTargetAttackTask = 16,
  ChargeToPlayerAI = 17,
  BasedPlayerDistance = 18,
  PlaySkillByDistance = 19,
  SequeneceType = 101,
  RandomSelectType = 102,
};

enum class AITaskStatus : int32_t { InvalidStatus = 0, RunningStatus = 1 };

class AIBaseTask {
 public:
  virtual ~AIBaseTask() = default;

  // A new task of the row's kind, built with its children; none for an unknown kind. A child row that is already
  // an ancestor in the tree being built is refused with an error, since building it would never end.
  static std::unique_ptr<AIBaseTask> CreateAIProcesser(const AITaskConfig& cfg, ActorEntity* owner);

  void Init(const AITaskConfig& cfg, ActorEntity* owner);
  void Enter();
  // Does nothing while the owner is stunned.
  void Update();
  void Exit();
  // Enters the task when it is not running, otherwise updates it; true when it has finished after that.
  bool RunStep();

  bool IsRunning() const { return TaskStatus == AITaskStatus::RunningStatus; }
  const AITaskConfig& Cfg() const { return m_cfg; }
  const std::vector<std::unique_ptr<AIBaseTask>>& Children() const { return m_taskList; }

  std::vector<std::unique_ptr<AIBaseTask>> m_taskList;
  AITaskConfig m_cfg;
  ActorEntity* m_owner = nullptr;
  AITaskStatus TaskStatus = AITaskStatus::InvalidStatus;

 protected:
  virtual void OnInit() {}
  // By default a task finishes as soon as it is entered.
  virtual void OnEnter() { Exit(); }
  virtual void OnUpdate() {}
  virtual void OnExit() {}

  FP P(int32_t index) const { return m_cfg.Param[index]; }
  int32_t IntP(int32_t index) const { return m_cfg.Param[index].AsInt(); }
  BattleContext& Context() const;
  FP Now() const;

 private:
  static std::unique_ptr<AIBaseTask> Create(const AITaskConfig& cfg, ActorEntity* owner,
                                            std::vector<uint32_t>& ancestors);
  static std::unique_ptr<AIBaseTask> MakeTask(AITaskType type);
  void BuildChildren(std::vector<uint32_t>& ancestors);
};

}  // namespace BattleCore
