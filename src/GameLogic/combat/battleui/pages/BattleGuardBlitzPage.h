#pragma once

// The guard blitz's page in the battle screen: time left and score. When its clock runs out it ends the battle.

#include <cstdint>

#include "GameLogic/combat/battleui/pages/BattleClockPage.h"

namespace LumoGame {

class BattleGuardBlitzPage : public BattleClockPage {
 public:
  static constexpr const char* kName = "BattleGuardBlitzPage";

  void ShowScore(int32_t score);

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  engine::ui::Text& TimeText() override { return *m_textTime; }

 private:
  engine::Node* m_goTime = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_goSocre = nullptr;
  engine::ui::Text* m_textScore = nullptr;
};

}  // namespace LumoGame
