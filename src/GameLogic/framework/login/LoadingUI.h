#pragma once

// The loading screen shown while a scene or the player's data is prepared: an optional progress bar and tip, and
// an action run shortly after it is shown.

#include <cstdint>
#include <string>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Slider;
}  // namespace engine::ui

namespace LumoGame {

class LoadingUI : public UIWindowTpl<LoadingUI> {
 public:
  static constexpr const char* kName = "LoadingUI";

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  bool IsFixedUI() const override { return true; }
  bool IsCanClear() const override { return false; }

  void Init(lumo::Callback<void()> action);
  void FinishLoad();
  void SetProgress(uint32_t current, uint32_t maximum);
  void SetTips(const std::string& text);

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnDestroy() override;

 private:
  void StartDoLoad();
  void CloseSelf() { Close(); }

  engine::ui::Image* m_imgLoading = nullptr;
  engine::ui::Text* m_textTips = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::Node* m_goProgress = nullptr;
  lumo::Callback<void()> m_loadAction;
  GameTimerPtr m_loadTimer;
  GameTimerPtr m_closeTimer;
};

}  // namespace LumoGame
