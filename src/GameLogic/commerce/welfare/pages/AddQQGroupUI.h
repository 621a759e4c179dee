#pragma once

// The group page of the welfare hub: the players' group to join, as the server pushes it, and a button that copies
// it; opening the page while its red point is on tells the server it was seen.

#include "GameLogic/framework/ui/ChildPageBase.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class AddQQGroupUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "AddQQGroupUI";

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void OnClickCopy();

  engine::ui::Text* m_textQQ = nullptr;
};

}  // namespace LumoGame
