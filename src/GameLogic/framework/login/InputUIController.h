#pragma once

// Opens the developer console when the F1 key or a GM button asks for it.

#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

class InputUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void OnShowGMUI();
};

}  // namespace LumoGame
