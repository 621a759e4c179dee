#pragma once

// The frame that the celebration's four pages share: the countdown to the event's end, ticking once a second
// while time is left, and the rules button.

#include <cstdint>
#include <string>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/ChildPageBase.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

// Shows the icon of a price or cost type: a currency's icon when the type is a currency, else the item's; an
// unknown type leaves the image as it was.
void SetCelebrationCostIcon(engine::ui::Image& image, uint32_t type);

class ImmortalCelebrationPage : public ChildPageBase {
 public:
  int64_t ActivityTime() const { return m_activityTime; }
  virtual void Refresh() = 0;
  void UpdateTime();

 protected:
  explicit ImmortalCelebrationPage(std::string timerName) : m_timerName(std::move(timerName)) {}

  // Binds "TopNode/m_textLeftTime" (hidden until the page starts) and the rules button.
  void BindFrame();
  // The page's start: nothing while its configuration has not come; otherwise the countdown and `Refresh`.
  void StartPage(bool hasConfig);
  // Recomputes the time left and starts the countdown while some is left; each `Refresh` begins with it.
  void RefreshTime();
  virtual void OnClickRuleBtn();
  void DestroyTimer();
  void OnDestroy() override { DestroyTimer(); }

 private:
  void StartTimer();
  void ShowTime();

  std::string m_timerName;
  engine::ui::Text* m_textLeftTime = nullptr;
  // Whole seconds: a float would round today's second counts to multiples of 128.
  int64_t m_activityTime = 0;
  GameTimerPtr m_timer;
};

}  // namespace LumoGame
