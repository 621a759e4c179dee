#pragma once

// Opens the developer console when the F1 key or a GM button asks for it.

#include "GameLogic/ui/UISys.h"

namespace LumoGame {

class GmUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowGmPannel();
};

}  // namespace LumoGame
