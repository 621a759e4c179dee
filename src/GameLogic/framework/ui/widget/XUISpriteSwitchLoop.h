#pragma once

// A looping frame animation over the widget's own children: while `state` is on, one child shows at a time in
// child order; off, the last child (the resting frame) shows alone. The sound-wave frames of a voice message.

#include <memory>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace LumoGame {

class XUISpriteSwitchLoop : public UIWindowWidget {
 public:
  static constexpr const char* kName = "XUISpriteSwitchLoop";

  bool state = false;
  float SwitchTime() const { return m_switchTime; }
  int32_t CurIndex() const { return m_curIndex; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Init();
  void SwitchSprite();
  void ShowOnly(int32_t index);

  float m_switchTime = 0.15f;
  int32_t m_curIndex = -1;
  std::unique_ptr<GameTimerTick> m_timerTick;
};

}  // namespace LumoGame
