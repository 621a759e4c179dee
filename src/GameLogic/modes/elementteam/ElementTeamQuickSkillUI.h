#pragma once

// The element team's in-battle skill choice: the offered skills, re-rolled for diamonds, started with, or answered
// by a restart. The battle waits while it is open; in a team battle a countdown confirms the offer by itself.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PauseUISkillItem;

class ElementTeamQuickSkillUI : public UIWindow {
 public:
  static constexpr const char* kName = "ElementTeamQuickSkillUI";

  // The first call pauses the battle; the calls of later re-rolls do not pause it again.
  void Init(uint32_t gid, int32_t skillCnt, const std::vector<int32_t>& skillList, int32_t cnt);
  uint32_t Cost() const { return m_cost; }
  int64_t SecondsLeft() const { return m_lastUpdateTime; }
  const std::vector<PauseUISkillItem*>& SkillItems() const { return m_skillItems; }

  // As the battle's other skill choices, the back key passes it by and asks whether to leave the game: closed bare,
  // it would leave the battle paused under it and never started.
  bool IsFixedUI() const override { return true; }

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
  void ShowSkills(int32_t skillCnt, const std::vector<int32_t>& skillList);

  engine::Node* m_btnRestart = nullptr;
  engine::Node* m_btnStart = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::ui::Text* m_textLeftTime = nullptr;
  engine::ui::Text* m_textStart = nullptr;
  engine::Node* m_rectItemRoot = nullptr;
  engine::Node* m_itemSkill = nullptr;
  std::vector<PauseUISkillItem*> m_skillItems;
  uint32_t m_gid = 0;
  uint32_t m_cost = 0;
  int64_t m_lastUpdateTime = 0;
  bool m_paused = false;
  GameTimerPtr m_timer;
};

}  // namespace LumoGame
