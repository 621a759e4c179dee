/*
 * A top-layer, non-modal window that Init fills and starts, and that then counts by its own timer
 * until it is closed.
 */
#pragma once

// The countdown to the next stage of a level, on battle time.

#include <cstdint>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class NextStageCountDownUI : public UIWindow {
 public:
  static constexpr const char* kName = "NextStageCountDownUI";

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::NoneType; }

  // `isEnd` chooses between two tips in a MiJing battle only; other modes ignore it. Calling it
  // again restarts the count from `leftTime`.
  void Init(int32_t leftTime, bool isEnd);
  void RefreshTime();
  int32_t LeftTime() const { return m_leftTime; }

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;

 private:
  int32_t m_leftTime = 0;
  GameTimerPtr m_timer;
  engine::ui::Text* m_textTip = nullptr;
  engine::ui::Text* m_textTime = nullptr;
};

}  // namespace LumoGame
