#pragma once

// A full-screen cover with a spinning hint, put up before work that changes the scene behind it; the caller's
// action runs once the cover is up. The window stays when all windows are closed, except at logout.

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "Support/Callback.h"

namespace engine::ui {
class Image;
}

namespace LumoGame {

class LevelTransitionUI : public UIWindow {
 public:
  static constexpr const char* kName = "LevelTransitionUI";
  static constexpr float kTipsDelay = 0.2f;
  static constexpr float kSpinSeconds = 0.6f;

  ModalType GetModalType() const override { return ModalType::NoneType; }
  bool IsCanClear() const override { return false; }

  void Init(lumo::Callback<void()> action);
  void UpdateImageAlpha(float v);
  void ShowTips();
  float Speed() const { return m_speed; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnCoverUp();

  engine::ui::Image* m_imgBg = nullptr;
  engine::Node* m_goTips = nullptr;
  engine::Node* m_goImage = nullptr;
  float m_alpha = 1;
  float m_speed = 0;
  float m_speedOut = 0;
  lumo::Callback<void()> m_loadAction;
  int m_tweenIn = 0;
  int m_tweenOut = 0;
  int m_tweenR = 0;
  GameTimerPtr m_timer;
};

}  // namespace LumoGame
