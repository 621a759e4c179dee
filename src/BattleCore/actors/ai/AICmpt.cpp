/*
 * Builds an actor's AI tree in Awake or ChangeAI, enters it at once, and updates its root in
 * FixedUpdate until the root finishes.
 */
#include "BattleCore/actors/ai/AICmpt.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

void AICmpt::Awake() {
  const uint32_t id = m_actor->GetAITaskID();
  if (id == 0) return;
  const AITaskConfig* row = MonsterCfgMgr::Instance().GetAITaskConfig(id);
  if (!row) {
    BLogger::EditorAssert(false, "AI:{0} 配置不存在", id);
    return;
  }
  m_task = AIBaseTask::CreateAIProcesser(*row, m_actor);
  if (m_task) m_task->Enter();
}

void AICmpt::FixedUpdate(FP deltaTime) {
  if (m_pause || m_actor->CurrState() == ActorStateID::Die) return;
  if (m_task && m_task->IsRunning()) m_task->Update();
}

void AICmpt::ChangeAI(uint32_t aiid) {
  if (aiid == 0) return;
  const AITaskConfig* row = MonsterCfgMgr::Instance().GetAITaskConfig(aiid);
  if (!row) {
    BLogger::EditorAssert(false, "AI:{0}配置不存在", aiid);
    return;
  }
  // The old tree is destroyed by this assignment without Exit, so its OnExit hooks don't run; a
  // task of that tree must not be the caller.
  m_task = AIBaseTask::CreateAIProcesser(*row, m_actor);
  if (m_task) m_task->Enter();
}

}  // namespace BattleCore
