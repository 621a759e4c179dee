#pragma once

// The matching tip that floats over every screen while the server searches: the time spent matching on a node
// that slides out and back, and the cancel button.

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PvpMatchTipUI : public UIWindow {
 public:
  static constexpr const char* kName = "PvpMatchTipUI";
  static constexpr float kShownX = 155;
  static constexpr float kHiddenX = 320;

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::NoneType; }
  bool IsFixedUI() const override { return true; }

  void Init();
  bool IsShow() const { return m_isShow; }

 protected:
  void ScriptGenerator() override;
  void OnUpdate() override;

 private:
  void OnShowStateClick();
  void OnCancelClick();

  bool m_isShow = false;
  engine::Node* m_tfMatchingNode = nullptr;
  engine::ui::Text* m_textPvpMatchTime = nullptr;
  engine::ui::Image* m_imgBtnState = nullptr;
};

}  // namespace LumoGame
