#pragma once

// A window that pauses a battle while it is open: one pause request and paused sound effects from HoldPause until
// the window goes, its effects and animations advanced by unscaled time meanwhile, and, in a single-player
// battle, the whole seconds it stayed open handed to the battle core for the finish report. Also the buttons such
// windows share: leaving the battle, the injury statistics and the music switch.

#include <cstdint>
#include <string>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine {
class Node;
}  // namespace engine

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class BattlePauseWindow : public UIWindow {
 public:
  bool HoldsPause() const { return m_holdsPause; }
  uint32_t PauseTime() const { return m_pauseTime; }

 protected:
  // Pauses the battle until the window is destroyed; a second call restarts the count of seconds.
  void HoldPause();
  void OnUpdate() override;
  void OnDestroy() override;

  static void OnClickHomePageBtn();
  static void OnClickInjuryStatisticsBtn();
  // Stores the music setting, shows its state on the switch's two marks and stops or starts the music.
  static void OnToggleMusicChange(bool isOn, engine::Node& on, engine::Node& off);
  // The stored music setting; off when none is stored.
  static bool MusicOn();
  // On the desktop the running level's place, with its map id while the developer tools show; hidden elsewhere
  // and where there is nothing to show.
  static void ShowMapId(engine::ui::Text& text);
  static std::string PlaceText();
  static std::string MapText();

 private:
  void AddPauseSecond() { ++m_pauseTime; }

  bool m_holdsPause = false;
  float m_lastUpdateTime = 0;
  uint32_t m_pauseTime = 0;
  GameTimerPtr m_pauseTimer;
};

}  // namespace LumoGame
