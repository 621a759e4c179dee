#pragma once

// "Waiting for the others" with growing dots, over a shared battle until every player is ready.

#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class WaitOtherUI : public UIWindow {
 public:
  static constexpr const char* kName = "WaitOtherUI";

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::TransparentType; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Tick();

  engine::ui::Text* m_text = nullptr;
  GameTimerPtr m_timer;
  int32_t m_dotNum = 0;
  std::string m_dotAppend;
};

}  // namespace LumoGame
