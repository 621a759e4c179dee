#pragma once

// The age advice, opened from the login screen.

#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

class AgeTipsUI : public UIWindow {
 public:
  static constexpr const char* kName = "AgeTipsUI";
  bool NeedBlur() const override { return true; }

 protected:
  void ScriptGenerator() override;
};

}  // namespace LumoGame
