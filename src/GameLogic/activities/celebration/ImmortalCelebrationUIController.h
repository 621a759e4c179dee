#pragma once

// Opens the celebration window and its retroactive sign window on the feature's events.

#include <cstdint>

#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

class ImmortalCelebrationUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowImmortalCelebrationMainUI();
  void ShowSignRetroactiveUI(uint32_t day);
};

}  // namespace LumoGame
