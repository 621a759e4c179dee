#pragma once

// What the result windows of battles share: the ended battle stays paused while the window is open and the window
// runs on unscaled time; the result's sound stops with the window; the UI music may wait a few seconds behind the
// result's sound; a press on the reward list that is released without a drag may end the window; and for its first
// second the window takes no tap.

#include <cstdint>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "Support/Callback.h"

namespace engine {
class Node;
}  // namespace engine

namespace LumoGame {

class BattleResultWindow : public UIWindow {
 public:
  // How long a result takes no tap after it opened.
  static constexpr double kTapsHeldSeconds = 1.0;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // Stops the UI music until ResumeMusicAfter's delay passes or the window goes.
  void SilenceMusic();
  void ResumeMusicAfter(float seconds);
  // Plays the result's sound in place of the one playing.
  void PlayResultSound(int32_t soundId);
  // A press on `scroll` released without a drag runs `end`; a drag only scrolls.
  void EndOnTapWithoutDrag(engine::Node& scroll, lumo::Callback<void()> end);

 private:
  void ResumeMusic();

  float m_lastTime = 0;
  uint32_t m_soundId = 0;
  bool m_musicSilenced = false;
  bool m_bgmFinish = false;
  bool m_bDrag = false;
  GameTimerPtr m_bgmTimer;
};

}  // namespace LumoGame
