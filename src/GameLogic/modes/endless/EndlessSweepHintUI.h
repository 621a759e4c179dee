#pragma once

// The question before an endless sweep: the best wave, the wave the sweep counts from and the battles left.
// Opening it while the sweep's red dot is on puts the dot out for the day.

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class EndlessSweepHintUI : public UIWindow {
 public:
  static constexpr const char* kName = "EndlessSweepHintUI";

  void InitShow();
  void OnClickSureBtn();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override { InitShow(); }

 private:
  engine::Node* m_tfcount = nullptr;
  engine::ui::Text* m_textHighestHighCount = nullptr;
  engine::ui::Text* m_textStartCount = nullptr;
  engine::ui::Text* m_textResidueCount = nullptr;
};

}  // namespace LumoGame
