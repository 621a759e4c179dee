#pragma once

// Opens the martial hall's windows on the hall's events and hands each the event's argument.

#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

class WuGuanUIController : public IUiController {
 public:
  void RegUIMessage() override;
};

}  // namespace LumoGame
