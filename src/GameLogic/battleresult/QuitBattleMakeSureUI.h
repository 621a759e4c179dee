/*
 * A top-layer window that takes its message as a string through InitContent. Cancel and close do
 * nothing beyond closing it; only the sure button has a handler of its own.
 */
#pragma once

// The confirmation before the player gives up a battle.

#include <string>

#include "GameLogic/ui/UIWindow.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class QuitBattleMakeSureUI : public UIWindow {
 public:
  static constexpr const char* kName = "QuitBattleMakeSureUI";

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }

  void InitContent(const std::string& content);
  void OnClickSureBtn();
  void OnClickCancelBtn() { Close(); }
  void OnClickCloseBtn() { Close(); }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textContent = nullptr;
};

}  // namespace LumoGame
