#pragma once

// A web page (a questionnaire or another linked page) in the platform's web view, fitted into the window's content
// area, with a title, a close button and an agree button that records the privacy consent.

#include <array>
#include <string>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class QuestionUI : public UIWindow {
 public:
  static constexpr const char* kName = "QuestionUI";

  void Init(const std::string& title, const std::string& contentUrl, float delayCloseTime);
  // The web view's margins (left, top, right, bottom) for a content area of screen points from its lower left to
  // its upper right corner, on a screen of the given size.
  static std::array<int, 4> Margins(float left, float bottom, float right, float top, int screenWidth,
                                    int screenHeight);

 protected:
  void ScriptGenerator() override;
  // However the window goes (its buttons, a logout), the web view goes with it.
  void OnDestroy() override;

 private:
  void OnClickClose();
  void OnClickAgree();
  void CloseByTimer();

  float m_delayCloseTime = 0;
  GameTimerPtr m_delyCloseTimer;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_textContent = nullptr;
};

}  // namespace LumoGame
