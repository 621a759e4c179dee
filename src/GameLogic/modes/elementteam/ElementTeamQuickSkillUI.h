#pragma once

// The element team's in-battle skill choice: re-roll the offered skills for diamonds, start with them, or ask to
// restart. The battle waits while it is open; in a team battle a countdown confirms the offer by itself.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ElementTeamQuickSkillUI : public UIWindow {
 public:
  static constexpr const char* kName = "ElementTeamQuickSkillUI";

  // The first call pauses the battle; the calls of later re-rolls do not pause it again.
  void Init(uint32_t gid, int32_t skillCnt, const std::vector<int32_t>& skillList, int32_t cnt);
  uint32_t Cost() const { return m_cost; }
  int64_t SecondsLeft() const { return m_lastUpdateTime; }

  void OnClickRerandomBtn();
  void OnClickStartBtn();
  void OnClickRestartBtn();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void UpdateTimer();

  engine::Node* m_btnRestart = nullptr;
  engine::Node* m_btnStart = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::ui::Text* m_textLeftTime = nullptr;
  engine::ui::Text* m_textStart = nullptr;
  uint32_t m_gid = 0;
  uint32_t m_cost = 0;
  int64_t m_lastUpdateTime = 0;
  bool m_paused = false;
  GameTimerPtr m_timer;
};

}  // namespace LumoGame
