#pragma once

// Opens the tribal carnival's window and its retroactive-sign window on their events.

#include <cstdint>

#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

class TribalCarnivalUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowTribalCarnivalMainUI();
  void ShowSignRetroactiveUI(uint32_t day);
};

}  // namespace LumoGame
