#pragma once

// Opens the cellar's screen and its gift window on the feature's events.

#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

class FiveElementCellarUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowFiveEleCellarUI();
  void ShowFiveElementBuyGiftUI();
};

}  // namespace LumoGame
