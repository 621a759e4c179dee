#pragma once

// Opens the custom boss's windows on the feature's events: the main window, its rewards and its record.

#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

class CustomBossUIController : public IUiController {
 public:
  void RegUIMessage() override;
};

}  // namespace LumoGame
