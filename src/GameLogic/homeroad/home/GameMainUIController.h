#pragma once

// Opens and closes the home window, and the rules windows reached from the level page, on their events.

#include "GameLogic/framework/ui/UISys.h"
#include "Support/Callback.h"
#include "Support/Ref.h"

namespace LumoGame {

class GameMainUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;

 private:
  void ShowGameMainUI(const lumo::Callback<void()>& onLoaded);
};

}  // namespace LumoGame
