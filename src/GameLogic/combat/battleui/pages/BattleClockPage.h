#pragma once

// A page that counts a score mode's level down to its time limit and ends the battle itself when the time is up.

#include <cstdint>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class BattleClockPage : public UIWindowWidget {
 public:
  // The limit is the level's TimeLimit, or the level-timer parameter without a level row.
  void StartTimer();
  void RefreshLeftTime();
  void StopTimer();
  void EndBattle();

  int32_t LevelTimeLimit() const { return m_levelTimeLimit; }

 protected:
  // The text the time left is written into.
  virtual engine::ui::Text& TimeText() = 0;
  void OnDestroy() override { StopTimer(); }

 private:
  // Writes the time left; false once it has run out, when the battle has been ended.
  bool ShowLeftTime();

  int32_t m_levelTimeLimit = 0;
  GameTimerPtr m_leftTimeTimer;
};

}  // namespace LumoGame
