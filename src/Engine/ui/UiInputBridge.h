#pragma once

// Hands the frame's input to the UI: touches and the mouse as pointers, the wheel as scrolling, typed text and
// editing keys to the selected field. It also follows the screen's size and turns the platform's text input on
// while an input field has focus.

#include "Support/Ref.h"

namespace engine {
class World;
}

namespace engine::ui {

class UiInputBridge : public lumo::Tracked {
 public:
  explicit UiInputBridge(World& world);
  ~UiInputBridge() override;
  UiInputBridge(const UiInputBridge&) = delete;
  UiInputBridge& operator=(const UiInputBridge&) = delete;

 private:
  void OnFrame();
  void OnTextInputWanted(bool wanted);
  void ForwardTyped();

  World* world_;
  int hook_;
};

}  // namespace engine::ui
