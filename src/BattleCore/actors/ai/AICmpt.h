#pragma once

// The component that owns an actor's AI tree and advances it at each step of its actor.

#include <cstdint>
#include <memory>

#include "BattleCore/actors/ActorEntityCmpt.h"
#include "BattleCore/actors/ai/AIBaseTask.h"

namespace BattleCore {

class AICmpt : public ActorEntityCmpt {
 public:
  void Awake() override;
  void FixedUpdate(FP deltaTime) override;

  void PauseAI() { m_pause = true; }
  void Resume() { m_pause = false; }
  bool IsPaused() const { return m_pause; }
  // Builds and enters a new tree; id 0 or a missing row keeps the current one.
  void ChangeAI(uint32_t aiid);
  AIBaseTask* Root() const { return m_task.get(); }

 private:
  std::unique_ptr<AIBaseTask> m_task;
  bool m_pause = false;
};

}  // namespace BattleCore
