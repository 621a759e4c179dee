#pragma once

// Opens the dice board's window and its lap-award window on their events.

#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

class GreatAdventureUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowGreatAdventureUI();
  void ShowGreatAdventureRoundUI();
};

}  // namespace LumoGame
