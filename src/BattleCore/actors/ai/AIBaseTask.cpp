/*
 * Builds trees of AI tasks from table rows and runs the life cycle the tasks share. Create works
 * depth first: it makes the object for a row's type, hands it the row and the owner, builds its
 * children and then calls OnInit. Enter and Exit set TaskStatus before they call their hooks, and
 * a parent reads that status to learn whether a child has finished. Clock and random source are
 * reached through the owner, so the owner has to outlive the tree.
 */
#include "BattleCore/actors/ai/AIBaseTask.h"

#include <algorithm>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ai/AITasks.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

std::unique_ptr<AIBaseTask> AIBaseTask::CreateAIProcesser(const AITaskConfig& cfg, ActorEntity* owner) {
  std::vector<uint32_t> ancestors;
  return Create(cfg, owner, ancestors);
}

std::unique_ptr<AIBaseTask> AIBaseTask::Create(const AITaskConfig& cfg, ActorEntity* owner,
                                               std::vector<uint32_t>& ancestors) {
  auto task = MakeTask(static_cast<AITaskType>(cfg.Type));
  if (!task) return nullptr;
  task->m_cfg = cfg;
  task->m_owner = owner;
  // The list holds the path from the root to this row, not every row built so far. If rows 2 and 3
  // under row 1 both list row 4, it is built twice; if row 4 lists row 1, that child is refused.
  ancestors.push_back(cfg.ID);
  task->BuildChildren(ancestors);
  ancestors.pop_back();
  // Has to follow BuildChildren, since a composite may size its data by m_taskList, as
  // AIRandomSelectTask does with its weights.
  task->OnInit();
  return task;
}

// Sets up a task object that already exists. Call it once per task: BuildChildren appends, so a
// second call would add the children again.
void AIBaseTask::Init(const AITaskConfig& cfg, ActorEntity* owner) {
  m_cfg = cfg;
  m_owner = owner;
  std::vector<uint32_t> ancestors{cfg.ID};
  BuildChildren(ancestors);
  OnInit();
}

void AIBaseTask::BuildChildren(std::vector<uint32_t>& ancestors) {
  for (uint32_t id : m_cfg.SubAIList) {
    // A zero or a missing row ends the list: 5, 0, 7 builds only row 5. A child that is refused or
    // of unknown type is left out alone, and the children after it move up one index.
    if (id == 0) break;
    const AITaskConfig* row = MonsterCfgMgr::Instance().GetAITaskConfig(id);
    if (!row) break;
    // A row that reaches itself through its children would be built without end.
    if (std::find(ancestors.begin(), ancestors.end(), id) != ancestors.end()) {
      BLogger::Warning("AI:{0} reaches itself through AI:{1}, child skipped", id, m_cfg.ID);
      continue;
    }
    if (auto child = Create(*row, m_owner, ancestors)) m_taskList.push_back(std::move(child));
  }
}

// A new task type needs a case here, or its rows yield no task.
std::unique_ptr<AIBaseTask> AIBaseTask::MakeTask(AITaskType type) {
  switch (type) {
    case AITaskType::MoveToPosType:
      return std::make_unique<AIMoveTask>();
    case AITaskType::AttackType:
      return std::make_unique<AIAttackTask>();
    case AITaskType::WaitType:
      return std::make_unique<AIWaitTask>();
    case AITaskType::MoveFollowType:
      return std::make_unique<AIMoveFollowTask>();
    case AITaskType::AttackSelectPos:
      return std::make_unique<AIAttackSelectPosTask>();
    case AITaskType::AttackLockDir:
      return std::make_unique<AIAttackAttackLockDir>();
    case AITaskType::PetAttackTask:
      return std::make_unique<AIPetAttackTask>();
    case AITaskType::PetFollowTask:
      return std::make_unique<AIPetFollowTask>();
    case AITaskType::MoveByDir:
      return std::make_unique<AIMoveByDirTask>();
    case AITaskType::MoveReoundDir:
      return std::make_unique<AIMoveReboundDirTask>();
    case AITaskType::PlayerAttackTask:
      return std::make_unique<AIPlayerAttackTask>();
    case AITaskType::SelectTargetTask:
      return std::make_unique<AISelectTargetTask>();
    case AITaskType::ShadowPlayerTask:
      return std::make_unique<AIShadowPlayerTask>();
    case AITaskType::MoveFixDirDistance:
      return std::make_unique<AIMoveFixDirDistanceTask>();
    case AITaskType::CheckBattleIsEnd:
      return std::make_unique<AICheckBattleIsEnd>();
    case AITaskType::PlayerNoTargetAttackTask:
      return std::make_unique<PlayerNoTargetAttackTask>();
    case AITaskType::ChargeToPlayerAI:
      return std::make_unique<AIChargeToPlayerAITask>();
    case AITaskType::BasedPlayerDistance:
      return std::make_unique<AIBasedPlayerDistanceTask>();
    case AITaskType::PlaySkillByDistance:
      return std::make_unique<AIPlaySkillByDistanceTask>();
    case AITaskType::SequeneceType:
      return std::make_unique<AISequeneceTask>();
    case AITaskType::RandomSelectType:
      return std::make_unique<AIRandomSelectTask>();
  }
  return nullptr;
}

void AIBaseTask::Enter() {
  // Set before OnEnter, because OnEnter may call Exit, as the default one does; set afterwards, it
  // would mark a finished task as running again.
  TaskStatus = AITaskStatus::RunningStatus;
  OnEnter();
}

void AIBaseTask::Update() {
  // A stunned owner's tree does nothing this step.
  if (m_owner->BuffMgr && m_owner->BuffMgr->IsBuffStateSet(BuffStateID::BUFF_STATE_STUN)) return;
  OnUpdate();
}

void AIBaseTask::Exit() {
  TaskStatus = AITaskStatus::InvalidStatus;
  OnExit();
}

bool AIBaseTask::RunStep() {
  // A step either enters or updates, never both: a child entered now gets its first update in the
  // next step, unless OnEnter already finished it.
  if (IsRunning()) {
    Update();
  } else {
    Enter();
  }
  return !IsRunning();
}

BattleContext& AIBaseTask::Context() const { return m_owner->Context(); }

FP AIBaseTask::Now() const { return Context().time; }

}  // namespace BattleCore
