#pragma once

// A short pop-up that counts the fight power up from the old to the new value, then pulses and closes itself.
// It shows at once over whatever window is open, as a banner: taps and the back key go to the window under it.

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class FightChangeUI : public UIWindow {
 public:
  static constexpr const char* kName = "FightChangeUI";
  static constexpr float kCloseSeconds = 2.0f;

  ModalType GetModalType() const override { return ModalType::NoneType; }
  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  bool IsOverlayUI() const override { return true; }

  void ShowFight(float oldFight, float newFight);
  void UpdateFight(float value);

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  void Place();
  void StartTimer();
  void StopTimer();
  void UpdateTime();
  void CancelValTween();
  void CancelScaleTween();
  void OnCountDone();

  GameTimerPtr m_gameTimer;
  int m_tweenValId = 0;
  int m_tweenScaleId = 0;
  engine::Node* m_goNode = nullptr;
  engine::ui::Text* m_textCur = nullptr;
  engine::Node* m_goAdd = nullptr;
  engine::ui::Text* m_textAdd = nullptr;
};

}  // namespace LumoGame
