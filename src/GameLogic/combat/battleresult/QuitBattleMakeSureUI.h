#pragma once

// The confirmation before the player gives up a battle: every leave question of a battle is this window, and the
// battle waits while it is open.

#include <string>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class QuitBattleMakeSureUI : public UIWindow {
 public:
  static constexpr const char* kName = "QuitBattleMakeSureUI";

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  // The battle dims behind the question, as behind the other dialogs; a tap beside it answers nothing.
  ModalType GetModalType() const override { return ModalType::NormalType; }

  void InitContent(const std::string& content);
  void OnClickSureBtn();
  void OnClickCancelBtn() { Close(); }
  void OnClickCloseBtn() { Close(); }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::ui::Text* m_textContent = nullptr;
  bool m_paused = false;
};

}  // namespace LumoGame
