#pragma once

// The god tree's pause window: the skill and the ShenJi of the run with the home, continue, statistics and close
// buttons. Nothing in the game opens it; its buttons do nothing.

#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class GodTreePauseUI : public UIWindow {
 public:
  static constexpr const char* kName = "GodTreePauseUI";

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickButton() {}
};

}  // namespace LumoGame
