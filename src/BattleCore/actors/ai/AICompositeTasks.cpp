// The AI's composite tasks: sequence, weighted choice and choice by distance.

#include "BattleCore/actors/ai/AITasks.h"
#include "BattleCore/kernel/BattleContext.h"

namespace BattleCore {

void AISequeneceTask::OnInit() {
  m_index = 0;
  m_isLoop = P(0) != FP::Zero;
}

void AISequeneceTask::OnUpdate() {
  const int32_t count = static_cast<int32_t>(m_taskList.size());
  if (m_index >= count) {
    // The test for an empty list keeps a looping sequence without children from reading
    // m_taskList[0].
    if (!m_isLoop || count == 0) {
      Exit();
      return;
    }
    m_index = 0;
  }
  // Each update gives one child one step, so the child after a finished one starts in the next
  // update.
  if (m_taskList[m_index]->RunStep()) ++m_index;
}

void AIRandomSelectTask::OnInit() {
  const size_t count = std::min<size_t>(m_taskList.size(), 10);
  for (size_t i = 0; i < count; ++i) {
    // Stores running sums of the weights: 2, 3 and 5 become 2, 5 and 10, and a draw of 4 then
    // picks index 1, the first sum that reaches it.
    m_totalVal += P(static_cast<int32_t>(i));
    m_rateList.push_back(m_totalVal);
  }
}

void AIRandomSelectTask::OnEnter() {
  const FP r = Context().random.Next(FP::Zero, m_totalVal);
  m_index = -1;
  for (size_t i = 0; i < m_rateList.size(); ++i) {
    if (m_rateList[i] >= r) {
      m_index = static_cast<int32_t>(i);
      break;
    }
  }
  if (m_index >= 0) m_taskList[m_index]->Enter();
}

void AIRandomSelectTask::OnUpdate() {
  if (m_index >= 0 && m_taskList[m_index]->IsRunning()) {
    m_taskList[m_index]->Update();
  } else {
    Exit();
  }
}

void AIBasedPlayerDistanceTask::OnEnter() {
  m_index = -1;
  ActorEntity* target = m_owner->Target();
  if (!IsNoneActor(target)) {
    const FP d2 = TSVector::DistanceSquare(m_owner->Position(), target->Position());
    // Children 0, 1 and 2 stand for nearer, equal and farther. The distance is squared: with
    // m_Distance 25, a target 4 units away gives 16 and picks child 0.
    m_index = d2 < m_Distance ? 0 : (d2 > m_Distance ? 2 : 1);
  }
  if (m_index < 0 || m_index >= static_cast<int32_t>(m_taskList.size())) {
    m_index = -1;
    Exit();
    return;
  }
  m_taskList[m_index]->Enter();
}

void AIBasedPlayerDistanceTask::OnUpdate() {
  if (m_index >= 0 && m_taskList[m_index]->IsRunning()) {
    m_taskList[m_index]->Update();
  } else {
    Exit();
  }
}

}  // namespace BattleCore
