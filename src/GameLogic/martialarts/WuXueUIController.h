#pragma once

// Opens the martial arts' windows on the events of their UI interface.

#include <string>

#include "GameLogic/ui/UISys.h"

namespace LumoGame {

class WuXueUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowRuleUI(const std::string& content);
};

}  // namespace LumoGame
