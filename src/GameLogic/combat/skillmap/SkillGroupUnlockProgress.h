#pragma once

// The home pop-up step that announces newly unlocked skill groups, one window at a time in arrival order.

#include <cstdint>
#include <deque>

#include "GameLogic/homeroad/home/unlock/UnlockUIController.h"
#include "Support/Ref.h"

namespace LumoGame {

class SkillGroupUnlockProgress : public UnlockProgress, public lumo::Tracked {
 public:
  void Init() override;
  void StartProgress() override { ShowNext(); }
  void OnRoleLogout() override { m_waitToShowQueue.clear(); }
  void OnSkillGroupUnlockUIClose() { ShowNext(); }
  void OnSkillUnlockDataChange(uint32_t groupId);
  size_t WaitingCount() const { return m_waitToShowQueue.size(); }

 private:
  void ShowNext();

  std::deque<uint32_t> m_waitToShowQueue;
};

}  // namespace LumoGame
