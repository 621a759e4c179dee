#pragma once

// A carnival page with the activity's countdown in its top bar, refreshed every second while the page stands.

#include <string>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/ChildPageBase.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class TribalCarnivalTimedPage : public ChildPageBase {
 public:
  void RefreshTime();

 protected:
  // Binds the countdown text at "TopNode/m_textLeftTime".
  void BindLeftTime();
  // Restarts the countdown under the timer's name.
  void ShowTime(const std::string& timerName);
  void StopTime();

 private:
  engine::ui::Text* m_textLeftTime = nullptr;
  GameTimerPtr m_gameTimer;
};

}  // namespace LumoGame
